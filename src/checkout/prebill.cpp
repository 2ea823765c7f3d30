/*
 * Builds the prepared checkout for an occupied court from its open bill. PrepareCheckout sums the
 * bill, copies its lines into the work table and runs the discount pass for a walk-in; a confirmed
 * member then gets a second pass and, with a count card, the covered lines. The steps share the
 * work table, so the copy has to come before a discount pass. ShowMemberOn has to come before the
 * member pass, which takes level and card type from the checkout.
 */
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/moneysum.h"
#include "data/utf8.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/membercheck.h"
#include "frontdesk/reservations.h"
#include "members/memberrecord.h"
#include "settings/goods.h"

namespace {
// the item code of the court-fee line of every open bill
const QString kCourtFeeLineCode = QStringLiteral("abc123");

// Replaces the contents of both work tables with the bill's open lines, limited to the chosen
// court when oneCourt is set. The count-card table is only emptied here; FillCountCardLines fills
// it once a member is accepted.
void CopyOpenLines(Database &db, const QString &billNo, const QString &courtNo, bool oneCourt)
{
    ClearCheckoutWork(db);
    ClearCountCardCheckoutWork(db);
    Params p{{S("b"), billNo}};
    QString sql = S("select [编号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],[陪练],"
                    "[消费时间],[记帐人] from [顾客消费] where [帐单号]=:b");
    if (oneCourt) {
        sql += S(" and [场地号]=:c");
        p.insert(S("c"), courtNo);
    }
    const RowSet rs = db.query(sql + S(" order by [编号]"), p);
    for (int i = 0; i < rs.size(); ++i) {
        CheckoutWorkLine l;
        l.lineId = rs.integer(i, S("编号"));
        l.courtNo = rs.text(i, S("场地号"));
        l.itemCode = rs.text(i, S("项目编码"));
        l.itemName = rs.text(i, S("消费项目"));
        l.unitPrice = rs.money(i, S("项目单价"));
        // A missing rate counts as 1, no discount.
        l.discountRate = rs.isNull(i, S("打折比例")) ? Rate(1) : Fixed4::fromStored(rs.value(i, S("打折比例")));
        l.quantity = Fixed4::fromStored(rs.value(i, S("消费数量")));
        l.amount = rs.money(i, S("消费金额"));
        l.partnerName = rs.text(i, S("陪练"));
        l.consumeTime = rs.text(i, S("消费时间"));
        l.enteredBy = rs.text(i, S("记帐人"));
        AppendCheckoutWorkLine(db, l);
    }
}
}

// Looks the member up before touching the checkout, so an unknown number leaves it as it was. It
// also closes the member box and picks the payment mode from the card type; the amounts are left
// to ApplyTotals.
bool ShowMemberOn(Database &db, PreparedCheckout &p, const QString &memberNo)
{
    const auto m = FindMember(db, memberNo.trimmed());
    if (!m)
        return false;
    p.member = true;
    p.memberBoxOpen = false;
    p.memberNo = memberNo.trimmed();
    p.memberName = m->memberName;
    p.cardType = m->cardType;
    p.levelName = m->levelName;
    p.levelDiscountOn = m->levelDiscountOn;
    p.balance = m->balance;
    p.points = m->points;
    p.photoPath = m->photoPath;
    p.payment = m->cardType == kStoredValueCard ? PaymentMode::StoredValue : PaymentMode::Cash;
    return true;
}

// Reads the item codes of the card type, then matches each work line against them without regard
// to case. The table is emptied first, so repeated calls do not pile up lines, and an unknown card
// type leaves it empty with 0 returned.
int FillCountCardLines(Database &db, const QString &cardType)
{
    Transaction tx(db);
    ClearCountCardCheckoutWork(db);
    const QStringList codes =
        db.query(S("select i.[项目编号] from [计次卡信息] i join [计次卡类型] t on t.[卡编号]=i.[卡编号] "
                   "where t.[卡名称]=:k order by i.rowid"),
                 {{S("k"), cardType}})
            .texts(S("项目编号"));
    int copied = 0;
    for (const CheckoutWorkLine &line : CheckoutWorkLines(db)) {
        // the court-fee line is the card's item "000" and takes one use
        const bool courtFee = line.itemCode.compare(kCourtFeeLineCode, Qt::CaseInsensitive) == 0;
        const QString code = courtFee ? Goods::kCourtFeeCode : line.itemCode;
        const bool covered = std::any_of(codes.begin(), codes.end(),
                                         [&](const QString &c) { return c.compare(code, Qt::CaseInsensitive) == 0; });
        if (!covered)
            continue;
        CountCardWorkLine countLine = CountCardLineOf(line);
        if (courtFee) {
            countLine.itemCode = Goods::kCourtFeeCode;
            // The fee's quantity is reduced to a single use: 2.5 gives 1 and -2.5 gives -1.
            countLine.quantity = line.quantity < Quantity() ? -1 : 1;   // a returned fee gives its use back
        }
        AppendCountCardCheckoutLine(db, countLine);
        ++copied;
    }
    tx.commit();
    return copied;
}

// Runs the discount chain over the work lines, then computes the totals from the amount off and
// rate it returns, hence the order. The checkout's fields are set after the commit, so an
// exception in either call leaves them unchanged. Gross and deposit must already be in place.
void ApplyTotals(Database &db, PreparedCheckout &p, Audience audience, Money startingAmountOff)
{
    MemberFacts facts{p.levelName, p.cardType, p.levelDiscountOn};
    // the lines are rewritten together (one write to the file, not one per line)
    Transaction tx(db);
    const ChainResult r = ApplyDiscountChain(db, audience, p.gross, startingAmountOff, facts);
    const CheckoutTotals t = ComputeCheckoutTotals(db, p.gross, p.deposit, r.amountOff, r.shownRate);
    tx.commit();
    p.shownRate = r.shownRate;
    p.amountOff = r.amountOff;
    if (audience == Audience::Member) {
        p.goodsRate = r.goodsRate;
        p.courtFeeRate = r.courtFeeRate;
    }
    p.dueLinesTotal = t.dueLinesTotal;
    p.totalDiscount = t.totalDiscount;
    p.amountDueUnrounded = t.amountDueUnrounded;
    p.amountDue = t.amountDue;
    p.rateText = t.rateText;
}

PreparedCheckout PrepareCheckout(Database &db, const QString &courtNo, CheckoutVariant variant,
                                 const AskMemberPassword &askPassword)
{
    if (courtNo.isEmpty())
        throw Refusal(kNoCourtChosen);
    if (CourtStateOf(db, courtNo) != Reservation::kOccupied)
        throw Refusal(kCourtNotOccupied);

    PreparedCheckout p;
    p.courtNo = courtNo;
    p.variant = variant;
    p.memberNo = kWalkInGuest;
    QString billMember = kWalkInGuest;
    if (const auto first = db.queryOne(S("select [帐单号],[会员编号],[进场时间] from [顾客开单] where [场地号]=:c "
                                         "order by rowid"),
                                       {{S("c"), courtNo}})) {
        p.openBillNo = first->text(S("帐单号"));
        billMember = first->text(S("会员编号"));
        p.enterTime = first->text(S("进场时间"));
    }
    const bool oneCourt = variant == CheckoutVariant::OneCourt;
    if (!oneCourt) {
        const qint64 courts =
            db.scalar(S("select count(distinct [场地号]) from [顾客开单] where [帐单号]=:b"), {{S("b"), p.openBillNo}})
                .toLongLong();
        // Kept at 1 or more, so a bill without rows still counts as one court.
        p.courtCount = courts > 0 ? int(courts) : 1;
    }
    const QString where = oneCourt ? S("[帐单号]=:b and [场地号]=:c") : S("[帐单号]=:b");
    const Params key{{S("b"), p.openBillNo}, {S("c"), courtNo}};
    p.gross = SumMoneyColumns(db, S("顾客消费"), {S("消费金额")}, where, key).value(0).roundedToCents();
    p.deposit = SumMoneyColumns(db, S("顾客开单"), {S("押金金额")}, where, key).value(0).roundedToCents();
    // The number is only looked at, not reserved, so an abandoned checkout uses none up.
    p.checkoutNo = PeekDailyNumber(db, DailySeries::Checkout, Clock::today());

    {
        // the work tables are filled together; no prompt runs inside
        Transaction tx(db);
        CopyOpenLines(db, p.openBillNo, courtNo, oneCourt);
        ApplyTotals(db, p, Audience::WalkIn, Money());
        tx.commit();
    }

    if (billMember.compare(kWalkInGuest, Qt::CaseInsensitive) == 0)
        return p;
    const auto member = FindMember(db, billMember.trimmed());
    if (!member)
        return p;   // a member number without a member row: a walk-in bill
    p.photoPath = member->photoPath;
    p.memberOnFile = true;
    // A stored password with no prompt callback counts as not accepted, and the walk-in figures
    // stand.
    const bool accepted = member->password.isEmpty() || (askPassword && askPassword(billMember, member->password));
    if (!accepted)
        return p;   // the member box stays open for the member entry
    ShowMemberOn(db, p, billMember);

    if (LoadCheckoutSettings(db).wholeVenueDiscountOn)
        return p;   // the walk-in pass gave every line the whole-venue rate
    Transaction tx(db);
    // Starts again from zero off: the member's amount replaces the walk-in one instead of adding
    // to it.
    ApplyTotals(db, p, Audience::Member, Money());
    if (IsCountCard(p.cardType)) {
        FillCountCardLines(db, p.cardType);
        p.countCardOffered = true;
    }
    tx.commit();
    return p;
}
