// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/PreferenceStore.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QJsonObject>
#include <QTimer>

#include <memory>

class FileSystem;

// The object a preference file holds, or none when the bytes are not one JSON object.
std::optional<QJsonObject> decodePreferenceFile(const QByteArray& bytes);

// A PreferenceStore kept in `<directory>/preferences.json`, one JSON object. The format is a
// contract shared with other tools (see the README):
//   bool: JSON boolean; integer: JSON number without fraction; double: JSON number;
//   array of strings: JSON array of strings; data: {"$data": "<base64>"}.
//
// Nothing the user had is lost:
// - Every write replaces the whole file atomically, mode 0600 in a 0700 folder. A write that
//   fails (a full disk, a read-only or foreign file) leaves the old file as it was and the
//   values in memory as the app set them; canSave() turns false until a later write, made at
//   the next change, succeeds. Temporary files of a killed write are removed at start.
// - Edits by another process are picked up through file watchers (inotify, no polling) on the
//   file, its folder and the folder above, followed by path, so a folder removed, recreated or
//   swapped in by rename is seen. Keys changed outside are applied and announced one by one;
//   changes of ours not yet saved are kept.
// - The file is read only when it is a regular file of at most 1 MiB. A file that cannot be
//   read as a JSON object keeps the values in memory; once it has stayed unreadable for a
//   moment (an editor may be half-way through), it is set aside as `preferences.json.corrupt`
//   (then `.corrupt.2`, ... up to the newest ten) and a complete file is written from memory.
//   Unreadable at start, the store begins empty and sets the file aside before its first
//   write.
class JsonFilePreferenceStore final : public PreferenceStore
{
    Q_OBJECT

public:
    static constexpr qint64 maxFileBytes = 1 << 20;
    static constexpr int keptCorruptFiles = 10;
    // How long an unreadable file may stay so before it is set aside and rewritten.
    static constexpr int unreadableGraceMilliseconds = 1000;

    explicit JsonFilePreferenceStore(const QString& directory, QObject* parent = nullptr);
    // As above over `files` (tests hand in one that fails).
    JsonFilePreferenceStore(
        const QString& directory, std::unique_ptr<FileSystem> files, QObject* parent = nullptr);
    ~JsonFilePreferenceStore() override;

    QString filePath() const { return m_filePath; }
    bool canSave() const override { return m_saveError.isEmpty(); }
    // Why the last write failed; empty after a successful one.
    QString saveError() const { return m_saveError; }

protected:
    QJsonValue rawValue(const QString& key) const override;
    bool writeRaw(const QString& key, const QJsonValue& value) override;

private:
    struct FileState;
    FileState readFile() const;
    void reload();
    void applyOutsideValues(const QJsonObject& values);
    void rewriteIfStillUnreadable();
    void saveFile();
    bool setAsideUnreadableFile();
    void setSaveError(const QString& error);
    void watch();
    void folderAboveChanged();

    std::unique_ptr<FileSystem> m_ownedFiles;
    FileSystem& m_files;
    QString m_directory;
    QString m_filePath;
    QJsonObject m_values;
    // What the file held when last read or written: outside changes are told from it.
    QJsonObject m_fileValues;
    bool m_fileUnreadable = false;
    QString m_saveError;
    QFileSystemWatcher m_watcher;
    // The identity (device, inode) of each watched path when its watch was set.
    QHash<QString, QPair<quint64, quint64>> m_watched;
    QTimer m_unreadableGrace;
};
