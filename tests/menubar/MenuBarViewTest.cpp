// SPDX-License-Identifier: GPL-3.0-or-later
// The panel as a user sees it, rendered offscreen.
#include "fakes/FakeClock.h"
#include "fakes/FakeRandomSource.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "memory/JsonFilePreferenceStore.h"
#include "memory/MessageHistory.h"
#include "menubar/MenuBarModel.h"
#include "menubar/MenuBarPanel.h"
#include "support/QmlView.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

// Drives the menu-bar panel's QML view and checks what its items show. PanelHarness joins a store,
// a fake clock, a fake random source, the history and the model, and opens the view over them;
// tests then change the store, clock or model and read item properties by name. Clicks run the
// other way, from a mouse event on an item to a stored key or a model signal. open() has to
// succeed before an item is looked up, because the lookup goes through the view. The last two
// tests use a file-backed store and the panel's own window instead. The plugin imports make the
// QML modules part of the test program when they are linked statically.
Q_IMPORT_QML_PLUGIN(Tetherling_MenuBarPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_StylePlugin)

using namespace Qt::StringLiterals;

namespace {

const QUrl viewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/MenuBar/MenuBarView.qml"));

// Returns events newest first, 600 s apart, with the time away growing by a minute each: event 0
// was 60 s away and event 9 was 600 s. The numbered messages let a test tell which event a row
// shows.
QList<HistoryEvent> makeEvents(int count, double newest)
{
    QList<HistoryEvent> events;
    for (int i = 0; i < count; ++i)
        events.append({QUuid::createUuid(), newest - i * 600.0, 60.0 * (i + 1),
            QStringLiteral("message %1").arg(i), QStringLiteral("mildlyClingy")});
    return events;
}

// A store-agnostic harness: the model over `store`, its view in an offscreen window.
class PanelHarness
{
public:
    explicit PanelHarness(PreferenceStore& store)
        : history(store, clock, random)
        , model(store, history, clock)
    {
    }

    // The model is told first, so its history is loaded before the view is built over it. Returns
    // false when no view could be made; callers assert on this because item() dereferences the
    // view.
    [[nodiscard]] bool open()
    {
        model.panelOpened();
        view = openQmlView(viewUrl, &model, QQuickView::SizeViewToRootObject);
        return view != nullptr;
    }

    QQuickItem* item(const char* name) const { return findQmlItem(*view, name); }
    // The item is not checked for null, so the name must exist in the view.
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    // isVisible() is the effective state, so an item inside a hidden parent also counts as not
    // shown.
    bool shown(const char* name) const { return item(name)->isVisible(); }

    // The history rows from the top of the list down.
    QList<QQuickItem*> rows() const
    {
        QList<QQuickItem*> rows;
        // Children that are not rows are left out: property() gives an invalid variant for an item
        // that has no message property.
        for (QQuickItem* child : item("historyRows")->childItems()) {
            if (child->property("message").isValid())
                rows.append(child);
        }
        // childItems() is not ordered by position, so the rows are sorted by their y.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return rows;
    }

    // Members are initialised in order of declaration, so the clock and random source must stay
    // above history, and history above model.
    FakeClock clock;
    FakeRandomSource random;
    MessageHistory history;
    MenuBarModel model;
    // Declared last so that it is destroyed first, while the model it shows still exists. Null
    // until open() has run.
    std::unique_ptr<QQuickView> view;
};

// The panel is not opened here, so a test can fill the history before the view is built. The store
// comes first because the panel takes a reference to it.
class MenuBarView : public testing::Test
{
protected:
    InMemoryPreferenceStore store;
    PanelHarness panel {store};
};

// The test stores nothing, yet the switch is on, so a missing enabled key has to read as true.
TEST_F(MenuBarView, FreshInstallationHasJustMet)
{
    ASSERT_TRUE(panel.open());
    EXPECT_EQ(panel.text("headerEmoji"), QString::fromUtf8("\U0001FAE3"));
    EXPECT_EQ(panel.text("headerTitle"), u"Tetherling");
    EXPECT_EQ(panel.model.headerText(), QString::fromUtf8("\U0001FAE3 Tetherling"));
    EXPECT_EQ(panel.text("statusLabel"), u"Just met");
    EXPECT_EQ(panel.item("statusLabel")->property("color").value<QColor>(), QColor(u"#7c3aad"_s));
    EXPECT_EQ(panel.text("warmthLabel"), u"Warmth: 0");
    EXPECT_EQ(panel.item("warmthLabel")->property("color").value<QColor>(), QColor(u"#a04f00"_s));
    EXPECT_TRUE(panel.item("enabledSwitch")->property("checked").toBool());
    EXPECT_FALSE(panel.shown("pausedLine"));
    EXPECT_EQ(panel.text("countBadge"), u"0");
    EXPECT_TRUE(panel.shown("emptyState"));
    EXPECT_FALSE(panel.shown("historyList"));
    EXPECT_EQ(panel.view->width(), 320);
}

TEST_F(MenuBarView, StatusAndWarmthFollowTheirKeys)
{
    ASSERT_TRUE(panel.open());
    // Written after opening, so the view has to follow the key without being reopened. 119 minutes
    // is 7140 s, just under the 7200 s at which the status changes.
    store.setDouble(QStringLiteral("lastWakeTimestamp"), panel.clock.now() - 119 * 60);
    store.setInteger(QStringLiteral("warmthScore"), -3);
    EXPECT_EQ(panel.text("headerEmoji"), QString::fromUtf8("\U0001F495"));
    EXPECT_EQ(panel.model.headerText(), QString::fromUtf8("\U0001F495 Tetherling"));
    EXPECT_EQ(panel.text("statusLabel"), u"Inseparable");
    EXPECT_EQ(panel.item("statusLabel")->property("color").value<QColor>(), QColor(u"#b4235a"_s));
    EXPECT_EQ(panel.text("warmthLabel"), u"Warmth: -3");
    EXPECT_EQ(panel.item("warmthLabel")->property("color").value<QColor>(), QColor(u"#1d5fc0"_s));

    // The clock is read on each tick while the panel is open: 1 more minute makes it 2 hours.
    panel.clock.advance(60);
    panel.model.refreshTime();
    EXPECT_EQ(panel.text("statusLabel"), u"Going steady");
}

TEST_F(MenuBarView, ShowsTheTenNewestOfThirtySevenEventsNewestFirst)
{
    // The newest event is a minute old, which is why row 0 reads "1 min ago" below.
    const QList<HistoryEvent> stored = makeEvents(37, panel.clock.now() - 60);
    panel.history.saveHistory(stored);
    ASSERT_TRUE(panel.open());

    // The badge counts the rows on show, not the 37 stored events.
    EXPECT_EQ(panel.text("countBadge"), u"10");
    EXPECT_FALSE(panel.shown("emptyState"));
    const QList<QQuickItem*> rows = panel.rows();
    ASSERT_EQ(rows.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rows[i]->property("message").toString(), stored[i].message);
    EXPECT_EQ(rows[0]->property("awayText").toString(), u"1m away");
    EXPECT_EQ(rows[0]->property("relativeDate").toString(), u"1 min ago");
    EXPECT_EQ(rows[9]->property("awayText").toString(), u"10m away");

    QQuickItem* list = panel.item("historyList");
    EXPECT_DOUBLE_EQ(list->height(), 180) << "ten rows need more than the list may take";
    // contentHeight spans the rows in full, so exceeding 180 shows that they are not squeezed to
    // fit the list.
    EXPECT_GT(list->property("contentHeight").toDouble(), 180);
}

TEST_F(MenuBarView, OneEventTakesOnlyTheRowsHeightAndLongTextIsCutAtTwoLines)
{
    QList<HistoryEvent> one = makeEvents(1, panel.clock.now());
    one[0].message = QStringLiteral(
        "You left. Again. I counted every second and there were a lot "
        "of them. Did you even think of me? I thought of you. A lot. Then I thought "
        "about thinking of you, which was worse. Never again.");
    panel.history.saveHistory(one);
    ASSERT_TRUE(panel.open());

    QQuickItem* list = panel.item("historyList");
    ASSERT_EQ(panel.rows().size(), 1);
    // Below the 180 limit the list shrinks to its content, leaving no empty space under a single
    // row.
    EXPECT_DOUBLE_EQ(list->height(), panel.rows()[0]->height());
    // Gives null when no child has this name, hence the assertion before the properties are read.
    auto* message = panel.rows()[0]->findChild<QQuickItem*>(QStringLiteral("rowMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("lineCount").toInt(), 2);
    EXPECT_TRUE(message->property("truncated").toBool());
    // The long message wraps inside the row and must not widen the window.
    EXPECT_EQ(panel.view->width(), 320);
}

TEST_F(MenuBarView, SwitchOffWritesTheKeyAndShowsThePausedLine)
{
    ASSERT_TRUE(panel.open());
    QQuickItem* toggle = panel.item("enabledSwitch");
    // mouseClick takes window coordinates, so the centre of the switch is mapped from its own
    // coordinates to the scene.
    QTest::mouseClick(panel.view.get(), Qt::LeftButton, {},
        toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
    // Read from the store, not the view: switching off stores an explicit false and does not
    // remove the key.
    EXPECT_EQ(store.value(QStringLiteral("tetherlingEnabled")), QJsonValue(false));
    EXPECT_TRUE(panel.shown("pausedLine"));
    EXPECT_EQ(panel.item("pausedLine")->property("plainText").toString(),
        QString::fromUtf8("Paused. I'll pretend I'm fine. \U0001F972"));
    // Directly under the header, above the first divider, once the layout has run.
    const auto top = [&](const char* name) { return panel.item(name)->mapToScene({0, 0}).y(); };
    // qWaitFor runs the event loop until the condition holds or its timeout passes; positions read
    // straight after the click could still be the old ones.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return top("pausedLine") > top("headerTitle") && top("pausedLine") < top("statusLabel");
    }));

    // Another writer of the same key (the settings window) turns it back on.
    store.setBool(QStringLiteral("tetherlingEnabled"), true);
    // This also shows that the switch still follows the key after a click. If the click had
    // replaced its binding with a plain value, it would stay off here.
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_FALSE(panel.shown("pausedLine"));
}

TEST_F(MenuBarView, SaysOnceWhileTheSettingsCannotBeSaved)
{
    ASSERT_TRUE(panel.open());
    EXPECT_FALSE(panel.shown("cannotSaveLine"));
    // Only the store is changed, so the line has to appear through the store's own notification to
    // the model.
    store.setCanSave(false);
    EXPECT_TRUE(panel.shown("cannotSaveLine"));
    EXPECT_EQ(panel.text("cannotSaveLine"), QStringLiteral("Tetherling can't save its settings"));
    store.setCanSave(true);
    EXPECT_FALSE(panel.shown("cannotSaveLine"));
}

TEST_F(MenuBarView, PauseCommandsPauseResumeAndTheNoticeSaysUntilWhen)
{
    ASSERT_TRUE(panel.open());
    // A failed ASSERT_TRUE leaves only this lambda, not the test. The visibility check matters
    // because a click at the place of a hidden button would reach whatever else is there.
    const auto click = [&](const char* name) {
        QQuickItem* button = panel.item(name);
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(panel.view.get(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    };
    // Formats in the machine's own time zone, so the expected text holds wherever the test runs.
    const auto localTime = [](double at) {
        return QDateTime::fromSecsSinceEpoch(qint64(at)).toString(QStringLiteral("HH:mm"));
    };
    EXPECT_FALSE(panel.shown("pausedLine"));
    EXPECT_FALSE(panel.shown("resumeButton"));

    click("pauseHourButton");
    // The fake clock has not moved since the click, so the stored end can be compared exactly.
    const double end = panel.clock.now() + 3600;
    EXPECT_EQ(store.value(QStringLiteral("pausedUntil")), QJsonValue(end));
    EXPECT_TRUE(panel.shown("pausedLine"));
    EXPECT_EQ(panel.item("pausedLine")->property("plainText").toString(),
        u"Paused until " + localTime(end)
            + QString::fromUtf8(". I'll pretend I'm fine. \U0001F972"));
    EXPECT_FALSE(panel.shown("pauseHourButton"));

    click("resumeButton");
    // Resuming removes the key; it does not store a zero or a time in the past.
    EXPECT_EQ(store.value(QStringLiteral("pausedUntil")), std::nullopt);
    EXPECT_FALSE(panel.shown("pausedLine"));

    click("pauseTomorrowButton");
    // The expected time comes from the model's own pause rule, so this checks that the button
    // stores it. The hour itself is checked by the text below.
    EXPECT_EQ(store.value(QStringLiteral("pausedUntil")),
        QJsonValue(panel.model.pause().tomorrowMorning(panel.clock.now())));
    EXPECT_TRUE(panel.item("pausedLine")
                    ->property("plainText")
                    .toString()
                    .startsWith(u"Paused until tomorrow 06:00."));

    // The master switch off says the plain notice, paused or not.
    store.setBool(QStringLiteral("tetherlingEnabled"), false);
    // The end stored by the last click has not been removed, yet the notice names no time: the
    // switch takes precedence over a timed pause.
    EXPECT_EQ(panel.item("pausedLine")->property("plainText").toString(),
        QString::fromUtf8("Paused. I'll pretend I'm fine. \U0001F972"));
}

TEST_F(MenuBarView, TheLastQuietWakeIsSaidUnderTheStatusUntilAMessageShows)
{
    ASSERT_TRUE(panel.open());
    EXPECT_FALSE(panel.shown("quietLine"));
    // Two minutes back, so a line that showed the present time instead would differ in its
    // minutes.
    const double at = panel.clock.now() - 120;
    panel.model.noteQuietWake(at, QStringLiteral("do not disturb was on"));
    EXPECT_TRUE(panel.shown("quietLine"));
    EXPECT_EQ(panel.text("quietLine"),
        u"Stayed quiet at "
            + QDateTime::fromSecsSinceEpoch(qint64(at)).toString(QStringLiteral("HH:mm"))
            + u": do not disturb was on");
    const auto top = [&](const char* name) { return panel.item(name)->mapToScene({0, 0}).y(); };
    // The line's place is checked against its neighbours, not in pixels, and waits for the layout
    // as it may not have run yet.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return top("quietLine") > top("statusLabel") && top("quietLine") < top("historyRows");
    }));

    panel.model.clearQuietWake();
    EXPECT_FALSE(panel.shown("quietLine"));
}

TEST_F(MenuBarView, HistoryReloadsOnOpenAndOnWakeOnlyWhileOpen)
{
    ASSERT_TRUE(panel.open());
    EXPECT_EQ(panel.model.historyCount(), 0);
    EXPECT_TRUE(panel.model.isTicking());

    panel.history.saveHistory(makeEvents(2, panel.clock.now()));
    EXPECT_EQ(panel.model.historyCount(), 2) << "a new event shows while the panel is open";
    // An outside edit the model did not see as a key change still shows after a wake.
    panel.history.saveHistory(makeEvents(3, panel.clock.now()));
    panel.model.systemWoke();
    EXPECT_EQ(panel.model.historyCount(), 3);

    // Only the model is told; the harness window stays as it is. The next save and wake must then
    // leave the count at 3, and the fifth event is seen only after panelOpened().
    panel.model.panelClosed();
    EXPECT_FALSE(panel.model.isTicking()) << "a closed panel must not wake the app";
    panel.history.saveHistory(makeEvents(5, panel.clock.now()));
    panel.model.systemWoke();
    EXPECT_EQ(panel.model.historyCount(), 3);
    panel.model.panelOpened();
    EXPECT_EQ(panel.model.historyCount(), 5);
}

TEST_F(MenuBarView, RelativeDatesMoveWithTheClock)
{
    panel.history.saveHistory(makeEvents(1, panel.clock.now()));
    ASSERT_TRUE(panel.open());
    EXPECT_EQ(panel.rows().value(0)->property("relativeDate").toString(), u"just now");
    // Nothing in the store changes here, so the new text can come only from the clock: 10800 s is
    // 3 hours.
    panel.clock.advance(3 * 3600);
    panel.model.refreshTime();
    // The rows are looked up again because a refresh may replace the row items.
    EXPECT_EQ(panel.rows().value(0)->property("relativeDate").toString(), u"3 hr ago");
}

TEST_F(MenuBarView, CommandsReachTheApplication)
{
    ASSERT_TRUE(panel.open());
    // The spies must exist before the clicks, since a spy records only what is emitted after it is
    // made. Counting after all three clicks also catches a button that sends another button's
    // signal.
    QSignalSpy settings(&panel.model, &MenuBarModel::settingsRequested);
    QSignalSpy updates(&panel.model, &MenuBarModel::updateCheckRequested);
    QSignalSpy quit(&panel.model, &MenuBarModel::quitRequested);
    for (const char* name : {"settingsButton", "updatesButton", "quitButton"}) {
        QQuickItem* button = panel.item(name);
        QTest::mouseClick(panel.view.get(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }
    EXPECT_EQ(settings.size(), 1);
    EXPECT_EQ(updates.size(), 1);
    EXPECT_EQ(quit.size(), 1);
}

TEST(MenuBarViewOverFile, OutsideEditOfThePreferenceFileReRenders)
{
    // Declared before the store so that the directory is still there when the store is destroyed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JsonFilePreferenceStore store(dir.path());
    store.setBool(QStringLiteral("tetherlingEnabled"), true);
    PanelHarness panel(store);
    ASSERT_TRUE(panel.open());
    EXPECT_FALSE(panel.shown("pausedLine"));

    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The 'f' format with no decimals writes the time as plain digits, without an exponent. Three
    // days is the lower bound of the status expected below.
    file.write(QStringLiteral(R"({"tetherlingEnabled": false, "warmthScore": 5,
        "lastWakeTimestamp": %1})")
                   .arg(panel.clock.now() - 3 * 86400, 0, 'f', 0)
                   .toUtf8());
    // QFile buffers what is written, so the file is closed before the test waits for the store to
    // see it.
    file.close();

    // The edit bypasses the store's setters, so the event loop has to run until the store notices
    // the file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.shown("pausedLine"); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.text("warmthLabel") == u"Warmth: +5"; }));
    EXPECT_EQ(panel.text("statusLabel"), u"Seeing other people");
    EXPECT_EQ(panel.item("statusLabel")->property("color").value<QColor>(), QColor(u"#be2126"_s));
    EXPECT_FALSE(panel.item("enabledSwitch")->property("checked").toBool());
}

} // namespace

namespace {

TEST_F(MenuBarView, PanelWindowIsFramelessAndGoesAwayOnEscape)
{
    MenuBarPanel window(panel.model);
    // The rectangle stands for the icon: 22 by 22 at the top of the screen, which is why the
    // window's y must be at least 22.
    window.open(QRect(600, 0, 22, 22));
    ASSERT_TRUE(window.isOpen());
    // QPointer turns null when the window is deleted, which lets the test see that deletion
    // without owning the window.
    QPointer<QQuickView> view = window.window();
    EXPECT_EQ(view->width(), 320);
    EXPECT_TRUE(view->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(panel.model.isTicking());
    EXPECT_GE(view->y(), 22) << "below an icon at the top of the screen";

    QTest::keyClick(view.data(), Qt::Key_Escape);
    EXPECT_FALSE(window.isOpen());
    EXPECT_FALSE(panel.model.isTicking()) << "a closed panel must not wake the app";
    // The panel counts as closed at once, but the window may be deleted only when the event loop
    // runs, so this waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); })) << "its window and engine go";

    // Opens a second window after the first is gone; the same call then closes it.
    window.toggle(QRect(600, 0, 22, 22));
    EXPECT_TRUE(window.isOpen());
    window.toggle(QRect(600, 0, 22, 22));
    EXPECT_FALSE(window.isOpen());
}

} // namespace
