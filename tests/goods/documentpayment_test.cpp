// Payments and receipts against stored documents: added to the stored
// amount by number, zero, negative and over-payments taken as typed, the
// refusals of documents with nothing of the kind, and nothing written when
// the number names no document or the sum does not fit.
#include "data/notifier.h"
#include "fixture.h"
#include "goods/documentpayment.h"
#include "goods/stockdocs.h"

#include <QSignalSpy>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
// The parse result is dereferenced without a check, so pass only text that is known to parse.
Money M(const char *text) { return *Money::parse(S(text)); }

using TestStockDocs::Doc;
using TestStockDocs::Line;

class DocumentPaymentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "2.5");
    }
    // Stores one line of item 201 with quantity 1, so the price is also the amount of the
    // document: "100" makes 100 payable. The settled text is what counts as paid or received at
    // the save, and nullptr leaves it unset, as the transfer and loss cases do.
    QString save(DocumentKind kind, const char *price, const char *settled)
    {
        Doc d;
        d.kind = kind;
        d.settledNow = settled;
        d.source = S("主仓库");
        return TestStockDocs::Save(db(), d, {Line(db(), S("201"), price, "1")}).docNo;
    }
    // Reads the document again at each call, so an expectation sees what is stored and not an
    // earlier copy. The number must name a stored document, as the result is dereferenced at once.
    StockDocumentHeader header(const QString &no) { return *ReadStockDocument(db(), no); }
};
}

TEST_F(DocumentPaymentTest, PaymentsAddToThePaidAmountUntilNothingIsOpen)
{
    const QString no = save(DocumentKind::Purchase, "100", "20");
    const QString other = save(DocumentKind::Purchase, "50", "0");
    QSignalSpy changed(&Notify(), &Notifier::stockDocumentsChanged);
    // The steps pile up on one document, so their order matters. It starts with 20 paid of 100;
    // 30.5 makes 50.50, 49.5 makes 100.00, and the last two go one cent over and back. Open means
    // that paid and payable differ, in either direction.
    const struct {
        const char *amount;
        const char *paid;
        bool open;
    } steps[] = {
        {"30.5", "50.50", true},    {"0", "50.50", true},   // zero is taken and changes nothing
        {"49.5", "100.00", false},                          // exactly the open amount
        {"0.01", "100.01", true},                           // above it: open again
        {"-0.01", "100.00", false},                         // a negative amount is taken as typed
    };
    for (const auto &s : steps) {
        AddSettlement(db(), no, Settlement::Payment, M(s.amount));
        const StockDocumentHeader h = header(no);
        EXPECT_EQ(h.paid.toString(), S(s.paid)) << s.amount;
        EXPECT_EQ(h.isOpen(), s.open) << s.amount;
        EXPECT_EQ(h.received, Money()) << s.amount;
    }
    // One signal for each call, the zero payment included. The spy was made after both saves, so
    // those are not in the count.
    EXPECT_EQ(changed.count(), 5);
    // the other document keeps its amounts
    EXPECT_EQ(header(other).paid, Money());
    EXPECT_EQ(header(other).payable, Money::fromYuan(50));
}

TEST_F(DocumentPaymentTest, ReceiptsAddToTheReceivedAmountOfAReturn)
{
    // Nothing received of 12.5 at first: 10 leaves 2.5 open, and another 2.5 closes the document.
    // The paid amount must stay zero throughout.
    const QString no = save(DocumentKind::Return, "12.5", "0");
    EXPECT_EQ(OpenAmount(header(no), Settlement::Receipt), M("12.5"));
    AddSettlement(db(), no, Settlement::Receipt, M("10"));
    EXPECT_EQ(OpenAmount(header(no), Settlement::Receipt), M("2.5"));
    AddSettlement(db(), no, Settlement::Receipt, M("2.5"));
    EXPECT_FALSE(header(no).isOpen());
    EXPECT_EQ(header(no).paid, Money());
}

TEST_F(DocumentPaymentTest, OnlyDocumentsWithAnAmountOfTheKindTakeIt)
{
    const QString purchase = save(DocumentKind::Purchase, "10", "0");
    const QString returned = save(DocumentKind::Return, "10", "10");
    const QString transfer = save(DocumentKind::Transfer, "10", nullptr);
    const QString loss = save(DocumentKind::Loss, "10", nullptr);
    // This and the next document both have a payable of zero. With nothing paid either, a payment
    // is refused; with 3 already paid it is taken, so an amount on one of the two sides is enough.
    const QString freePurchase = save(DocumentKind::Purchase, "0", "0");
    const QString paidNothingDue = save(DocumentKind::Purchase, "0", "3");   // paid without a payable
    const struct {
        QString no;
        Settlement kind;
        const char *refusal;   // nullptr: taken
    } cases[] = {
        {purchase, Settlement::Payment, nullptr},
        {purchase, Settlement::Receipt, "本项目无需收款！"},
        {returned, Settlement::Receipt, nullptr},   // settled in full, still takes a receipt
        {returned, Settlement::Payment, "本项目无需付款！"},
        {transfer, Settlement::Payment, "本项目无需付款！"},
        {transfer, Settlement::Receipt, "本项目无需收款！"},
        {loss, Settlement::Receipt, "本项目无需收款！"},
        {freePurchase, Settlement::Payment, "本项目无需付款！"},
        {paidNothingDue, Settlement::Payment, nullptr},
    };
    for (const auto &c : cases) {
        // The check hands its refusal back as a value, while AddSettlement throws one.
        const std::optional<Refusal> r = CheckSettlement(header(c.no), c.kind);
        EXPECT_EQ(r.has_value(), c.refusal != nullptr) << c.no.toStdString();
        // An EXPECT does not stop the test, so both sides are tested again before either is
        // dereferenced.
        if (r && c.refusal) {
            EXPECT_EQ(r->text, S(c.refusal));
            EXPECT_EQ(r->icon, MsgIcon::Exclamation);
        }
    }
}

TEST_F(DocumentPaymentTest, NothingIsWrittenForAnUnknownNumberOrASumThatDoesNotFit)
{
    const QString no = save(DocumentKind::Purchase, "10", "0");
    QSignalSpy changed(&Notify(), &Notifier::stockDocumentsChanged);
    try {
        // The year 2099 keeps this number apart from the one just saved, which bears the day of
        // the test.
        AddSettlement(db(), S("JH209912310001"), Settlement::Payment, M("5"));
        ADD_FAILURE() << "an unknown number was paid";
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, S("货单不存在：JH209912310001"));
    }
    // the number is compared as stored, without regard to case
    AddSettlement(db(), no.toLower(), Settlement::Payment, M("5"));
    EXPECT_EQ(header(no).paid, Money::fromYuan(5));

    // 5 yuan are paid already and equal 50000 raw units, so this payment brings the sum to exactly
    // the largest qint64, which still fits. One more yuan must then throw and leave that sum in
    // place.
    AddSettlement(db(), no, Settlement::Payment, Money::fromRaw(std::numeric_limits<qint64>::max() - 50000));
    EXPECT_THROW(AddSettlement(db(), no, Settlement::Payment, Money::fromYuan(1)), NumberOverflow);
    EXPECT_EQ(header(no).paid, Money::fromRaw(std::numeric_limits<qint64>::max()));
    // The overflow must not leave a transaction open, or later writes on this connection would
    // fall into it.
    EXPECT_FALSE(db().inTransaction());
    // Only the two payments that went through are announced, the one by lower-case number and the
    // very large one. The unknown number and the overflow send nothing.
    EXPECT_EQ(changed.count(), 2);
}
