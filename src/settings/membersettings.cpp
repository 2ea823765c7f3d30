/*
 * Moves the member options between the single row of 会员设置 and a MemberSettings value. Loading
 * falls back to defaults when there is no row, and saving checks the typed text before updating
 * all the columns at once.
 */
#include "settings/membersettings.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/thalvexdm.h"

MemberSettings LoadMemberSettings(Database &db)
{
    const auto row = queryDatasetRow(db, QStringLiteral("ADODS_hysz"));
    MemberSettings s;
    // Without a row the struct's initial values apply: every option off, and 1 for both the points
    // divisor and the ratio.
    if (!row)
        return s;
    s.pointsOn = row->boolean(QStringLiteral("启用积分"));
    s.amountPerPoint = Fixed4::fromStored(row->value(QStringLiteral("消费积分")));
    s.topUpRatioOn = row->boolean(QStringLiteral("启用比例"));
    s.topUpRatio = Rate::fromStored(row->value(QStringLiteral("折对比例")));
    s.birthdayReminderOn = row->boolean(QStringLiteral("启用提醒"));
    s.birthdayDaysAhead = int(row->integer(QStringLiteral("生日提醒")));
    return s;
}

MemberSettings SaveMemberSettings(Database &db, const MemberSettingsInput &in)
{
    MemberSettings s;
    s.pointsOn = in.pointsOn;
    s.topUpRatioOn = in.topUpRatioOn;
    s.birthdayReminderOn = in.birthdayReminderOn;
    // The empty test comes first, so blank text gets this message without being parsed. "0.00"
    // parses to zero and is refused as well.
    if (in.pointsOn && (in.amountPerPoint.trimmed().isEmpty() || Numbers::ParseNumber(in.amountPerPoint) == 0))
        throw Refusal(QStringLiteral("如果启用会员积分制，则消费基数不能为空或零！"), MsgIcon::Exclamation,
                      AmountPerPointField);
    // This parse runs even with points off, so unreadable text is still refused then.
    s.amountPerPoint = Numbers::ParseNumber(in.amountPerPoint, 0);
    s.topUpRatio = Numbers::ParseNumber(in.topUpRatio, 1);
    s.birthdayDaysAhead = int(Numbers::ParseCount(in.daysAhead, 0));
    // There is no where clause because the table holds one row.
    db.exec(QStringLiteral("update [会员设置] set [启用积分]=:a, [消费积分]=:b, [启用比例]=:c, [折对比例]=:d, "
                           "[启用提醒]=:e, [生日提醒]=:f"),
            {{QStringLiteral("a"), s.pointsOn ? 1 : 0},
             {QStringLiteral("b"), s.amountPerPoint.stored()},
             {QStringLiteral("c"), s.topUpRatioOn ? 1 : 0},
             {QStringLiteral("d"), s.topUpRatio.stored()},
             {QStringLiteral("e"), s.birthdayReminderOn ? 1 : 0},
             {QStringLiteral("f"), s.birthdayDaysAhead}});
    return s;
}

void SaveBirthdayReminderOn(Database &db, bool on)
{
    // Only this column is named, so unsaved edits to the other options are not stored along with
    // it.
    db.exec(QStringLiteral("update [会员设置] set [启用提醒]=:qytx"), {{QStringLiteral("qytx"), on ? 1 : 0}});
}
