/*
 * Moves an amount from one member's stored-value balance to another's. ReadSide fetches one
 * member's row and Check applies the rules to the giver and the request. CheckTransfer runs them
 * without booking anything, BookStoredValueTransfer runs them again on a fresh read inside its
 * transaction. The booking then tests the receiver, writes two log rows, moves both balances,
 * commits and notifies.
 */
#include "members/transfer.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/session.h"
#include "members/memberpassword.h"
#include "members/memberrecord.h"
#include "members/memberspend.h"

namespace {

// One member's row as it stood when ReadSide fetched it; the balance is not refreshed after a
// debit or credit.
struct Side {
    QString memberNo;
    QString memberName;
    QString cardType;
    QString password;
    Money balance;
};

std::optional<Side> ReadSide(Database &db, const QString &memberNo)
{
    const auto row = db.queryOne(QStringLiteral("select [会员编号],[会员姓名],[会员卡类型],[密码],[储值卡余额] "
                                                "from [会员信息] where [会员编号]=:hybh"),
                                 {{QStringLiteral("hybh"), memberNo}});
    if (!row)
        return std::nullopt;
    return Side{row->text(QStringLiteral("会员编号")), row->text(QStringLiteral("会员姓名")),
                row->text(QStringLiteral("会员卡类型")), row->text(QStringLiteral("密码")),
                row->money(QStringLiteral("储值卡余额"))};
}

// The order decides which message appears when several things are wrong. Whether the receiver
// exists and holds a stored-value card is not tested here; the booking does that after its own
// read.
std::optional<Refusal> Check(const Side &from, const TransferRequest &request)
{
    // only stored value moves: a count card's uses would become money on the other card
    if (from.cardType != kStoredValueCard)
        return Refusal(kTransferGiverNotStoredValue, MsgIcon::Exclamation);
    if (!CheckMemberPassword(request.password, from.password))
        return Refusal(kTransferWrongPassword, MsgIcon::Exclamation, TransferPasswordField);
    if (request.amount <= Money())
        return Refusal(kTransferNoAmount, MsgIcon::Exclamation, TransferAmountField);
    // An amount equal to the balance passes, so a card can be emptied: 50 out of 50 leaves 0.
    if (request.amount > from.balance)
        return Refusal(kTransferOverBalance, MsgIcon::Exclamation, TransferAmountField);
    const QString toNo = request.toNo.trimmed();
    if (toNo.isEmpty())
        return Refusal(kTransferNoReceiver, MsgIcon::Exclamation, TransferReceiverField);
    // Case is ignored, so a transfer from A01 to a01 is refused as well.
    if (toNo.compare(from.memberNo, Qt::CaseInsensitive) == 0)
        return Refusal(kTransferSameReceiver, MsgIcon::Exclamation, TransferReceiverField);
    return std::nullopt;
}

void Log(Database &db, const Side &side, const QString &direction, Money amount, const QString &time,
         const QString &handledBy)
{
    db.exec(QStringLiteral("insert into [会员转帐] ([会员编号],[会员姓名],[转帐类型],[转帐金额],[转帐时间],[经手人]) "
                           "values (:hybh,:hyxm,:lx,:je,:sj,:jsr)"),
            {{QStringLiteral("hybh"), side.memberNo},
             {QStringLiteral("hyxm"), side.memberName},
             {QStringLiteral("lx"), direction},
             {QStringLiteral("je"), QVariant::fromValue(amount)},
             {QStringLiteral("sj"), time},
             {QStringLiteral("jsr"), handledBy}});
}

}   // namespace

QString TransferReceiverName(Database &db, const QString &toNo)
{
    const QString no = toNo.trimmed();
    if (no.isEmpty())
        return QString();
    const auto side = ReadSide(db, no);
    return side ? side->memberName : QString();
}

std::optional<Refusal> CheckTransfer(Database &db, const TransferRequest &request)
{
    const auto from = ReadSide(db, request.fromNo);
    if (!from)
        return std::nullopt;
    return Check(*from, request);
}

// CheckTransfer returns nullopt both when the giver is missing and when the checks pass; this
// separate read tells the two apart.
bool TransferReady(Database &db, const TransferRequest &request) { return ReadSide(db, request.fromNo).has_value(); }

std::optional<TransferResult> BookStoredValueTransfer(Database &db, const TransferRequest &request)
{
    const QString handledBy = Session::operatorName();
    TransferResult r;
    r.time = fmtDateTime(Clock::now());

    Transaction tx(db);
    // The row is read again because the balance, password or card type may have changed since
    // CheckTransfer ran. Each early return and throw below comes before the first write.
    const auto from = ReadSide(db, request.fromNo);
    if (!from)
        return std::nullopt;
    if (auto refusal = Check(*from, request))
        throw *refusal;
    const auto to = ReadSide(db, request.toNo.trimmed());
    if (!to)
        return std::nullopt;
    if (to->cardType != kStoredValueCard)
        throw Refusal(kTransferReceiverNotStoredValue, MsgIcon::Exclamation, TransferReceiverField);

    // The giver's row carries the amount negated, so the two rows of a transfer add up to zero:
    // -30 and 30. Both share one time and one operator.
    Log(db, *from, kTransferOut, -request.amount, r.time, handledBy);
    Log(db, *to, kTransferIn, request.amount, r.time, handledBy);
    DebitStoredValue(db, from->memberNo, request.amount);
    CreditStoredValue(db, to->memberNo, request.amount);
    // Worked out from the balances read before the move: 100 and 20 with an amount of 30 give 70
    // and 50.
    r.fromBalance = from->balance - request.amount;
    r.toBalance = to->balance + request.amount;
    tx.commit();

    Notify().membersChanged(QString());   // two members changed
    return r;
}
