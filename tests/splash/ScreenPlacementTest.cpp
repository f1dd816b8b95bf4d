// SPDX-License-Identifier: GPL-3.0-or-later
// Which screen the overlay goes on, the dimming of the others, and how both follow screens
// that come, go and change while the overlay is shown.
#include "fakes/FakeDelayedCall.h"
#include "splash/FakeOverlayWindowing.h"
#include "splash/ScreenDimming.h"
#include "splash/SplashModel.h"
#include "splash/SplashPalette.h"
#include "splash/SplashWindowController.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Window = std::shared_ptr<FakeOverlayWindowing::WindowRecord>;

// The two screens lie side by side in one coordinate system and meet at x = 1280. A rectangle from
// x = 1400 to 1800 is thus wholly on the right one.
const OverlayScreen left {u"L"_s, QRect(0, 0, 1280, 800)};
const OverlayScreen right {u"R"_s, QRect(1280, 0, 1280, 800)};
const QUrl splashUrl(u"qrc:/qt/qml/Tetherling/Splash/SplashView.qml"_s);
const QUrl panelUrl(u"qrc:/test/Panel.qml"_s);
// Top and bottom differ from each other and from the splash's colours, so swapped or left-over
// colours show up in the dimming tests.
const OverlayBackdrop panelBackdrop {QColor(10, 20, 30), QColor(1, 2, 3)};
const QUrl dimmingUrl(u"qrc:/qt/qml/Tetherling/Splash/DimmingView.qml"_s);

// One row of the placement rule. The first entry of screens counts as the primary one, so the
// order in the list matters, and expected has to name a screen from that list.
struct Placement
{
    const char* name;
    QList<OverlayScreen> screens;
    std::optional<QRect> focusedWindow;
    std::optional<QPoint> pointer;
    QString expected;
};

// GoogleTest finds this by argument type and prints the row's name in failures instead of its raw
// bytes.
void PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.name;
}

class ScreenPlacementTest : public testing::TestWithParam<Placement>
{
};

// Runs both ways of showing something through the same row, since the splash and other content
// have to obey one placement rule.
TEST_P(ScreenPlacementTest, SplashAndOtherContentGoWhereTheUserIs)
{
    const Placement& row = GetParam();
    FakeOverlayWindowing windowing;
    windowing.screenList = row.screens;
    windowing.focusedWindow = row.focusedWindow;
    windowing.pointer = row.pointer;
    FakeDelayedCall delayedCall;
    SplashWindowController controller(windowing, delayedCall);

    controller.showSplash(u"Hi"_s, {{u"Ok"_s, 1}}, MessageBracket::gettingNeedy, Tone::warm, {});
    controller.showContent({panelUrl, std::make_unique<QObject>()}, panelBackdrop);

    // Each of the two calls has to create its own window. The check also keeps the loop below from
    // passing on an empty list.
    ASSERT_EQ(windowing.windows.size(), 2);
    for (const Window& window : windowing.windows) {
        EXPECT_EQ(window->screen.name, row.expected);
        // The found screen is dereferenced without a check for the end, which relies on each row
        // expecting a screen it lists.
        EXPECT_EQ(window->geometry,
            std::find_if(row.screens.begin(), row.screens.end(), [&](const OverlayScreen& s) {
                return s.name == row.expected;
            })->geometry);
    }
}

// The order of the rule is focused window, then pointer, then primary screen. A window from x =
// 1000 to 1400 has 280 pixels on the left screen and 120 on the right, so L wins although the
// pointer is on R. From 1080 to 1480 it is 200 each, and the primary one decides. A window or
// pointer outside all screens counts as unknown. The names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rule, ScreenPlacementTest,
    testing::Values(Placement {"focusedWindowOnTheSecondScreen", {left, right},
                        QRect(1400, 100, 400, 300), QPoint(100, 100), u"R"_s},
        Placement {"focusedWindowMostlyOnTheFirst", {left, right}, QRect(1000, 100, 400, 300),
            QPoint(2000, 100), u"L"_s},
        Placement {"focusedWindowSplitEvenlyGoesToThePrimary", {right, left},
            QRect(1080, 100, 400, 300), std::nullopt, u"R"_s},
        Placement {"pointerOnTheSecondScreenWithoutFocus", {left, right}, std::nullopt,
            QPoint(1300, 10), u"R"_s},
        Placement {"pointerOnTheFirstScreenWithoutFocus", {right, left}, std::nullopt,
            QPoint(10, 10), u"L"_s},
        Placement {"focusedWindowOffEveryScreenFallsToThePointer", {left, right},
            QRect(-5000, -5000, 100, 100), QPoint(2000, 700), u"R"_s},
        Placement {
            "nothingKnownGoesToThePrimary", {right, left}, std::nullopt, std::nullopt, u"R"_s},
        Placement {"pointerOutsideEveryScreenGoesToThePrimary", {left, right}, std::nullopt,
            QPoint(3000, 900), u"L"_s},
        Placement {"singleScreen", {left}, QRect(1400, 100, 400, 300), QPoint(2000, 10), u"L"_s}),
    [](const testing::TestParamInfo<Placement>& info) { return info.param.name; });

// Shared set-up for tests that change the screens while something is shown. The focused window
// lies on the right screen, so the panel starts there and the left one is left to be dimmed. Tests
// then call changeScreens and look at what the fake recorded for each window.
class ScreenFollowingTest : public testing::Test
{
protected:
    ScreenFollowingTest()
    {
        windowing.screenList = {left, right};
        windowing.focusedWindow = QRect(1400, 100, 400, 300);
        // The setting is handed over as a function, so a test can flip dim after the controller
        // was built and the next show sees it.
        controller.setDimOtherScreens([this] { return dim; });
    }

    void showSplash()
    {
        controller.showSplash(u"You were gone."_s, {{u"Sorry"_s, 1}, {u"Bye"_s, -1}},
            MessageBracket::relationshipCrisis, Tone::cold,
            [this](qint64 delta) { replies.append(delta); });
    }

    // The live windows showing `url`.
    QList<Window> showing(const QUrl& url) const
    {
        QList<Window> found;
        for (const Window& window : windowing.liveWindows()) {
            if (window->source == url)
                found.append(window);
        }
        return found;
    }

    // Sorted, so that comparisons do not depend on the order in which the windows were created.
    static QStringList screensOf(const QList<Window>& windows)
    {
        QStringList names;
        for (const Window& window : windows)
            names.append(window->screen.name);
        names.sort();
        return names;
    }

    // The controller works on references to the two fakes, so they have to be declared before it:
    // members are built in this order and destroyed in reverse.
    FakeOverlayWindowing windowing;
    FakeDelayedCall delayedCall;
    SplashWindowController controller {windowing, delayedCall};
    bool dim = false;
    QList<qint64> replies;
};

// Losing its screen must move the existing window. A new one would lose the model's state, restart
// the fade-in and reset the timeout.
TEST_F(ScreenFollowingTest, ThePanelMovesOnWhenItsScreenGoesKeepingStateAndTimer)
{
    showSplash();
    const Window panel = windowing.windows[0];
    ASSERT_EQ(panel->screen, right);

    // With neither a focused window nor a pointer the new place is the primary screen, here the
    // only one left.
    windowing.focusedWindow.reset();
    windowing.changeScreens({left});

    EXPECT_FALSE(panel->destroyed);
    EXPECT_EQ(windowing.windows.size(), 1) << "a new window instead of the same one moved";
    // covered lists only the screens a window was moved to later, not the one it was created on,
    // so a single move gives a single entry.
    EXPECT_EQ(panel->covered, QList<OverlayScreen> {left});
    EXPECT_EQ(panel->fades.size(), 1) << "the fade-in was restarted";
    // The one scheduled call is the splash's timeout. It has to be the same one as before the
    // move, still pending.
    ASSERT_EQ(delayedCall.calls.size(), 1);
    EXPECT_FALSE(delayedCall.calls[0]->cancelled);

    // Index 1 is the second button, "Bye", whose delta is -1. Its arrival shows that the model and
    // the reply callback survived the move.
    qobject_cast<SplashModel*>(panel->model.get())->reply(1);
    EXPECT_EQ(replies, QList<qint64> {-1});
}

// Adds a screen, then removes the left one, then the added one. The right screen is unchanged
// throughout, so the panel must not be covered again even once.
TEST_F(ScreenFollowingTest, ScreensComingAndGoingElsewhereLeaveThePanelAlone)
{
    showSplash();
    const Window panel = windowing.windows[0];
    const OverlayScreen third {u"T"_s, QRect(2560, 0, 1024, 768)};

    windowing.changeScreens({left, right, third});
    windowing.changeScreens({right, third});
    windowing.changeScreens({right});

    EXPECT_TRUE(panel->covered.isEmpty());
    EXPECT_EQ(windowing.liveWindows(), QList<Window> {panel});
}

// A screen is recognised by its name: "R" with another rectangle is the same screen changed, and
// the panel has to take the new size each time. A 1920x1080 screen at scale 2, for example,
// measures 960x540.
TEST_F(ScreenFollowingTest, AResolutionOrScaleChangeCoversTheScreenExactlyAgain)
{
    showSplash();
    const Window panel = windowing.windows[0];
    const OverlayScreen larger {u"R"_s, QRect(1280, 0, 1920, 1080)};
    const OverlayScreen scaled {u"R"_s, QRect(1280, 0, 960, 540)};

    windowing.changeScreens({left, larger});
    windowing.changeScreens({left, scaled});

    EXPECT_EQ(panel->covered, (QList<OverlayScreen> {larger, scaled}));
    EXPECT_EQ(panel->geometry, scaled.geometry);
}

// An empty screen list must neither destroy the panel nor move it. The single entry in covered
// comes from the left screen that appears afterwards.
TEST_F(ScreenFollowingTest, WithNoScreenLeftThePanelWaitsForOne)
{
    showSplash();
    const Window panel = windowing.windows[0];
    windowing.focusedWindow.reset();

    windowing.changeScreens({});
    EXPECT_FALSE(panel->destroyed);
    windowing.changeScreens({left});

    EXPECT_EQ(panel->covered, QList<OverlayScreen> {left});
}

// Follows one dimming window through its life: transparent at first, faded in with the panel,
// faded out with it and gone when the panel is gone.
TEST_F(ScreenFollowingTest, DimmingCoversEveryOtherScreenWithTheGradientAndFadesAlong)
{
    dim = true;
    showSplash();

    ASSERT_EQ(showing(splashUrl).size(), 1);
    EXPECT_EQ(showing(splashUrl)[0]->screen, right);
    const QList<Window> dimming = showing(dimmingUrl);
    ASSERT_EQ(dimming.size(), 1);
    const Window dimmed = dimming[0];
    EXPECT_EQ(dimmed->screen, left);
    EXPECT_TRUE(dimmed->shown);
    // Opacity is set to 0 before the fade to 1 begins; otherwise the screen would flash at full
    // strength.
    EXPECT_EQ(dimmed->opacities, QList<double> {0.0});
    ASSERT_EQ(dimmed->fades.size(), 1);
    EXPECT_EQ(dimmed->fades[0].target, 1.0);
    EXPECT_EQ(dimmed->fades[0].seconds, 0.8);
    auto* backdrop = qobject_cast<BackdropModel*>(dimmed->model.get());
    ASSERT_NE(backdrop, nullptr);
    // The expected colours come from the palette itself, so this checks that bracket and tone are
    // passed on. The numbers are checked in the palette's own tests.
    const auto [top, bottom] = backgroundColors(MessageBracket::relationshipCrisis, Tone::cold);
    EXPECT_EQ(backdrop->topColor(), top);
    EXPECT_EQ(backdrop->bottomColor(), bottom);

    // Dismissing starts a second fade and removes nothing yet, so the dimming window can still be
    // inspected.
    controller.dismiss();
    ASSERT_EQ(dimmed->fades.size(), 2);
    EXPECT_EQ(dimmed->fades[1].target, 0.0);
    EXPECT_EQ(dimmed->fades[1].seconds, 0.4);
    // A screen plugged in during the fade-out is not dimmed any more.
    windowing.changeScreens({left, right, {u"T"_s, QRect(2560, 0, 800, 600)}});
    EXPECT_EQ(showing(dimmingUrl), QList<Window> {dimmed});

    // Only the panel's fade is finished here. The dimming window has to go with it, without
    // waiting for the end of its own fade.
    FakeOverlayWindowing::finishFade(windowing.windows[0]);
    EXPECT_TRUE(windowing.liveWindows().isEmpty()) << "something was left behind";
    EXPECT_FALSE(controller.isShowing());
}

// Takes the dimming through a new screen, a resized one, the loss of the panel's screen and the
// loss of the last dimmed one. At each step the dimmed screens are those without the panel.
TEST_F(ScreenFollowingTest, DimmingFollowsScreensThatComeGoAndChange)
{
    dim = true;
    showSplash();
    const Window panel = windowing.windows[0];
    const OverlayScreen third {u"T"_s, QRect(2560, 0, 1024, 768)};

    windowing.changeScreens({left, right, third});
    EXPECT_EQ(screensOf(showing(dimmingUrl)), (QStringList {u"L"_s, u"T"_s}));

    const OverlayScreen smallerThird {u"T"_s, QRect(2560, 0, 800, 600)};
    windowing.changeScreens({left, right, smallerThird});
    const QList<Window> dimming = showing(dimmingUrl);
    const auto onThird = std::find_if(dimming.begin(), dimming.end(),
        [](const Window& window) { return window->screen.name == u"T"_s; });
    ASSERT_NE(onThird, dimming.end());
    EXPECT_EQ((*onThird)->geometry, smallerThird.geometry);
    // Still L and T: the resized screen keeps one window, which takes the new geometry.
    EXPECT_EQ(dimming.size(), 2) << "the changed screen got a second window";

    // The panel's screen goes: the panel moves to the left one, which is dimmed no more.
    windowing.focusedWindow.reset();
    // The left screen changes its role here. Its dimming window has to go as the panel arrives,
    // while T stays dimmed.
    windowing.changeScreens({left, smallerThird});
    EXPECT_EQ(panel->screen, left);
    EXPECT_EQ(screensOf(showing(dimmingUrl)), QStringList {u"T"_s});

    windowing.changeScreens({left});
    EXPECT_TRUE(showing(dimmingUrl).isEmpty());
    EXPECT_EQ(windowing.liveWindows(), QList<Window> {panel});
}

// Goes through the ways a shown panel can end: replaced by another, closed at once and timed out.
// None may leave a dimming window behind.
TEST_F(ScreenFollowingTest, TheSettingIsReadAtEachShowAndEveryWayOutTakesTheDimmingAlong)
{
    showSplash();
    EXPECT_TRUE(showing(dimmingUrl).isEmpty()) << "dimmed while the setting is off";

    dim = true;
    // This replaces the splash without a dismissal. The setting is now on, so the left screen is
    // dimmed in the colours passed with the content.
    controller.showContent({panelUrl, std::make_unique<QObject>()}, panelBackdrop);
    ASSERT_EQ(showing(dimmingUrl).size(), 1);
    auto* backdrop = qobject_cast<BackdropModel*>(showing(dimmingUrl)[0]->model.get());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->topColor(), panelBackdrop.top);
    EXPECT_EQ(backdrop->bottomColor(), panelBackdrop.bottom);

    showSplash();
    EXPECT_EQ(showing(panelUrl).size(), 0);
    ASSERT_EQ(showing(dimmingUrl).size(), 1) << "the earlier dimming was not replaced";
    // The count alone would not tell a new dimming window from the old one, so the colour is
    // compared too.
    EXPECT_NE(qobject_cast<BackdropModel*>(showing(dimmingUrl)[0]->model.get())->topColor(),
        panelBackdrop.top);

    controller.closeImmediately();
    EXPECT_TRUE(windowing.liveWindows().isEmpty());

    // A timeout takes the dimming with the panel as well.
    showSplash();
    // The last scheduled call belongs to the splash just shown. Its timeout starts a fade-out
    // rather than closing at once, so the fade has to be finished before the windows are gone.
    ASSERT_TRUE(FakeDelayedCall::fire(delayedCall.calls.last()));
    FakeOverlayWindowing::finishFade(showing(splashUrl)[0]);
    EXPECT_TRUE(windowing.liveWindows().isEmpty());
}

// The fixture's focused window is outside the left screen here, so the panel falls back to that
// only screen, and no other is left to dim even with the setting on.
TEST_F(ScreenFollowingTest, OneScreenHasNothingToDim)
{
    dim = true;
    windowing.screenList = {left};
    showSplash();
    EXPECT_EQ(windowing.liveWindows().size(), 1);
    EXPECT_TRUE(showing(dimmingUrl).isEmpty());
}

} // namespace
