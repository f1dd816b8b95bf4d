// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashModel.h"
#include "support/QmlView.h"

#include <QQmlEngineExtensionPlugin>

#include <gtest/gtest.h>

// Pulls the statically linked QML module into the test program, so that the qrc address of the
// view below can be resolved.
Q_IMPORT_QML_PLUGIN(Tetherling_SplashPlugin)

using namespace Qt::StringLiterals;

namespace {

const QUrl splashUrl(u"qrc:/qt/qml/Tetherling/Splash/SplashView.qml"_s);

// Three different deltas, so that a wrong button or a wrong order shows in the recorded replies.
const QList<DismissButton> threeReplies
    = {{u"I missed you too"_s, 1}, {u"Okay"_s, 0}, {u"Leave me alone"_s, -1}};

// A splash view with its model, ready to be clicked and grabbed. The order of the members matters:
// the model's callback writes to deltas and the view is given the model's address, so each is
// built before its user and destroyed after it.
struct SplashHarness
{
    // The callback captures this, so the object has to stay where it was built and must not be
    // copied or moved.
    explicit SplashHarness(const QList<DismissButton>& buttons = threeReplies,
        MessageBracket bracket = MessageBracket::gettingNeedy, Tone tone = Tone::warm,
        const QString& message = u"Three hours. I counted."_s)
        : model(message, buttons, bracket, tone, [this](qint64 delta) { deltas.append(delta); })
        , harness(splashUrl, &model)
    {
    }

    // A property that does not exist also reads as false. A misspelt name would pass EXPECT_FALSE,
    // so each flag should be seen true somewhere as well.
    bool flag(const char* name) const { return harness.root()->property(name).toBool(); }

    QList<qint64> deltas;
    SplashModel model;
    ViewHarness harness;
};

// Expected look of one bracket and tone. The emoji is a zero-terminated UTF-16 literal, and the
// colours are red, green and blue from 0 to 1.
struct LookCase
{
    MessageBracket bracket;
    Tone tone;
    const char16_t* emoji;
    double top[3];
    double bottom[3];
};

// A row's name: its bracket and tone, as ctest lists it.
std::string lookName(const LookCase& look)
{
    const char* tone = look.tone == Tone::warm ? "Warm"
        : look.tone == Tone::cold              ? "Cold"
                                               : "Neutral";
    return bracketName(look.bracket).toStdString() + tone;
}

void PrintTo(const LookCase& look, std::ostream* out)
{
    *out << lookName(look);
}

class SplashViewLook : public testing::TestWithParam<LookCase>
{
};

// Built without replies, as only the emoji and the background matter here. The colours are read
// from the rendered picture, so this covers the way from the palette through the model to the
// pixels.
TEST_P(SplashViewLook, ShowsTheEmojiAndTheGradientOfBracketAndTone)
{
    const LookCase& c = GetParam();
    SplashHarness splash(QList<DismissButton> {}, c.bracket, c.tone);

    QQuickItem* emoji = splash.harness.item(u"emoji"_s);
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->property("text").toString(), QString::fromUtf16(c.emoji));

    const QImage image = splash.harness.grab();
    ASSERT_EQ(image.size(), QSize(ViewHarness::width, ViewHarness::height));
    // Left edge, middle and right edge have to agree, since the gradient runs only from top to
    // bottom. The first and last pixel rows carry its end colours.
    for (int x : {0, ViewHarness::width / 2, ViewHarness::width - 1}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(colorNear(image.pixelColor(x, 0), c.top[0], c.top[1], c.top[2]));
        EXPECT_TRUE(colorNear(
            image.pixelColor(x, ViewHarness::height - 1), c.bottom[0], c.bottom[1], c.bottom[2]));
    }
}

// In-between brackets are mixed by depth: mildlyClingy lies 0.125 of the way, so its cold blue is
// 0.12 + 0.125 * 0.10 = 0.1325. existential lies at 0.75, so its warm red is 0.08 + 0.75 * 0.12 =
// 0.17. Test names are built from bracket and tone, so a pair may occur only once.
INSTANTIATE_TEST_SUITE_P(Table, SplashViewLook,
    testing::Values(LookCase {MessageBracket::timeTravel, Tone::warm, u"\u23F3", {0.08, 0.03, 0.05},
                        {0.05, 0.02, 0.04}},
        LookCase {MessageBracket::mildlyClingy, Tone::cold, u"\U0001F612", {0.04, 0.045, 0.1325},
            {0.03, 0.0225, 0.0875}},
        LookCase {MessageBracket::gettingNeedy, Tone::warm, u"\U0001F495", {0.125, 0.03, 0.0725},
            {0.0725, 0.02, 0.055}},
        LookCase {MessageBracket::existential, Tone::warm, u"\U0001F54A\uFE0F", {0.17, 0.03, 0.095},
            {0.095, 0.02, 0.07}},
        LookCase {MessageBracket::dramaticReturn, Tone::cold, u"\u26B0\uFE0F", {0.04, 0.08, 0.22},
            {0.03, 0.04, 0.14}},
        LookCase {MessageBracket::fullDramaMode, Tone::neutral, u"\U0001F636", {0.08, 0.04, 0.12},
            {0.05, 0.02, 0.08}},
        LookCase {MessageBracket::dramaticReturn, Tone::neutral, u"\U0001F441\uFE0F",
            {0.08, 0.04, 0.12}, {0.05, 0.02, 0.08}}),
    [](const testing::TestParamInfo<LookCase>& info) { return lookName(info.param); });

// Moves the animation clock by hand, so the test does not depend on the speed of the machine. Each
// limit is checked from both sides: the message at 0.28 s and 0.32 s, the buttons at 1.47 s and
// 1.52 s.
TEST(SplashView, RevealsMessageAfterPointThreeAndButtonsAfterOnePointFive)
{
    SplashHarness splash;
    ManualAnimationDriver& time = splash.harness.animations;
    QQuickItem* message = splash.harness.item(u"message"_s);
    QQuickItem* row = splash.harness.item(u"buttonRow"_s);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(row, nullptr);

    EXPECT_TRUE(splash.flag("revealStarted")) << "the reveal starts once the view is shown";
    EXPECT_FALSE(splash.flag("showMessage"));
    EXPECT_FALSE(splash.flag("showButtons"));
    EXPECT_EQ(message->opacity(), 0.0);

    time.advanceBy(280);
    EXPECT_FALSE(splash.flag("showMessage"));
    time.advanceBy(40);
    EXPECT_TRUE(splash.flag("showMessage"));
    // The clock is at 0.32 s, just after the start of the fade, so the message must still be
    // mostly transparent. A jump to full opacity would fail.
    EXPECT_LT(message->opacity(), 0.5) << "the message fades in over a second";
    EXPECT_FALSE(splash.flag("showButtons"));

    time.advanceBy(1150); // 1.47 s
    EXPECT_NEAR(message->opacity(), 1.0, 1e-3);
    EXPECT_FALSE(splash.flag("showButtons"));
    EXPECT_EQ(row->opacity(), 0.0);
    time.advanceBy(50);
    EXPECT_TRUE(splash.flag("showButtons"));
    // Now at 2.37 s, by which time the row's own fade has to be complete.
    time.advanceBy(850);
    EXPECT_NEAR(row->opacity(), 1.0, 1e-3);
}

// Checks that there is one button per reply, from left to right in list order, and that each
// passes on its own delta.
TEST(SplashView, ButtonsInOrderReportTheirDeltas)
{
    SplashHarness splash;
    // Not pressable before they are revealed.
    splash.harness.click(splash.harness.item(u"replyButton_0"_s));
    EXPECT_TRUE(splash.deltas.isEmpty());

    // Well past the reveal at 1.5 s and the row's fade, so the buttons accept clicks.
    splash.harness.animations.advanceBy(2400);
    // Starts left of the view, so the first button passes the order check wherever it is.
    qreal lastX = -1;
    for (int i = 0; i < threeReplies.size(); ++i) {
        QQuickItem* button = splash.harness.item(u"replyButton_%1"_s.arg(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(splash.harness.item(u"replyLabel_%1"_s.arg(i))->property("text").toString(),
            threeReplies[i].text);
        const QPointF position = button->mapToScene(QPointF(0, 0));
        EXPECT_GT(position.x(), lastX) << "buttons out of order";
        // The lower edge of each button is 80 pixels above the bottom of the view; half a pixel is
        // allowed for rounding.
        EXPECT_NEAR(position.y() + button->height(), ViewHarness::height - 80, 0.5);
        lastX = position.x();
        splash.harness.click(button);
    }
    // The clicks went to buttons 0, 1 and 2 in turn, so the deltas must arrive in that order, and
    // the click made before the reveal must be missing.
    EXPECT_EQ(splash.deltas, (QList<qint64> {1, 0, -1}));
    EXPECT_EQ(splash.harness.item(u"replyButton_3"_s), nullptr);
}

// Without replies the row still exists but has no width, and nothing in it can be clicked.
TEST(SplashView, EmptyButtonListGivesAnEmptyRow)
{
    SplashHarness splash(QList<DismissButton> {});
    splash.harness.animations.advanceBy(2400);
    EXPECT_EQ(splash.harness.item(u"replyButton_0"_s), nullptr);
    EXPECT_EQ(splash.harness.item(u"buttonRow"_s)->width(), 0.0);
    // Aims at the middle of where buttons would be: their lower edge is at height - 80, so this
    // point is 10 pixels above it.
    QTest::mouseClick(&splash.harness.view, Qt::LeftButton, {},
        QPoint(ViewHarness::width / 2, ViewHarness::height - 90));
    EXPECT_TRUE(splash.deltas.isEmpty());
}

// The two texts behave differently: the message may take several lines within its margins, while
// the row of buttons must not wrap, even with seven of them.
TEST(SplashView, LongMessageWrapsButManyButtonsStayOnOneLine)
{
    QList<DismissButton> many;
    for (int i = 0; i < 7; ++i)
        many.append({u"Reply number %1"_s.arg(i), 0});
    const QString longMessage = u"You closed the lid and I waited, "_s.repeated(6);
    SplashHarness splash(many, MessageBracket::existential, Tone::cold, longMessage);

    QQuickItem* message = splash.harness.item(u"message"_s);
    // A margin of 60 pixels on each side, hence 120 less than the view. The next check confirms
    // the left one.
    EXPECT_EQ(message->width(), ViewHarness::width - 120);
    EXPECT_EQ(message->mapToScene(QPointF(0, 0)).x(), 60);
    EXPECT_GT(message->property("lineCount").toInt(), 1);
    EXPECT_EQ(message->property("text").toString(), longMessage);

    // The first button's height on the screen is the reference; a wrapped row would put a later
    // button at another y.
    const qreal y = splash.harness.item(u"replyButton_0"_s)->mapToScene(QPointF(0, 0)).y();
    for (int i = 1; i < many.size(); ++i)
        EXPECT_EQ(
            splash.harness.item(u"replyButton_%1"_s.arg(i))->mapToScene(QPointF(0, 0)).y(), y);
}

// QFontInfo tells which family is really used after font matching, while the QFont holds only what
// was asked for. The test therefore needs an installed font with "Serif" in its name.
TEST(SplashView, MessageUsesASerifFace)
{
    SplashHarness splash;
    const QFont font = splash.harness.item(u"message"_s)->property("font").value<QFont>();
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family.contains(u"Serif"_s)) << family.toStdString();
    EXPECT_EQ(font.pixelSize(), 28);
}

} // namespace
