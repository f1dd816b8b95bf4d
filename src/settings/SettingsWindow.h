// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickView>
class SettingsModel;

// The settings window: a normal window 400 by 480 showing SettingsView, created when first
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsModel& m_model;
    QPointer<QQuickView> m_view;
};
