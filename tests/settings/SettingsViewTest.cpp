// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's content as a user sees and uses it, rendered offscreen.
#include "fakes/FakeLoginItems.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "settings/LoginItemManager.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsWindow.h"
#include "support/QmlView.h"

#include <QPointer>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

// Drives the settings form with synthetic mouse events and checks both what it shows and what it
// stores. A test first sets up the store if it needs to, then calls open(). Clicks and drags pass
// from the view to the model, which writes to the in-memory store or the fake login items, or
// emits a signal. Changes made directly in the store must show in the open form as well. The last
// tests check the built-in links and the lifetime of the real window. The QML modules are static
// plugins, so they must be imported here to be linked in.
Q_IMPORT_QML_PLUGIN(Tetherling_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_StylePlugin)

namespace {

const QUrl viewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/Settings/SettingsView.qml"));

class SettingsView : public testing::Test
{
protected:
    // Must succeed before any other helper runs, since they all work on `view`. Values put in the
    // store beforehand are what the first rendering meets. The root item takes the window's size,
    // which keeps the form at 400 by 480 whatever its content asks for.
    [[nodiscard]] bool open()
    {
        view = openQmlView(viewUrl, &model, QQuickView::SizeRootObjectToView, QSize(400, 480));
        return view != nullptr;
    }

    // checked() and text() use the result directly, so the name must belong to an item that exists
    // in the view.
    QQuickItem* item(const char* name) const { return findQmlItem(*view, name); }
    bool checked(const char* name) const { return item(name)->property("checked").toBool(); }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    // Scene coordinates are the window's own coordinates, which is what QTest's mouse functions
    // expect.
    QPoint centre(QQuickItem* target) const
    {
        return target->mapToScene({target->width() / 2, target->height() / 2}).toPoint();
    }
    // The order matters: an item without a size has no useful centre, and scrolling moves the
    // item, so its centre is taken last.
    void click(const char* name)
    {
        QQuickItem* target = item(name);
        // The form may still be settling its layout on the first frames.
        EXPECT_TRUE(QTest::qWaitFor([&] { return target->width() > 0 && target->isVisible(); }));
        scrollIntoView(target);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre(target));
    }
    // The form scrolls; a user scrolls down to what lies below the window's edge.
    void scrollIntoView(QQuickItem* target)
    {
        // Climbs to the nearest enclosing flickable. The class is matched by name because
        // QQuickFlickable is not part of Qt's public API. Without one there is nothing to scroll.
        QQuickItem* flickable = target->parentItem();
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        if (!flickable)
            return;
        auto* content = qvariant_cast<QQuickItem*>(flickable->property("contentItem"));
        // Measured within the content item, so the value is a position in the whole form and does
        // not depend on how far it is scrolled.
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        const qreal shown = flickable->property("contentY").toReal();
        // Nothing moves if the item is wholly in view. With 480 shown from 0, an item at 600 that
        // is 40 high ends at 640 and must be scrolled to.
        if (top >= shown && top + target->height() <= shown + flickable->height())
            return;
        const qreal furthest = flickable->property("contentHeight").toReal() - flickable->height();
        // Leaves 16 pixels above the item but stops at the end of the form: for top 600, content
        // 800 and height 480, the target 584 is cut to 320. The inner max covers a form shorter
        // than its view, where a negative upper bound would break std::clamp.
        flickable->setProperty("contentY", std::clamp(top - 16, 0.0, std::max(furthest, 0.0)));
        QCoreApplication::processEvents();
    }
    // Drags the slider's handle from where it is to `x` in the window, in small steps.
    void dragSliderTo(int x)
    {
        QQuickItem* slider = item("graceSlider");
        auto* handle = qvariant_cast<QQuickItem*>(slider->property("handle"));
        ASSERT_NE(handle, nullptr);
        // The handle's place follows the current value, so each drag begins wherever the last one
        // left it.
        QPoint at = centre(handle);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, at);
        // The direction is chosen once, and the loop stops at or just past `x`: from 100 to 125 it
        // visits 110, 120 and 130. If the handle is already at `x`, the button is pressed and
        // released without a move.
        const int step = x > at.x() ? 10 : -10;
        while ((step > 0 && at.x() < x) || (step < 0 && at.x() > x)) {
            at.rx() += step;
            QTest::mouseMove(view.get(), at);
        }
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at);
    }

    // Each member below is built on those above it: the manager on the login items, the model on
    // the store and the manager.
    InMemoryPreferenceStore store;
    FakeLoginItems loginItems;
    LoginItemManager manager {loginItems};
    // The links are given in the order website, privacy policy, support.
    SettingsModel model {store, manager,
        {QUrl(QStringLiteral("https://tetherling.example/")),
            QUrl(QStringLiteral("file:///usr/share/tetherling/privacy.html")),
            QUrl(QStringLiteral("mailto:support@tetherling.example"))},
        QStringLiteral("1.0")};
    // Declared last so that it is destroyed first, while the model its QML is bound to still
    // exists.
    std::unique_ptr<QQuickView> view;
};

TEST_F(SettingsView, FirstOpeningShowsTheDefaults)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(checked("enabledSwitch"));
    EXPECT_EQ(text("enabledSwitch"), u"Enable Tetherling");
    EXPECT_FALSE(checked("launchAtLoginSwitch"));
    EXPECT_EQ(text("launchAtLoginSwitch"), u"Launch at Login");
    EXPECT_FALSE(checked("dimOtherScreensSwitch"));
    EXPECT_EQ(text("dimOtherScreensSwitch"), u"Dim the other screens");
    EXPECT_FALSE(checked("level0"));
    EXPECT_TRUE(checked("level1"));
    EXPECT_FALSE(checked("level2"));
    EXPECT_EQ(text("level0"), u"Lid close only");
    EXPECT_EQ(text("level1"), u"Lid close + display sleep");
    EXPECT_EQ(text("level2"), u"Lid close + display sleep + screen lock");
    EXPECT_EQ(text("graceLabel"), u"Grace period: 5 min");
    EXPECT_DOUBLE_EQ(item("graceSlider")->property("value").toDouble(), 5);
    EXPECT_EQ(text("versionLabel"), u"Tetherling v1.0");
    EXPECT_TRUE(store.value(QStringLiteral("gracePeriodMinutes")) == std::nullopt)
        << "showing the defaults writes nothing";
}

TEST_F(SettingsView, ControlsWriteTheirKeysAtOnce)
{
    ASSERT_TRUE(open());
    click("enabledSwitch");
    EXPECT_EQ(store.value(QStringLiteral("tetherlingEnabled")), QJsonValue(false));
    // Level 1 is the default, so level 0 and then level 2 are both real changes.
    click("level0");
    EXPECT_EQ(store.value(QStringLiteral("sensitivityLevel")), QJsonValue(0));
    click("level2");
    EXPECT_EQ(store.value(QStringLiteral("sensitivityLevel")), QJsonValue(2));
    EXPECT_TRUE(checked("level2"));
    EXPECT_FALSE(checked("level1"));
    click("dimOtherScreensSwitch");
    EXPECT_EQ(store.value(QStringLiteral("dimOtherScreens")), QJsonValue(true));

    // The switch shares its key with the panel's: a write there shows here.
    store.setBool(QStringLiteral("tetherlingEnabled"), true);
    EXPECT_TRUE(checked("enabledSwitch"));
    store.setBool(QStringLiteral("dimOtherScreens"), false);
    EXPECT_FALSE(checked("dimOtherScreensSwitch"));
}

TEST_F(SettingsView, StayQuietSwitchesStartOnAndEachWritesItsOwnKey)
{
    ASSERT_TRUE(open());
    const std::pair<const char*, const char*> switches[] = {
        {"quietWhenMeeting", "A meeting app is in front"},
        {"quietWhenDoNotDisturb", "Do not disturb is on"},
        {"quietWhenFullScreen", "A window is full screen"},
        {"quietWhenScreenKeptAwake", "Another app keeps the screen awake"},
    };
    // All four are checked before the first click, so the starting state is seen untouched by any
    // write.
    for (const auto& [key, label] : switches) {
        const QByteArray name = QByteArray(key) + QByteArray("Switch");
        EXPECT_TRUE(checked(name.constData())) << key;
        EXPECT_EQ(text(name.constData()), QString::fromUtf8(label));
    }
    for (const auto& [key, label] : switches) {
        // The temporary name lives until click() has returned, so the pointer into it stays valid
        // throughout the call.
        click(QByteArray(QByteArray(key) + "Switch").constData());
        EXPECT_EQ(store.value(QString::fromUtf8(key)), QJsonValue(false)) << key;
    }
    // The four switches leave the main switch's key unwritten.
    EXPECT_EQ(store.value(QStringLiteral("tetherlingEnabled")), std::nullopt);

    // Written by another program: shown at once.
    store.setBool(QStringLiteral("quietWhenFullScreen"), true);
    EXPECT_TRUE(checked("quietWhenFullScreenSwitch"));
}

TEST_F(SettingsView, SliderStoresWholeMinutesFromOneToFifteen)
{
    ASSERT_TRUE(open());
    QQuickItem* slider = item("graceSlider");
    // Past either end of the groove, within the window.
    const int right = view->width() - 2;
    const int left = int(slider->mapToScene({-30, 0}).x());
    // A point outside the window would not be a drag a user could make, so the room to the left of
    // the slider is checked first.
    ASSERT_GT(left, 0);

    // From the default of 5 the handle goes right to 15, then all the way back to 1, so both ends
    // are reached by a real movement.
    dragSliderTo(right);
    EXPECT_EQ(store.value(QStringLiteral("gracePeriodMinutes")), QJsonValue(15));
    EXPECT_EQ(text("graceLabel"), u"Grace period: 15 min");
    dragSliderTo(left);
    EXPECT_EQ(store.value(QStringLiteral("gracePeriodMinutes")), QJsonValue(1));
    EXPECT_EQ(text("graceLabel"), u"Grace period: 1 min");

    // Mid-drag positions are stored too, always as whole numbers.
    dragSliderTo(int(slider->mapToScene({slider->width() / 2, 0}).x()));
    const QJsonValue middle = store.value(QStringLiteral("gracePeriodMinutes")).value();
    EXPECT_TRUE(middle.toDouble() > 1 && middle.toDouble() < 15) << middle.toDouble();
    // toInteger() gives 0 for a number that is not whole, so a stored 7.5 would fail this
    // comparison.
    EXPECT_EQ(middle.toDouble(), double(middle.toInteger()));

    // Fractions are cut off, not rounded: 7.9 is stored as 7, not 8.
    model.setGracePeriodFromSlider(7.9);
    EXPECT_EQ(store.value(QStringLiteral("gracePeriodMinutes")), QJsonValue(7));
}

TEST_F(SettingsView, AStoredGraceBeyondTheSliderShowsAsStored)
{
    // Stored before opening, so the slider, which ends at 15, is created with a value it cannot
    // show. If it wrote its own limited position back, the store would hold 15.
    store.setInteger(QStringLiteral("gracePeriodMinutes"), 30);
    ASSERT_TRUE(open());
    EXPECT_EQ(text("graceLabel"), u"Grace period: 30 min");
    EXPECT_EQ(store.value(QStringLiteral("gracePeriodMinutes")), QJsonValue(30))
        << "showing it must not clamp it";
    store.setInteger(QStringLiteral("gracePeriodMinutes"), 12);
    EXPECT_EQ(text("graceLabel"), u"Grace period: 12 min");
}

TEST_F(SettingsView, LaunchAtLoginShowsTheRegistrationsRealStatus)
{
    ASSERT_TRUE(open());
    click("launchAtLoginSwitch");
    EXPECT_EQ(loginItems.registrations(), 1);
    EXPECT_TRUE(checked("launchAtLoginSwitch"));
    click("launchAtLoginSwitch");
    EXPECT_EQ(loginItems.current, LoginItems::Status::notRegistered);
    EXPECT_FALSE(checked("launchAtLoginSwitch"));

    // The count of 2 below proves that the click did try to register. The switch must then show
    // off again, although the user has just clicked it on.
    loginItems.failure = QStringLiteral("read-only folder");
    click("launchAtLoginSwitch");
    EXPECT_EQ(loginItems.registrations(), 2);
    EXPECT_FALSE(checked("launchAtLoginSwitch")) << "a failed registration shows off";

    // Changed behind the window's back: shown again when the window is next rendered.
    loginItems.current = LoginItems::Status::enabled;
    // `current` is a plain field that notifies nobody, so the form learns of the change only when
    // refresh() makes it ask again.
    model.refresh();
    EXPECT_TRUE(checked("launchAtLoginSwitch"));
}

TEST_F(SettingsView, AboutSectionOpensItsLinksAndCommands)
{
    ASSERT_TRUE(open());
    // The spies must exist before the clicks. The model only emits requests, so no browser or mail
    // program is started and the test does not quit.
    QSignalSpy urls(&model, &SettingsModel::openUrlRequested);
    QSignalSpy updates(&model, &SettingsModel::updateCheckRequested);
    QSignalSpy quit(&model, &SettingsModel::quitRequested);
    for (const char* name :
        {"websiteLink", "privacyLink", "supportLink", "checkUpdatesButton", "quitButton"})
        click(name);
    // Asserted rather than expected, because the lines below index three entries. Their order is
    // that of the clicks above.
    ASSERT_EQ(urls.size(), 3);
    EXPECT_EQ(urls[0][0].toUrl(), QUrl(QStringLiteral("https://tetherling.example/")));
    EXPECT_EQ(
        urls[1][0].toUrl(), QUrl(QStringLiteral("file:///usr/share/tetherling/privacy.html")));
    EXPECT_EQ(urls[2][0].toUrl(), QUrl(QStringLiteral("mailto:support@tetherling.example")));
    EXPECT_EQ(updates.size(), 1);
    EXPECT_EQ(quit.size(), 1);
}

// Needs no view: buildLinks() is static, and only the form of the addresses is checked, not
// whether they answer.
TEST(SettingsLinks, BuildLinksAreWellFormed)
{
    const SettingsModel::Links links = SettingsModel::buildLinks();
    EXPECT_TRUE(links.website.isValid());
    EXPECT_EQ(links.website.scheme(), u"https");
    EXPECT_EQ(links.support.scheme(), u"mailto");
    EXPECT_TRUE(links.privacyPolicy.isValid());
}

} // namespace

namespace {

TEST_F(SettingsView, WindowIsMadeOnOpenKeptWhileOpenAndDestroyedOnClose)
{
    SettingsWindow window(model);
    window.open();
    ASSERT_TRUE(window.isOpen());
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching a dead window.
    QPointer<QQuickView> first = window.window();
    // As large as its form asks at the desktop font, and 400 wide at least.
    const QQuickItem* content = first->rootObject();
    // Implicit sizes can be fractions while windows have whole pixels, so they are rounded up:
    // 400.2 becomes 401 and nothing is cut off.
    EXPECT_EQ(
        first->size(), QSize(qCeil(content->implicitWidth()), qCeil(content->implicitHeight())));
    EXPECT_GE(first->width(), 400);
    EXPECT_TRUE(first->isVisible());
    window.open();
    EXPECT_EQ(window.window(), first.data()) << "opening again shows the same window";

    first->close();
    EXPECT_FALSE(window.isOpen());
    // isOpen() turns false as soon as the window closes, but the object may be deleted later from
    // the event loop, hence the wait. Opening afterwards must work with the old window gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    window.open();
    EXPECT_TRUE(window.isOpen());
}

} // namespace
