// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LoginItems.h"

#include <QByteArray>
#include <QString>

// Launch at login through an XDG autostart entry: a desktop file in the user's autostart
// folder that the session starts at login. Registered means the entry exists and is not
// switched off (Hidden=true, or X-GNOME-Autostart-enabled=false as GNOME's tools write it).
// The entry is replaced atomically, so a crash never leaves half a file for the session.
class XdgAutostartLoginItems final : public LoginItems
{
public:
    static inline const QString entryFileName = QStringLiteral("org.tetherling.Tetherling.desktop");

    // The entry goes in `autostartDirectory` (created when missing) and starts `executable`.
    XdgAutostartLoginItems(QString autostartDirectory, QString executable);

    // $XDG_CONFIG_HOME/autostart (by default ~/.config/autostart).
    static QString standardAutostartDirectory();
    // The program to start at login (AutostartCommand::program for this process).
    static QString standardExecutable();

    QString entryPath() const;
    // The text of the entry as registerItem() writes it.
    QByteArray entryContents() const;

    Status status() const override;
    Result registerItem() override;
    Result unregisterItem() override;
    void repairRegistration() override;

    // `argument` as one argument of an Exec= value, quoted and escaped as desktop files need.
    static QString execArgument(const QString& argument);

private:
    QString m_directory;
    QString m_executable;
};
