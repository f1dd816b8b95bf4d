// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

class Clock;

// Decides which display sleeps and wakes are absences of their own and which belong to a
// system suspend. Displays that were off when the machine went to sleep (or went off during the
// suspend) come back on after the resume, sometimes only when the user first touches a key, well
// after the two-second merge of wakes: that wake is part of the resume and is not passed on.
// Display changes while suspended, and display sleeps that arrive just after the resume (sent
// before the suspend, delivered after it), are likewise kept back. Uses the steady clock.
class ResumeDisplayFold : public QObject
{
    Q_OBJECT

public:
    // How long after a resume a display sleep still belongs to the suspend.
    static constexpr double settleSeconds = 5.0;
    // How long after a resume the displays' first wake still belongs to it.
    static constexpr double foldSeconds = 60.0;

    explicit ResumeDisplayFold(const Clock& clock, QObject* parent = nullptr);

    void systemWillSleep();
    void systemDidWake();
    // A display source's reading; repeats of the current state are ignored.
    void displaysReported(bool asleep);

Q_SIGNALS:
    void screensDidSleep();
    void screensDidWake();

private:
    double sinceResume() const;

    const Clock& m_clock;
    bool m_asleep = false;
    bool m_suspended = false;
    bool m_foldNextWake = false;
    std::optional<double> m_resumedAt;
};
