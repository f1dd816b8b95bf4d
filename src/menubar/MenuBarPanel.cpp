// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/MenuBarPanel.h"

#include "menubar/MenuBarLog.h"
#include "menubar/MenuBarModel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

namespace {

// Shows the panel in a window made on each opening and thrown away on each closing. toggle() picks
// between open() and close(), and Escape, focus loss and the destructor also end in close().
// m_view marks the open state: it is set only after the QML has loaded and cleared before the
// window is hidden. The model is told of both ends, so that its ticking matches the window's life.
const QUrl viewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/MenuBar/MenuBarView.qml"));
// A tray click that arrives this soon after the panel closed on focus loss was that click.
constexpr qint64 toggleGraceMilliseconds = 300;
// Pixels left between the tray icon and the panel.
constexpr int gap = 4;

} // namespace

MenuBarPanel::MenuBarPanel(MenuBarModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

MenuBarPanel::~MenuBarPanel()
{
    // The view has no parent and QPointer does not own it, so it would leak here; this also stops
    // the model's tick, which is why the model must still be alive.
    close();
}

void MenuBarPanel::toggle(const QRect& anchor)
{
    if (isOpen()) {
        close();
        return;
    }
    // Pressing the icon can take the focus and close the panel before the click gets here. A click
    // 120 ms after that is swallowed instead of reopening the panel; invalidating the timer lets
    // the next click open it.
    if (m_sinceFocusClose.isValid() && m_sinceFocusClose.elapsed() < toggleGraceMilliseconds) {
        m_sinceFocusClose.invalidate();
        return;
    }
    open(anchor);
}

void MenuBarPanel::open(const QRect& anchor)
{
    if (isOpen()) {
        m_view->requestActivate();
        return;
    }
    // Comes before the QML is loaded, so that the view binds to rows already filled; a failed load
    // undoes it with panelClosed().
    m_model.panelOpened();

    auto* view = new QQuickView;
    view->setTitle(QStringLiteral("Tetherling"));
    view->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view->setResizeMode(QQuickView::SizeViewToRootObject);
    view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&m_model)}});
    view->setSource(viewUrl);
    if (view->status() != QQuickView::Ready) {
        qCWarning(lcPanel) << "panel did not load:" << view->errors();
        delete view;
        m_model.panelClosed();
        return;
    }
    m_view = view;
    view->installEventFilter(this);
    connect(view, &QWindow::activeChanged, this, [this, view] {
        // An Escape or toggle close has cleared m_view by now, so hiding the window neither closes
        // twice nor starts the grace period.
        if (!view->isActive() && view->isVisible() && m_view == view) {
            m_sinceFocusClose.start();
            close();
        }
    });
    // The panel follows its content's height (an empty history is shorter).
    connect(view->rootObject(), &QQuickItem::heightChanged, this, [this, anchor] {
        if (m_view)
            place(anchor);
    });
    place(anchor);
    view->show();
    view->raise();
    view->requestActivate();
    Q_EMIT opened();
}

void MenuBarPanel::close()
{
    if (!m_view)
        return;
    QQuickView* view = m_view;
    // Cleared before hide(), whose focus change would otherwise run the activeChanged handler into
    // close() again.
    m_view = nullptr;
    view->removeEventFilter(this);
    view->hide();
    // Deleted from the event loop: close() may run inside one of the view's own handlers.
    view->deleteLater();
    m_model.panelClosed();
    Q_EMIT closed();
}

bool MenuBarPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        // Consumed, so the QML scene being closed does not get the key as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MenuBarPanel::place(const QRect& anchor)
{
    const QPoint pointer = anchor.isValid() ? anchor.center() : QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(pointer);
    // The pointer or icon may lie on no known screen, for example in a gap between monitors.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect around = anchor.isValid() ? anchor : QRect(pointer, QSize(1, 1));
    const QSize size = m_view->size();

    // Centres the panel on the icon; the clamp below moves it back when it would cross a screen
    // edge.
    int x = around.center().x() - size.width() / 2;
    // Below an icon in the upper half of the screen, above one in the lower half.
    int y = around.center().y() < area.center().y() ? around.bottom() + gap
                                                    : around.top() - gap - size.height();
    // QRect::right() is the last pixel inside, hence the + 1: in an area from 0 to 1919, a 400
    // wide panel may start at 1520 at most. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp requires, so an oversized panel starts at the left edge.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() - size.width() + 1));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() - size.height() + 1));
    m_view->setPosition(x, y);
}
