// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/X11FrontmostApplication.h"

#include <QDeadlineTimer>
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
}

} // namespace
