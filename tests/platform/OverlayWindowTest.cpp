// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay's real window on the session's X server, checked by its pixels.
#include "platform/OverlayWindow.h"

#include "memory/DelayedCall.h"
#include "splash/SplashWindowController.h"
#include "support/Eventually.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tetherling_SplashPlugin)

using namespace Qt::StringLiterals;

namespace {

QQuickWindow* overlayWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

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
    SplashWindowController controller(*windowing, DelayedCall::mainLoop());

    controller.showSplash(u"Back from the dead, are we?"_s, {{u"Hi"_s, 1}, {u"No"_s, -1}},
        MessageBracket::dramaticReturn, Tone::cold, {});

    QQuickWindow* window = overlayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), screen->geometry());
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
    QImage grabbed;
    ASSERT_TRUE(eventually([&] {
        grabbed = screen->grabWindow(0).toImage();
        return edgesShowTheGradient(grabbed);
    }));
    EXPECT_EQ(grabbed.size(), screen->geometry().size());

    controller.closeImmediately();
    EXPECT_TRUE(eventually([] { return overlayWindow() == nullptr; }, 2000));
    EXPECT_TRUE(
        eventually([&] { return !edgesShowTheGradient(screen->grabWindow(0).toImage()); }, 2000));
}

} // namespace
