// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// systemd-logind's names on the system bus.
namespace logind {
// Holds the spellings of logind's bus name, object paths and interfaces in one place, so that
// subscribing, unsubscribing and calling pass identical strings; `inline` gives all including
// sources one shared definition.
inline const QString service = QStringLiteral("org.freedesktop.login1");
inline const QString managerPath = QStringLiteral("/org/freedesktop/login1");
inline const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
inline const QString autoSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
inline const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
} // namespace logind
