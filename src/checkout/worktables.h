#pragma once
// The two work tables of a court checkout. 临时结帐单 holds the lines of the
// bill being settled: copied from the open bill by the pre-bill (or from a
// stored bill by the on-account settlement), discounted by the discount chain
// and the cashier, printed on the till receipt and booked. 临时计次结帐单
// holds the lines a member's count card can pay. Both are emptied before each
// fill and keep no history; rows are kept in the order they were appended.
// Every price, rate, quantity and amount is stored at two decimals, as the
// checkout shows them.
#include "data/database.h"
#include "data/decimal.h"
#include "data/money.h"

#include <QList>

// One line of 临时结帐单.
struct CheckoutWorkLine {
    qint64 row = 0;      // its place in the work table (rowid); 0 before it is appended
    qint64 lineId = 0;   // 编号: the open-bill line it came from (the partner link)
    QString courtNo;
    QString itemCode;   // "abc123" on the court-fee line
    QString itemName;   // "场租费" on the court-fee line
    Money unitPrice;
    Rate discountRate = 1;
    Quantity quantity;   // negative on a return line
    Money amount;        // 消费金额: the discounted line amount
    QString partnerName = QStringLiteral("*");
    QString consumeTime;   // "yyyy-MM-dd HH:mm:ss", when the line was entered
    QString enteredBy;
};

// A number at two decimals, halves to even: what "0.00" keeps of it.
Fixed4 ToTwoDecimals(Fixed4 value);

void ClearCheckoutWork(Database &db);
// Appends the line at two decimals; returns its row.
qint64 AppendCheckoutWorkLine(Database &db, const CheckoutWorkLine &line);
// Every line, in the order appended.
QList<CheckoutWorkLine> CheckoutWorkLines(Database &db);
// The grid of the cashier window: every column in table order, then the row
// as [_row] for the line discount.
RowSet CheckoutWorkGrid(Database &db);
// Rewrites a line's rate and amount (the discount chain, the line discount).
void SetCheckoutWorkRate(Database &db, qint64 row, Rate rate, Money amount);
// The sum of the line amounts (应收).
Money CheckoutWorkTotal(Database &db);
qint64 CheckoutWorkCount(Database &db);

// One line of 临时计次结帐单.
struct CountCardWorkLine {
    qint64 row = 0;
    bool selected = true;   // paid with the count card
    QString courtNo;
    QString itemCode;
    QString itemName;
    Money unitPrice;
    Money discountedPrice;   // unit price x the line's rate, at cents
    Quantity quantity;       // uses the line takes from the card
    Money amount;            // the line's amount, summed into the count-card payment
    qint64 lineId = 0;
};

void ClearCountCardCheckoutWork(Database &db);
qint64 AppendCountCardCheckoutLine(Database &db, const CountCardWorkLine &line);
// The count-card line of a work line: selected, the same court, item, price,
// quantity, amount and link, the price at the line's rate.
CountCardWorkLine CountCardLineOf(const CheckoutWorkLine &line);
QList<CountCardWorkLine> CountCardCheckoutLines(Database &db);
RowSet CountCardCheckoutGrid(Database &db);
void SetCountCardCheckoutSelected(Database &db, qint64 row, bool selected);
