#pragma once
// The cashier's hand changes of a prepared checkout: a rate on one line, and
// the signed-bill discount (签单优惠) of an employee. They move the figures
// step by step and do not round again: after a line discount the due lines,
// discount and amount due move by the change of the stored (cent-rounded)
// line amount, so the totals always equal the lines.
#include "checkout/preparedcheckout.h"
#include "data/database.h"
#include "data/errors.h"

#include <optional>

inline const QString kNoLineDiscountRight = QStringLiteral("您没有此打折权限！");
inline const QString kRateAboveOne = QStringLiteral("不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！");
inline const QString kWrongSignerPassword = QStringLiteral("签单密码不正确！");
inline const QString kSignedBelowZero = QStringLiteral("实际优惠金额是负数，确定优惠吗？");

// Whether a line may be discounted by hand (the setting 任意打折); refused
// with kNoLineDiscountRight.
std::optional<Refusal> LineDiscountRefusal(Database &db);

// Rewrites the work-table line at `row` with the typed rate (empty: 1; the
// 不打折 mark does not apply to a hand discount) and moves the figures.
// Refusals: the setting off, a rate above 1, a text that is no number.
void DiscountLineByHand(Database &db, PreparedCheckout &prepared, qint64 row, const QString &rateText);

enum class SigningMode {
    Amount,
    Rate,
    FinalAmount
};

struct SigningPreview {
    Money after;       // 签单优惠后实际金额
    Money signedOff;   // 实际优惠
};
// The figures the signing window shows for the typed value (empty: 0) against
// the amount due d: amount d − v and v; rate d × v and d × (1 − v); final
// amount v and d − v; each at cents. A text that is no number is refused.
SigningPreview PreviewSigning(SigningMode mode, Money amountDue, const QString &valueText);

// The question to ask before signing, when there is one: a final amount
// above the amount due signs a negative amount (kSignedBelowZero).
std::optional<QString> SigningQuestion(SigningMode mode, Money amountDue, const QString &valueText);

// Signs the checkout once. False, changing nothing, when the signer is no
// operator. Refusals: a wrong password (kWrongSignerPassword), an amount above
// the amount due ("签单金额最多不能超过" + due + "！"), a rate above 1. The
// signer and amount are recorded, the amount due becomes the preview's, the
// due lines fall and the discount rises by the signed amount; no later signing.
bool SignCheckout(Database &db, PreparedCheckout &prepared, const QString &signer, const QString &password,
                  SigningMode mode, const QString &valueText);
