// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/MessageModel.h"

#include <functional>

// The overlay as the delegate uses it: the process's one splash window controller in the
// app, a recorder in tests. Every show replaces whatever overlay is up. Main thread only.
class SplashPresenter
{
public:
    virtual ~SplashPresenter() = default;

    // Shows a wake message; `onReply` gets the delta of the reply the user picks, and is not
    // called when the overlay times out.
    virtual void showSplash(const QString& message, const QList<DismissButton>& dismissButtons,
        MessageBracket bracket, Tone tone, std::function<void(qint64 delta)> onReply)
        = 0;
    // Builds that splash ahead of time, hidden, so that the showSplash with the same message
    // that follows only puts it on screen. Optional: a presenter may build on show instead.
    virtual void prepareSplash(const QString& /*message*/,
        const QList<DismissButton>& /*dismissButtons*/, MessageBracket /*bracket*/, Tone /*tone*/,
        std::function<void(qint64 delta)> /*onReply*/)
    {
    }
    // Drops what prepareSplash built, when it will not be shown soon.
    virtual void discardPreparedSplash() { }

    // Shows the first-run pages; `onComplete` runs when the user confirms the last one.
    virtual void showOnboarding(std::function<void()> onComplete) = 0;
    // Fades out whatever is shown.
    virtual void dismiss() = 0;
};
