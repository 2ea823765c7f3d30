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

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

struct Fd {
    int fd = -1;
    ~Fd() { if (fd >= 0) ::close(fd); }
};
}

QString SystemReason(int err)
{
    QString lead;
    switch (err) {
    case ENOSPC:
    case EDQUOT: lead = QStringLiteral("磁盘空间已满"); break;
    case EROFS: lead = QStringLiteral("磁盘或文件夹是只读的"); break;
    case EACCES:
    case EPERM: lead = QStringLiteral("没有访问权限"); break;
    case ENOENT: lead = QStringLiteral("文件或文件夹不存在"); break;
    case ENOTDIR: lead = QStringLiteral("路径中有一段不是文件夹"); break;
    case EISDIR: lead = QStringLiteral("这是文件夹，不是文件"); break;
    case EIO: lead = QStringLiteral("磁盘读写出错"); break;
    case EXDEV: lead = QStringLiteral("不在同一个磁盘上"); break;
    default: lead = QStringLiteral("系统操作失败"); break;
    }
    return lead + QStringLiteral("（") + QString::fromLocal8Bit(std::strerror(err)) + QStringLiteral("）");
}

bool SyncPath(const QString &path, QString *reason)
{
    Fd f;
    f.fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0 || ::fsync(f.fd) != 0) {
        const int err = errno;
        // some file systems cannot sync a folder: that is no failure of the copy
        if (f.fd >= 0 && QFileInfo(path).isDir() && (err == EINVAL || err == EBADF))
            return true;
        setReason(reason, QStringLiteral("无法写入磁盘：%1，%2").arg(QDir::toNativeSeparators(path), SystemReason(err)));
        return false;
    }
    return true;
}

bool WriteSyncedCopy(const QString &src, const QString &dest, QString *reason)
{
    if (QFileInfo(src).isDir()) {
        setReason(reason, QStringLiteral("%1 是文件夹，不是文件").arg(QDir::toNativeSeparators(src)));
        return false;
    }
    Fd in;
    in.fd = ::open(native(src).constData(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) {
        setReason(reason, QStringLiteral("无法读取 %1：%2").arg(QDir::toNativeSeparators(src), SystemReason(errno)));
        return false;
    }
    ::unlink(native(dest).constData());
    Fd out;
    out.fd = ::open(native(dest).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out.fd < 0) {
        setReason(reason, QStringLiteral("无法创建 %1：%2").arg(QDir::toNativeSeparators(dest), SystemReason(errno)));
        return false;
    }
    auto failWrite = [&](int err) {
        setReason(reason, QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(dest), SystemReason(err)));
        ::close(out.fd);
        out.fd = -1;
        ::unlink(native(dest).constData());
        return false;
    };
    ::fchmod(out.fd, 0600);   // also under a loose umask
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
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.fd, buffer.get() + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return failWrite(errno);
            }
            done += w;
        }
    }
    if (::fsync(out.fd) != 0)
        return failWrite(errno);
    if (::close(out.fd) != 0) {
        out.fd = -1;
        return failWrite(errno);
    }
    out.fd = -1;
    return true;
}

bool ReplaceDurably(const QString &written, const QString &target, QString *reason)
{
    if (!SyncPath(written, reason))
        return false;
    if (std::rename(native(written).constData(), native(target).constData()) != 0) {
        setReason(reason, QStringLiteral("无法用新文件替换 %1：%2").arg(QDir::toNativeSeparators(target), SystemReason(errno)));
        return false;
    }
    // the new file is in place: a folder that cannot be synced does not undo that
    SyncPath(QFileInfo(target).absolutePath());
    return true;
}

QString TemporaryBeside(const QString &target) { return target + QStringLiteral(".tmp"); }

bool CopyFileReplacing(const QString &src, const QString &dest, QString *reason)
{
    const QString temp = TemporaryBeside(dest);
    if (!WriteSyncedCopy(src, temp, reason))
        return false;
    if (!ReplaceDurably(temp, dest, reason)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}
