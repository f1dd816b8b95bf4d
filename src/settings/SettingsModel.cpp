// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsModel.h"

#include "settings/LoginItemManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Connects the settings window's properties to where their values live: one BoundPreference per
// stored key, and the LoginItemManager for launch at login. Setters for stored values only write
// to the preference; the property's change signal comes back through the valueChanged connections
// made here. Launch at login is read through the manager each time, and its `changed` is passed on
// as launchAtLoginChanged.
SettingsModel::SettingsModel(PreferenceStore& store, LoginItemManager& loginItems, Links links,
    QString version, QObject* parent)
    : QObject(parent)
    , m_loginItems(loginItems)
    , m_enabled(store, Preferences::tetherlingEnabled)
    , m_sensitivity(store, Preferences::sensitivityLevel)
    , m_grace(store, Preferences::gracePeriodMinutes)
    , m_dimOtherScreens(store, Preferences::dimOtherScreens)
    , m_quietMeeting(store, Preferences::quietWhenMeeting)
    , m_quietDoNotDisturb(store, Preferences::quietWhenDoNotDisturb)
    , m_quietFullScreen(store, Preferences::quietWhenFullScreen)
    , m_quietScreenKeptAwake(store, Preferences::quietWhenScreenKeptAwake)
    , m_links(std::move(links))
    , m_version(std::move(version))
{
    connect(&m_enabled, &BoundPreference::valueChanged, this, &SettingsModel::enabledChanged);
    connect(&m_sensitivity, &BoundPreference::valueChanged, this,
        &SettingsModel::sensitivityLevelChanged);
    connect(&m_grace, &BoundPreference::valueChanged, this, &SettingsModel::gracePeriodChanged);
    connect(&m_dimOtherScreens, &BoundPreference::valueChanged, this,
        &SettingsModel::dimOtherScreensChanged);
    connect(&m_loginItems, &LoginItemManager::changed, this, &SettingsModel::launchAtLoginChanged);
    // The four quiet switches share one signal, so a change to one makes bindings read all four
    // again.
    for (const BoundPreference* quiet :
        {&m_quietMeeting, &m_quietDoNotDisturb, &m_quietFullScreen, &m_quietScreenKeptAwake})
        connect(quiet, &BoundPreference::valueChanged, this, &SettingsModel::quietSwitchesChanged);
}

SettingsModel::Links SettingsModel::buildLinks()
{
    const QString shipped = QStringLiteral("tetherling/privacy.html");
    // Searches the user's and the system's data folders in order and gives an empty string when
    // none has the page. The install folder is tried next, then the source tree, whose path is
    // used without a further check.
    QString privacy = QStandardPaths::locate(QStandardPaths::GenericDataLocation, shipped);
    if (privacy.isEmpty())
        privacy = QStringLiteral(TETHERLING_INSTALLED_DATA_DIR "/") + shipped;
    if (!QFileInfo::exists(privacy))
        privacy = QStringLiteral(TETHERLING_SOURCE_DATA_DIR "/privacy.html");
    // A configured address wins over the local page found above; the local file is used only when
    // this one is empty.
    const QUrl configured(QStringLiteral(TETHERLING_PRIVACY_URL));
    return {QUrl(QStringLiteral(TETHERLING_WEBSITE_URL)),
        configured.isEmpty() ? QUrl::fromLocalFile(privacy) : configured,
        QUrl(QStringLiteral(TETHERLING_SUPPORT_URL))};
}

bool SettingsModel::isEnabled() const
{
    return m_enabled.toBool();
}

void SettingsModel::setEnabled(bool enabled)
{
    m_enabled.setValue(enabled);
}

bool SettingsModel::launchAtLogin() const
{
    return m_loginItems.isLaunchAtLoginEnabled();
}

void SettingsModel::setLaunchAtLogin(bool enabled)
{
    // On success the manager's `changed` has already been passed on by the time this returns, so
    // listeners hear launchAtLoginChanged twice and simply read the status again.
    m_loginItems.setLaunchAtLogin(enabled);
    // A failed change announces nothing; show the real status at once all the same.
    Q_EMIT launchAtLoginChanged();
}

double SettingsModel::sensitivityLevel() const
{
    // The stored integer is widened for QML; the small whole numbers used here are exact in a
    // double.
    return static_cast<double>(m_sensitivity.toInteger());
}

void SettingsModel::setSensitivityLevel(double level)
{
    m_sensitivity.setValue(level);
}

bool SettingsModel::dimOtherScreens() const
{
    return m_dimOtherScreens.toBool();
}

void SettingsModel::setDimOtherScreens(bool dim)
{
    m_dimOtherScreens.setValue(dim);
}

double SettingsModel::gracePeriod() const
{
    return static_cast<double>(m_grace.toInteger());
}

QString SettingsModel::gracePeriodText() const
{
    // Built from the stored value, not the slider's position, so the text shows whole minutes.
    return u"Grace period: " + QString::number(m_grace.toInteger()) + u" min";
}

QString SettingsModel::versionText() const
{
    return u"Tetherling v" + m_version;
}

void SettingsModel::setGracePeriodFromSlider(double minutes)
{
    // The slider only goes from 1 to 15; anything else did not come from it.
    if (!(minutes >= minGraceMinutes && minutes <= maxGraceMinutes))
        return;
    // The range is tested before the fraction is dropped, so 7.9 is stored as 7.
    m_grace.setValue(minutes);
}
