#pragma once
// Checked-out bills for any test, booked through the rules: a court opened by
// the front desk, its lines added by the bill editor's steps, the pre-bill,
// then the booking. Queries, reports and the finance tests use them.
#include "checkout/checkoutbooking.h"
#include "checkout/preparedcheckout.h"
#include "data/database.h"
#include "data/decimal.h"

#include <QDateTime>
#include <QList>

namespace CheckedOutBills {

// A goods or service line of the bill; the item is stored (not stock-tracked
// unless asked) when it is not on file yet.
struct GoodsLine {
    QString itemCode;
    QString itemName;
    Money unitPrice;
    Quantity quantity = 1;
    bool stockTracked = false;
};

struct Checkout {
    QString courtNo = QStringLiteral("A1");   // stored (type "标准场") when missing
    Money deposit;
    Money courtFee;   // a "场租费" line when not zero
    QList<GoodsLine> goods;
    QString memberNo;   // empty: a walk-in guest; the member must be stored
    CheckoutState state = CheckoutState::Paid;
    QString remark;
    QDateTime at;         // the clock is fixed here; invalid: as it stands
    QDateTime openedAt;   // when the court was opened; invalid: an hour before `at`
};

struct Booked {
    PreparedCheckout prepared;
    CheckoutResult result;
};

// Stores the court (and its type) unless on file.
void EnsureCourt(Database &db, const QString &courtNo);

// Opens the court and adds the lines; returns the open bill's number.
QString OpenWithLines(Database &db, const Checkout &c);

// Opens, prepares and books: cash tendered equal to the amount due, a
// stored-value card pays from its balance, the member's card password is
// taken as confirmed. The clock stays at `at`.
Booked Book(Database &db, const Checkout &c);

}   // namespace CheckedOutBills
