/*
 * Stores, loads and deletes billing types with their day periods in two tables, one row per type
 * and one per period. A save first parses the typed texts, refusing with the number of the field
 * to focus, and opens its transaction after the checks have passed, so a refusal writes nothing.
 * Loading turns the stored numbers back into the editor's texts. Deletion first asks
 * BillingTypeUse whether the name is still referenced, since the name is the key that links the
 * tables.
 */
#include "settings/billingtypes.h"
#include "data/thalvexdm.h"

namespace BillingTypes {
namespace {
QString twoDigits(int hour) { return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')); }

// a digits-only field; empty counts as 0
qint64 wholeNumber(const QString &text, const QString &what, int field)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // The upper limit is the largest signed 32-bit value. Digits too long for 64 bits are caught
    // as well, because toLongLong then clears ok.
    if (!ok || n < 0 || n > 2147483647)
        throw Refusal(QStringLiteral("%1必须是一个整数！").arg(what), MsgIcon::Error, field);
    return n;
}

Money price(const QString &text, int period)
{
    const QString t = text.trimmed();
    // Blank gives zero here, but SaveBillingType refuses a blank price before calling, so a free
    // period has to be typed as 0.
    if (t.isEmpty())
        return Money();
    const std::optional<Money> m = Money::parse(t);
    if (!m || *m < Money())
        throw Refusal(QStringLiteral("时间段%1的计费单价必须是一个数字！").arg(period), MsgIcon::Error,
                      priceField(period));
    return *m;
}
}

// SaveBillingType stores the result in the type row as text. LoadBillingType does not parse it
// back but rebuilds the periods from their own rows.
QString PeriodSummary(const QVector<PeriodInput> &periods)
{
    QString s;
    for (const PeriodInput &p : periods)
        s += twoDigits(p.startHour) + QStringLiteral("点-") + twoDigits(p.endHour) + QStringLiteral("点，每")
            + p.hoursText + QStringLiteral("小时") + p.priceText + QStringLiteral("元；");
    return s;
}

void SaveBillingType(Database &db, bool isNew, const BillingTypeInput &in)
{
    const QString name = in.name.trimmed();
    if (name.isEmpty())
        throw Refusal(QStringLiteral("计费类型不能为空！"), MsgIcon::Error, NameField);
    // The name is the key of the update below, so on an edit it is expected to exist and the
    // duplicate check applies to new types only.
    if (isNew
        && db.scalar(QStringLiteral("select count(*) from [包间计费类型] where [计费类型]=:jflx"),
                     {{QStringLiteral("jflx"), name}})
                .toLongLong()
            > 0)
        throw Refusal(QStringLiteral("该计费类型已存在！"), MsgIcon::Error, NameField);
    if (in.periods.isEmpty() || in.periods.size() > 4)
        throw Refusal(QStringLiteral("计费时间段不正确！"), MsgIcon::Error, hoursField(1));
    QVector<qint64> hours;
    QVector<Money> prices;
    // Parsed values are collected by index, so hours[i] and prices[i] belong to periods[i] when
    // the rows are written further down. Messages and field numbers count from 1: a bad hours text
    // in the second period focuses field 12, a bad price field 22.
    for (int i = 0; i < in.periods.size(); ++i) {
        const int n = i + 1;
        const PeriodInput &p = in.periods[i];
        const qint64 h = wholeNumber(p.hoursText, QStringLiteral("时间段%1的计费单位").arg(n), hoursField(n));
        // wholeNumber returns 0 for a blank, so one test covers both blank and zero.
        if (h <= 0)
            throw Refusal(QStringLiteral("时间段%1的计费单位不能为空或零！").arg(n), MsgIcon::Error, hoursField(n));
        if (p.priceText.trimmed().isEmpty())
            throw Refusal(QStringLiteral("时间段%1的计费单价不能为空！").arg(n), MsgIcon::Error, priceField(n));
        hours << h;
        prices << price(p.priceText, n);
    }
    const qint64 grace = wholeNumber(in.graceText, QStringLiteral("开始计费的分钟数"), GraceField);
    // Parsed in unit mode too, where a blank or 0 is accepted and stored as 0.
    const qint64 slice = wholeNumber(in.sliceText, QStringLiteral("计费时间片"), SliceField);
    // the time fee divides by the slice
    if (in.sliceMode && slice <= 0)
        throw Refusal(QStringLiteral("计费时间片不能为空或零！"), MsgIcon::Error, SliceField);
    if (in.capOn && in.capAmount < Money())
        throw Refusal(QStringLiteral("封顶金额不能小于零！"), MsgIcon::Error, CapField);

    // With the cap off, a zero amount is stored whatever the input holds, so switching the cap off
    // drops the earlier amount.
    const Params p{{QStringLiteral("jflx"), name},
                   {QStringLiteral("zy"), PeriodSummary(in.periods)},
                   {QStringLiteral("sjp"), slice},
                   {QStringLiteral("jd"), grace},
                   {QStringLiteral("ff"), in.sliceMode ? kSliceMode : kUnitMode},
                   {QStringLiteral("fd"), in.capOn ? 1 : 0},
                   {QStringLiteral("fdje"), QVariant::fromValue(in.capOn ? in.capAmount : Money())},
                   {QStringLiteral("qz"), in.truncateFee ? 1 : 0},
                   {QStringLiteral("sswr"), in.roundFee ? 1 : 0},
                   {QStringLiteral("qe"), in.firstUnitInFull ? 1 : 0},
                   {QStringLiteral("bxs"), in.halfHourRoundUp ? 1 : 0}};
    Transaction t(db);
    if (isNew) {
        db.exec(
            QStringLiteral(
                "insert into [包间计费类型] ([计费类型],[计费单位(小时)],[计费时间片(分钟)],[进店后多久开始计费(分钟)],"
                "[不足计费单位的计费方法],[费用封顶],[封顶金额],[费用取整],[四舍五入],[全额收取],[半小时收取]) "
                "values (:jflx,:zy,:sjp,:jd,:ff,:fd,:fdje,:qz,:sswr,:qe,:bxs)"),
            p);
    } else {
        db.exec(
            QStringLiteral(
                "update [包间计费类型] set [计费单位(小时)]=:zy,[计费时间片(分钟)]=:sjp,[进店后多久开始计费(分钟)]=:jd,"
                "[不足计费单位的计费方法]=:ff,[费用封顶]=:fd,[封顶金额]=:fdje,[费用取整]=:qz,[四舍五入]=:sswr,"
                "[全额收取]=:qe,[半小时收取]=:bxs where [计费类型]=:jflx"),
            p);
        // Removing the old rows first lets an edit reduce the number of periods: going from three
        // to two would otherwise leave old rows behind.
        db.exec(QStringLiteral("delete from [计费时间段] where [计费类型]=:jflx"), p);
    }
    // Insertion order matters, because position decides which period is the fourth, both here and
    // on loading.
    for (int i = 0; i < in.periods.size(); ++i) {
        const PeriodInput &pr = in.periods[i];
        // the fourth period always ends at the end of the day and stores 0
        const int end = i == 3 ? 0 : pr.endHour;
        db.exec(
            QStringLiteral(
                "insert into [计费时间段] ([计费类型],[时间1],[时间2],[小时基数],[小时金额]) values (:jflx,:s,:e,:h,:je)"),
            {{QStringLiteral("jflx"), name},
             {QStringLiteral("s"), pr.startHour},
             {QStringLiteral("e"), end},
             {QStringLiteral("h"), hours[i]},
             {QStringLiteral("je"), QVariant::fromValue(prices[i])}});
    }
    t.commit();
}

RowSet BillingTypeList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_bjjflx")); }

QStringList BillingTypeNames(Database &db) { return BillingTypeList(db).texts(QStringLiteral("计费类型")); }

std::optional<BillingTypeInput> LoadBillingType(Database &db, const QString &name)
{
    const Params key{{QStringLiteral("jflx"), name}};
    const auto r = queryDatasetRow(db, QStringLiteral("ADOQ_jflxxx"), key);
    if (!r)
        return std::nullopt;
    BillingTypeInput in;
    in.name = r->text(QStringLiteral("计费类型"));
    in.graceText = QString::number(r->integer(QStringLiteral("进店后多久开始计费(分钟)")));
    in.sliceText = QString::number(r->integer(QStringLiteral("计费时间片(分钟)")));
    // Text other than kSliceMode, a blank included, loads as unit mode.
    in.sliceMode = r->text(QStringLiteral("不足计费单位的计费方法")) == kSliceMode;
    in.capOn = r->boolean(QStringLiteral("费用封顶"));
    in.capAmount = r->money(QStringLiteral("封顶金额"));
    in.truncateFee = r->boolean(QStringLiteral("费用取整"));
    in.roundFee = r->boolean(QStringLiteral("四舍五入"));
    in.firstUnitInFull = r->boolean(QStringLiteral("全额收取"));
    in.halfHourRoundUp = r->boolean(QStringLiteral("半小时收取"));
    const RowSet ps = queryDataset(db, QStringLiteral("ADOQ_jfsjdxx"), key);
    // Rows beyond the fourth are ignored.
    for (int i = 0; i < ps.size() && i < 4; ++i) {
        PeriodInput p;
        p.startHour = int(ps.integer(i, QStringLiteral("时间1")));
        // Reverses the 0 that SaveBillingType writes for the fourth period. An earlier period
        // ending at 24 is stored as 24 and needs no change.
        p.endHour = i == 3 ? 24 : int(ps.integer(i, QStringLiteral("时间2")));
        p.hoursText = QString::number(ps.integer(i, QStringLiteral("小时基数")));
        const Money m = ps.money(i, QStringLiteral("小时金额"));
        // a plain number: whole yuan without decimals
        p.priceText = shortestUnitsText(m.raw());
        in.periods << p;
    }
    return in;
}

// The tests go from court types to goods to open bills and stop at the first hit, so a name used
// in several places reports just one of them. A court type can name a billing type in four
// columns, hence the chain of conditions.
QString BillingTypeUse(Database &db, const QString &name)
{
    const Params p{{QStringLiteral("jflx"), name}};
    if (db.scalar(
              QStringLiteral(
                  "select count(*) from [包间类型] where [计费标准]=:jflx or [计费2]=:jflx or [计费3]=:jflx or [计费4]=:jflx"),
              p)
            .toLongLong()
        > 0)
        return QStringLiteral("该计费类型正被场地类型使用，不能删除！");
    if (db.scalar(QStringLiteral("select count(*) from [商品信息] where [计费方式]=:jflx"), p).toLongLong() > 0)
        return QStringLiteral("该计费类型正被商品项目使用，不能删除！");
    if (db.scalar(QStringLiteral("select count(*) from [顾客消费] where [计费方式]=:jflx"), p).toLongLong() > 0)
        return QStringLiteral("该计费类型正被在场宾客的消费项目使用，不能删除！");
    return {};
}

void DeleteBillingType(Database &db, const QString &name)
{
    // The refusal text doubles as the flag: empty means unused.
    const QString use = BillingTypeUse(db, name);
    if (!use.isEmpty())
        throw Refusal(use);
    Transaction t(db);
    const Params p{{QStringLiteral("jflx"), name}};
    // The periods go before the type they belong to.
    db.exec(QStringLiteral("delete from [计费时间段] where [计费类型]=:jflx"), p);
    db.exec(QStringLiteral("delete from [包间计费类型] where [计费类型]=:jflx"), p);
    t.commit();
}
}
