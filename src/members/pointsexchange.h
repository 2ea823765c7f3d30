#pragma once
// The points exchange: a member's points spent on redeemable goods. The goods
// being picked wait in the work table 临时兑换商品 (emptied at each opening);
// the booking logs one 兑换商品记录 row per picked item, takes the goods out of
// stock and lowers the member's points, all in one unit of work. The undo of
// one record gives its points and its stock back. Both announce
// membersChanged and stockChanged after they commit.
#include "data/database.h"
#include "data/decimal.h"
#include "data/errors.h"

#include <QList>
#include <optional>

inline const QString kExchangeNoQuantity = QStringLiteral("兑换商品数量不能为空或零！");
inline const QString kExchangeAlreadyPicked = QStringLiteral("该商品已存在已选商品列表中！");
inline const QString kExchangeTooFewPoints = QStringLiteral("会员积分不够，无法兑换！");
inline const QString kExchangeUndoSuperUserOnly = QStringLiteral("只有超级用户才能删除兑换记录！");

// The field a refusal points at, mapped by the window to its control.
enum ExchangeField {
    ExchangeQuantityField = 1
};

// A goods item offered for points (商品信息.允许兑换 set).
struct RedeemableItem {
    QString code;
    QString name;
    Quantity stock;
    qint64 pointsPerUnit = 0;
};
QList<RedeemableItem> RedeemableGoods(Database &db);

// A picked row of the exchange being prepared.
struct PickedItem {
    qint64 rowId = 0;
    QString code;
    QString name;
    Quantity quantity;
    qint64 points = 0;   // quantity × points per unit when picked
};
QList<PickedItem> PickedItems(Database &db);
qint64 PickedPoints(Database &db);

// Empties the picked list (each opening of the exchange).
void ClearPickedItems(Database &db);
// Picks the item with the typed quantity. The quantity is judged by its
// value: empty, no number, 0 (also "00"), negative or not whole is refused
// with kExchangeNoQuantity (ExchangeQuantityField); an item whose name is
// already picked with kExchangeAlreadyPicked. Points are not compared here.
// Returns the picked row.
PickedItem PickItem(Database &db, const RedeemableItem &item, const QString &quantityText);
void UnpickItem(Database &db, qint64 rowId);

// The check before the confirmation: the member's stored points against the
// picked points. nullopt when they suffice (or the member is gone).
std::optional<Refusal> CheckPointsExchange(Database &db, const QString &memberNo);

struct ExchangeResult {
    QString time;   // "yyyy-MM-dd HH:mm:ss" on every record
    int records = 0;
    qint64 pointsLeft = 0;
};

// Books the picked rows for the member. The points are read again inside the
// booking, checked again (kExchangeTooFewPoints) and lowered by the picked
// points. nullopt, writing nothing, when the member no longer exists.
std::optional<ExchangeResult> BookPointsExchange(Database &db, const QString &memberNo);

// The undo of one exchange record: refused with kExchangeUndoSuperUserOnly
// for any operator but the super user. The member's current points grow by the
// record's points, a stock-tracked item's stock by its quantity, and the record
// is deleted. False, writing nothing, when the record is gone.
std::optional<Refusal> CheckExchangeUndo();
bool UndoPointsExchange(Database &db, qint64 recordId);
