// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsWindow.h"

#include "settings/SettingsLog.h"
#include "settings/SettingsModel.h"
#include "style/StyleImports.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

const QUrl viewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/Settings/SettingsView.qml"));
// Room left for the window manager's frame and the desktop's panels.
constexpr int frameAllowance = 48;

} // namespace

SettingsWindow::SettingsWindow(SettingsModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

SettingsWindow::~SettingsWindow()
{
    // The view sends events while it is destroyed; none may reach our filter by then.
    if (QQuickView* view = std::exchange(m_view, nullptr)) {
        view->removeEventFilter(this);
        delete view;
    }
}

void SettingsWindow::open()
{
    if (!m_view) {
        auto* view = new QQuickView;
        addAppQmlImportPath(*view->engine());
        view->setTitle(QStringLiteral("Tetherling Settings"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&m_model)}});
        view->setSource(viewUrl);
        if (view->status() != QQuickView::Ready) {
            qCWarning(lcSettings) << "settings did not load:" << view->errors();
            delete view;
            return;
        }
        view->installEventFilter(this);
        m_view = view;
        fitToContent();
        const QQuickItem* content = view->rootObject();
        for (auto changed : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
            connect(content, changed, this, &SettingsWindow::fitToContent);
    }
    m_model.refresh();
    m_view->show();
    m_view->raise();
    m_view->requestActivate();
}

QSize SettingsWindow::fittedSize(const QSizeF& content, const QSize& available)
{
    const QSize wanted(qCeil(content.width()), qCeil(content.height()));
    return wanted.boundedTo(available - QSize(frameAllowance, frameAllowance));
}

void SettingsWindow::fitToContent()
{
    if (!m_view)
        return;
    const QQuickItem* content = m_view->rootObject();
    const QScreen* screen = m_view->screen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(4096, 4096);
    const QSize size
        = fittedSize(QSizeF(content->implicitWidth(), content->implicitHeight()), available);
    // Never narrower than the form's own width, so nothing is cut at the sides; a screen too
    // short for it scrolls the form instead.
    m_view->setMinimumSize(QSize(size.width(), std::min(size.height(), 200)));
    m_view->resize(size);
}

void SettingsWindow::close()
{
    if (!m_view)
        return;
    QQuickView* view = m_view;
    m_view = nullptr;
    view->hide();
    view->deleteLater();
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::Close) {
            close();
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            m_model.refresh();
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
