/*
 * Reads and narrows the records behind the member history windows. The queries are registered
 * under names when the program starts, and the functions below run them by those names with bound
 * parameters. A period tab goes from typed texts through PeriodFromTyped to HistoryRows, and the
 * rows read can then be narrowed in memory by FilterHistory or FilterBillsByState without another
 * query. MemberHistory and BillLines instead read everything for one member or one bill.
 */
#include "members/memberhistory.h"
#include "data/clock.h"
#include "data/rowfilter.h"
#include "data/thalvexdm.h"
#include "members/memberlist.h"

namespace {
// Shared by the period list and the one-member list so that both have the same columns. The
// trailing space separates it from the where clause joined on. FilterBillsByState looks the state
// up by its alias, while the where clauses use the table's own column name.
#define BILL_COLUMNS                                                                                                                              \
    "select [会员编号],[会员姓名],[帐单号],[结帐状态] as [结算状态],[场地号],[消费金额],[优惠金额],[实收金额]," \
    "[储值卡] as [储值卡消费],[计次卡] as [计次卡消费],[收款时间] as [结算时间] from [结帐单] "

// Bills whose member number is '*' are left out, and so are those where it is null, as a
// comparison with null is not true in SQL.
const DatasetDefinition
    kBills("ADOQ_hyxf",
           BILL_COLUMNS "where [收款时间]>=:time1 and [收款时间]<=:time2 and [会员编号]<>'*' order by [收款时间]");
const DatasetDefinition kTransfers("ADOQ_hyzz",
                                   "select * from [会员转帐] where [转帐时间]>=:time1 and [转帐时间]<=:time2 "
                                   "order by [转帐时间]");
const DatasetDefinition kTopUps("ADOQ_hycz",
                                "select * from [会员充值] where [充值时间]>=:time1 and [充值时间]<=:time2 "
                                "order by [充值时间]");
const DatasetDefinition kCountTopUps("ADOQ_hyjccz",
                                     "select * from [会员计次充值] where [充值时间]>=:time1 and "
                                     "[充值时间]<=:time2 order by [充值时间]");
const DatasetDefinition kRedemptions("ADOQ_dhspjl",
                                     "select * from [兑换商品记录] where [兑换时间]>=:time1 and "
                                     "[兑换时间]<=:time2 order by [兑换时间]");

// The aliases set the names the grid sees; rowid gives the order in which the table holds the
// rows.
const DatasetDefinition kMemberBalances("ADOQ_hyjcxxhybh",
                                        "select [会员编号],[充值项目] as [消费项目],"
                                        "[当前可用次数] as [当前可刷卡次数],[最后一次充值次数] "
                                        "from [会员计次信息] where [会员编号]=:hybh order by rowid");
// Unlike the period list, which takes bills in every state, this one keeps settled bills only.
const DatasetDefinition kMemberBills("ADOQ_jzdhybh",
                                     BILL_COLUMNS "where [会员编号]=:hybh and [结帐状态]='已结帐' "
                                                  "order by [收款时间] desc");
const DatasetDefinition kMemberTransfers("ADOQ_hyzzhybh",
                                         "select * from [会员转帐] where [会员编号]=:hybh "
                                         "order by [转帐时间] desc");
const DatasetDefinition kMemberTopUps("ADOQ_hyczhybh",
                                      "select * from [会员充值] where [会员编号]=:hybh "
                                      "order by [充值时间] desc");
const DatasetDefinition kMemberCountTopUps("ADOQ_hyjcczhybh",
                                           "select * from [会员计次充值] where [会员编号]=:hybh "
                                           "order by [充值时间] desc");
const DatasetDefinition kBillLines("ADOQ_grxfmx", "select * from [结帐清单] where [帐单号]=:zdh order by rowid");
#undef BILL_COLUMNS

// The names must match the definitions above letter for letter, since nothing ties them together
// at compile time. There is no default case, so a compiler can warn when a new tab is not handled.
QString datasetOf(HistoryTab tab)
{
    switch (tab) {
        case HistoryTab::Bills:
            return QStringLiteral("ADOQ_hyxf");
        case HistoryTab::Transfers:
            return QStringLiteral("ADOQ_hyzz");
        case HistoryTab::TopUps:
            return QStringLiteral("ADOQ_hycz");
        case HistoryTab::CountTopUps:
            return QStringLiteral("ADOQ_hyjccz");
        case HistoryTab::Redemptions:
            break;
    }
    return QStringLiteral("ADOQ_dhspjl");
}

// Parsing serves only as a check: the text is returned as typed. The field number travels in the
// refusal, so the caller can tell which box was wrong.
QString typedDate(const QString &text, int field)
{
    if (!parseTypedDate(text).isValid())
        throw Refusal(notADateMessage(text), MsgIcon::Exclamation, field);
    return text;
}

QString typedTime(const QString &text, const QString &refusal, int field)
{
    if (!parseTypedTime(text).isValid())
        throw Refusal(refusal, MsgIcon::Exclamation, field);
    return text;
}
}

HistoryPeriod PeriodFromTyped(const QString &fromDate, const QString &fromTime, const QString &toDate,
                              const QString &toTime)
{
    HistoryPeriod p;
    // The start is finished before the end is looked at, so when both are bad the refusal concerns
    // the start.
    p.from = typedDate(fromDate, FromDateField) + QLatin1Char(' ')
        + typedTime(fromTime, QStringLiteral("起始时间不是有效的时间！"), FromTimeField);
    p.to = typedDate(toDate, ToDateField) + QLatin1Char(' ')
        + typedTime(toTime, QStringLiteral("终止时间不是有效的时间！"), ToTimeField);
    return p;
}

HistoryPeriod DayPeriod(const QDate &day)
{
    // The end is the day's last second because the queries include both bounds; the next midnight
    // would let in a record of the following day.
    return {fmtDate(day) + QStringLiteral(" 00:00:00"), fmtDate(day) + QStringLiteral(" 23:59:59")};
}

QString PeriodText(const HistoryPeriod &period) { return period.from + QStringLiteral(" 至 ") + period.to; }

// Both bounds go in as text under the names time1 and time2, which all five period queries use.
RowSet HistoryRows(Database &db, HistoryTab tab, const HistoryPeriod &period)
{
    return queryDataset(db, datasetOf(tab),
                        {{QStringLiteral("time1"), period.from}, {QStringLiteral("time2"), period.to}});
}

RowSet FilterHistory(const RowSet &rows, HistoryTab tab, const QString &search, TransferKind kind)
{
    const QString noCol = QStringLiteral("会员编号");
    const QString nameCol = QStringLiteral("会员姓名");
    if (tab == HistoryTab::Transfers) {
        const QString dirCol = QStringLiteral("转帐类型");
        // An empty direction stands for all transfers and switches the comparison off.
        const QString direction = kind == TransferKind::Out ? QStringLiteral("转出")
            : kind == TransferKind::In                      ? QStringLiteral("转入")
                                                            : QString();
        // Both conditions must hold: with Out and a typed name, a 转入 row of that member is
        // dropped.
        return FilterRows(rows, [&](int r) {
            return (direction.isEmpty() || rows.text(r, dirCol) == direction)
                && ContainsTyped(rows.text(r, nameCol), search);
        });
    }
    // Here either match is enough, so a typed "12" finds member number 0123 as well as a name
    // containing 12.
    return FilterRows(rows, [&](int r) {
        return ContainsTyped(rows.text(r, noCol), search) || ContainsTyped(rows.text(r, nameCol), search);
    });
}

// Caption and stored state differ: 结帐帐单 selects 已结帐, and 会员充值 selects 充值卡充值. The states are
// compared exactly, so they must be spelled as the bills hold them.
const QVector<BillStateChoice> &BillStateChoices()
{
    static const QVector<BillStateChoice> choices{
        {QStringLiteral("所有帐单"), {}},
        {QStringLiteral("结帐帐单"), QStringLiteral("已结帐")},
        {QStringLiteral("挂帐帐单"), QStringLiteral("挂帐")},
        {QStringLiteral("免费帐单"), QStringLiteral("免费")},
        {QStringLiteral("已退帐单"), QStringLiteral("退单")},
        {QStringLiteral("会员充值"), QStringLiteral("充值卡充值")},
    };
    return choices;
}

RowSet FilterBillsByState(const RowSet &bills, const QString &state)
{
    return FilterRows(bills,
                      [&](int r) { return state.isEmpty() || bills.text(r, QStringLiteral("结算状态")) == state; });
}

MemberGrids MemberHistory(Database &db, const QString &memberNo)
{
    const Params p{{QStringLiteral("hybh"), memberNo}};
    // The results fill MemberGrids by position, so the order here must follow its fields; all of
    // them are RowSet, and a swap would compile unnoticed.
    return {queryDataset(db, QStringLiteral("ADOQ_hyjcxxhybh"), p), queryDataset(db, QStringLiteral("ADOQ_jzdhybh"), p),
            queryDataset(db, QStringLiteral("ADOQ_hyzzhybh"), p), queryDataset(db, QStringLiteral("ADOQ_hyczhybh"), p),
            queryDataset(db, QStringLiteral("ADOQ_hyjcczhybh"), p)};
}

RowSet BillLines(Database &db, const QString &billNo)
{
    return queryDataset(db, QStringLiteral("ADOQ_grxfmx"), {{QStringLiteral("zdh"), billNo}});
}
