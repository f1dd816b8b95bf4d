// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/JsonFilePreferenceStore.h"

#include <QDir>
#include <QStandardPaths>

PreferenceStore& PreferenceStore::standard()
{
    // GenericConfigLocation honours $XDG_CONFIG_HOME and falls back to ~/.config.
    static JsonFilePreferenceStore store(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("tetherling")));
    return store;
}
