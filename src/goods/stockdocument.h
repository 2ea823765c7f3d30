#pragma once
// Stock documents (单据汇总 with their lines 单据明细): purchases from a
// supplier, returns to a supplier, transfers between warehouses, losses and
// overages. A document comes into being complete at its save, which draws its
// number of the day, writes the header, the lines and the stock, all in one
// unit of work. Afterwards only the paid and received amounts change.
//
// The save announces stockDocumentsChanged and stockChanged after it commits.
#include "data/database.h"
#include "data/decimal.h"
#include "data/errors.h"
#include "data/money.h"

#include <QString>
#include <optional>
#include <vector>

enum class DocumentKind {
    Purchase,   // 进货
    Return,     // 退货
    Transfer,   // 调拨
    Loss,       // 报损
    Overage     // 报溢
};

// The stored kinds
inline const QString kDocPurchase = QStringLiteral("进货");
inline const QString kDocReturn = QStringLiteral("退货");
inline const QString kDocTransfer = QStringLiteral("调拨");
inline const QString kDocLoss = QStringLiteral("报损");
inline const QString kDocOverage = QStringLiteral("报溢");
// The other party of transfers, losses and overages
inline const QString kOwnUnit = QStringLiteral("本单位");

inline const QString kDocNoLines = QStringLiteral("货单内容不能为空！");
inline const QString kDocNoDestination = QStringLiteral("调入仓库不能为空！");

QString DocumentKindText(DocumentKind kind);
// "进货" ... "报溢"; nullopt for any other text
std::optional<DocumentKind> DocumentKindFromText(const QString &text);
// The question asked before the save
QString SaveDocumentQuestion(DocumentKind kind);

// The next number of today for the kind ("JH20261221" + "0001"), not issued:
// what an entry window shows while it is prepared. Losses and overages share
// one sequence. Refuses past the day's 9999th number.
QString NextDocumentNumber(Database &db, DocumentKind kind);

// One line of a document, as the draft holds it.
struct StockDocLine {
    QString itemCode;
    QString itemName;
    QString unit;
    Money unitPrice;
    Quantity quantity;
    Money amount;        // unitPrice.timesRoundedToCents(quantity): exact, half to even to cents once
    QString entryTime;   // "yyyy-MM-dd HH:mm:ss": when it was picked into the draft
};

// The fields a refusal of the save points at
enum StockDocField {
    DocLinesField,
    DocDestinationField,
    DocDateField
};

struct StockDocumentRequest {
    DocumentKind kind = DocumentKind::Purchase;
    QString bizDate;     // the document date as typed, "yyyy-MM-dd"
    QString supplier;    // purchase and return
    QString warehouse;   // purchase, return, loss, overage; a transfer's destination (调入仓库)
    QString source;      // a transfer's source (调出仓库)
    QString handledBy;   // the employee chosen in the window
    Money total;         // purchase and return: the window's running sum of the line amounts
    Money settledNow;    // purchase: paid now; return: received now
    QString remark;
};

struct SavedStockDocument {
    QString docNo;
    QString recordedTime;
    QString remark;   // as stored, with the warehouse suffix
};

// A stored document's header.
struct StockDocumentHeader {
    QString bizDate;
    QString docNo;
    QString kind;
    QString supplier;
    QString handledBy;
    Money payable, paid, receivable, received;
    QString enteredBy;
    QString recordedTime;
    QString remark;
    // open while the payable differs from the paid or the receivable from the received
    bool isOpen() const { return payable != paid || receivable != received; }
};
std::optional<StockDocumentHeader> ReadStockDocument(Database &db, const QString &docNo);
// its lines in the order they were saved
std::vector<StockDocLine> ReadStockDocumentLines(Database &db, const QString &docNo);

// The checks before the question: a transfer without a destination, no line,
// a document date that is not a date.
std::optional<Refusal> CheckStockDocument(const StockDocumentRequest &request, const std::vector<StockDocLine> &lines);

// Saves the document with its lines in the order given, in one unit of work:
// the counter row of its number, the header, and per line the item's total
// stock, the warehouse stock and the stored line. Names are trimmed. The
// number carries the day of the save, the header the chosen date. Refuses
// what CheckStockDocument refuses and a day past its 9999th number, writing
// nothing.
SavedStockDocument SaveStockDocument(Database &db, const StockDocumentRequest &request,
                                     const std::vector<StockDocLine> &lines);

// Deletes a supplier's purchases and returns, lines and headers, inside the
// caller's unit of work (the supplier's deletion); returns the headers deleted.
int DeleteSupplierDocuments(Database &db, const QString &supplierName);
// Adds `amount` to a document's stored paid (已付帐款) or received (已收帐款)
// amount; returns the rows changed (0: no such document).
int AddToDocumentAccount(Database &db, const QString &docNo, const QString &column, Money amount);
