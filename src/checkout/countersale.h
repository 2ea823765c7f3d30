#pragma once
// The counter sale being rung up: goods sold over the counter without a
// court, their lines kept in the work table 临时销售单 until the POS checkout
// books them (checkout/poscheckout.h). Writes only that work table.
#include "checkout/norate.h"
#include "data/database.h"
#include "data/decimal.h"
#include "data/money.h"

#include <QDate>
#include <optional>

// Characters the quantity boxes take: digits, ".", "-".
inline const QString kQuantityChars = QStringLiteral("0123456789.-");
// The one refusal of a member number at the counter.
inline const QString kCounterMemberRefused = QStringLiteral("没有此会员或此会员卡已经停用，请\r查看会员输入是否有误！");

// The amount of a line: price x quantity x rate, exact, rounded once to cents
// (half to even).
Money SaleLineAmount(Money unitPrice, Quantity quantity, Rate rate);

// A new sale: the work table emptied. The number to show is
// PeekDailyNumber(db, DailySeries::Sale, today) (data/dailynumber.h).
void ClearSaleLines(Database &db);

// The lines of the sale, table order: 项目编码, 项目名称, 单价, 打折比例, 数量,
// 金额, 记帐人, 消费时间, then 行号 (the row's id, for changing and deleting).
RowSet SaleLines(Database &db);
// The sum of the lines' amounts.
Money SaleTotal(Database &db);

// The goods that can be sold: 项目编码, 项目名称, 单价, 当前库存 of every goods
// item, by item code; services and untracked items included.
RowSet GoodsForSale(Database &db);
// The goods whose code or name contains the typed text (trimmed, literal,
// without regard to case); every item for an empty text.
RowSet GoodsMatching(const RowSet &goods, const QString &typed);

struct SaleLineAdded {
    qint64 lineId = 0;
    Money amount;
};
// Appends a line of that goods item at the item's price today, the rate and
// the quantity, entered by the operator now. None when there is no such item.
std::optional<SaleLineAdded> AddSaleLine(Database &db, const QString &itemCode, Quantity quantity, Rate rate);
// The line's new quantity, priced again at its own price and rate; its new
// amount. None when there is no such line.
std::optional<Money> ChangeSaleLineQuantity(Database &db, qint64 lineId, Quantity quantity);
void DeleteSaleLine(Database &db, qint64 lineId);

// A member number typed at the counter.
struct CounterMember {
    QString memberNo;   // as stored
    QString caption;    // name + "(" + card type + ")"
    QString levelName;
    QString cardType;
    bool payByCard = false;          // a stored-value card: the sale is paid from it
    QString valueCaption;            // "当前积分：", "卡内余额：" or "  卡次数："
    QString valueText;               // points, balance or uses left, shortest form
    Money balance;                   // the stored balance (uses left on a count card)
    std::optional<Rate> goodsRate;   // the level's goods rate where it applies
    // the stored password of a stored-value card, to be confirmed by the
    // member password prompt; empty when none is asked
    QString passwordToConfirm;
};

enum class CounterMemberOutcome {
    Skipped,
    Refused,
    Accepted
};
struct CounterMemberCheck {
    CounterMemberOutcome outcome = CounterMemberOutcome::Skipped;
    CounterMember member;   // when accepted
};

// The member entry of the counter sale: an empty or walk-in number is
// skipped; a number of no member, a stopped card and an expired card that is
// not permanent are refused (one message, kCounterMemberRefused). No daily
// limit is checked. The goods rate is the level's when the card is a
// discount card or the member's level discount is on and the level exists.
CounterMemberCheck CheckMemberAtCounter(Database &db, const QString &typed, const QDate &today);
