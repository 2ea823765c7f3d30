/*
 * Filters partner rows, changes partner states and shifts, and prepares lists for display and
 * printing. Search works in memory on rows already loaded, such as those of AllPartners, and
 * BuildPartnerList lays out the rows it is given. Writes go through the Partners functions.
 * SetState and StateIcon must agree on the icon numbers, and FindIconItem relies on the caption
 * format of IconCaption, so each pair has to change together.
 */
#include "settings/partnerboard.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/rowfilter.h"
#include "data/thalvexdm.h"
#include "settings/partners.h"
#include "settings/shifts.h"

namespace PartnerBoard {

RowSet AllPartners(Database &db) { return db.query(QStringLiteral("select * from [技师] order by rowid")); }

RowSet Search(const RowSet &rows, const QString &shift, const QString &nameText)
{
    const QString name = nameText.trimmed();
    const bool byShift = !shift.isEmpty() && shift != kAllShifts;
    // Both conditions must hold: the shift matches as a whole, the name in part, and neither minds
    // upper or lower case. The name text "AN" finds "Dana".
    return FilterRows(rows, [&](int r) {
        if (byShift && rows.text(r, QStringLiteral("服务班次")).compare(shift, Qt::CaseInsensitive) != 0)
            return false;
        return name.isEmpty() || rows.text(r, QStringLiteral("姓名")).contains(name, Qt::CaseInsensitive);
    });
}

int StateIcon(const QString &state)
{
    if (state == Partners::kBusy)
        return 1;
    if (state == Partners::kOffDuty)
        return 2;
    // The free state lands here, and so does an empty or unknown one.
    return 0;
}

int SetState(Database &db, const QString &partnerNo, Command command)
{
    switch (command) {
        case Command::OffDuty:
            Partners::StopPartner(db, partnerNo);
            return 2;
        // Both commands have the same effect: the partner becomes free.
        case Command::StartWork:
        case Command::Free:
            Partners::FreePartner(db, partnerNo);
            return 0;
        case Command::Busy:
            Partners::SetPartnerBusy(db, partnerNo);
            return 1;
    }
    return 0;
}

QString IconCaption(const QString &no, const QString &name) { return no + QLatin1Char('(') + name + QLatin1Char(')'); }

std::vector<IconItem> IconItems(Database &db, const std::optional<QString> &state)
{
    // No state means all partners; a state given as an empty text is still a filter and matches
    // only partners whose state is empty.
    RowSet rs = state
        ? db.query(QStringLiteral("select [编号],[姓名],[当前状态] from [技师] where [当前状态]=:s order by [编号]"),
                   {{QStringLiteral("s"), *state}})
        : db.query(QStringLiteral("select [编号],[姓名],[当前状态] from [技师] order by [编号]"));
    std::vector<IconItem> items;
    for (int r = 0; r < rs.size(); ++r)
        items.push_back({IconCaption(rs.text(r, QStringLiteral("编号")), rs.text(r, QStringLiteral("姓名"))),
                         StateIcon(rs.text(r, QStringLiteral("当前状态")))});
    return items;
}

int FindIconItem(const QStringList &captions, const QString &partnerNo)
{
    for (int i = 0; i < captions.size(); ++i) {
        const QString &c = captions[i];
        const int open = c.indexOf(QLatin1Char('('));
        // Compares the whole number, not a prefix: "1" does not find "12(Dana)". A caption without
        // a bracket is compared in full.
        if ((open < 0 ? c : c.left(open)) == partnerNo)
            return i;
    }
    return -1;
}

void AssignShift(Database &db, const QString &partnerNo, const QString &shift, const QString &start, const QString &end)
{
    // Both times are checked before the transaction opens, so a refusal writes nothing. They are
    // not compared with each other: 22:00:00 to 06:00:00 passes.
    if (!Shifts::IsTimeOfDay(start))
        throw Refusal(QStringLiteral("起始时间不是有效的时间！"), MsgIcon::Error, AssignStart);
    if (!Shifts::IsTimeOfDay(end))
        throw Refusal(QStringLiteral("终止时间不是有效的时间！"), MsgIcon::Error, AssignEnd);
    // One transaction for both tables, so that the partner's row and its schedule row show the
    // same shift and times.
    Transaction t(db);
    Partners::SetPartnerShift(db, partnerNo, shift.trimmed(), start, end);
    Partners::SetPartnerSchedule(db, partnerNo, Partners::ScheduleDateText(Clock::today()), shift.trimmed(), start,
                                 end);
    t.commit();
}

PartnerList BuildPartnerList(const RowSet &shown)
{
    PartnerList list;
    // Headers, widths and cols belong together by position, seven entries each; a new column needs
    // an entry in all three. The widths add up to 188 mm.
    list.headers = {QStringLiteral("编号"),     QStringLiteral("姓名"),     QStringLiteral("性别"),
                    QStringLiteral("陪练等级"), QStringLiteral("联系方式"), QStringLiteral("身份证号"),
                    QStringLiteral("描    述")};
    list.widthsMm = {21.2, 21.2, 15.9, 21.2, 26.5, 34.4, 47.6};
    // Real column names, used for the lookup; the last header is spaced out for print only and
    // would not work here.
    const QStringList cols = {QStringLiteral("编号"),     QStringLiteral("姓名"),     QStringLiteral("性别"),
                              QStringLiteral("陪练等级"), QStringLiteral("联系方式"), QStringLiteral("身份证号"),
                              QStringLiteral("描述")};
    for (int r = 0; r < shown.size(); ++r) {
        QStringList row;
        for (const QString &c : cols)
            row << shown.text(r, c);
        list.rows << row;
    }
    list.summary = QStringLiteral("记录数：") + QString::number(shown.size());
    return list;
}
}
