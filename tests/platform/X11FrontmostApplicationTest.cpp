// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/X11FrontmostApplication.h"

#include "support/Eventually.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// Plays the window manager: makes windows and names the active one on the root window.
class X11FrontmostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X server (run under scripts/test-session.sh)";
        // Xvfb resets when its last client leaves (as the previous test's did) and refuses
        // connections for a moment while it does.
        QDeadlineTimer deadline(5000);
        for (;;) {
            connection = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(connection) || deadline.hasExpired())
                break;
            xcb_disconnect(connection);
            QThread::msleep(20);
        }
        ASSERT_FALSE(xcb_connection_has_error(connection));
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        static constexpr char name[] = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        ASSERT_NE(reply, nullptr);
        activeWindowAtom = reply->atom;
        std::free(reply);
    }

    void TearDown() override
    {
        if (connection) {
            xcb_delete_property(connection, root, activeWindowAtom);
            xcb_flush(connection);
            xcb_disconnect(connection);
        }
    }

    xcb_window_t window(const QByteArray& wmClass)
    {
        const xcb_window_t id = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, id, root, 0, 0, 100, 100, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!wmClass.isNull())
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS,
                XCB_ATOM_STRING, 8, wmClass.size(), wmClass.constData());
        return id;
    }

    void setActive(xcb_window_t id)
    {
        xcb_change_property(
            connection, XCB_PROP_MODE_REPLACE, root, activeWindowAtom, XCB_ATOM_WINDOW, 32, 1, &id);
        // Round trip, so the server has it before the query under test asks.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t activeWindowAtom = 0;
    X11FrontmostApplication frontmost;
};

TEST_F(X11FrontmostTest, AnswersWithTheActiveWindowsClass)
{
    const xcb_window_t zoom = window(QByteArray("zoom\0zoom\0", 10));
    const xcb_window_t browser = window(QByteArray("Navigator\0firefox\0", 18));

    setActive(zoom);
    EXPECT_EQ(frontmost.frontmostIdentifiers(), (QStringList {u"zoom"_s, u"zoom"_s}));

    // Zoom still runs, but behind the browser.
    setActive(browser);
    EXPECT_EQ(frontmost.frontmostIdentifiers(), (QStringList {u"Navigator"_s, u"firefox"_s}));
}

TEST_F(X11FrontmostTest, NothingInFrontAnswersEmpty)
{
    EXPECT_TRUE(frontmost.frontmostIdentifiers().isEmpty()); // no _NET_ACTIVE_WINDOW at all

    setActive(XCB_WINDOW_NONE);
    EXPECT_TRUE(frontmost.frontmostIdentifiers().isEmpty());

    setActive(window(QByteArray()));
    EXPECT_TRUE(frontmost.frontmostIdentifiers().isEmpty()); // a window without WM_CLASS

    const xcb_window_t gone = window(QByteArray("zoom\0zoom\0", 10));
    xcb_destroy_window(connection, gone);
    setActive(gone);
    EXPECT_TRUE(frontmost.frontmostIdentifiers().isEmpty());

    // The query survives those errors.
    setActive(window(QByteArray("teams-for-linux\0teams-for-linux\0", 32)));
    EXPECT_EQ(frontmost.frontmostIdentifiers().value(1), u"teams-for-linux"_s);
}

TEST(X11FrontmostWithoutServer, NothingIsActive)
{
    X11FrontmostApplication frontmost(QByteArrayLiteral(":4711"));
    EXPECT_TRUE(frontmost.frontmostIdentifiers().isEmpty());
    EXPECT_TRUE(frontmost.frontmostIdentifiers().isEmpty());
    EXPECT_FALSE(frontmost.frontmostIsFullScreen());
}

// A real window manager makes windows full screen and active: its own Xvfb and openbox, so the
// shared display keeps no window manager.
class X11FullScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QTemporaryFile displayFile;
        ASSERT_TRUE(displayFile.open());
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.setStandardOutputFile(displayFile.fileName());
        // -displayfd 1: Xvfb writes the display it chose to its standard output when ready.
        server.start(u"Xvfb"_s,
            {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"800x600x24"_s, u"-nolisten"_s,
                u"tcp"_s});
        ASSERT_TRUE(server.waitForStarted(5000));
        ASSERT_TRUE(eventually([&] { return displayFile.size() > 0; }, 10000)) << "no Xvfb";
        displayFile.seek(0);
        display = ':' + displayFile.readAll().trimmed();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, QString::fromUtf8(display));
        windowManager.setProcessEnvironment(environment);
        windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.start(u"openbox"_s, {u"--sm-disable"_s});
        ASSERT_TRUE(windowManager.waitForStarted(5000));

        connection = xcb_connect(display.constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(connection));
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        ASSERT_TRUE(eventually([&] { return windowProperty(root, check) != XCB_WINDOW_NONE; }))
            << "openbox did not take the display";
    }

    void TearDown() override
    {
        if (connection)
            xcb_disconnect(connection);
        for (QProcess* process : {&windowManager, &server}) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
        std::free(reply);
        return result;
    }

    xcb_window_t windowProperty(xcb_window_t window, xcb_atom_t name)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, name, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t result = XCB_WINDOW_NONE;
        if (reply && xcb_get_property_value_length(reply) == 4)
            result = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return result;
    }

    // A window as an application maps it, asking for full screen the way toolkits do.
    xcb_window_t mapWindow(bool fullScreen)
    {
        const xcb_window_t id = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, id, root, 0, 0, 200, 150, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        static constexpr char wmClass[] = "player\0Player\0";
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS,
            XCB_ATOM_STRING, 8, sizeof(wmClass) - 1, wmClass);
        if (fullScreen) {
            const xcb_atom_t state = atom("_NET_WM_STATE_FULLSCREEN");
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_STATE"),
                XCB_ATOM_ATOM, 32, 1, &state);
        }
        xcb_map_window(connection, id);
        xcb_flush(connection);
        return id;
    }

    // Asks the window manager to activate `window`, as a taskbar does (source 2: a pager,
    // which openbox always obeys, whatever its focus-stealing rules make of a new window).
    void activate(xcb_window_t window)
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, root,
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char*>(&event));
        xcb_flush(connection);
    }

    // Asks until the window manager has taken the new window in and made it active.
    bool activated(xcb_window_t window)
    {
        return eventually([&] {
            activate(window);
            return windowProperty(root, atom("_NET_ACTIVE_WINDOW")) == window;
        });
    }

    QProcess server;
    QProcess windowManager;
    QByteArray display;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};

TEST_F(X11FullScreenTest, OnlyAFullScreenWindowInFrontCounts)
{
    X11FrontmostApplication frontmost(display);
    EXPECT_FALSE(frontmost.frontmostIsFullScreen()); // nothing in front yet

    const xcb_window_t player = mapWindow(true);
    ASSERT_TRUE(activated(player)) << "openbox did not focus it";
    EXPECT_TRUE(eventually([&] { return frontmost.frontmostIsFullScreen(); }));
    EXPECT_EQ(frontmost.frontmostIdentifiers(), (QStringList {u"player"_s, u"Player"_s}));

    // An ordinary window in front of the player: it no longer counts.
    const xcb_window_t editor = mapWindow(false);
    ASSERT_TRUE(activated(editor));
    EXPECT_FALSE(frontmost.frontmostIsFullScreen());
}

} // namespace
