// One court checkout of 20 lines (ten stock-tracked goods, nine services and
// the court fee), booked through the checkout rules, against the same writes
// as one bare SQL transaction: the "ZD" counter row, the bill, 20 bill lines,
// 20 sales totals with ten stock and "主仓库" moves, the court's state and
// the deletion of the open bill. The court is opened and prepared again
// before every run (not timed). Then the pre-bill of the same bill (copying
// and discounting the lines). Prints the median of several runs of each.
#include "checkout/checkoutbooking.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "settings/courtsetup.h"
#include "settings/goods.h"

#include "benchkit.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int kRuns = 41;
constexpr int kLines = 20;
QString S(const char *s) { return QString::fromUtf8(s); }

void setUp(Database &db)
{
    CourtSetup::SaveCourtType(db, true, 0, S("标准场"), {});
    CourtSetup::AddCourt(db, S("A1"), S("标准场"), QString());
    for (int i = 1; i < kLines; ++i) {
        Goods::ItemInput in;
        in.code = S("G%1").arg(i, 2, 10, QLatin1Char('0'));
        in.name = S("商品%1").arg(i);
        in.category = S("基础类");
        in.billingMode = Goods::kPresetPrice;
        in.unitPrice = Money::fromYuan(i);
        in.stockTracked = i <= 10;
        Goods::SaveItem(db, true, in);
    }
}

// an open bill of 20 lines on A1, prepared for a walk-in guest
PreparedCheckout openAndPrepare(Database &db)
{
    OpeningRequest open;
    open.courts = {{S("A1"), S("标准场")}};
    open.mainCourt = S("A1");
    open.deposit = Money::fromYuan(50);
    const QString billNo = OpenCourts(db, open).billNo;
    AddGoodsLine(db, billNo, S("A1"), S("abc123"), S("场租费"), Money::fromYuan(80), 1, S("预设单价"));
    for (int i = 1; i < kLines; ++i)
        AddGoodsLine(db, billNo, S("A1"), S("G%1").arg(i, 2, 10, QLatin1Char('0')), S("商品%1").arg(i),
                     Money::fromYuan(i), 2, S("预设单价"));
    return PrepareCheckout(db, S("A1"), CheckoutVariant::WholeBill, {});
}

// the same writes in one bare transaction, the lines read from the work table
void bareBooking(Database &db, const PreparedCheckout &p, int run)
{
    Transaction tx(db);
    const QString now = fmtDateTime(Clock::now());
    const QString billNo = S("ZD20261221%1").arg(5000 + run, 4, 10, QLatin1Char('0'));
    db.exec(S("insert into [结帐单号] ([开单日期],[单据号]) values ('2026-12-21',:n)"), {{S("n"), billNo}});
    db.exec(
        S("insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],[签单人],"
          "[收款方式],[现金],[储值卡],[代金券],[信用卡],[计次卡],[收款时间],[进场时间],[收款人],[结帐状态],"
          "[当前状态],[信用卡号],[会员编号],[会员姓名],[结帐备注]) values (:n,'A1',:d,:g,0,:s,0,'*','现金',:s,0,0,0,0,"
          ":t,:e,'超级用户','已结帐','已离场','*','*','*','*')"),
        {{S("n"), billNo},
         {S("d"), QVariant::fromValue(p.deposit)},
         {S("g"), QVariant::fromValue(p.gross)},
         {S("s"), QVariant::fromValue(p.amountDue + p.deposit)},
         {S("t"), now},
         {S("e"), p.enterTime}});
    const RowSet lines = db.query(S("select * from [临时结帐单] order by rowid"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines.text(i, S("项目编码"));
        const QVariant qty = lines.value(i, S("消费数量"));
        db.exec(S("update [商品信息] set [销售总数]=coalesce([销售总数],0)+:q where [项目编码]=:c"),
                {{S("q"), qty}, {S("c"), code}});
        if (db.exec(
                S("update [商品信息] set [当前库存]=coalesce([当前库存],0)-:q where [项目编码]=:c and [进货标记]<>0"),
                {{S("q"), qty}, {S("c"), code}})
                > 0
            && db.exec(S("update [商品库存] set [数量]=[数量]-:q where [项目编码]=:c and [仓库名称]='主仓库'"),
                       {{S("q"), qty}, {S("c"), code}})
                == 0)
            db.exec(S("insert into [商品库存] ([项目编码],[仓库名称],[数量]) values (:c,'主仓库',-:q)"),
                    {{S("q"), qty}, {S("c"), code}});
        db.exec(
            S("insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],"
              "[应收金额],[入帐时间],[消费结束时间],[记帐人],[陪练]) values (:n,:cd,:c,:xm,:dj,:zk,:q,:je,:rz,:t,:jz,:pl)"),
            {{S("n"), billNo},
             {S("cd"), lines.value(i, S("场地号"))},
             {S("c"), code},
             {S("xm"), lines.value(i, S("消费项目"))},
             {S("dj"), lines.value(i, S("项目单价"))},
             {S("zk"), lines.value(i, S("打折比例"))},
             {S("q"), qty},
             {S("je"), lines.value(i, S("消费金额"))},
             {S("rz"), lines.value(i, S("消费时间"))},
             {S("t"), now},
             {S("jz"), lines.value(i, S("记帐人"))},
             {S("pl"), lines.value(i, S("陪练"))}});
    }
    db.exec(S("update [包间信息] set [状态]='可供' where [场地编号]='A1'"));
    db.exec(S("delete from [顾客消费] where [帐单号]=:b"), {{S("b"), p.openBillNo}});
    db.exec(S("delete from [顾客开单] where [帐单号]=:b"), {{S("b"), p.openBillNo}});
    tx.commit();
}

// each run times the booking of a freshly opened and prepared bill (the
// opening and preparing not timed)
Bench::Figures measure(Database &db, const std::function<void(const PreparedCheckout &, int)> &book)
{
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        const PreparedCheckout p = openAndPrepare(db);
        ms.push_back(Bench::TimeMs([&] { book(p, run); }));
    }
    return Bench::Summary(ms);
}
}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Database &db = DB();
    const QString file = dir.filePath(S("checkout.kvd"));
    Bench::CreateAndOpen(db, file);
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(11, 0, 0)));
    Session::setOperatorName(S("超级用户"));
    setUp(db);

    const Bench::Table table{52, 7, 2};
    std::printf("one court checkout of %d lines, %d runs each\n", kLines, kRuns);
    table.row("booked through the checkout rules", measure(db, [&](const PreparedCheckout &p, int) {
                  CashierChoice c;
                  c.tendered = p.amountDue;
                  if (!BookCheckout(db, p, c).booked)
                      std::printf("not booked\n");
              }));
    table.row("the same writes as one bare SQL transaction",
              measure(db, [&](const PreparedCheckout &p, int run) { bareBooking(db, p, run); }));

    // the pre-bill of the same bill: 20 lines copied and discounted (whole-venue rate)
    db.exec(S("update [消费设置] set [启用全场打折]=1,[全场打折比率]=0.9"));
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        openAndPrepare(db);
        PreparedCheckout p;
        ms.push_back(Bench::TimeMs([&] { p = PrepareCheckout(db, S("A1"), CheckoutVariant::WholeBill, {}); }));
        CashierChoice c;
        c.tendered = p.amountDue;
        BookCheckout(db, p, c);
    }
    table.row("the pre-bill of that bill (copy and discount 20 lines)", Bench::Summary(ms));
    return 0;
}
