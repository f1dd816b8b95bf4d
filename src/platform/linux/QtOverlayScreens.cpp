// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/QtOverlayScreens.h"

#include "platform/linux/X11ActiveWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == u"xcb";
}

// Qt keeps a scaled screen's origin in device pixels and divides only its size, so a rectangle
// in device pixels maps through the screen its centre falls on. One whose centre is on no
// screen is taken as it is: unscaled, which is exact on most X11 desktops.
QRect toDesktopCoordinates(const QRect& devicePixels)
{
    const QPoint centre = devicePixels.center();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QRect native(geometry.topLeft(), geometry.size() * ratio);
        if (!native.contains(centre))
            continue;
        const QPointF offset = QPointF(devicePixels.topLeft() - geometry.topLeft()) / ratio;
        return QRectF(QPointF(geometry.topLeft()) + offset, QSizeF(devicePixels.size()) / ratio)
            .toAlignedRect();
    }
    return devicePixels;
}

// Screen names are unique on X11, but a Wayland compositor without xdg-output may name two
// identical monitors alike (or not at all): those are told apart by where they are.
QString nameOf(const QScreen* screen)
{
    const QString name = screen->name();
    const auto screens = QGuiApplication::screens();
    const bool unique = !name.isEmpty()
        && std::count_if(screens.begin(), screens.end(),
               [&](const QScreen* other) { return other->name() == name; })
            == 1;
    if (unique)
        return name;
    const QPoint origin = screen->geometry().topLeft();
    return name + u'@' + QString::number(origin.x()) + u',' + QString::number(origin.y());
}

} // namespace

QtOverlayScreens::QtOverlayScreens()
{
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &m_context, [this](QScreen* screen) {
        watch(screen);
        announce();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &m_context, [this] { announce(); });
    QObject::connect(
        qGuiApp, &QGuiApplication::primaryScreenChanged, &m_context, [this] { announce(); });
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

QtOverlayScreens::~QtOverlayScreens() = default;

QList<OverlayScreen> QtOverlayScreens::screens() const
{
    QList<QScreen*> ordered = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        ordered.removeOne(primary);
        ordered.prepend(primary);
    }
    QList<OverlayScreen> result;
    for (const QScreen* screen : ordered) {
        if (!screen->geometry().isEmpty())
            result.append({nameOf(screen), screen->geometry()});
    }
    return result;
}

std::optional<QRect> QtOverlayScreens::focusedWindowGeometry() const
{
    if (!onX11())
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    const std::optional<QRect> native = activeWindowGeometry(x11->connection());
    if (!native)
        return std::nullopt;
    return toDesktopCoordinates(*native);
}

std::optional<QPoint> QtOverlayScreens::pointerPosition() const
{
    // On Wayland Qt only knows where the pointer last was over one of its own windows.
    if (!onX11())
        return std::nullopt;
    return QCursor::pos();
}

void QtOverlayScreens::setChangedHandler(std::function<void()> changed)
{
    m_changed = std::move(changed);
}

QScreen* QtOverlayScreens::find(const OverlayScreen& wanted)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (nameOf(screen) == wanted.name)
            return screen;
    }
    return nullptr;
}

void QtOverlayScreens::watch(QScreen* screen)
{
    QObject::connect(screen, &QScreen::geometryChanged, &m_context, [this] { announce(); });
}

void QtOverlayScreens::announce()
{
    // Qt reports a hot-plug as several signals, some while it still moves windows between
    // screens: answer once, after all of them.
    if (m_announcing)
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            m_announcing = false;
            if (m_changed)
                m_changed();
        },
        Qt::QueuedConnection);
}
