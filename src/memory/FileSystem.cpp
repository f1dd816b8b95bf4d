// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Reads and replaces small files through POSIX calls, and prepares the folders they live in. A
// replacement is written to a temporary sibling, flushed, closed and only then renamed over the
// target, so a reader sees either the old contents or the new. The helpers report failure through
// errno, which the methods turn into text before another call can overwrite it. The temporary name
// is the target's name plus a dot and a random suffix, and the leftover cleanup recognises files
// by that same pattern, so the two must change together.
constexpr int temporarySuffixLength = 6; // mkstemp's XXXXXX

// The error number comes in as an argument, so the caller reads errno before any string work here
// can change it.
QString errorText(const char* what, int error)
{
    return QStringLiteral("%1: %2").arg(
        QLatin1String(what), QString::fromLocal8Bit(strerror(error)));
}

// Closes on every path out, keeping errno of the failure that made us leave.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0) {
            const int saved = errno;
            ::close(m_fd);
            errno = saved;
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now and reports whether the close itself succeeded (NFS reports late errors here).
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    // Negative after a failed open or once close() has run; the destructor then does nothing, so a
    // descriptor is not closed twice.
    int m_fd;
};

// write() may accept fewer bytes than asked: if it takes 4 of 10, `data` moves on by 4 and the
// loop retries with 6. On false, errno still holds the cause for the caller.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// For the prefix "a.json." the name "a.json.Ab3xYz" matches, while "a.json.bak" fails on length
// and "a.json.Ab-xYz" on the hyphen.
bool isTemporaryName(const QString& name, const QString& prefix)
{
    if (name.size() != prefix.size() + temporarySuffixLength || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

void syncDirectory(const QByteArray& directory)
{
    // Makes the rename itself durable; a failure here loses nothing already written.
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// Opens first and then inspects the open descriptor, so the type and size checks apply to the very
// file that is read, even if the path is switched meanwhile.
FileSystem::ReadResult FileSystem::read(const QString& path, qint64 maxBytes) const
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A symlink whose target is gone also gives ENOENT and counts as missing. Other errors,
        // such as denied permission, are refused, so a caller can tell "no file" from "unreadable
        // file".
        if (errno == ENOENT)
            return {};
        return {ReadResult::Status::refused, {}, errorText("cannot open", errno)};
    }
    struct stat status
    {
    };
    if (::fstat(fd.get(), &status) != 0)
        return {ReadResult::Status::refused, {}, errorText("cannot inspect", errno)};
    if (!S_ISREG(status.st_mode))
        return {ReadResult::Status::refused, {}, QStringLiteral("not a regular file")};
    // Turns away an oversized file before the buffer is allocated. That buffer takes maxBytes + 1
    // bytes however small the file is, so the limit should stay modest.
    if (status.st_size > maxBytes)
        return {ReadResult::Status::refused, {},
            QStringLiteral("larger than %1 bytes (%2)").arg(maxBytes).arg(status.st_size)};

    // Read up to one byte past the limit: a file growing while we read is still bounded.
    QByteArray contents(qsizetype(maxBytes) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < contents.size()) {
        const ssize_t got
            = ::read(fd.get(), contents.data() + filled, size_t(contents.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {ReadResult::Status::refused, {}, errorText("cannot read", errno)};
        }
        if (got == 0)
            break;
        filled += got;
    }
    // With a limit of 10 the buffer holds 11 bytes; filling the eleventh proves the file grew
    // after the size check. Ten or fewer is the whole file as read.
    if (filled > maxBytes)
        return {
            ReadResult::Status::refused, {}, QStringLiteral("grew beyond %1 bytes").arg(maxBytes)};
    contents.truncate(filled);
    return {ReadResult::Status::read, contents, {}};
}

QString FileSystem::replace(const QString& path, const QByteArray& contents)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat existing
    {
    };
    // lstat() looks at the link itself, so a symlink skips the owner and mode checks and is later
    // replaced by the rename.
    if (::lstat(name.constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        // Mode bits, not access(): root may write anywhere, yet a file someone made read-only
        // or handed to another user is not ours to replace.
        if (existing.st_uid != ::geteuid())
            return QStringLiteral("the file belongs to another user");
        if (!(existing.st_mode & S_IWUSR))
            return QStringLiteral("the file is read-only");
    }

    // The temporary sits in the target's folder because rename() cannot cross file systems.
    QByteArray temporary = name + '.' + QByteArray(temporarySuffixLength, 'X');
    // mkostemp() writes the chosen name back into `temporary`, which the unlink and the rename
    // below then use.
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return errorText("cannot create a temporary file", errno);
    // Takes errno before unlink() can change it. Use it only while the temporary still exists
    // under its own name.
    const auto fail = [&temporary](const char* what) {
        const int error = errno;
        ::unlink(temporary.constData());
        return errorText(what, error);
    };
    if (::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0)
        return fail("cannot set permissions");
    if (!writeAll(fd.get(), contents))
        return fail("cannot write");
    // A full disk may only show here, when delayed blocks are allocated.
    if (::fdatasync(fd.get()) != 0)
        return fail("cannot flush");
    // Closed explicitly rather than by the destructor, so that a late write error is seen while
    // the old file is still in place.
    if (!fd.close())
        return fail("cannot close");
    if (::rename(temporary.constData(), name.constData()) != 0)
        return fail("cannot rename");
    // The new file is already in place, so a failure to sync the folder is not reported as a
    // failed replace.
    syncDirectory(QFile::encodeName(QFileInfo(path).path()));
    return {};
}

QString FileSystem::moveAside(const QString& from, const QString& to)
{
    const QByteArray target = QFile::encodeName(to);
    struct stat status
    {
    };
    // rename() would silently overwrite an existing target, hence the check. With lstat(), even a
    // dangling symlink at `to` counts as existing.
    if (::lstat(target.constData(), &status) == 0)
        return QStringLiteral("%1 exists").arg(to);
    if (::rename(QFile::encodeName(from).constData(), target.constData()) != 0)
        return errorText("cannot rename", errno);
    return {};
}

QString FileSystem::makeDirectory(const QString& path, ExistingFolder existing)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    // Walks up to the nearest existing ancestor, prepending as it goes so that parents are created
    // first. If only /a exists, /a/b/c yields /a/b, then /a/b/c.
    for (QString at = clean; !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        // The parent of "/" is "/" again, so without this stop the loop could run forever.
        if (at == u"/")
            break;
    }
    constexpr mode_t privateMode = S_IRWXU;
    for (const QString& folder : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(folder);
        // EEXIST is accepted because another process may have created the folder since the walk
        // above.
        if (::mkdir(name.constData(), privateMode) != 0 && errno != EEXIST)
            return errorText("cannot create folder", errno);
        // mkdir applies the umask; a umask of 077 or wider must not leave us locked out.
        ::chmod(name.constData(), privateMode);
    }

    const QByteArray name = QFile::encodeName(clean);
    struct stat status
    {
    };
    // stat() follows links, so a symlink to a folder is accepted as the folder.
    if (::stat(name.constData(), &status) != 0)
        return errorText("cannot inspect folder", errno);
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is not a folder").arg(clean);
    // Only the owner may normally change the mode, so another user's folder is accepted unchanged.
    if (status.st_uid == ::geteuid()) {
        const mode_t mode = status.st_mode & 07777;
        // A folder with mode 0775 becomes 0700 under makePrivate and 0755 under keepReadable. One
        // already at the wanted mode is not touched.
        const mode_t wanted = existing == ExistingFolder::makePrivate
            ? privateMode
            : mode_t(mode & ~mode_t(S_IWGRP | S_IWOTH));
        if (mode != wanted && ::chmod(name.constData(), wanted) != 0)
            return errorText("cannot set folder permissions", errno);
    }
    return {};
}

// Must not run while replace() is writing the same path: it would unlink the live temporary and
// the rename would then fail.
void FileSystem::removeLeftoverTemporaries(const QString& path)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + u'.';
    const QDir folder = file.dir();
    // The wildcard only narrows the listing; isTemporaryName() decides. Hidden is needed for
    // targets whose own name starts with a dot.
    const QStringList candidates
        = folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        if (!isTemporaryName(candidate, prefix))
            continue;
        const QByteArray name = QFile::encodeName(folder.filePath(candidate));
        struct stat status
        {
        };
        // Only regular files owned by this user are deleted; a symlink with a matching name stays,
        // since lstat() does not follow it.
        if (::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid())
            ::unlink(name.constData());
    }
}

FileSystem& FileSystem::real()
{
    // Built on the first call; C++ guarantees that this happens once even if several threads
    // arrive together.
    static FileSystem files;
    return files;
}
