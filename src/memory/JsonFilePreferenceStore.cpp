// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/JsonFilePreferenceStore.h"

#include "memory/MemoryLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSet>

namespace {

// Keeps the preferences as one JSON object in memory and mirrors it to disk. Reads are answered
// from that object; a write alters it first and then rewrites the file. When the watcher reports a
// change, the file is read again and the keys whose values differ are announced. A read that fails
// sets a flag, and the next save then moves the unreadable file aside before writing.
const QString fileName = QStringLiteral("preferences.json");

} // namespace

JsonFilePreferenceStore::JsonFilePreferenceStore(const QString& directory, QObject* parent)
    : PreferenceStore(parent)
    , m_directory(directory)
    , m_filePath(QDir(directory).filePath(fileName))
{
    // A missing file gives an empty object, so only one that exists but cannot be used sets the
    // flag.
    if (std::optional<QJsonObject> values = readFile())
        m_values = *values;
    else
        m_keepCorruptFile = true;
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &JsonFilePreferenceStore::reload);
    // The folder is watched too, because a file that does not exist yet cannot be; its creation
    // arrives as a directory change.
    connect(
        &m_watcher, &QFileSystemWatcher::directoryChanged, this, &JsonFilePreferenceStore::reload);
    watch();
}

QJsonValue JsonFilePreferenceStore::rawValue(const QString& key) const
{
    return m_values.value(key);
}

bool JsonFilePreferenceStore::writeRaw(const QString& key, const QJsonValue& value)
{
    // An absent key reads as undefined, so removing a key that is not there compares equal: no
    // save and no signal.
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

std::optional<QJsonObject> JsonFilePreferenceStore::readFile() const
{
    QFile file(m_filePath);
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPreferences) << "cannot read" << m_filePath << file.errorString();
        return std::nullopt;
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCDebug(lcPreferences) << "not a JSON object:" << m_filePath << error.errorString();
        return std::nullopt;
    }
    return document.object();
}

void JsonFilePreferenceStore::reload()
{
    // A rename-replace drops the file from the watch list; put it back.
    watch();
    std::optional<QJsonObject> read = readFile();
    m_keepCorruptFile = !read.has_value();
    const QJsonObject values = read.value_or(QJsonObject());
    // The store's own saves also wake the watcher; the values read back then match those in memory
    // and nothing is announced.
    if (values == m_values)
        return;

    // Both objects supply keys: one found only in the old was removed, one found only in the new
    // was added.
    QSet<QString> keys;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        keys.insert(it.key());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        keys.insert(it.key());

    // Swapped in before the first signal, so a slot that reads the store sees the new values, even
    // of keys not announced yet.
    const QJsonObject previous = std::exchange(m_values, values);
    for (const QString& key : std::as_const(keys)) {
        if (previous.value(key) != m_values.value(key))
            Q_EMIT changed(key);
    }
}

void JsonFilePreferenceStore::saveFile()
{
    if (!QFileInfo::exists(m_directory)) {
        if (!QDir().mkpath(m_directory)) {
            qCDebug(lcPreferences) << "cannot create" << m_directory;
            return;
        }
        // Only a folder made here gets this mode; an existing one keeps its own.
        QFile::setPermissions(
            m_directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (m_keepCorruptFile) {
        const QString corruptPath = m_filePath + QStringLiteral(".corrupt");
        // QFile::rename() does not overwrite, so an earlier set-aside copy has to go first.
        QFile::remove(corruptPath);
        if (!QFile::rename(m_filePath, corruptPath)) {
            // Never overwrite what we could not set aside.
            qCDebug(lcPreferences) << "cannot keep unreadable file as" << corruptPath;
            return;
        }
        m_keepCorruptFile = false;
    }

    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcPreferences) << "cannot write" << m_filePath << file.errorString();
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
    if (!file.commit())
        qCDebug(lcPreferences) << "cannot replace" << m_filePath << file.errorString();
    // The first save creates the file and later ones replace it, so it may need adding to the
    // watch list.
    watch();
}

void JsonFilePreferenceStore::watch()
{
    if (QFileInfo::exists(m_directory) && !m_watcher.directories().contains(m_directory))
        m_watcher.addPath(m_directory);
    if (QFileInfo::exists(m_filePath) && !m_watcher.files().contains(m_filePath))
        m_watcher.addPath(m_filePath);
}
