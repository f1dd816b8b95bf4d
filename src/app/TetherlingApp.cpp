// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TetherlingApp.h"

#include "app/AppLog.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>

using Outcome = UpdateCheckResult::Outcome;

namespace {

QString displayVersion(const QString& version)
{
    // "1.0.0" reads as "1.0", as the About section shows it.
    return version.endsWith(u".0") && version.count(u'.') == 2 ? version.chopped(2) : version;
}

} // namespace

TetherlingApp::TetherlingApp(PreferenceStore& store, MessageHistory& history, const Clock& clock,
    LoginItems& loginItems, std::unique_ptr<UpdateChecker> updater, QObject* parent)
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

    createTrayIcon();
}

TetherlingApp::~TetherlingApp()
{
    delete m_updateBox;
}

void TetherlingApp::createTrayIcon()
{
    m_trayMenu = std::make_unique<QMenu>();
    connect(m_trayMenu->addAction(QStringLiteral("Settings…")), &QAction::triggered, this,
        &TetherlingApp::showSettings);
    connect(m_trayMenu->addAction(QStringLiteral("Check for Updates…")), &QAction::triggered, this,
        &TetherlingApp::checkForUpdates);
    m_trayMenu->addSeparator();
    connect(m_trayMenu->addAction(QStringLiteral("Quit")), &QAction::triggered, this,
        &TetherlingApp::quit);

    // Made even without a tray host: Qt shows it when one appears. Until then the app is
    // reached by starting it again, which opens the settings.
    m_trayIcon = std::make_unique<QSystemTrayIcon>();
    updateTrayIcon();
    connect(&m_menuBarModel, &MenuBarModel::toolTipChanged, this, &TetherlingApp::updateTrayIcon);
    m_trayIcon->setContextMenu(m_trayMenu.get());
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                m_panel.toggle(m_trayIcon->geometry());
        });
    m_trayIcon->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCDebug(lcScene) << "no tray host; start tetherling again to open its settings";
}

void TetherlingApp::updateTrayIcon()
{
    // A symbolic icon sent by its name, so the tray host draws it in its own panel's colours;
    // the copy built in stands in where it is not installed.
    const QString name = m_menuBarModel.isEnabled()
        ? QStringLiteral("org.tetherling.Tetherling-symbolic")
        : QStringLiteral("org.tetherling.Tetherling-off-symbolic");
    const QIcon icon = QIcon::hasThemeIcon(name)
        ? QIcon::fromTheme(name)
        : QIcon(QStringLiteral(":/icons/hicolor/symbolic/apps/") + name + u".svg");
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
    m_panel.close();
    m_settingsWindow.close();
    QCoreApplication::quit();
}

void TetherlingApp::showUpdateResult(const UpdateCheckResult& result)
{
    delete m_updateBox;
    auto* box = new QMessageBox;
    m_updateBox = box;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Tetherling Updates"));
    box->setIconPixmap(
        QIcon(QStringLiteral(":/icons/org.tetherling.Tetherling.svg")).pixmap(48, 48));
    const QString current = displayVersion(m_updater->currentVersion());

    switch (result.outcome) {
    case Outcome::upToDate:
        box->setText(QStringLiteral("You're up to date."));
        box->setInformativeText(
            QStringLiteral("Tetherling %1 is the newest version.").arg(current));
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Outcome::updateAvailable: {
        box->setText(QStringLiteral("Tetherling %1 is available.").arg(result.version));
        box->setInformativeText(QStringLiteral("You have version %1.").arg(current));
        if (result.page.isValid()) {
            QPushButton* open
                = box->addButton(QStringLiteral("Open Release Page"), QMessageBox::AcceptRole);
            const QUrl page = result.page;
            connect(open, &QPushButton::clicked, box, [page] { QDesktopServices::openUrl(page); });
        }
        box->addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
        break;
    }
    case Outcome::failed:
        box->setIcon(QMessageBox::Warning);
        box->setText(QStringLiteral("The update check failed."));
        box->setInformativeText(result.reason);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Outcome::notConfigured:
        box->setText(QStringLiteral("Updates come from your package manager."));
        box->setInformativeText(QStringLiteral(
            "This build of Tetherling %1 does not look for updates itself; your system's software "
            "updates bring new versions.")
                                    .arg(current));
        box->setStandardButtons(QMessageBox::Ok);
        break;
    }
    box->show();
    box->raise();
    box->activateWindow();
}
