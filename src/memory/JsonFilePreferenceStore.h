// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/PreferenceStore.h"

#include <QFileSystemWatcher>
#include <QJsonObject>

// A PreferenceStore kept in `<directory>/preferences.json`, one JSON object. The format is a
// contract shared with other tools (see the README):
//   bool: JSON boolean; integer: JSON number without fraction; double: JSON number;
//   array of strings: JSON array of strings; data: {"$data": "<base64>"}.
//
// Every write replaces the whole file atomically (temporary file, flush, rename), mode 0600 in
// a 0700 folder created on first write. Edits made by another process are picked up through a
// file watcher (inotify, no polling) and announced key by key. A file that cannot be read as a
// JSON object reads as empty and is kept as `preferences.json.corrupt` before the next write
// replaces it. A failed write keeps the value in memory and is logged at debug level only.
class JsonFilePreferenceStore final : public PreferenceStore
{
    Q_OBJECT

public:
    explicit JsonFilePreferenceStore(const QString& directory, QObject* parent = nullptr);

    QString filePath() const { return m_filePath; }

protected:
    QJsonValue rawValue(const QString& key) const override;
    bool writeRaw(const QString& key, const QJsonValue& value) override;

private:
    // The file's object, or none when it exists but cannot be read as one.
    std::optional<QJsonObject> readFile() const;
    void reload();
    void saveFile();
    void watch();

    QString m_directory;
    QString m_filePath;
    QJsonObject m_values;
    bool m_keepCorruptFile = false;
    QFileSystemWatcher m_watcher;
};
