// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The few file operations that keep a user's own small files safe: a read that opens only a
// regular file under a size limit, an atomic private replace, a private folder. One seam, so
// a test can make any of them fail (a full disk, a read-only file) without a special file
// system. Failures come back as plain text for the debug log; nothing throws. Stateless: one
// instance may serve any number of callers.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    struct ReadResult
    {
        enum class Status {
            missing, // nothing at the path
            read, // `contents` holds the whole file
            refused, // something is there that is not read; `error` says why
        };
        Status status = Status::missing;
        QByteArray contents;
        QString error;
    };

    // Reads `path` when it is a regular file of at most `maxBytes` (a symlink to one counts).
    // A FIFO, a device, a folder, a bigger file or one without read permission is refused,
    // and nothing here blocks on it.
    virtual ReadResult read(const QString& path, qint64 maxBytes) const;

    // Replaces `path` with a new file holding `contents`, mode 0600 whatever the umask: a
    // temporary file beside it is written, flushed to disk and renamed over it, so a symlink
    // at `path` is replaced, never written through. A read-only file or another user's is
    // refused. On any failure the old file stays exactly as it was and no temporary file is
    // left. Returns the error; empty on success.
    virtual QString replace(const QString& path, const QByteArray& contents);

    // Moves `from` to `to` (same folder) unless `to` exists. Returns the error; empty on
    // success.
    virtual QString moveAside(const QString& from, const QString& to);

    enum class ExistingFolder {
        makePrivate, // an existing folder of ours open to others becomes 0700
        keepReadable, // only the write permission of others is taken away
    };
    // Creates `path` and any missing parent, each 0700 whatever the umask, and then treats
    // `path` itself as `existing` says when it is ours. Returns the error; empty on success.
    virtual QString makeDirectory(const QString& path, ExistingFolder existing);

    // Removes the temporary files that replace() leaves behind for `path` when the process
    // is killed in the middle of a write.
    virtual void removeLeftoverTemporaries(const QString& path);

    // A process-wide instance on the real file system.
    static FileSystem& real();
};
