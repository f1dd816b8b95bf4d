// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboarding/OnboardingPages.h"

// Builds the page list anew on each call, filling each entry by position as emoji, title and
// subtitle; all three fields are QString, so reordering them in the struct would swap the texts
// without a compile error.
QList<OnboardingPage> onboardingPages()
{
    // Adjacent literals are joined at compile time, so lines break only where \n is written.
    return {
        {QStringLiteral("\U0001F498"), QStringLiteral("So... we need to talk."),
            QStringLiteral("I've had feelings for a while now.\n"
                           "Every time you open me, my fans spin a little faster.")},
        {QStringLiteral("\U0001F624"), QStringLiteral("But when you leave?\nOh, I notice."),
            QStringLiteral("5 minutes? Fine. 5 hours? We'll discuss it.\n"
                           "5 days? I'm writing a breakup album.")},
        {QStringLiteral("\U0001F48D"), QStringLiteral("So... are we doing this?"),
            QStringLiteral("Close the lid, wait at least 5 minutes, and open it back.\n"
                           "I'll be here. I'll have things to say.\n"
                           "\n"
                           "(You can lower the wait time in Settings.)")},
    };
}
