#pragma once
// Payments to suppliers and receipts from them against a stored document:
// the amount is added to the document's paid (purchase) or received (return)
// amount, found by the document number. Zero, negative amounts and amounts
// above what is open are taken as typed.
//
// A payment announces stockDocumentsChanged after it commits.
#include "data/database.h"
#include "data/errors.h"
#include "data/money.h"
#include "goods/stockdocument.h"

#include <optional>

enum class Settlement {
    Payment,   // 付款: adds to 已付帐款
    Receipt    // 收款: adds to 已收帐款
};

inline const QString kNoPaymentDue = QStringLiteral("本项目无需付款！");
inline const QString kNoReceiptDue = QStringLiteral("本项目无需收款！");

// Refused (exclamation) when the document carries neither an amount due nor
// an amount settled of the kind: a payment when payable and paid are both 0,
// a receipt when receivable and received are both 0.
std::optional<Refusal> CheckSettlement(const StockDocumentHeader &header, Settlement kind);
// What is still open: payable − paid, or receivable − received.
Money OpenAmount(const StockDocumentHeader &header, Settlement kind);

// Adds the amount to the stored paid or received amount of the document, in
// one unit of work that refuses, writing nothing, unless exactly one document
// of that number changed; a sum that does not fit is refused too.
void AddSettlement(Database &db, const QString &docNo, Settlement kind, Money amount);

// "货单不存在：" + number
QString NoSuchDocumentText(const QString &docNo);
