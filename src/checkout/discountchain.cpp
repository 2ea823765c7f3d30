/*
 * Reprices the lines of the court checkout's work table and derives the totals from them.
 * ApplyDiscountChain wraps RunChain in one transaction; RunChain picks the mode, rewrites the
 * unprotected lines through RewriteUnprotected and returns the rates and amount off. Line rates
 * reach the totals through the sum of the stored line amounts, while an amount off touches no line
 * and is passed separately, so ComputeCheckoutTotals has to run after the chain, with its
 * amountOff and shownRate.
 */
#include "checkout/discountchain.h"
#include "checkout/norate.h"
#include "data/utf8.h"
#include "frontdesk/billlines.h"
#include "members/memberrecord.h"
#include "settings/memberlevels.h"

#include <limits>

namespace {
// every unprotected line gets the rate
bool Protected(Database &db, const QString &itemCode)
{
    // A code without a row in 商品信息 counts 0, so its line is open to the discount.
    return db.scalar(S("select count(*) from [商品信息] where [项目编码]=:c and [不打折]<>0"), {{S("c"), itemCode}})
               .toLongLong()
        > 0;
}

void Rewrite(Database &db, const CheckoutWorkLine &line, Rate rate)
{
    // The amount is computed from the unit price, not from the line's present amount, so rates
    // replace each other: 100.00 at 0.9 and then at 0.8 ends at 80.00, not 72.00.
    SetCheckoutWorkRate(db, line.row, rate, DiscountedLineAmount(line.unitPrice, line.quantity, rate));
}

template <class RateOf>
void RewriteUnprotected(Database &db, RateOf rateOf)
{
    for (const CheckoutWorkLine &line : CheckoutWorkLines(db))
        if (!Protected(db, line.itemCode))
            Rewrite(db, line, rateOf(line));
}

// the scheme of the audience with the highest threshold not above the gross
QString SchemeFor(Database &db, Audience audience, Money gross)
{
    // The query drops thresholds above the gross: for 300.00 a scheme from 500 is out and one from
    // 200 comes before one from 100. If the first excludes the audience, the next lower one is
    // tried.
    const RowSet rs = db.query(S("select [方案名称],[会员方案],[非会员方案] from [优惠方案] where [消费金额]<=:g "
                                 "order by [消费金额] desc, rowid"),
                               {{S("g"), QVariant::fromValue(gross)}});
    for (int i = 0; i < rs.size(); ++i)
        if (AudiencePasses(rs.boolean(i, S("会员方案")), rs.boolean(i, S("非会员方案")), audience == Audience::Member))
            return rs.text(i, S("方案名称"));
    return {};
}
}

namespace {
ChainResult RunChain(Database &db, const CheckoutSettings &s, Audience audience, Money gross, Money startingAmountOff,
                     const MemberFacts &member);
}

Money DiscountedLineAmount(Money unitPrice, Quantity quantity, Rate rate)
{
    return ProductRoundedToCents(unitPrice, quantity, rate);
}

ChainResult ApplyDiscountChain(Database &db, Audience audience, Money gross, Money startingAmountOff,
                               const MemberFacts &member)
{
    return ApplyDiscountChain(db, LoadCheckoutSettings(db), audience, gross, startingAmountOff, member);
}

ChainResult ApplyDiscountChain(Database &db, const CheckoutSettings &s, Audience audience, Money gross,
                               Money startingAmountOff, const MemberFacts &member)
{
    // the lines it rewrites are written together
    Transaction tx(db);
    const ChainResult r = RunChain(db, s, audience, gross, startingAmountOff, member);
    tx.commit();
    return r;
}

namespace {
ChainResult RunChain(Database &db, const CheckoutSettings &s, Audience audience, Money gross, Money startingAmountOff,
                     const MemberFacts &member)
{
    ChainResult r;
    r.amountOff = startingAmountOff;
    const bool isMember = audience == Audience::Member;

    if (s.wholeVenueDiscountOn) {
        // the member pass does not run in this mode; a member audience changes nothing
        if (!isMember) {
            r.shownRate = s.wholeVenueRate;
            RewriteUnprotected(db, [&](const CheckoutWorkLine &) { return s.wholeVenueRate; });
        }
        return r;
    }
    // A mode that is on ends the chain even when its audience or threshold does not fit: with a
    // threshold of 200 and a gross of 150 no rate applies and the later modes are not tried.
    if (s.consumeDiscountOn) {
        if (AudiencePasses(s.consumeDiscountMembers, s.consumeDiscountNonMembers, isMember)
            && gross >= s.consumeDiscountThreshold) {
            r.shownRate = s.consumeDiscountRate;
            RewriteUnprotected(db, [&](const CheckoutWorkLine &) { return s.consumeDiscountRate; });
        }
        return r;
    }
    if (s.amountOffOn) {
        if (AudiencePasses(s.amountOffMembers, s.amountOffNonMembers, isMember) && gross >= s.amountOffThreshold)
            r.amountOff = startingAmountOff + s.discountAmount;
        return r;
    }
    if (s.discountSchemeOn) {
        const QString scheme = SchemeFor(db, audience, gross);
        if (scheme.isEmpty())
            return r;
        RewriteUnprotected(db, [&](const CheckoutWorkLine &line) {
            const auto item = db.queryOne(S("select [打折比例] from [优惠明细] where [方案名称]=:s and [项目名称]=:n "
                                            "order by rowid"),
                                          {{S("s"), scheme}, {S("n"), line.itemName}});
            // An item the scheme does not list keeps the rate it has; shownRate stays 1 because
            // the rates can differ from line to line.
            return item ? Fixed4::fromStored(item->value(S("打折比例"))) : line.discountRate;
        });
        return r;
    }
    if (!isMember)
        return r;

    // A missing level leaves both rates at 1.
    if (const auto level = FindMemberLevel(db, member.levelName)) {
        r.goodsRate = level->goodsRate;
        r.courtFeeRate = level->courtFeeRate;
        r.shownRate = r.goodsRate;
    }
    if (member.cardType == kDiscountCard || member.levelDiscountOn) {
        RewriteUnprotected(db, [&](const CheckoutWorkLine &line) {
            return line.itemName == BillText::kCourtFee ? r.courtFeeRate : r.goodsRate;
        });
    } else {
        // goodsRate and courtFeeRate stay in the result although no line was rewritten with them.
        r.shownRate = 1;
    }
    return r;
}

}   // namespace

QString ShownRateText(Rate shownRate)
{
    // every digit of the rate, as the on-account settlement shows it
    return shownRate == Rate(1) ? kNoRate : shownRate.toString();
}

CheckoutTotals ComputeCheckoutTotals(Database &db, Money gross, Money deposit, Money amountOff, Rate shownRate)
{
    return ComputeCheckoutTotals(LoadCheckoutSettings(db), CheckoutWorkTotal(db), gross, deposit, amountOff, shownRate);
}

CheckoutTotals ComputeCheckoutTotals(const CheckoutSettings &s, Money dueLinesTotal, Money gross, Money deposit,
                                     Money amountOff, Rate shownRate)
{
    CheckoutTotals t;
    t.dueLinesTotal = dueLinesTotal;
    t.totalDiscount = gross - dueLinesTotal + amountOff;
    t.amountDueUnrounded = gross - deposit - t.totalDiscount;
    t.amountDue = RoundAmountDue(s, t.amountDueUnrounded);
    t.rateText = ShownRateText(shownRate);
    return t;
}
