#include "frontdesk/billnumber.h"
#include "data/clock.h"

QString NextOpenBillNumber(Database &db, const QDate &today)
{
    const QString head = QStringLiteral("KD") + today.toString(QStringLiteral("yyyyMMdd"));
    const QString day = fmtDate(today);
    const QString highest = db.scalar(QStringLiteral("select max([帐单号]) from [顾客开单] "
                                                     "where [进场时间]>=:ks and [进场时间]<=:js"),
                                      {{QStringLiteral("ks"), day + QStringLiteral(" 00:00:00")},
                                       {QStringLiteral("js"), day + QStringLiteral(" 23:59:59")}})
                                .toString();
    const int last = highest.isEmpty() ? 0 : highest.mid(10, 4).toInt();
    return head + QStringLiteral("%1").arg(last + 1, 4, 10, QLatin1Char('0'));
}
