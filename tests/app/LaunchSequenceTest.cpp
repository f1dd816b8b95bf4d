// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchSequence.h"

#include "app/AppTestBed.h"

#include <QJsonValue>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LaunchTest : public AppTestBed
{
protected:
    // Takes the three settings out of the store before each test, so that run() has to supply
    // their defaults or respect what the test puts there.
    LaunchTest()
    {
        for (const QString& key : {Preferences::tetherlingEnabled.name,
                 Preferences::sensitivityLevel.name, Preferences::gracePeriodMinutes.name})
            store.remove(key);
    }
};

TEST_F(LaunchTest, FreshInstallation)
{
    launch->run();

    // With the keys absent, run() writes the defaults into the store: 5 minutes, switched on,
    // level 1.
    EXPECT_EQ(store.value(Preferences::gracePeriodMinutes.name), QJsonValue(5));
    EXPECT_EQ(store.value(Preferences::tetherlingEnabled.name), QJsonValue(true));
    EXPECT_EQ(store.value(Preferences::sensitivityLevel.name), QJsonValue(1));
    EXPECT_EQ(splash.onboardings, 1);
    EXPECT_EQ(events.starts, 1);
}

TEST_F(LaunchTest, StoredValuesSurvive)
{
    // false and 0 are the values that a careless check would take for "not set". The sensitivity
    // stays absent, so its default must be filled in next to them.
    store.setBool(Preferences::tetherlingEnabled.name, false);
    store.setInteger(Preferences::gracePeriodMinutes.name, 0);
    launch->run();
    // The second run stands for the next start of the app, which must not overwrite anything
    // either.
    launch->run();

    EXPECT_EQ(store.value(Preferences::tetherlingEnabled.name), QJsonValue(false));
    EXPECT_EQ(store.value(Preferences::gracePeriodMinutes.name), QJsonValue(0));
    EXPECT_EQ(store.value(Preferences::sensitivityLevel.name), QJsonValue(1));
    Q_EMIT events.systemWillSleep();
    // A whole day asleep is far beyond any grace period in play here, so only the switch can hold
    // the message back.
    clock.advance(86'400.0);
    Q_EMIT events.systemDidWake();
    delayedCall.runPending();
    EXPECT_TRUE(splash.splashes.isEmpty()) << "the switch stays off";
}

TEST_F(LaunchTest, CompletedOnboardingShowsNoPanel)
{
    store.setBool(Preferences::onboardingCompleted.name, true);
    launch->run();
    EXPECT_EQ(splash.onboardings, 0);
    EXPECT_EQ(events.starts, 1);
}

TEST_F(LaunchTest, TheFirstRunPagesDoNothingOnceTheLaunchIsGone)
{
    launch->run();
    // Stops the test here if no callback was handed over, as calling an empty one would end it
    // less clearly.
    ASSERT_TRUE(splash.onboardingComplete);
    // The pages can stay open longer than the launch object. Their callback must notice that it is
    // gone and neither record nor dismiss anything.
    launch.reset();
    splash.onboardingComplete();
    EXPECT_FALSE(store.value(Preferences::onboardingCompleted.name));
    EXPECT_EQ(splash.dismissals, 0);
}

// One state of the login item before the first-run pages end, and what is expected after.
// registrations counts attempts, so a refused one still counts as 1.
struct OnboardingCase
{
    const char* name;
    LoginItems::Status before;
    // Empty lets the registration succeed; a text makes it fail with that reason.
    QString failure;
    int registrations;
    LoginItems::Status after;
};

void PrintTo(const OnboardingCase& onboarding, std::ostream* out)
{
    *out << onboarding.name;
}

class FinishOnboardingTest : public LaunchTest, public testing::WithParamInterface<OnboardingCase>
{
};

TEST_P(FinishOnboardingTest, RecordsDismissesAndTurnsLaunchAtLoginOn)
{
    const OnboardingCase& onboarding = GetParam();
    loginItems.current = onboarding.before;
    loginItems.failure = onboarding.failure;
    launch->run();
    ASSERT_TRUE(splash.onboardingComplete);
    // Nothing is dismissed by the launch itself, so the single dismissal counted below comes from
    // the callback.
    EXPECT_EQ(splash.dismissals, 0);

    splash.onboardingComplete();

    // This holds for the refused row too: failing to turn on launch at login must not bring the
    // first-run pages back at the next start.
    EXPECT_EQ(store.value(Preferences::onboardingCompleted.name), QJsonValue(true));
    EXPECT_EQ(splash.dismissals, 1);
    EXPECT_EQ(loginItems.registrations(), onboarding.registrations);
    EXPECT_EQ(loginItems.current, onboarding.after);
}

// "AlreadyOn" expects 0 attempts, so an entry that is enabled is not registered again. "Refused"
// expects one attempt and an unchanged status.
INSTANTIATE_TEST_SUITE_P(LoginItem, FinishOnboardingTest,
    testing::Values(OnboardingCase {"Off", LoginItems::Status::notRegistered, {}, 1,
                        LoginItems::Status::enabled},
        OnboardingCase {
            "AlreadyOn", LoginItems::Status::enabled, {}, 0, LoginItems::Status::enabled},
        OnboardingCase {"Refused", LoginItems::Status::notRegistered, u"read-only folder"_s, 1,
            LoginItems::Status::notRegistered}),
    [](const testing::TestParamInfo<OnboardingCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
