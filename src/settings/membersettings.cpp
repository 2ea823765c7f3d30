#include "settings/membersettings.h"
#include "settings/numbers.h"
#include "data/errors.h"

MemberSettings LoadMemberSettings(Database &db)
{
    const RowSet rs = db.query(QStringLiteral("select * from [会员设置]"));
    MemberSettings s;
    if (rs.isEmpty())
        return s;
    s.pointsOn = rs.boolean(0, QStringLiteral("启用积分"));
    s.amountPerPoint = rs.real(0, QStringLiteral("消费积分"));
    s.topUpRatioOn = rs.boolean(0, QStringLiteral("启用比例"));
    s.topUpRatio = rs.real(0, QStringLiteral("折对比例"));
    s.birthdayReminderOn = rs.boolean(0, QStringLiteral("启用提醒"));
    s.birthdayDaysAhead = int(rs.integer(0, QStringLiteral("生日提醒")));
    return s;
}

MemberSettings SaveMemberSettings(Database &db, const MemberSettingsInput &in)
{
    MemberSettings s;
    s.pointsOn = in.pointsOn;
    s.topUpRatioOn = in.topUpRatioOn;
    s.birthdayReminderOn = in.birthdayReminderOn;
    if (in.pointsOn && (in.amountPerPoint.trimmed().isEmpty() || Numbers::ParseNumber(in.amountPerPoint) == 0))
        throw Refusal(QStringLiteral("如果启用会员积分制，则消费基数不能为空或零！"), MsgIcon::Exclamation, AmountPerPointField);
    s.amountPerPoint = Numbers::ParseNumber(in.amountPerPoint, 0);
    s.topUpRatio = Numbers::ParseNumber(in.topUpRatio, 1);
    s.birthdayDaysAhead = int(Numbers::ParseCount(in.daysAhead, 0));
    db.exec(QStringLiteral("update [会员设置] set [启用积分]=:a, [消费积分]=:b, [启用比例]=:c, [折对比例]=:d, "
                           "[启用提醒]=:e, [生日提醒]=:f"),
            {{QStringLiteral("a"), s.pointsOn ? 1 : 0},
             {QStringLiteral("b"), s.amountPerPoint},
             {QStringLiteral("c"), s.topUpRatioOn ? 1 : 0},
             {QStringLiteral("d"), s.topUpRatio},
             {QStringLiteral("e"), s.birthdayReminderOn ? 1 : 0},
             {QStringLiteral("f"), s.birthdayDaysAhead}});
    return s;
}

void SaveBirthdayReminderOn(Database &db, bool on)
{
    db.exec(QStringLiteral("update [会员设置] set [启用提醒]=:qytx"), {{QStringLiteral("qytx"), on ? 1 : 0}});
}
