// The entry windows' "保存" step: checks, the kind's question, the save of the
// draft, and what a refusal or a cancel leaves.
#include "data/dailynumber.h"
#include "fixture.h"
#include "goods/draftlines.h"
#include "goods/forms/documentsave.h"
#include "goods/stock.h"
#include "goods/stockdocs.h"

#include <QLineEdit>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

class DocumentSaveTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"));
    }
    // Fills in every field a kind may need, so one request serves all five. The total is taken
    // from the draft at the time of the call, so the draft lines must be added before this is
    // called.
    StockDocumentRequest request(DocumentKind kind, const char *destination = "主仓库")
    {
        StockDocumentRequest r;
        r.kind = kind;
        r.bizDate = fmtDate(Clock::today());
        r.supplier = TestStockDocs::kGenericSupplier;
        r.warehouse = S(destination);
        r.source = S("二号库");
        r.handledBy = S("张三");
        r.total = DraftTotal(db());
        // Settled in full, so nothing stays open on the saved document.
        r.settledNow = r.total;
        return r;
    }
    // Adds up the rows of four tables, so that a document written to only one of them would show
    // as well.
    qint64 documents()
    {
        return count(S("单据汇总")) + count(S("进货单号")) + count(S("调拨单号")) + count(S("损溢单号"));
    }
};
}

TEST_F(DocumentSaveTest, TheSaveAsksTheKindsQuestionAndACancelUsesNoNumber)
{
    struct Case {
        DocumentKind kind;
        const char *question;
        const char *docNo;
    };
    // The numbers contain the day, so they hold only while Clock::today() is 2026-12-21. Overage
    // comes after loss in the same series and therefore gets 0002.
    const Case cases[] = {
        {DocumentKind::Purchase, "确定保存进货单吗？", "JH202612210001"},
        {DocumentKind::Return, "确定保存退货单吗？", "TH202612210001"},
        {DocumentKind::Transfer, "确定保存调拨单吗？", "DB202612210001"},
        {DocumentKind::Loss, "确定保存损溢单吗？", "SY202612210001"},
        {DocumentKind::Overage, "确定保存损溢单吗？", "SY202612210002"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.question);
        // A save leaves the draft as it was, so without this the lines of the earlier kinds would
        // pile up.
        ClearDraftLines(db());
        AddDraftLine(db(), TestStockDocs::Line(db(), S("201"), "1.5", "2"));
        prompts.clear();
        // The first save is cancelled, the second confirmed.
        prompts.answers = {false, true};
        const qint64 before = documents();
        EXPECT_FALSE(SaveDraftDocument(request(c.kind)));
        EXPECT_EQ(documents(), before);
        const auto saved = SaveDraftDocument(request(c.kind));
        ASSERT_TRUE(saved);
        // Still the first free number, which shows that the cancelled try did not use one up.
        EXPECT_EQ(saved->docNo, S(c.docNo));
        EXPECT_EQ(prompts.questions, (std::vector<QString>{S(c.question), S(c.question)}));
        EXPECT_EQ(prompts.messages.size(), 2u);   // no message confirms the save
        EXPECT_EQ(ReadStockDocumentLines(db(), saved->docNo).size(), 1u);
        EXPECT_EQ(ReadDraftLines(db()).size(), 1u);   // the draft stays until the next window empties it
    }
}

TEST_F(DocumentSaveTest, RefusalsAreShownOnTheirControlBeforeAnyQuestion)
{
    QLineEdit lines, destination;
    struct Case {
        DocumentKind kind;
        const char *destination;
        bool withLine;
        QString text;
    };
    // A destination of blanks counts as missing. The last case lacks both the lines and the
    // destination and expects the message for the destination, so that check has to come first.
    const Case cases[] = {
        {DocumentKind::Purchase, "主仓库", false, kDocNoLines},
        {DocumentKind::Transfer, " ", true, kDocNoDestination},
        {DocumentKind::Transfer, "", false, kDocNoDestination},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ClearDraftLines(db());
        if (c.withLine)
            AddDraftLine(db(), TestStockDocs::Line(db(), S("201"), "1", "1"));
        prompts.clear();
        EXPECT_FALSE(SaveDraftDocument(request(c.kind, c.destination),
                                       {{DocLinesField, &lines}, {DocDestinationField, &destination}}));
        // An ASSERT, because the lines below read the last message and need one to be there.
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), c.text);
        EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
        EXPECT_EQ(prompts.messages.back().title, S("提示信息"));
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_EQ(documents(), 0);
    }
    // a day whose numbers are used up refuses after the question, writing nothing
    {
        Transaction tx(db());
        // Issues numbers until 9999 is the next one; the call after the loop uses that up too. One
        // transaction around them all saves a commit for each number.
        while (PeekDailyNumber(db(), DailySeries::Purchase, Clock::today()) != S("JH202612219999"))
            IssueDailyNumber(db(), DailySeries::Purchase, Clock::today());
        IssueDailyNumber(db(), DailySeries::Purchase, Clock::today());
        tx.commit();
    }
    // The last case above left the draft empty, and without a line the save would stop before it
    // asks for a number.
    AddDraftLine(db(), TestStockDocs::Line(db(), S("201"), "1", "1"));
    prompts.clear();
    prompts.answers = {true};
    EXPECT_FALSE(SaveDraftDocument(request(DocumentKind::Purchase)));
    EXPECT_EQ(prompts.last(), kDailyNumberExhausted);
    EXPECT_EQ(count(S("单据汇总")), 0);
    // The refusal comes in the middle of the save, so the stock must be as untouched as the
    // tables.
    EXPECT_EQ(WarehouseStock(db(), S("201"), kMainWarehouse), Quantity());
}
