// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>

class MenuBarModel;
#include <QQuickView>

// The window that shows MenuBarView: a frameless popup beside the tray icon (or the pointer,
// where the tray host does not say where its icon is), as large as its content asks within
// the screen, and out of the taskbar. It closes when it loses focus
// or on Escape, and its window and QML engine are destroyed then, so a closed panel holds no
// memory. The model must outlive the panel. Main thread only.
class MenuBarPanel final : public QObject
{
    Q_OBJECT

public:
    explicit MenuBarPanel(MenuBarModel& model, QObject* parent = nullptr);
    ~MenuBarPanel() override;

    bool isOpen() const { return m_view != nullptr; }
    // Opens the panel by `anchor` (the icon's geometry, or an empty rectangle at the pointer),
    // or closes it when open; a click on the icon that just took the focus away also closes.
    void toggle(const QRect& anchor);
    void open(const QRect& anchor);
    void close();
    QQuickView* window() const { return m_view; }

    // The window size for content of `content` size in a work area of `available` size; the
    // history list gives way when the height is cut.
    static QSize fittedSize(const QSizeF& content, const QSize& available);

Q_SIGNALS:
    void opened();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QRect& anchor);

    MenuBarModel& m_model;
    QPointer<QQuickView> m_view;
    QElapsedTimer m_sinceFocusClose;
};
