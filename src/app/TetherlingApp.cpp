// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TetherlingApp.h"

#include "app/AppLog.h"
#include "app/UpdateDialog.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>

namespace {

// Connects the menu bar model, panel, settings window, update checker and tray icon, so that
// requests raised in the panel, the settings or the tray menu end in the same few actions. Whether
// greetings are paused is known to the menu bar model alone; the menu items and the icon read it
// again when its signals fire. Version texts for the settings and the update dialog pass through a
// helper that drops a zero third part: "2.10.0" gives "2.10", while "2.0", with one dot, stays
// whole.
QString displayVersion(const QString& version)
{
    // "1.0.0" reads as "1.0", as the About section shows it.
    return version.endsWith(u".0") && version.count(u'.') == 2 ? version.chopped(2) : version;
}

} // namespace

// Members initialise in the order the class declares them, and later ones use earlier ones: the
// settings model reads its version through m_updater, and the panel and settings window each take
// a model. Reordering the declarations would break this. The updater and the tray host are
// dereferenced here, so neither may be null.
TetherlingApp::TetherlingApp(PreferenceStore& store, MessageHistory& history, const Clock& clock,
    LoginItems& loginItems, std::unique_ptr<UpdateChecker> updater,
    std::unique_ptr<TrayHost> trayHost, QObject* parent)
    : QObject(parent)
    , m_updater(std::move(updater))
    , m_menuBarModel(store, history, clock)
    , m_panel(m_menuBarModel)
    , m_loginItems(loginItems)
    , m_settingsModel(store, m_loginItems, SettingsModel::buildLinks(),
          displayVersion(m_updater->currentVersion()))
    , m_settingsWindow(m_settingsModel)
{
    connect(m_updater.get(), &UpdateChecker::checkFinished, this, &TetherlingApp::showUpdateResult);

    // Requests from the panel's model close the panel before they act; the settings model's update
    // request further down leaves its window open.
    connect(&m_menuBarModel, &MenuBarModel::settingsRequested, this, [this] {
        m_panel.close();
        showSettings();
    });
    connect(&m_menuBarModel, &MenuBarModel::updateCheckRequested, this, [this] {
        m_panel.close();
        checkForUpdates();
    });
    connect(&m_menuBarModel, &MenuBarModel::quitRequested, this, &TetherlingApp::quit);

    connect(&m_settingsModel, &SettingsModel::openUrlRequested, this,
        [](const QUrl& url) { QDesktopServices::openUrl(url); });
    connect(&m_settingsModel, &SettingsModel::updateCheckRequested, this,
        &TetherlingApp::checkForUpdates);
    connect(&m_settingsModel, &SettingsModel::quitRequested, this, &TetherlingApp::quit);

    // The menu must exist before the host is asked: createTrayIcon() can run inside this
    // constructor and hands m_trayMenu to the icon.
    createTrayMenu();
    m_trayHost = std::move(trayHost);
    if (m_trayHost->isAvailable())
        createTrayIcon();
    else
        qCDebug(lcScene) << "no tray host yet; start tetherling again to open its settings";
    connect(m_trayHost.get(), &TrayHost::becameAvailable, this, &TetherlingApp::createTrayIcon);
    connect(m_trayHost.get(), &TrayHost::restarted, this, [this] {
        // Showing it again registers it with the new host.
        if (m_trayIcon) {
            // The icon still counts as visible, so show() without hide() would do nothing.
            m_trayIcon->hide();
            m_trayIcon->show();
        }
    });
}

TetherlingApp::~TetherlingApp()
{
    // The box has no parent to delete it. If the user has closed it already, the QPointer is null
    // and this does nothing.
    delete m_updateBox;
}

void TetherlingApp::createTrayMenu()
{
    m_trayMenu = std::make_unique<QMenu>();
    m_pauseHourAction = m_trayMenu->addAction(QStringLiteral("Pause for 1 hour"));
    connect(m_pauseHourAction, &QAction::triggered, &m_menuBarModel, &MenuBarModel::pauseForAnHour);
    m_pauseTomorrowAction = m_trayMenu->addAction(QStringLiteral("Pause until tomorrow"));
    connect(m_pauseTomorrowAction, &QAction::triggered, &m_menuBarModel,
        &MenuBarModel::pauseUntilTomorrow);
    m_resumeAction = m_trayMenu->addAction(QStringLiteral("Resume"));
    connect(m_resumeAction, &QAction::triggered, &m_menuBarModel, &MenuBarModel::resume);
    m_trayMenu->addSeparator();
    connect(m_trayMenu->addAction(QStringLiteral("Settings…")), &QAction::triggered, this,
        &TetherlingApp::showSettings);
    connect(m_trayMenu->addAction(QStringLiteral("Check for Updates…")), &QAction::triggered, this,
        &TetherlingApp::checkForUpdates);
    m_trayMenu->addSeparator();
    connect(m_trayMenu->addAction(QStringLiteral("Quit")), &QAction::triggered, this,
        &TetherlingApp::quit);
    // pauseChanged reports only later changes, and a stored pause may already be running at start.
    updatePauseItems();
    connect(&m_menuBarModel, &MenuBarModel::pauseChanged, this, &TetherlingApp::updatePauseItems);
}

void TetherlingApp::updatePauseItems()
{
    const bool paused = m_menuBarModel.isPaused();
    m_pauseHourAction->setVisible(!paused);
    m_pauseTomorrowAction->setVisible(!paused);
    m_resumeAction->setVisible(paused);
}

void TetherlingApp::createTrayIcon()
{
    // Keeps one icon and one set of connections, even if becameAvailable fires after the
    // constructor has made the icon.
    if (m_trayIcon)
        return;
    m_trayIcon = std::make_unique<QSystemTrayIcon>();
    // Sets the icon and tooltip before show(), so the host never gets an empty icon.
    updateTrayIcon();
    connect(&m_menuBarModel, &MenuBarModel::toolTipChanged, this, &TetherlingApp::updateTrayIcon);
    connect(&m_menuBarModel, &MenuBarModel::pauseChanged, this, &TetherlingApp::updateTrayIcon);
    // The icon does not own the menu. m_trayMenu is declared before m_trayIcon and so outlives it
    // on destruction.
    m_trayIcon->setContextMenu(m_trayMenu.get());
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            // Other reasons, such as the context-menu click, leave the panel alone.
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                m_panel.toggle(m_trayIcon->geometry());
        });
    m_trayIcon->show();
}

void TetherlingApp::updateTrayIcon()
{
    // A symbolic icon sent by its name, so the tray host draws it in its own panel's colours;
    // the copy built in stands in where it is not installed.
    // Paused looks like switched off: either way nothing will greet the user.
    const QString name = m_menuBarModel.isEnabled() && !m_menuBarModel.isPaused()
        ? QStringLiteral("org.tetherling.Tetherling-symbolic")
        : QStringLiteral("org.tetherling.Tetherling-off-symbolic");
    const QIcon icon = QIcon::hasThemeIcon(name)
        ? QIcon::fromTheme(name)
        : QIcon(QStringLiteral(":/icons/hicolor/symbolic/apps/") + name + u".svg");
    // Tooltip changes lead here too, so the icon is set again only when its name differs. The name
    // starts empty, so the first call sets it.
    if (m_trayIconName != name) {
        m_trayIconName = name;
        m_trayIcon->setIcon(icon);
    }
    m_trayIcon->setToolTip(m_menuBarModel.toolTip());
}

void TetherlingApp::showSettings()
{
    m_settingsWindow.open();
}

void TetherlingApp::checkForUpdates()
{
    m_updater->checkForUpdates();
}

void TetherlingApp::quit()
{
    // quit() only asks the event loop to end; the windows are closed here, before exec() returns
    // and the scene is destroyed.
    m_panel.close();
    m_settingsWindow.close();
    QCoreApplication::quit();
}

void TetherlingApp::showUpdateResult(const UpdateCheckResult& result)
{
    // A new result replaces a box still on screen, so at most one is open.
    delete m_updateBox;
    QMessageBox* box = makeUpdateDialog(result, displayVersion(m_updater->currentVersion()));
    m_updateBox = box;
    // show() returns at once, unlike exec(), which would run a nested event loop here.
    box->show();
    box->raise();
    box->activateWindow();
}
