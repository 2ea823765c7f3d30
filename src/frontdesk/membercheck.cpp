/*
 * Decides whether a member number may be used when a court is opened, and collects a member's data
 * for display. CheckMemberAtOpening and LookupMember both fetch the row by trimmed number and put
 * it through MemberCardRefusal, so a card is turned down on the same grounds in both. Opening a
 * court also applies the level's daily limit and reports whether a password is needed. The caller
 * supplies today's date, and the code only reads the database.
 */
#include "frontdesk/membercheck.h"
#include "data/clock.h"

namespace {
// An unknown number gives an empty row set, so callers test isEmpty before they read row 0.
RowSet memberRow(Database &db, const QString &memberNo)
{
    return db.query(QStringLiteral("select * from [会员信息] where [会员编号]=:hybh"),
                    {{QStringLiteral("hybh"), memberNo}});
}

QString dateText(const RowSet &rs, int row, const QString &col)
{
    if (rs.isNull(row, col))
        return {};
    // Keeps the date part of a stored timestamp: "2024-05-01 13:20:00" becomes "2024-05-01".
    return rs.text(row, col).left(10);
}
}

// An empty result means the card is usable. The stopped state is tested first, so a card both
// stopped and expired reports the former, and permanent members skip the expiry date altogether.
// The last day still counts: a card valid to 2024-05-01 is refused from 2024-05-02.
QString MemberCardRefusal(const RowSet &member, int row, const QDate &today)
{
    if (member.text(row, QStringLiteral("当前状态")) == QStringLiteral("停用"))
        return QStringLiteral("此会员卡已经停用！");
    if (!member.boolean(row, QStringLiteral("永久会员"))) {
        const QDate expiry =
            QDate::fromString(dateText(member, row, QStringLiteral("有效日期")), QStringLiteral("yyyy-MM-dd"));
        // an unreadable expiry date counts as long past
        if (!expiry.isValid() || expiry < today)
            return QStringLiteral("此会员卡已经过期！");
    }
    return {};
}

int MemberUsesToday(Database &db, const QString &memberNo, const QDate &today)
{
    const QString day = fmtDate(today);
    // Both ends of the day are included, and card top-ups do not count as uses. Without coalesce a
    // bill with a null status would drop out of the count, since null compared with <> is not true
    // in SQL.
    return db
        .scalar(QStringLiteral("select count(*) from [结帐单] where [会员编号]=:hybh "
                               "and [收款时间]>=:ks and [收款时间]<=:js "
                               "and coalesce([结帐状态],'')<>'充值卡充值'"),
                {{QStringLiteral("hybh"), memberNo},
                 {QStringLiteral("ks"), day + QStringLiteral(" 00:00:00")},
                 {QStringLiteral("js"), day + QStringLiteral(" 23:59:59")}})
        .toInt();
}

MemberCheckResult CheckMemberAtOpening(Database &db, const QString &typed, const QDate &today)
{
    MemberCheckResult r;
    r.memberNo = typed.trimmed();
    // No number, or the walk-in guest, returns with the result's initial outcome and no database
    // access.
    if (r.memberNo.isEmpty() || r.memberNo == kWalkInGuest)
        return r;
    // Set in advance so that each early return below is a refusal; only the last step replaces it.
    r.outcome = MemberCheckOutcome::Refused;
    const RowSet m = memberRow(db, r.memberNo);
    if (m.isEmpty()) {
        r.message = QStringLiteral("该会员编号不存在！");
        return r;
    }
    r.message = MemberCardRefusal(m, 0, today);
    if (!r.message.isEmpty())
        return r;
    const RowSet level = db.query(QStringLiteral("select * from [会员等级] where [会员等级]=:dj"),
                                  {{QStringLiteral("dj"), m.text(0, QStringLiteral("会员等级"))}});
    if (!level.isEmpty() && level.boolean(0, QStringLiteral("限制使用"))) {
        const qint64 limit = level.integer(0, QStringLiteral("限制次数"));
        const int uses = MemberUsesToday(db, r.memberNo, today);
        // The count covers earlier uses, not the one being opened: with a limit of 2 and two bills
        // today, 2 >= 2 refuses the third. A missing level row or an unset flag means no limit.
        if (uses >= limit) {
            r.message = QStringLiteral("此卡每天限制使用%1次，今天已使用%2次！").arg(limit).arg(uses);
            return r;
        }
    }
    r.balance = m.money(0, QStringLiteral("储值卡余额"));
    r.storedPassword = m.text(0, QStringLiteral("密码"));
    // The password is not compared here; a member who has one is passed back as NeedsPassword
    // together with the stored value.
    r.outcome = r.storedPassword.isEmpty() ? MemberCheckOutcome::Confirmed : MemberCheckOutcome::NeedsPassword;
    return r;
}

QString ShortestDecimal(Money m)
{
    const qint64 raw = m.raw();
    const qint64 a = raw < 0 ? -raw : raw;
    QString text = QString::number(a / Money::Scale);
    // Padding to four digits keeps leading zeros: with a Scale of 10000, raw 500 gives "0500",
    // trimmed to "05", so the text is "0.05". Raw 120000 trims to nothing and gives "12" without a
    // dot. The sign is set aside first so that the remainder is not negative.
    QString frac = QStringLiteral("%1").arg(a % Money::Scale, 4, 10, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        text += QLatin1Char('.') + frac;
    return raw < 0 ? QLatin1Char('-') + text : text;
}

MemberLookupResult LookupMember(Database &db, const QString &typed, const QDate &today)
{
    MemberLookupResult r;
    const RowSet m = memberRow(db, typed.trimmed());
    if (m.isEmpty()) {
        r.refusal = QStringLiteral("没有此会员，请查看会员输入是否有误！");
        return r;
    }
    r.refusal = MemberCardRefusal(m, 0, today);
    // On a refusal only the message is filled in; the data fields stay unset.
    if (!r.refusal.isEmpty())
        return r;
    r.name = m.text(0, QStringLiteral("会员姓名"));
    r.sex = m.text(0, QStringLiteral("性别"));
    r.birthday = dateText(m, 0, QStringLiteral("生日"));
    r.phone = m.text(0, QStringLiteral("电话"));
    r.cardType = m.text(0, QStringLiteral("会员卡类型"));
    r.level = m.text(0, QStringLiteral("会员等级"));
    r.state = m.text(0, QStringLiteral("当前状态"));
    r.balance = ShortestDecimal(m.money(0, QStringLiteral("储值卡余额")));
    r.points = QString::number(m.integer(0, QStringLiteral("当前积分")));
    r.registerDate = dateText(m, 0, QStringLiteral("登记日期"));
    r.photoPath = m.text(0, QStringLiteral("照片"));
    return r;
}

// Ordering by rowid keeps the rows in a fixed order from one call to the next.
RowSet CountCardBalances(Database &db, const QString &memberNo)
{
    return db.query(QStringLiteral("select [会员编号],[充值项目],[当前可用次数],[最后一次充值次数] "
                                   "from [会员计次信息] where [会员编号]=:hybh order by rowid"),
                    {{QStringLiteral("hybh"), memberNo}});
}
