/*
 * Books stock documents and reads them back. SaveStockDocument checks the request, then in one
 * transaction issues the number, writes the header to 单据汇总, and for each line moves the stock and
 * writes it to 单据明细; the notices go out after the commit. The kind decides the number series, the
 * remark's suffix, the direction of the stock and which accounts are filled. The two tables are
 * tied by the document number, 单号 in the one and 货单编号 in the other.
 */
#include "goods/stockdocument.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/notifier.h"
#include "data/session.h"
#include "goods/stock.h"

namespace {
// Loss and overage draw from one series, so their numbers run on from each other and the number
// alone does not tell the two apart.
DailySeries seriesOf(DocumentKind kind)
{
    switch (kind) {
        case DocumentKind::Purchase:
            return DailySeries::Purchase;
        case DocumentKind::Return:
            return DailySeries::Return;
        case DocumentKind::Transfer:
            return DailySeries::Transfer;
        case DocumentKind::Loss:
        case DocumentKind::Overage:
            return DailySeries::LossGain;
    }
    return DailySeries::Purchase;
}

// These two kinds are booked under the supplier's name, the others under kOwnUnit.
// DeleteSupplierDocuments relies on the same pair.
bool withSupplier(DocumentKind kind) { return kind == DocumentKind::Purchase || kind == DocumentKind::Return; }

// the typed remark followed directly by the warehouse suffix of the kind
QString storedRemark(const StockDocumentRequest &r)
{
    // The header row has no column for the warehouse, so the remark keeps it: 急件 with source 主仓库
    // and destination 分店 becomes 急件;从主仓库调入分店. An empty remark leaves the suffix with its leading
    // semicolon.
    const QString remark = r.remark.trimmed();
    const QString warehouse = r.warehouse.trimmed();
    switch (r.kind) {
        case DocumentKind::Purchase:
            return remark + QStringLiteral(";进货仓库:") + warehouse;
        case DocumentKind::Return:
            return remark + QStringLiteral(";退货仓库:") + warehouse;
        case DocumentKind::Transfer:
            return remark + QStringLiteral(";从") + r.source.trimmed() + QStringLiteral("调入") + warehouse;
        case DocumentKind::Loss:
            return remark + QStringLiteral(";报损仓库:") + warehouse;
        case DocumentKind::Overage:
            return remark + QStringLiteral(";报溢仓库:") + warehouse;
    }
    return remark;
}

// the stock a line moves: the item's total and the warehouse rows
void moveStock(Database &db, const StockDocumentRequest &r, const StockDocLine &line)
{
    const QString warehouse = r.warehouse.trimmed();
    const Quantity q = line.quantity;
    // The kind gives the sign, so lines carry plain quantities: 5 pieces raise total and warehouse
    // by 5 for a purchase, lower both by 5 for a return, and for a transfer add 5 to one warehouse
    // and take 5 from the other.
    switch (r.kind) {
        case DocumentKind::Purchase:
        case DocumentKind::Overage:
            ChangeItemStock(db, line.itemCode, q);
            ApplyStockChange(db, line.itemCode, warehouse, q);
            return;
        case DocumentKind::Return:
        case DocumentKind::Loss:
            ChangeItemStock(db, line.itemCode, -q);
            ApplyStockChange(db, line.itemCode, warehouse, -q);
            return;
        case DocumentKind::Transfer:
            // the destination first, then the source; the total stays
            ApplyStockChange(db, line.itemCode, warehouse, q);
            ApplyStockChange(db, line.itemCode, r.source.trimmed(), -q);
            return;
    }
}
}

QString DocumentKindText(DocumentKind kind)
{
    switch (kind) {
        case DocumentKind::Purchase:
            return kDocPurchase;
        case DocumentKind::Return:
            return kDocReturn;
        case DocumentKind::Transfer:
            return kDocTransfer;
        case DocumentKind::Loss:
            return kDocLoss;
        case DocumentKind::Overage:
            return kDocOverage;
    }
    return {};
}

// Reverses DocumentKindText by trying each kind, so both directions share one set of texts. The
// match is exact, with no trimming, and an unknown text gives nullopt; a new kind must be added to
// this list too.
std::optional<DocumentKind> DocumentKindFromText(const QString &text)
{
    for (DocumentKind k : {DocumentKind::Purchase, DocumentKind::Return, DocumentKind::Transfer, DocumentKind::Loss,
                           DocumentKind::Overage})
        if (DocumentKindText(k) == text)
            return k;
    return std::nullopt;
}

QString SaveDocumentQuestion(DocumentKind kind)
{
    switch (kind) {
        case DocumentKind::Purchase:
            return QStringLiteral("确定保存进货单吗？");
        case DocumentKind::Return:
            return QStringLiteral("确定保存退货单吗？");
        case DocumentKind::Transfer:
            return QStringLiteral("确定保存调拨单吗？");
        case DocumentKind::Loss:
        case DocumentKind::Overage:
            return QStringLiteral("确定保存损溢单吗？");
    }
    return {};
}

// The number is for display: SaveStockDocument issues its own inside the transaction and returns
// it in docNo, which is the one to go by after saving.
QString NextDocumentNumber(Database &db, DocumentKind kind)
{
    return PeekDailyNumber(db, seriesOf(kind), Clock::today());
}

// Returns the first failing rule in the order destination, lines, date, or nullopt when all hold.
// The field in each refusal tells the caller where the trouble is. SaveStockDocument runs this
// check too and throws the refusal, so calling it beforehand is optional.
std::optional<Refusal> CheckStockDocument(const StockDocumentRequest &request, const std::vector<StockDocLine> &lines)
{
    if (request.kind == DocumentKind::Transfer && request.warehouse.trimmed().isEmpty())
        return Refusal(kDocNoDestination, MsgIcon::Error, DocDestinationField);
    if (lines.empty())
        return Refusal(kDocNoLines, MsgIcon::Error, DocLinesField);
    if (!parseTypedDate(request.bizDate).isValid())
        return Refusal(notADateMessage(request.bizDate), MsgIcon::Error, DocDateField);
    return std::nullopt;
}

SavedStockDocument SaveStockDocument(Database &db, const StockDocumentRequest &request,
                                     const std::vector<StockDocLine> &lines)
{
    if (auto refusal = CheckStockDocument(request, lines))
        throw *refusal;
    const QString kind = DocumentKindText(request.kind);
    const QString party = withSupplier(request.kind) ? request.supplier.trimmed() : kOwnUnit;
    // A purchase fills the payable pair and a return the receivable pair; the other kinds leave
    // all four at the default Money. A purchase of 100 with 30 settled at once is stored as
    // payable 100 and paid 30.
    const Money payable = request.kind == DocumentKind::Purchase ? request.total : Money();
    const Money paid = request.kind == DocumentKind::Purchase ? request.settledNow : Money();
    const Money receivable = request.kind == DocumentKind::Return ? request.total : Money();
    const Money received = request.kind == DocumentKind::Return ? request.settledNow : Money();

    SavedStockDocument saved;
    saved.recordedTime = fmtDateTime(Clock::now());
    saved.remark = storedRemark(request);

    Transaction tx(db);
    saved.docNo = IssueDailyNumber(db, seriesOf(request.kind), Clock::today());
    db.exec(QStringLiteral("insert into [单据汇总] ([日期],[单号],[类型],[单位名称],[经手员工],[应付帐款],[已付帐款],"
                           "[应收帐款],[已收帐款],[记录人],[登记时间],[备注]) "
                           "values (:rq,:dh,:lx,:dw,:jsr,:yf,:sf,:ys,:ss,:jlr,:sj,:bz)"),
            {{QStringLiteral("rq"), request.bizDate},
             {QStringLiteral("dh"), saved.docNo},
             {QStringLiteral("lx"), kind},
             {QStringLiteral("dw"), party},
             {QStringLiteral("jsr"), request.handledBy.trimmed()},
             {QStringLiteral("yf"), QVariant::fromValue(payable)},
             {QStringLiteral("sf"), QVariant::fromValue(paid)},
             {QStringLiteral("ys"), QVariant::fromValue(receivable)},
             {QStringLiteral("ss"), QVariant::fromValue(received)},
             {QStringLiteral("jlr"), Session::operatorName()},
             {QStringLiteral("sj"), saved.recordedTime},
             {QStringLiteral("bz"), saved.remark}});
    for (const StockDocLine &line : lines) {
        // Needs the open transaction, as the stock steps throw without one. An item on two lines
        // adds up, because each step reads the current stock again.
        moveStock(db, request, line);
        db.exec(QStringLiteral("insert into [单据明细] ([货单编号],[单据类型],[项目编码],[项目名称],[单位],[单价],"
                               "[数量],[金额],[时间],[单位名称]) values (:dh,:lx,:bm,:mc,:dw,:dj,:sl,:je,:sj,:gh)"),
                {{QStringLiteral("dh"), saved.docNo},
                 {QStringLiteral("lx"), kind},
                 {QStringLiteral("bm"), line.itemCode},
                 {QStringLiteral("mc"), line.itemName},
                 {QStringLiteral("dw"), line.unit},
                 {QStringLiteral("dj"), QVariant::fromValue(line.unitPrice)},
                 {QStringLiteral("sl"), line.quantity.stored()},
                 {QStringLiteral("je"), QVariant::fromValue(line.amount)},
                 {QStringLiteral("sj"), line.entryTime},
                 {QStringLiteral("gh"), party}});
    }
    tx.commit();

    // Sent after the commit, so that listeners who read the tables again find the saved document.
    Notify().stockDocumentsChanged();
    Notify().stockChanged(lines.size() == 1 ? lines.front().itemCode : QString());
    return saved;
}

std::optional<StockDocumentHeader> ReadStockDocument(Database &db, const QString &docNo)
{
    const auto row =
        db.queryOne(QStringLiteral("select * from [单据汇总] where [单号]=:dh"), {{QStringLiteral("dh"), docNo}});
    if (!row)
        return std::nullopt;
    StockDocumentHeader h;
    h.bizDate = row->text(QStringLiteral("日期"));
    h.docNo = row->text(QStringLiteral("单号"));
    h.kind = row->text(QStringLiteral("类型"));
    h.supplier = row->text(QStringLiteral("单位名称"));
    h.handledBy = row->text(QStringLiteral("经手员工"));
    h.payable = row->money(QStringLiteral("应付帐款"));
    h.paid = row->money(QStringLiteral("已付帐款"));
    h.receivable = row->money(QStringLiteral("应收帐款"));
    h.received = row->money(QStringLiteral("已收帐款"));
    h.enteredBy = row->text(QStringLiteral("记录人"));
    h.recordedTime = row->text(QStringLiteral("登记时间"));
    h.remark = row->text(QStringLiteral("备注"));
    return h;
}

std::vector<StockDocLine> ReadStockDocumentLines(Database &db, const QString &docNo)
{
    // The rowid order gives the lines in the order SaveStockDocument inserted them.
    const RowSet rows = db.query(QStringLiteral("select [项目编码],[项目名称],[单位],[单价],[数量],[金额],[时间] "
                                                "from [单据明细] where [货单编号]=:dh order by rowid"),
                                 {{QStringLiteral("dh"), docNo}});
    std::vector<StockDocLine> lines;
    for (int i = 0; i < rows.size(); ++i) {
        StockDocLine l;
        l.itemCode = rows.text(i, QStringLiteral("项目编码"));
        l.itemName = rows.text(i, QStringLiteral("项目名称"));
        l.unit = rows.text(i, QStringLiteral("单位"));
        l.unitPrice = rows.money(i, QStringLiteral("单价"));
        l.quantity = Quantity::fromStored(rows.value(i, QStringLiteral("数量")));
        l.amount = rows.money(i, QStringLiteral("金额"));
        l.entryTime = rows.text(i, QStringLiteral("时间"));
        lines.push_back(l);
    }
    return lines;
}

int DeleteSupplierDocuments(Database &db, const QString &supplierName)
{
    const Params p{{QStringLiteral("dwmc"), supplierName},
                   {QStringLiteral("jh"), kDocPurchase},
                   {QStringLiteral("th"), kDocReturn}};
    // The lines carry the supplier's name themselves, so they are found without the headers. The
    // stock these documents moved is left as it is, and no transaction is opened here.
    db.exec(QStringLiteral("delete from [单据明细] where [单位名称]=:dwmc and [单据类型] in (:jh,:th)"), p);
    // The returned result is that of the headers, not of the lines.
    return db.exec(QStringLiteral("delete from [单据汇总] where [单位名称]=:dwmc and [类型] in (:jh,:th)"), p);
}

int AddToDocumentAccount(Database &db, const QString &docNo, const QString &column, Money amount)
{
    // A column name cannot be a bound parameter, so it goes into the statement and must be one of
    // the account columns, such as 已付帐款. The database adds to the value on file: 30 paid plus an
    // amount of 20 gives 50.
    return db.exec(QStringLiteral("update [单据汇总] set [%1]=[%1]+:je where [单号]=:dh").arg(column),
                   {{QStringLiteral("je"), QVariant::fromValue(amount)}, {QStringLiteral("dh"), docNo}});
}
