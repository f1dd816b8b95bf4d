// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/JsonFilePreferenceStore.h"

#include "memory/FileSystem.h"
#include "memory/MemoryLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <sys/stat.h>

namespace {

const QString fileName = QStringLiteral("preferences.json");

// A path's device and inode: a folder swapped in by rename has the same path, not the same
// identity. None when nothing is there.
std::optional<QPair<quint64, quint64>> identity(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return QPair<quint64, quint64>(status.st_dev, status.st_ino);
}

} // namespace

std::optional<QJsonObject> decodePreferenceFile(const QByteArray& bytes)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

struct JsonFilePreferenceStore::FileState
{
    enum class Status { missing, readable, unreadable };
    Status status = Status::missing;
    QJsonObject values;
};

JsonFilePreferenceStore::JsonFilePreferenceStore(const QString& directory, QObject* parent)
    : JsonFilePreferenceStore(directory, nullptr, parent)
{
}

JsonFilePreferenceStore::JsonFilePreferenceStore(
    const QString& directory, std::unique_ptr<FileSystem> files, QObject* parent)
    : PreferenceStore(parent)
    , m_ownedFiles(std::move(files))
    , m_files(m_ownedFiles ? *m_ownedFiles : FileSystem::real())
    , m_directory(QDir::cleanPath(QDir(directory).absolutePath()))
    , m_filePath(QDir(m_directory).filePath(fileName))
{
    if (QFileInfo::exists(m_directory)) {
        m_files.removeLeftoverTemporaries(m_filePath);
        if (const QString error
            = m_files.makeDirectory(m_directory, FileSystem::ExistingFolder::makePrivate);
            !error.isEmpty())
            qCDebug(lcPreferences) << "cannot make" << m_directory << "private:" << error;
    }
    const FileState file = readFile();
    m_fileUnreadable = file.status == FileState::Status::unreadable;
    m_values = m_fileValues = file.values;

    m_unreadableGrace.setSingleShot(true);
    m_unreadableGrace.setInterval(unreadableGraceMilliseconds);
    connect(&m_unreadableGrace, &QTimer::timeout, this,
        &JsonFilePreferenceStore::rewriteIfStillUnreadable);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &JsonFilePreferenceStore::reload);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        if (path == m_directory)
            reload();
        else
            folderAboveChanged();
    });
    watch();
}

JsonFilePreferenceStore::~JsonFilePreferenceStore() = default;

QJsonValue JsonFilePreferenceStore::rawValue(const QString& key) const
{
    return m_values.value(key);
}

bool JsonFilePreferenceStore::writeRaw(const QString& key, const QJsonValue& value)
{
    const QJsonValue previous = m_values.value(key);
    if (previous == value)
        return false;
    if (value.isUndefined())
        m_values.remove(key);
    else
        m_values.insert(key, value);
    saveFile();
    return true;
}

JsonFilePreferenceStore::FileState JsonFilePreferenceStore::readFile() const
{
    const FileSystem::ReadResult read = m_files.read(m_filePath, maxFileBytes);
    switch (read.status) {
    case FileSystem::ReadResult::Status::missing:
        return {};
    case FileSystem::ReadResult::Status::refused:
        qCDebug(lcPreferences) << "not reading" << m_filePath << read.error;
        return {FileState::Status::unreadable, {}};
    case FileSystem::ReadResult::Status::read:
        break;
    }
    std::optional<QJsonObject> values = decodePreferenceFile(read.contents);
    if (!values) {
        qCDebug(lcPreferences) << "not a JSON object:" << m_filePath;
        return {FileState::Status::unreadable, {}};
    }
    return {FileState::Status::readable, *values};
}

void JsonFilePreferenceStore::reload()
{
    // A rename-replace drops the file from the watch list; put it back.
    watch();
    const FileState file = readFile();
    if (file.status == FileState::Status::unreadable) {
        // Keep what we have; an editor may be half-way through its write.
        m_fileUnreadable = true;
        m_unreadableGrace.start();
        return;
    }
    m_fileUnreadable = false;
    m_unreadableGrace.stop();
    applyOutsideValues(file.values);
}

void JsonFilePreferenceStore::applyOutsideValues(const QJsonObject& values)
{
    if (values == m_fileValues)
        return;
    QSet<QString> keys;
    for (auto it = m_fileValues.constBegin(); it != m_fileValues.constEnd(); ++it)
        keys.insert(it.key());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        keys.insert(it.key());

    // Only the keys changed outside move; a value of ours the file does not have yet (its
    // write failed) stays until the next write saves it.
    QStringList changedKeys;
    for (const QString& key : std::as_const(keys)) {
        const QJsonValue outside = values.value(key);
        if (outside == m_fileValues.value(key) || outside == m_values.value(key))
            continue;
        if (outside.isUndefined())
            m_values.remove(key);
        else
            m_values.insert(key, outside);
        changedKeys.append(key);
    }
    m_fileValues = values;
    for (const QString& key : std::as_const(changedKeys))
        Q_EMIT changed(key);
}

void JsonFilePreferenceStore::rewriteIfStillUnreadable()
{
    if (readFile().status != FileState::Status::unreadable) {
        reload();
        return;
    }
    m_fileUnreadable = true;
    saveFile();
}

void JsonFilePreferenceStore::saveFile()
{
    if (const QString error
        = m_files.makeDirectory(m_directory, FileSystem::ExistingFolder::makePrivate);
        !error.isEmpty()) {
        setSaveError(error);
        return;
    }
    if (m_fileUnreadable) {
        // It may have been mended since the watcher last looked.
        const FileState file = readFile();
        if (file.status != FileState::Status::unreadable) {
            m_fileUnreadable = false;
            m_unreadableGrace.stop();
            applyOutsideValues(file.values);
        } else if (!setAsideUnreadableFile()) {
            return;
        }
    }

    const QByteArray contents = QJsonDocument(m_values).toJson(QJsonDocument::Indented);
    if (const QString error = m_files.replace(m_filePath, contents); !error.isEmpty()) {
        setSaveError(error);
    } else {
        m_fileValues = m_values;
        setSaveError({});
    }
    watch();
}

bool JsonFilePreferenceStore::setAsideUnreadableFile()
{
    // Never overwrite an earlier copy: take the first free name, and once all are taken, the
    // name of the oldest copy.
    QString target;
    QString oldest;
    QDateTime oldestTime;
    for (int number = 1; number <= keptCorruptFiles; ++number) {
        QString candidate = m_filePath + u".corrupt";
        if (number > 1)
            candidate += u'.' + QString::number(number);
        const QFileInfo info(candidate);
        if (!info.exists() && !info.isSymLink()) {
            target = candidate;
            break;
        }
        if (oldest.isEmpty() || info.lastModified() < oldestTime) {
            oldest = candidate;
            oldestTime = info.lastModified();
        }
    }
    if (target.isEmpty()) {
        QFile::remove(oldest);
        target = oldest;
    }
    if (const QString error = m_files.moveAside(m_filePath, target); !error.isEmpty()) {
        if (m_files.read(m_filePath, maxFileBytes).status
            != FileSystem::ReadResult::Status::missing) {
            // Never overwrite what we could not set aside.
            setSaveError(
                QStringLiteral("cannot keep the unreadable file as %1: %2").arg(target, error));
            return false;
        }
    }
    qCDebug(lcPreferences) << "kept an unreadable file as" << target;
    m_fileUnreadable = false;
    m_fileValues = QJsonObject();
    return true;
}

void JsonFilePreferenceStore::setSaveError(const QString& error)
{
    if (!error.isEmpty())
        qCDebug(lcPreferences) << "cannot save" << m_filePath << error;
    const bool couldSave = canSave();
    m_saveError = error;
    if (canSave() != couldSave)
        Q_EMIT canSaveChanged();
}

void JsonFilePreferenceStore::watch()
{
    const QString folderAbove = QFileInfo(m_directory).path();
    const QStringList watchedFiles = m_watcher.files();
    const QStringList watchedFolders = m_watcher.directories();
    for (const QString& path : {folderAbove, m_directory, m_filePath}) {
        const bool watching = watchedFiles.contains(path) || watchedFolders.contains(path);
        const auto now = identity(path);
        if (watching && now && m_watched.value(path) == *now)
            continue;
        if (watching)
            m_watcher.removePath(path);
        m_watched.remove(path);
        if (now && m_watcher.addPath(path))
            m_watched.insert(path, *now);
    }
}

void JsonFilePreferenceStore::folderAboveChanged()
{
    // The folder above holds many other programs' files: look only at whether our folder was
    // removed, created or swapped.
    const auto now = identity(m_directory);
    const auto watched = m_watched.constFind(m_directory);
    const bool same = now ? (watched != m_watched.constEnd() && *watched == *now)
                          : watched == m_watched.constEnd();
    if (same) {
        watch();
        return;
    }
    reload();
}
