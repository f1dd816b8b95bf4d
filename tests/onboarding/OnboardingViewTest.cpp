// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboarding/OnboardingModel.h"
#include "support/QmlView.h"

#include <QQmlEngineExtensionPlugin>

#include <gtest/gtest.h>

// Drives the onboarding page through a ViewHarness and checks its pages, buttons and animations by
// object name and root property. The import macro pulls in the statically linked QML plugin, which
// the linker could otherwise drop. Time moves when a test advances the harness's animations, so
// each test clicks, advances by a number of milliseconds and then reads the state. Confirming on
// the last page reaches the model's callback, which raises a counter in the fixture.
Q_IMPORT_QML_PLUGIN(Tetherling_OnboardingPlugin)

using namespace Qt::StringLiterals;

namespace {

const QUrl onboardingUrl(u"qrc:/qt/qml/Tetherling/Onboarding/OnboardingView.qml"_s);

class OnboardingViewTest : public testing::Test
{
protected:
    // A missing item yields a placeholder holding its name, so the comparison fails with a
    // readable message instead of dereferencing null.
    QString text(const QString& objectName) const
    {
        QQuickItem* item = harness.item(objectName);
        return item ? item->property("text").toString() : u"<missing %1>"_s.arg(objectName);
    }
    int currentPage() const { return harness.root()->property("currentPage").toInt(); }
    qreal heartScale() const { return harness.root()->property("heartScale").toReal(); }
    QQuickItem* pageButton() const { return harness.item(u"pageButton"_s); }
    QQuickItem* finalButton() const { return harness.item(u"finalButton"_s); }
    // The index must belong to an existing dot, as there is no placeholder here like the one in
    // text().
    QColor dot(int index) const
    {
        return harness.item(u"dot_%1"_s.arg(index))->property("color").value<QColor>();
    }
    // Presses the page button and lets the page change's fades run.
    void nextPage()
    {
        // The click has to come first, since it starts the fades that the following 450 ms play
        // out.
        harness.click(pageButton());
        harness.animations.advanceBy(450);
    }

    // Declaration order matters for these three. The model's callback writes to the counter and
    // the harness holds a pointer to the model, so they are built in this order and destroyed in
    // reverse, the view going first.
    int completions = 0;
    OnboardingModel model {[this] { ++completions; }};
    ViewHarness harness {onboardingUrl, &model};
};

TEST_F(OnboardingViewTest, StepsThroughThreePagesAndCompletesOnlyOnTheLast)
{
    EXPECT_EQ(currentPage(), 0);
    EXPECT_EQ(text(u"emoji_0"_s), u"\U0001F498"_s);
    EXPECT_EQ(text(u"title_0"_s), u"So... we need to talk."_s);
    EXPECT_EQ(text(u"pageButtonCaption"_s), u"Go on..."_s);
    EXPECT_TRUE(colorNear(dot(0), 1.0, 0.4, 0.5));
    // The dot of a page not being shown is faded to a quarter. The tolerance is needed because
    // QColor stores alpha with limited precision.
    EXPECT_NEAR(dot(1).alphaF(), 0.25, 1e-4);
    EXPECT_TRUE(pageButton()->isVisible());
    EXPECT_FALSE(finalButton()->isVisible());

    nextPage();
    EXPECT_EQ(currentPage(), 1);
    // Exact comparison works because nextPage() has already advanced past the end of both fades.
    EXPECT_EQ(harness.item(u"emoji_0"_s)->opacity(), 0.0);
    EXPECT_EQ(harness.item(u"emoji_1"_s)->opacity(), 1.0);
    EXPECT_EQ(text(u"title_1"_s), u"But when you leave?\nOh, I notice."_s);
    EXPECT_EQ(text(u"pageButtonCaption"_s), u"I'm listening..."_s);
    EXPECT_TRUE(colorNear(dot(1), 1.0, 0.4, 0.5));
    EXPECT_EQ(completions, 0);

    nextPage();
    EXPECT_EQ(currentPage(), 2);
    EXPECT_EQ(text(u"emoji_2"_s), u"\U0001F48D"_s);
    EXPECT_EQ(text(u"title_2"_s), u"So... are we doing this?"_s);
    EXPECT_TRUE(text(u"sub_2"_s).contains(u"say.\n\n(You can"_s));
    EXPECT_FALSE(pageButton()->isVisible());
    // Fatal on failure, because the clicks below need a visible button.
    ASSERT_TRUE(finalButton()->isVisible());
    EXPECT_EQ(text(u"finalButtonHeart"_s), u"\U0001F495"_s);
    EXPECT_EQ(text(u"finalButtonCaption"_s), u"It's Official"_s);
    EXPECT_EQ(completions, 0);

    harness.click(finalButton());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(currentPage(), 2) << "the page index never passes the last page";
    // Nothing latches after the first confirmation: a second click calls back again, so whoever
    // supplies the callback must tolerate repeats.
    harness.click(finalButton());
    EXPECT_EQ(completions, 2) << "each confirmation calls back";
}

TEST_F(OnboardingViewTest, TitleAndSubtitleWaitForTheReveal)
{
    QQuickItem* title = harness.item(u"title_0"_s);
    QQuickItem* subtitle = harness.item(u"sub_0"_s);
    EXPECT_EQ(title->opacity(), 0.0);
    EXPECT_EQ(subtitle->opacity(), 0.0);
    EXPECT_EQ(harness.item(u"emoji_0"_s)->opacity(), 1.0) << "the emoji shows from the start";

    // Brackets the reveal instead of hitting it exactly: still hidden at 290 ms, shown by 310 ms.
    // Changing the delay means moving both steps.
    harness.animations.advanceBy(290);
    EXPECT_FALSE(harness.root()->property("showContent").toBool());
    harness.animations.advanceBy(20);
    EXPECT_TRUE(harness.root()->property("showContent").toBool());
    harness.animations.advanceBy(1000);
    EXPECT_NEAR(title->opacity(), 1.0, 1e-3);
    EXPECT_NEAR(subtitle->opacity(), 1.0, 1e-3);
    EXPECT_EQ(text(u"sub_0"_s),
        u"I've had feelings for a while now.\nEvery time you open me, my fans spin a little faster."_s);
}

TEST_F(OnboardingViewTest, EmojiPulsesAndRestartsFromOneOnEachPage)
{
    // Halfway up the swell a loose lower bound is enough, which leaves the easing curve free to
    // change.
    harness.animations.advanceBy(600);
    EXPECT_GT(heartScale(), 1.05);
    harness.animations.advanceBy(600); // top of the swell at 1.2 s
    EXPECT_NEAR(heartScale(), 1.15, 0.01);
    harness.animations.advanceBy(1200); // back down at 2.4 s
    EXPECT_NEAR(heartScale(), 1.0, 0.01);
    harness.animations.advanceBy(1200); // and up again: it repeats
    EXPECT_NEAR(heartScale(), 1.15, 0.01);
    EXPECT_NEAR(harness.item(u"emoji_0"_s)->scale(), heartScale(), 1e-9);

    // Clicks directly instead of calling nextPage(), whose 450 ms would move the scale off 1.0
    // before it is read. The pulse is at its 1.15 peak here, so the reset shows, and a full 1200
    // ms rise afterwards proves it began again from the bottom.
    harness.click(pageButton());
    EXPECT_EQ(heartScale(), 1.0);
    harness.animations.advanceBy(1200);
    EXPECT_NEAR(heartScale(), 1.15, 0.01);
}

} // namespace
