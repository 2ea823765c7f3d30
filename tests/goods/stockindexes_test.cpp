// The keys and indexes of the stock tables: an older file that breaks a key
// still gets every other index, and the document save and the supplier's
// lookups read none of the growing tables whole.
#include "fixture.h"
#include "goods/draftlines.h"
#include "goods/stockdocs.h"
#include "goods/suppliers.h"

#include <set>
#include <sqlite3.h>
#include <string>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// the statements run while it lives
class Trace {
public:
    explicit Trace(Database &db) : m_db(db) { sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, &Trace::seen, this); }
    ~Trace() { sqlite3_trace_v2(m_db.handle(), 0, nullptr, nullptr); }
    std::set<std::string> texts;

private:
    static int seen(unsigned, void *self, void *stmt, void *)
    {
        if (const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt)))
            static_cast<Trace *>(self)->texts.insert(sql);
        return 0;
    }
    Database &m_db;
};

// the tables a statement reads row by row without an index
QStringList scanned(Database &db, const std::string &sql)
{
    QStringList tables;
    sqlite3_stmt *plan = nullptr;
    if (sqlite3_prepare_v2(db.handle(), ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr) != SQLITE_OK)
        return tables;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const QString detail = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
        if (detail.startsWith(QStringLiteral("SCAN TABLE "))
            || (detail.startsWith(QStringLiteral("SEARCH TABLE ")) && !detail.contains(QStringLiteral(" USING "))))
            tables << detail.section(QLatin1Char(' '), 2, 2);
    }
    sqlite3_finalize(plan);
    return tables;
}

class StockIndexTest : public DbTest {
protected:
    QStringList indexes(const char *prefix)
    {
        const RowSet r = db().query(S("select name from sqlite_master where type='index' and name like :p escape '!' "
                                      "order by name"),
                                    {{S("p"), S(prefix) + S("%")}});
        QStringList l;
        for (int i = 0; i < r.size(); ++i)
            l << r.text(i, S("name"));
        return l;
    }
};
}

TEST_F(StockIndexTest, AFileWhoseStockRowsBreakTheKeyStillGetsEveryOtherIndex)
{
    const QStringList plain = indexes("ix!_");
    EXPECT_EQ(indexes("ux!_"), (QStringList{S("ux_GoodsStock_Item"), S("ux_StockDocument_DocNo")}));
    for (const QString &name : plain + indexes("ux!_"))
        db().exec(S("drop index [%1]").arg(name));
    // an older file: two rows of one item and warehouse (the key compares without case)
    db().exec(S("insert into [商品库存] ([项目编码],[仓库名称],[数量]) values ('a1','主仓库',1),('A1','主仓库',2)"));
    DM().reopen();
    EXPECT_EQ(indexes("ix!_"), plain);
    EXPECT_EQ(indexes("ux!_"), QStringList{S("ux_StockDocument_DocNo")});
    // and the key itself holds on a file that keeps it
    db().exec(S("delete from [商品库存] where [项目编码]='A1' and [数量]=2"));
    DM().reopen();
    EXPECT_EQ(indexes("ux!_").size(), 2);
    EXPECT_THROW(db().exec(S("insert into [商品库存] ([项目编码],[仓库名称],[数量]) values ('A1','主仓库',5)")),
                 DbError);
}

TEST_F(StockIndexTest, TheSaveAndTheSupplierLookupsReadNoGrowingTableWhole)
{
    TestStockDocs::AddItem(db(), S("201"), S("矿泉水"));
    // some history first
    for (int i = 0; i < 20; ++i) {
        TestStockDocs::Doc d;
        d.kind = i % 2 ? DocumentKind::Return : DocumentKind::Purchase;
        TestStockDocs::Save(db(), d, {TestStockDocs::Line(db(), S("201"), "1", "1")});
    }
    Suppliers::Save(db(), true, {S("001"), S("华联"), {}, {}, {}, {}});
    const QStringList growing{S("单据汇总"), S("单据明细"), S("商品库存"), S("进货单号"),
                              S("退货单号"), S("调拨单号"), S("损溢单号")};
    Trace trace(db());
    for (DocumentKind k : {DocumentKind::Purchase, DocumentKind::Return, DocumentKind::Transfer, DocumentKind::Loss,
                           DocumentKind::Overage}) {
        TestStockDocs::Doc d;
        d.kind = k;
        d.supplier = S("华联");
        d.source = S("二号库");
        TestStockDocs::Save(db(), d, {TestStockDocs::Line(db(), S("201"), "1", "1")});
        NextDocumentNumber(db(), k);
    }
    Suppliers::History(db(), S("华联"));
    Suppliers::Delete(db(), S("001"));
    for (const std::string &sql : trace.texts) {
        if (sql.find("[临时货单]") != std::string::npos)   // the draft is one document's lines
            continue;
        for (const QString &table : scanned(db(), sql))
            EXPECT_FALSE(growing.contains(table)) << sql;
    }
}
