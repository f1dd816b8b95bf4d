// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menubar/MenuBarModel.h"
#include "menubar/MenuBarPanel.h"
#include "platform/TrayHost.h"
#include "platform/UpdateChecker.h"
#include "settings/LoginItemManager.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Clock;
class LoginItems;
class MessageHistory;
class PreferenceStore;
class QAction;
class QMenu;
class QMessageBox;
class QSystemTrayIcon;

// The application's scene: the update checker, the tray icon with its panel and menu, and
// the settings window, all sharing one updater. The icon is made once the desktop's tray host
// is there, which at login may be after the app started. Made once in main() after the QApplication
// and kept until the process ends; the collaborators must outlive it. Main thread only.
class TetherlingApp final : public QObject
{
    Q_OBJECT

public:
    TetherlingApp(PreferenceStore& store, MessageHistory& history, const Clock& clock,
        LoginItems& loginItems, std::unique_ptr<UpdateChecker> updater,
        std::unique_ptr<TrayHost> trayHost, QObject* parent = nullptr);
    ~TetherlingApp() override;

    MenuBarModel& menuBarModel() { return m_menuBarModel; }
    MenuBarPanel& panel() { return m_panel; }
    SettingsWindow& settingsWindow() { return m_settingsWindow; }
    UpdateChecker& updater() { return *m_updater; }

    void showSettings();
    void checkForUpdates();
    void quit();

private:
    void createTrayMenu();
    // The pause items show what can be done: pause while listening, resume while paused.
    void updatePauseItems();
    void createTrayIcon();
    void updateTrayIcon();
    void showUpdateResult(const UpdateCheckResult& result);

    std::unique_ptr<UpdateChecker> m_updater;
    MenuBarModel m_menuBarModel;
    MenuBarPanel m_panel;
    LoginItemManager m_loginItems;
    SettingsModel m_settingsModel;
    SettingsWindow m_settingsWindow;
    std::unique_ptr<TrayHost> m_trayHost;
    std::unique_ptr<QMenu> m_trayMenu;
    QAction* m_pauseHourAction = nullptr;
    QAction* m_pauseTomorrowAction = nullptr;
    QAction* m_resumeAction = nullptr;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    QString m_trayIconName;
    QPointer<QMessageBox> m_updateBox;
};
