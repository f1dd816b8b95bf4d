// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/QuickOverlayWindowing.h"

#include "platform/linux/LinuxLog.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QVariantMap>

#include <malloc.h>
#include <xcb/xcb.h>

namespace {

// Provides an overlay window backed by a QQuickView, with code paths for X11 and for other
// platforms. The constructor sets up the view completely, loading the QML included, but does not
// show it; showWithoutActivating() does that later, writing the X11 hints between creating and
// mapping the window. Opacity is applied to the view's content item rather than to the window,
// either directly or through one reusable animation, m_fade. The destructor hides the window at
// once but leaves deleting the view to the event loop.
bool onX11()
{
    return QGuiApplication::platformName() == u"xcb";
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE is
    // returned only when the request itself fails. Waiting for the reply is a blocking round trip.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

// Qt has no flag for "on every desktop" or "not in the taskbar or pager"; set the EWMH hints
// on the unmapped window. Qt keeps states it does not manage when it maps the window.
void setX11Hints(QWindow& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet.
    const auto id = static_cast<xcb_window_t>(window.winId());

    // EWMH reserves this value of _NET_WM_DESKTOP for a window shown on all desktops.
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
        internAtom(connection, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1, &allDesktops);

    const xcb_atom_t states[] = {
        internAtom(connection, "_NET_WM_STATE_ABOVE"),
        internAtom(connection, "_NET_WM_STATE_STICKY"),
        internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        internAtom(connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    // Replace mode overwrites the whole state list, so every state wanted has to be in this one
    // array.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
        internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, std::size(states), states);
    // xcb only queues requests; without the flush the last property change could still sit in the
    // buffer.
    xcb_flush(connection);
}

class QuickOverlayWindow final : public OverlayWindow
{
public:
    QuickOverlayWindow(const OverlayScreen& screen, OverlayContent content)
        : m_view(new QQuickView)
    {
        // Tool keeps it out of the taskbar; no focus means showing it never activates us.
        m_view->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::WindowDoesNotAcceptFocus | Qt::Tool);
        // The alpha channel has to be requested before the native window exists, since a later
        // format change does not affect it. Without alpha the transparent clear colour could not
        // let the desktop through.
        QSurfaceFormat format = m_view->format();
        format.setAlphaBufferSize(8);
        m_view->setFormat(format);
        m_view->setColor(Qt::transparent);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        cover(screen);

        // The view takes over the model as its QObject parent, so the two are deleted together.
        // Explicit C++ ownership keeps the QML engine's garbage collector from deleting it
        // earlier.
        QObject* model = content.model.release();
        if (model) {
            model->setParent(m_view);
            QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        }
        // Initial properties are applied while the root object is being created, so they must be
        // set before setSource().
        m_view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}});
        m_view->setSource(content.source);
        if (m_view->status() == QQuickView::Error)
            qCWarning(lcOverlay) << m_view->errors();

        m_fade = new QPropertyAnimation(m_view->contentItem(), "opacity", m_view);
    }

    ~QuickOverlayWindow() override
    {
        // Disconnecting first drops a pending completion, so it cannot run for a window that is
        // being destroyed.
        m_fade->disconnect();
        m_fade->stop();
        m_view->hide();
        // Deleted from the event loop, since this may run inside a handler of the view's own
        // QML (a reply button). Then hand the freed heap back to the system.
        QMetaObject::invokeMethod(
            qApp,
            [view = QPointer<QQuickView>(m_view)] {
                // The QPointer reads null if the view was deleted before the event loop got here,
                // and deleting null does nothing.
                delete view.data();
                malloc_trim(0);
            },
            Qt::QueuedConnection);
    }

    void setOpacity(double opacity) override
    {
        // A running fade would overwrite the new value on its next step.
        m_fade->stop();
        m_view->contentItem()->setOpacity(opacity);
    }

    void showWithoutActivating() override
    {
        if (onX11()) {
            // create() makes the native window without mapping it, which gives setX11Hints() a
            // window to write to before the window manager sees it.
            m_view->create();
            setX11Hints(*m_view);
            m_view->show();
        } else {
            m_view->showFullScreen();
        }
    }

    void animateOpacity(double target, double seconds, std::function<void()> completion) override
    {
        // A new fade replaces the old one and drops its completion, then starts from the opacity
        // reached so far to avoid a jump. Interrupted at 0.4, animateOpacity(0, 0.25) runs from
        // 0.4 to 0 in 250 ms.
        m_fade->disconnect();
        m_fade->stop();
        m_fade->setStartValue(m_view->contentItem()->opacity());
        m_fade->setEndValue(target);
        m_fade->setDuration(static_cast<int>(seconds * 1000));
        if (completion) {
            QObject::connect(m_fade, &QAbstractAnimation::finished, m_fade,
                [completion = std::move(completion)] {
                    // The completion may start another fade or destroy this window, and either one
                    // disconnects this lambda. The local copy keeps the callable alive until it
                    // returns.
                    const auto run = completion;
                    run();
                });
        }
        m_fade->start();
    }

    void cover(const OverlayScreen& screen) override
    {
        // If no Qt screen matches, the view stays on its current screen and only the geometry is
        // applied.
        if (QScreen* qtScreen = QtOverlayScreens::find(screen))
            m_view->setScreen(qtScreen);
        m_view->setGeometry(screen.geometry);
    }

private:
    // A raw pointer because the destructor hands the deletion to the event loop. The view is also
    // the parent of m_fade, which goes with it.
    QQuickView* m_view;
    QPropertyAnimation* m_fade;
};

} // namespace

std::unique_ptr<OverlayWindow> QuickOverlayWindowing::createWindow(
    const OverlayScreen& screen, OverlayContent content)
{
    return std::make_unique<QuickOverlayWindow>(screen, std::move(content));
}

std::unique_ptr<OverlayWindowing> createOverlayWindowing()
{
    return std::make_unique<QuickOverlayWindowing>();
}
