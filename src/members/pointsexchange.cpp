#include "members/pointsexchange.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/session.h"
#include "goods/stock.h"
#include "members/memberspend.h"

namespace {

struct Holder {
    QString memberNo;
    QString memberName;
    qint64 points = 0;
};

std::optional<Holder> ReadHolder(Database &db, const QString &memberNo)
{
    const auto row = db.queryOne(QStringLiteral("select [会员编号],[会员姓名],[当前积分] from [会员信息] "
                                                "where [会员编号]=:hybh"),
                                 {{QStringLiteral("hybh"), memberNo}});
    if (!row)
        return std::nullopt;
    return Holder{row->text(QStringLiteral("会员编号")), row->text(QStringLiteral("会员姓名")),
                  row->integer(QStringLiteral("当前积分"))};
}

Refusal TooFewPoints() { return Refusal(kExchangeTooFewPoints, MsgIcon::Exclamation); }

}   // namespace

QList<RedeemableItem> RedeemableGoods(Database &db)
{
    const RowSet rows = db.query(QStringLiteral("select [项目编码],[项目名称],[当前库存],[兑换积分] from [商品信息] "
                                                "where [允许兑换]<>0 order by [项目编码]"));
    QList<RedeemableItem> items;
    for (int i = 0; i < rows.size(); ++i)
        items.append({rows.text(i, QStringLiteral("项目编码")), rows.text(i, QStringLiteral("项目名称")),
                      Quantity::fromStored(rows.value(i, 2)), rows.integer(i, QStringLiteral("兑换积分"))});
    return items;
}

QList<PickedItem> PickedItems(Database &db)
{
    const RowSet rows = db.query(
        QStringLiteral("select rowid,[项目编码],[项目名称],[数量],[兑换积分] from [临时兑换商品] order by rowid"));
    QList<PickedItem> items;
    for (int i = 0; i < rows.size(); ++i)
        items.append({rows.value(i, 0).toLongLong(), rows.text(i, QStringLiteral("项目编码")),
                      rows.text(i, QStringLiteral("项目名称")), Quantity::fromStored(rows.value(i, 3)),
                      rows.integer(i, QStringLiteral("兑换积分"))});
    return items;
}

qint64 PickedPoints(Database &db)
{
    return db.scalar(QStringLiteral("select coalesce(sum([兑换积分]),0) from [临时兑换商品]")).toLongLong();
}

void ClearPickedItems(Database &db) { db.exec(QStringLiteral("delete from [临时兑换商品]")); }

PickedItem PickItem(Database &db, const RedeemableItem &item, const QString &quantityText)
{
    const auto quantity = Quantity::parse(quantityText.trimmed());
    if (!quantity || *quantity <= Quantity() || quantity->raw() % Quantity::Scale != 0)
        throw Refusal(kExchangeNoQuantity, MsgIcon::Exclamation, ExchangeQuantityField);
    if (db.queryOne(QStringLiteral("select 1 from [临时兑换商品] where [项目名称]=:mc"),
                    {{QStringLiteral("mc"), item.name}}))
        throw Refusal(kExchangeAlreadyPicked, MsgIcon::Exclamation);
    PickedItem picked{0, item.code, item.name, *quantity, quantity->raw() / Quantity::Scale * item.pointsPerUnit};
    db.exec(QStringLiteral("insert into [临时兑换商品] ([项目编码],[项目名称],[数量],[兑换积分]) "
                           "values (:bm,:mc,:sl,:jf)"),
            {{QStringLiteral("bm"), picked.code},
             {QStringLiteral("mc"), picked.name},
             {QStringLiteral("sl"), picked.quantity.stored()},
             {QStringLiteral("jf"), picked.points}});
    picked.rowId = db.scalar(QStringLiteral("select last_insert_rowid()")).toLongLong();
    return picked;
}

void UnpickItem(Database &db, qint64 rowId)
{
    db.exec(QStringLiteral("delete from [临时兑换商品] where rowid=:id"), {{QStringLiteral("id"), rowId}});
}

std::optional<Refusal> CheckPointsExchange(Database &db, const QString &memberNo)
{
    const auto holder = ReadHolder(db, memberNo);
    if (holder && holder->points < PickedPoints(db))
        return TooFewPoints();
    return std::nullopt;
}

std::optional<ExchangeResult> BookPointsExchange(Database &db, const QString &memberNo)
{
    ExchangeResult r;
    r.time = fmtDateTime(Clock::now());

    Transaction tx(db);
    const auto holder = ReadHolder(db, memberNo);
    if (!holder)
        return std::nullopt;
    const QList<PickedItem> picked = PickedItems(db);
    qint64 points = holder->points;
    qint64 spent = 0;
    for (const PickedItem &p : picked)
        spent += p.points;
    if (points < spent)
        throw TooFewPoints();
    for (const PickedItem &p : picked) {
        points -= p.points;
        db.exec(QStringLiteral("insert into [兑换商品记录] ([会员编号],[会员姓名],[兑换时间],[项目编码],[项目名称],"
                               "[兑换数量],[兑换分数],[剩余积分]) values (:hybh,:hyxm,:sj,:bm,:mc,:sl,:jf,:sy)"),
                {{QStringLiteral("hybh"), holder->memberNo},
                 {QStringLiteral("hyxm"), holder->memberName},
                 {QStringLiteral("sj"), r.time},
                 {QStringLiteral("bm"), p.code},
                 {QStringLiteral("mc"), p.name},
                 {QStringLiteral("sl"), p.quantity.stored()},
                 {QStringLiteral("jf"), p.points},
                 {QStringLiteral("sy"), points}});
        TakeRedeemedStock(db, p.code, p.quantity);
    }
    SetMemberPoints(db, holder->memberNo, points);
    tx.commit();

    r.records = int(picked.size());
    r.pointsLeft = points;
    Notify().membersChanged(holder->memberNo);
    if (!picked.isEmpty())
        Notify().stockChanged(picked.size() == 1 ? picked.first().code : QString());
    return r;
}

std::optional<Refusal> CheckExchangeUndo()
{
    if (Session::operatorName() != Session::kSuperUser)
        return Refusal(kExchangeUndoSuperUserOnly, MsgIcon::Exclamation);
    return std::nullopt;
}

bool UndoPointsExchange(Database &db, qint64 recordId)
{
    if (auto refusal = CheckExchangeUndo())
        throw *refusal;
    Transaction tx(db);
    const auto record = db.queryOne(QStringLiteral("select [会员编号],[项目编码],[兑换数量],[兑换分数] "
                                                   "from [兑换商品记录] where [编号]=:id"),
                                    {{QStringLiteral("id"), recordId}});
    if (!record)
        return false;
    const QString memberNo = record->text(QStringLiteral("会员编号"));
    const QString code = record->text(QStringLiteral("项目编码"));
    const auto holder = ReadHolder(db, memberNo);
    // a member no longer on file has no points to give back to
    if (holder)
        SetMemberPoints(db, holder->memberNo, holder->points + record->integer(QStringLiteral("兑换分数")));
    TakeRedeemedStock(db, code, -Quantity::fromStored(record->value(2)));
    db.exec(QStringLiteral("delete from [兑换商品记录] where [编号]=:id"), {{QStringLiteral("id"), recordId}});
    tx.commit();

    Notify().membersChanged(memberNo);
    Notify().stockChanged(code);
    return true;
}
