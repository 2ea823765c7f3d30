// Receivables and payables: the stock documents of a range with what is owed
// on them, open documents told apart, the lines of one document.
#include "finance/payables.h"
#include "financefixture.h"
#include "goods/stockdocs.h"

using namespace TestFinance;
using TestStockDocs::Doc;
using TestStockDocs::Line;

namespace {
class PayablesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The items are added, and put on every saved document, with 002 before 001, so lines read
        // back in code order cannot owe that order to insertion.
        TestStockDocs::AddItem(db(), S("002"), S("可乐"), "2");
        TestStockDocs::AddItem(db(), S("001"), S("矿泉水"), "1");
    }
    // Saves one document worth 3 x 10 + 1.5 x 4 = 36 and returns its number. A null settled is
    // passed on as it is, and the test expects such a document not to be open, while "0" leaves it
    // open.
    QString save(DocumentKind kind, const QDate &date, const char *settled, const char *remark)
    {
        Doc d;
        d.kind = kind;
        d.date = date;
        d.settledNow = settled;
        d.remark = S(remark);
        return TestStockDocs::Save(db(), d, {Line(db(), S("002"), "3", "10"), Line(db(), S("001"), "1.5", "4")}).docNo;
    }
};

TEST_F(PayablesTest, DocumentsOfTheRangeNewestFirstWithTheOpenOnesToldApart)
{
    save(DocumentKind::Purchase, QDate(2026, 11, 30), nullptr, "before");
    const QString paid = save(DocumentKind::Purchase, QDate(2026, 12, 1), nullptr, "paid");
    save(DocumentKind::Purchase, QDate(2026, 12, 5), "10", "part");
    save(DocumentKind::Purchase, QDate(2026, 12, 5), "50", "over");
    save(DocumentKind::Return, QDate(2026, 12, 10), nullptr, "returned");
    save(DocumentKind::Return, QDate(2026, 12, 11), "0", "owed");
    save(DocumentKind::Loss, QDate(2026, 12, 21), nullptr, "loss");   // the end day
    save(DocumentKind::Purchase, QDate(2026, 12, 22), nullptr, "after");

    const RowSet docs = StockDocumentsOwed(db(), DayRangeFromTyped(S("2026-12-01"), S("2026-12-21")));
    EXPECT_EQ(docs.columns,
              (QStringList{S("单号"), S("日期"), S("单位名称"), S("类型"), S("应付帐款"), S("已付帐款"), S("应收帐款"),
                           S("已收帐款"), S("备注")}));
    struct Expected {
        const char *remark;
        bool open;
    };
    // Newest day first; of the two documents of 12-05 the one saved later comes first. "over"
    // settles 50 against 36 and still counts as open, so being open means any difference, not just
    // a shortage.
    const Expected expected[] = {
        {"loss", false}, {"owed", true}, {"returned", false}, {"over", true}, {"part", true}, {"paid", false},
    };
    // Must stop the test on a mismatch, because the loop runs over the rows read and indexes
    // expected with the same number.
    ASSERT_EQ(docs.size(), int(std::size(expected)));
    for (int i = 0; i < docs.size(); ++i) {
        EXPECT_TRUE(docs.text(i, S("备注")).startsWith(S(expected[i].remark)))
            << i << docs.text(i, S("备注")).toStdString();
        EXPECT_EQ(IsOpenDocument(docs, i), expected[i].open) << expected[i].remark;
    }
    // Row 4 is "part": 36 due, 10 of it settled.
    EXPECT_EQ(docs.money(4, S("应付帐款")), Y("36"));
    EXPECT_EQ(docs.money(4, S("已付帐款")), Y("10"));

    const RowSet lines = StockDocumentLines(db(), paid);
    EXPECT_EQ(lines.texts(S("项目编码")), (QStringList{S("001"), S("002")}));
    // Row 1 is item 002, 3 x 10.
    EXPECT_EQ(lines.money(1, S("金额")), Y("30"));
    // An unknown document number gives no rows rather than an error.
    EXPECT_TRUE(StockDocumentLines(db(), S("XXXYYYZZZ")).isEmpty());
    EXPECT_TRUE(StockDocumentsOwed(db(), DayRangeFromTyped(S("2026-12-23"), S("2026-12-31"))).isEmpty());
}
}
