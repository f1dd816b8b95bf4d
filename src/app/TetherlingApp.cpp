// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TetherlingApp.h"

#include "app/AppLog.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSystemTrayIcon>

using Outcome = UpdateCheckResult::Outcome;

namespace {

const QString iconPath = QStringLiteral(":/icons/org.tetherling.Tetherling.svg");

// The icon faded, so a glance at the tray tells a quiet Tetherling from a listening one. Drawn
// from the SVG file, not through QIcon, whose pixmap cache would wake the app to age it.
QIcon quietIcon()
{
    QIcon faded;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QImageReader reader(iconPath);
        reader.setScaledSize(QSize(size, size));
        const QImage full = reader.read();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setOpacity(0.4);
        painter.drawImage(0, 0, full);
        painter.end();
        faded.addPixmap(QPixmap::fromImage(image));
    }
    return faded;
}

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

    // Made even without a tray host: Qt shows it when one appears. Until then the app is
    // reached by starting it again, which opens the settings.
    m_trayIcon = std::make_unique<QSystemTrayIcon>(QIcon(iconPath));
    m_trayIcon->setContextMenu(m_trayMenu.get());
    updateTrayStatus();
    connect(&m_menuBarModel, &MenuBarModel::pauseChanged, this, &TetherlingApp::updateTrayStatus);
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                m_panel.toggle(m_trayIcon->geometry());
        });
    m_trayIcon->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCDebug(lcScene) << "no tray host; start tetherling again to open its settings";
}

void TetherlingApp::updateTrayStatus()
{
    const bool paused = m_menuBarModel.isPaused();
    m_pauseHourAction->setVisible(!paused);
    m_pauseTomorrowAction->setVisible(!paused);
    m_resumeAction->setVisible(paused);

    QString toolTip = QStringLiteral("Tetherling");
    if (!m_menuBarModel.isEnabled())
        toolTip += QStringLiteral(": switched off");
    else if (paused)
        toolTip += u": paused until " + m_menuBarModel.pause().untilText();
    m_trayIcon->setToolTip(toolTip);
    const bool quiet = paused || !m_menuBarModel.isEnabled();
    m_trayIcon->setIcon(quiet ? quietIcon() : QIcon(iconPath));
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
