// Stock documents over a hall with history: five years of purchases,
// returns, transfers and losses (24 documents a day, 5 lines each) on 300
// goods in 3 warehouses, and 200 suppliers. Times the save of a purchase of
// 10 lines (numbering, header, stock, lines in one unit of work), the next
// number shown by an entry window on a busy day, a supplier's account
// history and a supplier's deletion with its documents. History is written
// with plain SQL in one transaction. Prints the median of several runs.
//
//   stockdocs_bench                    with the indexes
//   stockdocs_bench --without-indexes  the same work on a file without them
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "goods/stockdocument.h"
#include "goods/suppliers.h"

#include "benchkit.h"
#include "hall.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRuns = 31;
constexpr int kItems = 300;
constexpr int kSuppliers = 200;
constexpr int kDays = 5 * 365;
constexpr int kPerDay = 24;

Bench::Figures measure(const std::function<void(int)> &work) { return Bench::Measure(kRuns, work); }

void build(Database &db, const QString &file, bool withoutIndexes)
{
    Bench::CreateAndOpen(db, file);
    if (withoutIndexes)
        Bench::DropIndexes(db, true);
    Transaction tx(db);
    db.execScript(QStringLiteral("insert into [仓库信息] values ('001','二号库'),('002','三号库')"));
    db.execScript(
        QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
                       "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],"
                       "[预设单价],[进货标记],[当前库存],[销售总数]) "
                       "select printf('G%03d',i),'饮料','商品'||i,'瓶',20000,'预设单价',50000,1,0,0 from n")
            .arg(kItems));
    db.execScript(
        QStringLiteral("insert into [商品库存] select [项目编码], w.[仓库名称], 100 from [商品信息], [仓库信息] w"));
    Bench::AddSuppliers(db, kSuppliers);
    // documents: the i-th of the history on day i / 24, the suppliers in turn
    Bench::AddStockDocuments(db, QDate(2021, 12, 21), kDays, kPerDay, kItems, kSuppliers);
    tx.commit();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool withoutIndexes = Bench::WithoutIndexes(argc, argv);
    QTemporaryDir dir;
    Database &db = DB();
    build(db, dir.filePath(QStringLiteral("stock.kvd")), withoutIndexes);
    // the last day of the history is today: its counters hold that day's numbers
    Clock::setFixed(QDateTime(QDate(2021, 12, 21).addDays(kDays - 1), QTime(18, 0)));
    std::printf("%lld documents, %lld lines, %lld stock rows, %d suppliers\n", Bench::Count(db, "单据汇总"),
                Bench::Count(db, "单据明细"), Bench::Count(db, "商品库存"), kSuppliers);

    const Bench::Table table{52, 8, 2};
    table.row("saving a purchase of 10 lines", measure([&](int run) {
                  StockDocumentRequest r;
                  r.kind = DocumentKind::Purchase;
                  r.bizDate = fmtDate(Clock::today());
                  r.supplier = QStringLiteral("供货商1");
                  r.warehouse = QStringLiteral("二号库");
                  r.handledBy = QStringLiteral("张三");
                  std::vector<StockDocLine> lines;
                  for (int k = 0; k < 10; ++k) {
                      StockDocLine l;
                      l.itemCode = QStringLiteral("G%1").arg((run * 10 + k) % kItems + 1, 3, 10, QLatin1Char('0'));
                      l.unitPrice = Money::fromYuan(2);
                      l.quantity = Quantity(3);
                      l.amount = l.unitPrice.timesRoundedToCents(l.quantity);
                      r.total += l.amount;
                      lines.push_back(l);
                  }
                  r.settledNow = r.total;
                  SaveStockDocument(db, r, lines);
              }));
    table.row("the next number an entry window shows",
              measure([&](int) { NextDocumentNumber(db, DocumentKind::Loss); }));
    table.row("a supplier's account history",
              measure([&](int run) { Suppliers::History(db, QStringLiteral("供货商%1").arg(run + 1)); }));
    table.row("deleting a supplier with its documents", measure([&](int run) {
                  Suppliers::Delete(db, QStringLiteral("%1").arg(run + 100, 3, 10, QLatin1Char('0')));
              }));
    return 0;
}
