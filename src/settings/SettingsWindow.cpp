// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsWindow.h"

#include "settings/SettingsLog.h"
#include "settings/SettingsModel.h"

#include <QQmlEngine>
#include <QQuickView>

#include <utility>

namespace {

// Builds the settings window on demand and takes it down again when it closes. open() creates a
// QQuickView, gives it the model and loads the QML. Only a view that loaded becomes m_view, so a
// null m_view means closed. While open, the event filter turns a close request into close() and
// refreshes the model whenever the window gains focus.
const QUrl viewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/Settings/SettingsView.qml"));
const QSize windowSize(400, 480);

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
        view->setTitle(QStringLiteral("Tetherling Settings"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setMinimumSize(windowSize);
        view->setMaximumSize(windowSize);
        view->resize(windowSize);
        // Initial properties are applied as the root object is created, so they must be set before
        // setSource().
        view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&m_model)}});
        view->setSource(viewUrl);
        // A qrc URL loads synchronously, so the status is final here. On failure m_view stays null
        // and the next open() starts afresh.
        if (view->status() != QQuickView::Ready) {
            qCWarning(lcSettings) << "settings did not load:" << view->errors();
            delete view;
            return;
        }
        view->installEventFilter(this);
        m_view = view;
    }
    m_model.refresh();
    m_view->show();
    m_view->raise();
    m_view->requestActivate();
}

void SettingsWindow::close()
{
    if (!m_view)
        return;
    QQuickView* view = m_view;
    // Cleared before hide(), so events sent from here on no longer match in eventFilter().
    m_view = nullptr;
    view->hide();
    // Deferred because close() can run inside the view's own Close event, where deleting it would
    // pull the object from under its caller.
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
    }
    return QObject::eventFilter(watched, event);
}
