// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

// Whether the desktop wants animations, as the user set it in the desktop's own settings
// (animations switched off means less motion in every view). Until the desktop answers, and
// where it cannot be asked, animations are on. Changes are announced. Main thread only.
class DesktopAnimations : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~DesktopAnimations() override = default;

    virtual bool animationsEnabled() const = 0;

Q_SIGNALS:
    void animationsEnabledChanged();
};

// The platform's implementation (the desktop settings portal on Linux); it asks on the session
// bus without blocking and follows the setting from then on.
std::unique_ptr<DesktopAnimations> createDesktopAnimations();
