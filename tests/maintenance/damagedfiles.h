#pragma once
// Damaged copies of a database file, as a disk or a cut copy leaves them.
#include "data/database.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

// Enough rows in a master table that the file spans a few hundred pages.
inline void FillWithMembers(Database &db, int rows = 400)
{
    Transaction t(db);
    for (int i = 0; i < rows; ++i)
        db.exec(
            QStringLiteral("insert into [会员信息] ([会员编号],[会员姓名]) values (:n,:m)"),
            {{QStringLiteral("n"), QStringLiteral("M%1").arg(i)}, {QStringLiteral("m"), QString(300, QChar(u'张'))}});
    t.commit();
}

inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The last third of the file is missing (a copy cut short).
inline void TruncateEnd(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    QFile::resize(path, (size - size / 3) / 1024 * 1024);
}

// Three pages in the middle overwritten (the first page, with the key's salt, intact).
inline void DamageMiddlePages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return;
    const qint64 middle = f.size() / 2 / 1024 * 1024;
    f.seek(middle);
    f.write(QByteArray(3 * 1024, '\x5a'));
}

enum class Damage {
    TruncatedEnd,
    MiddlePages
};
inline void Spoil(const QString &path, Damage d)
{
    if (d == Damage::TruncatedEnd)
        TruncateEnd(path);
    else
        DamageMiddlePages(path);
}
inline const char *DamageName(Damage d) { return d == Damage::TruncatedEnd ? "truncated end" : "damaged middle pages"; }
