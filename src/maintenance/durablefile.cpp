/*
 * Copies, compares, syncs and renames files with POSIX calls, so that a target changes in a single
 * step. The usual path is WriteSyncedCopy to a temporary name, then ReplaceDurably, which syncs
 * the file, renames it and syncs the folder; CopyFileReplacing joins the two. WriteSyncedCopy
 * deletes its own partial output, while after a failed ReplaceDurably the caller deletes the
 * written file. Errors travel as a false result plus an optional reason built from errno.
 */
#include "maintenance/durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray native(const QString &path) { return QFile::encodeName(path); }

// Callers may pass a null reason when they only need the result.
void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

// A function-local static is constructed at first use, so it is ready whatever the order of static
// initialization.
std::function<void(const QString &)> &syncObserver()
{
    static std::function<void(const QString &)> o;
    return o;
}

// Closes the descriptor on every return path. Code that closes it by hand must set fd to -1
// afterwards, or the destructor would close that number again, possibly after it was given to
// another file. Do not copy it: both copies would close the same descriptor.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
}

// The error number is a parameter because errno itself may be overwritten by calls made before the
// text is built.
QString SystemReason(int err)
{
    QString lead;
    switch (err) {
        case ENOSPC:
        case EDQUOT:
            lead = QStringLiteral("磁盘空间已满");
            break;
        case EROFS:
            lead = QStringLiteral("磁盘或文件夹是只读的");
            break;
        case EACCES:
        case EPERM:
            lead = QStringLiteral("没有访问权限");
            break;
        case ENOENT:
            lead = QStringLiteral("文件或文件夹不存在");
            break;
        case ENOTDIR:
            lead = QStringLiteral("路径中有一段不是文件夹");
            break;
        case EISDIR:
            lead = QStringLiteral("这是文件夹，不是文件");
            break;
        case EIO:
            lead = QStringLiteral("磁盘读写出错");
            break;
        case EXDEV:
            lead = QStringLiteral("不在同一个磁盘上");
            break;
        default:
            lead = QStringLiteral("系统操作失败");
            break;
    }
    return lead + QStringLiteral("（") + QString::fromLocal8Bit(std::strerror(err)) + QStringLiteral("）");
}

// Passing an empty function switches the notification off, since SyncPath tests it before the
// call.
void SetSyncObserver(std::function<void(const QString &path)> observer) { syncObserver() = std::move(observer); }

bool SyncPath(const QString &path, QString *reason)
{
    if (syncObserver())
        syncObserver()(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    Fd f;
    // Read-only is enough for fsync, and a folder cannot be opened for writing at all.
    f.fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0 || ::fsync(f.fd) != 0) {
        // Saved first: the QFileInfo query below may change errno.
        const int err = errno;
        // some file systems cannot sync a folder: that is no failure of the copy
        if (f.fd >= 0 && QFileInfo(path).isDir() && (err == EINVAL || err == EBADF))
            return true;
        setReason(reason,
                  QStringLiteral("无法写入磁盘：%1，%2").arg(QDir::toNativeSeparators(path), SystemReason(err)));
        return false;
    }
    return true;
}

bool WriteSyncedCopy(const QString &src, const QString &dest, QString *reason, const ProgressSpan &progress)
{
    if (QFileInfo(src).isDir()) {
        setReason(reason, QStringLiteral("%1 是文件夹，不是文件").arg(QDir::toNativeSeparators(src)));
        return false;
    }
    // Opened before dest is unlinked, so an unreadable source leaves the old file at dest alone.
    Fd in;
    in.fd = ::open(native(src).constData(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) {
        setReason(reason, QStringLiteral("无法读取 %1：%2").arg(QDir::toNativeSeparators(src), SystemReason(errno)));
        return false;
    }
    ::unlink(native(dest).constData());
    Fd out;
    // The name was unlinked just before, so this creates a new file. Without that, O_TRUNC would
    // empty whatever a leftover symbolic or hard link of that name leads to.
    out.fd = ::open(native(dest).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out.fd < 0) {
        setReason(reason, QStringLiteral("无法创建 %1：%2").arg(QDir::toNativeSeparators(dest), SystemReason(errno)));
        return false;
    }
    // Takes the error as an argument because close and unlink may change errno, and removes the
    // partial file so that a failed write leaves nothing at dest.
    auto failWrite = [&](int err) {
        setReason(reason, QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(dest), SystemReason(err)));
        ::close(out.fd);
        out.fd = -1;
        ::unlink(native(dest).constData());
        return false;
    };
    ::fchmod(out.fd, 0600);   // also under a loose umask
    struct stat st {};
    // Used for progress only: with a size of 0 or a failed fstat the copy still runs to the end of
    // the file, without progress steps.
    const qint64 total = ::fstat(in.fd, &st) == 0 ? qint64(st.st_size) : 0;
    qint64 copied = 0;
    progress(0);
    static constexpr size_t kChunk = 1 << 20;
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer.get(), kChunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            setReason(reason, QStringLiteral("无法读取 %1：%2").arg(QDir::toNativeSeparators(src), SystemReason(err)));
            ::close(out.fd);
            out.fd = -1;
            ::unlink(native(dest).constData());
            return false;
        }
        if (n == 0)
            break;
        // write may accept fewer bytes than offered. If it takes 1000000 of 1048576, done becomes
        // 1000000 and the next round offers the remaining 48576.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.fd, buffer.get() + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return failWrite(errno);
            }
            done += w;
        }
        copied += n;
        if (total > 0)
            progress(double(copied) / double(total));
    }
    if (::fsync(out.fd) != 0)
        return failWrite(errno);
    // close can still report a write error, so its result counts as part of the copy.
    if (::close(out.fd) != 0) {
        out.fd = -1;
        return failWrite(errno);
    }
    out.fd = -1;
    return true;
}

// A false result means that target still has its old content, and callers rely on this to say that
// nothing changed. Both paths must lie on the same file system, otherwise rename fails with EXDEV.
bool ReplaceDurably(const QString &written, const QString &target, QString *reason)
{
    // The content must reach the disk before the name points to it. WriteSyncedCopy has done this
    // already, but the compacted database is written by the database engine and depends on this
    // sync.
    if (!SyncPath(written, reason))
        return false;
    if (std::rename(native(written).constData(), native(target).constData()) != 0) {
        setReason(reason,
                  QStringLiteral("无法用新文件替换 %1：%2").arg(QDir::toNativeSeparators(target), SystemReason(errno)));
        return false;
    }
    // the new file is in place: a folder that cannot be synced does not undo that
    SyncPath(QFileInfo(target).absolutePath());
    return true;
}

QString TemporaryBeside(const QString &target) { return target + QStringLiteral(".tmp"); }

bool CopyFileReplacing(const QString &src, const QString &dest, QString *reason)
{
    // In the same folder as dest, so that the rename stays within one file system.
    const QString temp = TemporaryBeside(dest);
    if (!WriteSyncedCopy(src, temp, reason))
        return false;
    if (!ReplaceDurably(temp, dest, reason)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool MakeFolderDurably(const QString &folder, QString *reason, bool onlyLastLevel)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(target).isDir())
        return true;
    // the levels to create, the uppermost last
    QStringList missing;
    // For /a/b/c with only /a present, missing becomes /a/b/c, /a/b. The loop below runs
    // backwards: it creates /a/b and syncs /a, then creates /a/b/c and syncs /a/b. With
    // onlyLastLevel these two entries are refused before anything is created.
    for (QString at = target; !QFileInfo(at).exists();) {
        missing << at;
        const QString up = QFileInfo(at).absolutePath();
        // The root is its own parent; without this test the loop would not end there.
        if (up == at)
            break;
        at = up;
    }
    if (onlyLastLevel && missing.size() > 1) {
        setReason(reason,
                  QStringLiteral("文件夹 %1 不存在").arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
        return false;
    }
    for (auto it = missing.crbegin(); it != missing.crend(); ++it) {
        // EEXIST is accepted because the folder may have appeared since the scan above.
        if (::mkdir(native(*it).constData(), 0777) != 0 && errno != EEXIST) {
            setReason(reason,
                      QStringLiteral("无法创建文件夹 %1：%2").arg(QDir::toNativeSeparators(*it), SystemReason(errno)));
            return false;
        }
        // the new entry lives in its parent: synced, it outlasts a power cut
        if (!SyncPath(QFileInfo(*it).absolutePath(), reason))
            return false;
    }
    // Catches a plain file under that name: one that was there from the start leaves missing
    // empty, one that appeared later passed as EEXIST.
    if (!QFileInfo(target).isDir()) {
        setReason(reason, QStringLiteral("%1 不是文件夹").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    return true;
}

bool SameBytes(const QString &a, const QString &b, QString *reason, const ProgressSpan &progress)
{
    Fd fa, fb;
    fa.fd = ::open(native(a).constData(), O_RDONLY | O_CLOEXEC);
    fb.fd = ::open(native(b).constData(), O_RDONLY | O_CLOEXEC);
    for (const auto &[f, path] : {std::pair{fa.fd, a}, std::pair{fb.fd, b}})
        if (f < 0) {
            setReason(reason,
                      QStringLiteral("无法读取 %1：%2").arg(QDir::toNativeSeparators(path), SystemReason(errno)));
            return false;
        }
    struct stat sa {
    }, sb{};
    // Different sizes settle the question without reading any content.
    if (::fstat(fa.fd, &sa) != 0 || ::fstat(fb.fd, &sb) != 0 || sa.st_size != sb.st_size) {
        setReason(reason, QStringLiteral("文件大小不同"));
        return false;
    }
    static constexpr size_t kChunk = 1 << 20;
    std::unique_ptr<char[]> ba(new char[kChunk]), bb(new char[kChunk]);
    // reads the whole chunk unless the file ends first
    auto readFull = [](int fd, char *buf) -> ssize_t {
        size_t got = 0;
        // A single read may return less than asked. Filling the buffer keeps both files at the
        // same offset; otherwise equal files could yield chunks of different length and count as
        // different.
        while (got < kChunk) {
            const ssize_t n = ::read(fd, buf + got, kChunk - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            got += size_t(n);
        }
        return ssize_t(got);
    };
    qint64 compared = 0;
    progress(0);
    for (;;) {
        const ssize_t na = readFull(fa.fd, ba.get());
        const ssize_t nb = readFull(fb.fd, bb.get());
        if (na < 0 || nb < 0) {
            setReason(
                reason,
                QStringLiteral("无法读取 %1：%2").arg(QDir::toNativeSeparators(na < 0 ? a : b), SystemReason(errno)));
            return false;
        }
        // Lengths are compared first, so memcmp sees only bytes that were read on both sides. At
        // the common end both are 0, memcmp of nothing yields 0 and the loop ends below.
        if (na != nb || std::memcmp(ba.get(), bb.get(), size_t(na)) != 0) {
            // The offset is the start of the chunk: a difference at byte 1500000 is reported as
            // 1048576.
            setReason(reason, QStringLiteral("第 %1 字节起内容不同").arg(compared));
            return false;
        }
        if (na == 0)
            break;
        compared += na;
        if (sa.st_size > 0)
            progress(double(compared) / double(sa.st_size));
    }
    return true;
}
