// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay's real window on the session's X server, checked by its pixels.
#include "platform/OverlayWindow.h"

#include "memory/DelayedCall.h"
#include "splash/SplashWindowController.h"
#include "support/Eventually.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

// Drives the overlay against a live X server and compares what was asked for with what the server
// shows. One test shows a splash through a controller, finds its window among the application's
// top-level windows and samples screen grabs until the edges carry the expected colours. The other
// writes the active-window property on the root window with its own xcb requests and reads the
// answer back through the windowing object. Both skip unless Qt runs on xcb, because the pixels
// and the property come from that server. The import makes the linker keep the statically linked
// QML plugin.
Q_IMPORT_QML_PLUGIN(Tetherling_SplashPlugin)

using namespace Qt::StringLiterals;

namespace {

// Hidden windows are passed over, so null means either that no Quick window exists or that none is
// showing. The first test relies on this to see the overlay go away.
QQuickWindow* overlayWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

// Expected colours are fractions of full intensity, and the tolerance is two of the 255 steps,
// which absorbs rounding and dithering. For 0.04 the exact value is 10.2, so channel values 9 to
// 12 pass. Alpha is ignored.
bool near(QRgb pixel, double red, double green, double blue)
{
    const double tolerance = 2.0 / 255;
    return std::abs(qRed(pixel) / 255.0 - red) <= tolerance
        && std::abs(qGreen(pixel) / 255.0 - green) <= tolerance
        && std::abs(qBlue(pixel) / 255.0 - blue) <= tolerance;
}

// Whether the top and bottom rows of the screen show the gradient of a cold dramaticReturn.
bool edgesShowTheGradient(const QImage& screen)
{
    for (int x = 0; x < screen.width(); x += 16) {
        if (!near(screen.pixel(x, 0), 0.04, 0.08, 0.22)
            || !near(screen.pixel(x, screen.height() - 1), 0.03, 0.04, 0.14))
            return false;
    }
    // Steps of 16 can miss the right edge: at a width of 1920 the loop ends at column 1904, so
    // column 1919 is tested here.
    return near(screen.pixel(screen.width() - 1, 0), 0.04, 0.08, 0.22)
        && near(screen.pixel(screen.width() - 1, screen.height() - 1), 0.03, 0.04, 0.14);
}

TEST(OverlayWindow, CoversTheWholeScreenWithTheGradientOfToneAndBracket)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs the X server of the test session";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const auto windowing = createOverlayWindowing();
    // Declared after the windowing object it is given, so it is destroyed first.
    SplashWindowController controller(*windowing, DelayedCall::mainLoop());

    controller.showSplash(u"Back from the dead, are we?"_s, {{u"Hi"_s, 1}, {u"No"_s, -1}},
        MessageBracket::dramaticReturn, Tone::cold, {});

    // There is no waiting here: the window has to exist and be visible when showSplash returns.
    // Only its pixels may arrive later.
    QQuickWindow* window = overlayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), screen->geometry());
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
    QImage grabbed;
    // The image is assigned outside the lambda so that the grab that finally matched is still
    // there for the size check below.
    ASSERT_TRUE(eventually([&] {
        grabbed = screen->grabWindow(0).toImage();
        return edgesShowTheGradient(grabbed);
    }));
    // The image counts device pixels and the geometry logical ones, so the two agree only at a
    // scale factor of 1.
    EXPECT_EQ(grabbed.size(), screen->geometry().size());

    controller.closeImmediately();
    // Qt dropping the window and the server repainting the screen are separate events, so each is
    // waited for on its own.
    EXPECT_TRUE(eventually([] { return overlayWindow() == nullptr; }, 2000));
    EXPECT_TRUE(
        eventually([&] { return !edgesShowTheGradient(screen->grabWindow(0).toImage()); }, 2000));
}

// Plays the window manager on the root window: names the active window, or none.
class ActiveWindowProperty
{
public:
    // Borrows Qt's own connection, which is why nothing here disconnects it. The native interface
    // exists only on xcb, so a test must have passed its platform check before it creates this
    // object.
    ActiveWindowProperty()
        : m_connection(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection())
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
    {
        static constexpr char name[] = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        // A failed request gives a null reply and leaves the atom as none. The reply belongs to
        // the caller, and freeing null does nothing.
        m_atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    // The property lives on the server, not in this process, so without this it would outlast the
    // test and name a stale window.
    ~ActiveWindowProperty() { clear(); }

    // The window is a child of the root with no border, so its geometry is already in root
    // coordinates. It is never mapped, and the request is only queued until something such as the
    // round trip in setActive sends it.
    xcb_window_t createWindow(const QRect& geometry)
    {
        const xcb_window_t id = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, id, m_root,
            static_cast<int16_t>(geometry.x()), static_cast<int16_t>(geometry.y()),
            static_cast<uint16_t>(geometry.width()), static_cast<uint16_t>(geometry.height()), 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return id;
    }
    void destroyWindow(xcb_window_t window) { xcb_destroy_window(m_connection, window); }
    void setActive(xcb_window_t window)
    {
        xcb_change_property(
            m_connection, XCB_PROP_MODE_REPLACE, m_root, m_atom, XCB_ATOM_WINDOW, 32, 1, &window);
        sync();
    }
    void clear()
    {
        xcb_delete_property(m_connection, m_root, m_atom);
        sync();
    }

private:
    // A round trip: every request before it has been handled when it returns.
    void sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
};

TEST(OverlayWindowing, KnowsTheScreensAndWhereTheActiveWindowIs)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs the X server of the test session";
    const auto windowing = createOverlayWindowing();
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    ASSERT_FALSE(windowing->screens().isEmpty());
    // The primary screen has to come first in the list. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(windowing->screens().first(), (OverlayScreen {primary->name(), primary->geometry()}));
    EXPECT_EQ(windowing->pointerPosition(), QCursor::pos());

    ActiveWindowProperty manager;
    manager.clear();
    EXPECT_EQ(windowing->focusedWindowGeometry(), std::nullopt) << "no window manager says";
    // Here the property exists but holds no window, unlike the case above where it is absent. Both
    // must give no geometry.
    manager.setActive(XCB_WINDOW_NONE);
    EXPECT_EQ(windowing->focusedWindowGeometry(), std::nullopt);

    const QRect geometry(200, 150, 300, 200);
    const xcb_window_t window = manager.createWindow(geometry);
    manager.setActive(window);
    EXPECT_EQ(windowing->focusedWindowGeometry(), geometry);

    // Nothing updates the property here, so it goes on naming an id whose window no longer exists.
    manager.destroyWindow(window);
    EXPECT_EQ(windowing->focusedWindowGeometry(), std::nullopt) << "a window already gone";
}

} // namespace
