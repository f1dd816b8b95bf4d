// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickView>
class SettingsModel;

// The settings window: a normal window showing SettingsView at the size the form asks for at
// the desktop font (within the screen, where it scrolls instead), created when first
// opened and destroyed when closed (with its QML engine), so an app that sits in the tray
// holds none of it. Opening it again brings it to the front. The model must outlive it.
class SettingsWindow final : public QObject
{
    Q_OBJECT

public:
    explicit SettingsWindow(SettingsModel& model, QObject* parent = nullptr);
    ~SettingsWindow() override;

    void open();
    void close();
    bool isOpen() const { return m_view != nullptr; }
    QQuickView* window() const { return m_view; }

    // The window size for content of `content` size on a screen with `available` room.
    static QSize fittedSize(const QSizeF& content, const QSize& available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToContent();

    SettingsModel& m_model;
    QPointer<QQuickView> m_view;
};
