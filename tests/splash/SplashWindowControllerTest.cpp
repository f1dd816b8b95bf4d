// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashWindowController.h"

#include "fakes/FakeDelayedCall.h"
#include "splash/FakeOverlayWindowing.h"
#include "splash/SplashModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Window = std::shared_ptr<FakeOverlayWindowing::WindowRecord>;

// Drives a SplashWindowController against fake windowing and a fake delayed call, so that panels,
// fades and timers become records a test can inspect and complete by hand. A fade ends when the
// test calls finishFade(), and a timeout comes when it calls fire(). The tests end a panel by
// reply, timeout, dismissal, replacement or the controller's own destruction, then check the
// records and the collected replies. Records are appended in order, so index 0 belongs to the
// first panel shown and its timer, index 1 to the second.
const QUrl splashUrl(u"qrc:/qt/qml/Tetherling/Splash/SplashView.qml"_s);
const QUrl panelUrl(u"qrc:/test/Panel.qml"_s);

class SplashWindowControllerTest : public testing::Test
{
protected:
    // Shows a splash whose replies are recorded under `tag`.
    void showSplash(const QString& tag = u"first"_s)
    {
        // Tests press buttons by position, so the order here matters: index 0 answers 1, index 1
        // answers 0 and index 2 answers -1. The three values differ, which lets a recorded delta
        // tell which button was taken.
        controller.showSplash(u"You were gone."_s,
            {{u"Sorry"_s, 1}, {u"Whatever"_s, 0}, {u"Bye"_s, -1}}, MessageBracket::gettingNeedy,
            Tone::warm, [this, tag](qint64 delta) {
                replies.append({tag, delta});
                // Counted inside the callback, because afterwards the fade-out has been added and
                // the order can no longer be told. It reads the newest window, so it fits a reply
                // from the panel shown last.
                fadesAtReply = windowing.windows.last()->fades.size();
            });
    }

    // Replies through the model instead of a mouse click. The window record keeps its model after
    // the panel is destroyed, so a test can also press a panel that is already gone.
    static void press(const Window& window, int index)
    {
        auto* model = qobject_cast<SplashModel*>(window->model.get());
        ASSERT_NE(model, nullptr);
        model->reply(index);
    }

    FakeOverlayWindowing windowing;
    FakeDelayedCall delayedCall;
    // Declared after the two fakes it is built from, so it is constructed after them and destroyed
    // before them.
    SplashWindowController controller {windowing, delayedCall};
    QList<QPair<QString, qint64>> replies;
    qsizetype fadesAtReply = -1;
};

TEST_F(SplashWindowControllerTest, ShowSplashCoversTheScreenFadesInAndArmsThirtySeconds)
{
    showSplash();

    ASSERT_EQ(windowing.windows.size(), 1);
    const Window& window = windowing.windows[0];
    EXPECT_EQ(window->geometry, QRect(0, 0, 1280, 800));
    EXPECT_EQ(window->source, splashUrl);
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(window->opacities, QList<double> {0.0});
    ASSERT_EQ(window->fades.size(), 1);
    EXPECT_EQ(window->fades[0].target, 1.0);
    EXPECT_EQ(window->fades[0].seconds, 0.8);
    ASSERT_EQ(delayedCall.calls.size(), 1);
    EXPECT_EQ(delayedCall.calls[0]->delay, 30s);
    EXPECT_TRUE(controller.isShowing());

    auto* model = qobject_cast<SplashModel*>(window->model.get());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->message(), u"You were gone."_s);
    EXPECT_EQ(model->buttons().size(), 3);
}

TEST_F(SplashWindowControllerTest, ReplyCallsBackBeforeFadingOutThenRemovesThePanel)
{
    showSplash();
    const Window window = windowing.windows[0];

    press(window, 2);

    EXPECT_EQ(replies, (QList<QPair<QString, qint64>> {{u"first"_s, -1}}));
    // One fade is the fade-in alone. Had the fade-out begun before the callback, the count would
    // be 2.
    EXPECT_EQ(fadesAtReply, 1) << "the callback ran after the fade-out began";
    EXPECT_TRUE(delayedCall.calls[0]->cancelled);
    ASSERT_EQ(window->fades.size(), 2);
    EXPECT_EQ(window->fades[1].target, 0.0);
    EXPECT_EQ(window->fades[1].seconds, 0.4);
    EXPECT_FALSE(window->destroyed);
    // During the fade-out the controller still counts as showing; that ends only with the fade's
    // completion below.
    EXPECT_TRUE(controller.isShowing());

    FakeOverlayWindowing::finishFade(window);
    EXPECT_TRUE(window->destroyed);
    EXPECT_FALSE(controller.isShowing());
}

TEST_F(SplashWindowControllerTest, ASecondPressDuringTheFadeOutIsNotASecondReply)
{
    showSplash();
    const Window window = windowing.windows[0];
    press(window, 0);
    press(window, 0);
    press(window, 2);
    // The third press uses another button, so a controller that took the latest press would show
    // -1 here instead of 1.
    EXPECT_EQ(replies, (QList<QPair<QString, qint64>> {{u"first"_s, 1}}));
    EXPECT_EQ(window->fades.size(), 2) << "one fade-out";
}

TEST_F(SplashWindowControllerTest, TimeoutFadesOutWithoutCallingBack)
{
    showSplash();
    const Window window = windowing.windows[0];

    ASSERT_TRUE(FakeDelayedCall::fire(delayedCall.calls[0]));

    EXPECT_TRUE(replies.isEmpty());
    ASSERT_EQ(window->fades.size(), 2);
    EXPECT_EQ(window->fades[1].target, 0.0);
    EXPECT_EQ(window->fades[1].seconds, 0.4);
    FakeOverlayWindowing::finishFade(window);
    EXPECT_TRUE(window->destroyed);
    EXPECT_FALSE(controller.isShowing());
}

TEST_F(SplashWindowControllerTest, SecondSplashReplacesTheFirstAtOnce)
{
    showSplash(u"first"_s);
    // A copy of the shared pointer, not a reference: the next showSplash() appends to the list,
    // which may move its elements.
    const Window first = windowing.windows[0];
    showSplash(u"second"_s);

    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(first->fades.size(), 1) << "the first panel faded out instead of vanishing";
    EXPECT_TRUE(delayedCall.calls[0]->cancelled);
    EXPECT_FALSE(FakeDelayedCall::fire(delayedCall.calls[0]));

    ASSERT_EQ(windowing.windows.size(), 2);
    const Window second = windowing.windows[1];
    EXPECT_TRUE(second->shown);
    EXPECT_EQ(second->fades[0].target, 1.0);
    EXPECT_EQ(second->fades[0].seconds, 0.8);
    ASSERT_EQ(delayedCall.calls.size(), 2);
    EXPECT_FALSE(delayedCall.calls[1]->cancelled);

    // A click that still reaches the first panel is not a reply.
    press(first, 0);
    EXPECT_TRUE(replies.isEmpty());
    EXPECT_EQ(second->fades.size(), 1);

    press(second, 0);
    EXPECT_EQ(replies, (QList<QPair<QString, qint64>> {{u"second"_s, 1}}));
}

TEST_F(SplashWindowControllerTest, DismissAndCloseWhileIdleDoNothing)
{
    controller.dismiss();
    controller.closeImmediately();
    EXPECT_FALSE(controller.isShowing());
    EXPECT_TRUE(windowing.windows.isEmpty());
    EXPECT_TRUE(delayedCall.calls.isEmpty());

    // Also idle again after a panel has come and gone.
    showSplash();
    controller.closeImmediately();
    EXPECT_TRUE(windowing.windows[0]->destroyed);
    EXPECT_TRUE(delayedCall.calls[0]->cancelled);
    controller.dismiss();
    controller.closeImmediately();
    EXPECT_FALSE(controller.isShowing());
    EXPECT_EQ(windowing.windows.size(), 1);
}

TEST_F(SplashWindowControllerTest, LateFadeOutCompletionLeavesTheNewPanel)
{
    showSplash(u"first"_s);
    const Window first = windowing.windows[0];
    controller.dismiss();
    // 0.2 s into the fade-out a new splash arrives.
    showSplash(u"second"_s);
    const Window second = windowing.windows[1];
    EXPECT_TRUE(first->destroyed);

    // The first fade's completion arrives after its panel was replaced. Were it to act on whatever
    // panel is current, it would take down the second one.
    FakeOverlayWindowing::finishFade(first);

    EXPECT_FALSE(second->destroyed);
    EXPECT_TRUE(controller.isShowing());
    EXPECT_FALSE(delayedCall.calls[1]->cancelled);
    // The new panel still answers and fades out normally.
    press(second, 1);
    // Index 1 carries a delta of 0, so this also shows that a zero answer is delivered and not
    // taken for no answer.
    EXPECT_EQ(replies, (QList<QPair<QString, qint64>> {{u"second"_s, 0}}));
    FakeOverlayWindowing::finishFade(second);
    EXPECT_TRUE(second->destroyed);
    EXPECT_FALSE(controller.isShowing());
}

TEST_F(SplashWindowControllerTest, OtherContentReplacesASplashAndHasNoTimer)
{
    showSplash();
    const Window splash = windowing.windows[0];
    auto model = std::make_unique<QObject>();
    const QObject* shown = model.get();

    controller.showContent({panelUrl, std::move(model)}, {});

    EXPECT_TRUE(splash->destroyed);
    EXPECT_TRUE(delayedCall.calls[0]->cancelled);
    EXPECT_EQ(delayedCall.calls.size(), 1) << "the content armed a timer";
    ASSERT_EQ(windowing.windows.size(), 2);
    const Window panel = windowing.windows[1];
    EXPECT_EQ(panel->source, panelUrl);
    EXPECT_EQ(panel->model.get(), shown);
    EXPECT_EQ(panel->fades[0].target, 1.0);
    EXPECT_EQ(panel->fades[0].seconds, 0.8);
    press(splash, 0);
    EXPECT_TRUE(replies.isEmpty());

    controller.dismiss();
    EXPECT_EQ(panel->fades.last().target, 0.0);
    EXPECT_EQ(panel->fades.last().seconds, 0.4);
    FakeOverlayWindowing::finishFade(panel);
    EXPECT_FALSE(controller.isShowing());
}

TEST_F(SplashWindowControllerTest, NoScreenShowsNothingAndArmsNothing)
{
    showSplash();
    windowing.screenList.clear();

    showSplash(u"second"_s);
    // The old panel goes even though no new one can take its place, and the counts stay at one
    // because nothing was added.
    EXPECT_TRUE(windowing.windows[0]->destroyed);
    EXPECT_EQ(windowing.windows.size(), 1);
    EXPECT_EQ(delayedCall.calls.size(), 1);
    EXPECT_FALSE(controller.isShowing());

    controller.showContent({panelUrl, std::make_unique<QObject>()}, {});
    EXPECT_EQ(windowing.windows.size(), 1);
    EXPECT_FALSE(controller.isShowing());
}

TEST(SplashWindowControllerLifetime, CallbacksOutlivingTheControllerDoNoHarm)
{
    FakeOverlayWindowing windowing;
    FakeDelayedCall delayedCall;
    auto controller = std::make_unique<SplashWindowController>(windowing, delayedCall);
    QList<qint64> replies;
    controller->showSplash(u"Hi"_s, {{u"Ok"_s, 1}}, MessageBracket::mildlyClingy, Tone::cold,
        [&replies](qint64 delta) { replies.append(delta); });
    const Window window = windowing.windows[0];
    controller->dismiss();
    // Copied so that the task can be run directly once the controller is gone, past any check
    // fire() makes for a cancelled call.
    const auto timerBlock = delayedCall.calls[0]->task;
    controller.reset();

    timerBlock();
    FakeOverlayWindowing::finishFade(window);
    // The record still keeps the model, so a button can answer after the controller's end.
    qobject_cast<SplashModel*>(window->model.get())->reply(0);

    EXPECT_EQ(replies, QList<qint64> {1}) << "a reply still reaches its caller";
    EXPECT_TRUE(window->destroyed);
}

} // namespace
