// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/BoundPreference.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LoginItemManager;
class PreferenceStore;

// The settings window's values: the master switch, the trigger level, the grace period and
// the "Stay quiet when" switches, bound to their preference keys; launch at login as the desktop
// reports it at each read; the About section's version and links. Nothing is kept here: every
// control writes at once. The store and the manager must outlive the model. Main thread only.
class SettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(
        bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    // Numbers for QML, which has no 64-bit integer type; whole numbers all the same.
    Q_PROPERTY(double sensitivityLevel READ sensitivityLevel WRITE setSensitivityLevel NOTIFY
            sensitivityLevelChanged)
    Q_PROPERTY(bool dimOtherScreens READ dimOtherScreens WRITE setDimOtherScreens NOTIFY
            dimOtherScreensChanged)
    Q_PROPERTY(double gracePeriod READ gracePeriod NOTIFY gracePeriodChanged)
    Q_PROPERTY(QString gracePeriodText READ gracePeriodText NOTIFY gracePeriodChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    // "Stay quiet when": one switch per reason to keep a wake quiet.
    Q_PROPERTY(bool quietWhenMeeting READ quietWhenMeeting WRITE setQuietWhenMeeting NOTIFY
            quietSwitchesChanged)
    Q_PROPERTY(bool quietWhenDoNotDisturb READ quietWhenDoNotDisturb WRITE setQuietWhenDoNotDisturb
            NOTIFY quietSwitchesChanged)
    Q_PROPERTY(bool quietWhenFullScreen READ quietWhenFullScreen WRITE setQuietWhenFullScreen NOTIFY
            quietSwitchesChanged)
    Q_PROPERTY(bool quietWhenScreenKeptAwake READ quietWhenScreenKeptAwake WRITE
            setQuietWhenScreenKeptAwake NOTIFY quietSwitchesChanged)

public:
    static constexpr int minGraceMinutes = 1;
    static constexpr int maxGraceMinutes = 15;

    // The three addresses the About section opens.
    struct Links
    {
        QUrl website;
        QUrl privacyPolicy;
        QUrl support;
    };

    SettingsModel(PreferenceStore& store, LoginItemManager& loginItems, Links links,
        QString version, QObject* parent = nullptr);

    // The links this build was configured with; the privacy page is the one installed with
    // the app (or the source tree's copy when run from a build folder).
    static Links buildLinks();

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool launchAtLogin() const;
    void setLaunchAtLogin(bool enabled);
    double sensitivityLevel() const;
    // Stores the whole part of `level`.
    void setSensitivityLevel(double level);
    bool dimOtherScreens() const;
    void setDimOtherScreens(bool dim);
    double gracePeriod() const;
    QString gracePeriodText() const;
    QString versionText() const;
    bool quietWhenMeeting() const { return m_quietMeeting.toBool(); }
    void setQuietWhenMeeting(bool on) { m_quietMeeting.setValue(on); }
    bool quietWhenDoNotDisturb() const { return m_quietDoNotDisturb.toBool(); }
    void setQuietWhenDoNotDisturb(bool on) { m_quietDoNotDisturb.setValue(on); }
    bool quietWhenFullScreen() const { return m_quietFullScreen.toBool(); }
    void setQuietWhenFullScreen(bool on) { m_quietFullScreen.setValue(on); }
    bool quietWhenScreenKeptAwake() const { return m_quietScreenKeptAwake.toBool(); }
    void setQuietWhenScreenKeptAwake(bool on) { m_quietScreenKeptAwake.setValue(on); }

    // A slider position: its whole minutes are stored at once.
    Q_INVOKABLE void setGracePeriodFromSlider(double minutes);
    // Shows the registration's status again (the desktop may have changed it meanwhile).
    Q_INVOKABLE void refresh() { Q_EMIT launchAtLoginChanged(); }

    Q_INVOKABLE void openWebsite() { Q_EMIT openUrlRequested(m_links.website); }
    Q_INVOKABLE void openPrivacyPolicy() { Q_EMIT openUrlRequested(m_links.privacyPolicy); }
    Q_INVOKABLE void openSupport() { Q_EMIT openUrlRequested(m_links.support); }
    Q_INVOKABLE void checkForUpdates() { Q_EMIT updateCheckRequested(); }
    Q_INVOKABLE void quit() { Q_EMIT quitRequested(); }

Q_SIGNALS:
    void enabledChanged();
    void launchAtLoginChanged();
    void sensitivityLevelChanged();
    void dimOtherScreensChanged();
    void gracePeriodChanged();
    void quietSwitchesChanged();
    void openUrlRequested(const QUrl& url);
    void updateCheckRequested();
    void quitRequested();

private:
    LoginItemManager& m_loginItems;
    BoundPreference m_enabled;
    BoundPreference m_sensitivity;
    BoundPreference m_grace;
    BoundPreference m_dimOtherScreens;
    BoundPreference m_quietMeeting;
    BoundPreference m_quietDoNotDisturb;
    BoundPreference m_quietFullScreen;
    BoundPreference m_quietScreenKeptAwake;
    Links m_links;
    QString m_version;
};
