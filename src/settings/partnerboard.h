#pragma once
// The partner board: live states set by hand, shift assignment, the state
// page's icon lists and the printed partner list.
#include "data/database.h"
#include "data/rowset.h"

#include <QStringList>
#include <optional>

namespace PartnerBoard {
inline const QString kAllShifts = QStringLiteral("所有班次");

RowSet AllPartners(Database &db);   // every [技师] row and column, table order
// "查询": shift (ignored when "所有班次" or empty) and a name contained in the
// partner's name (ignored when the trimmed text is empty)
RowSet Search(const RowSet &rows, const QString &shift, const QString &nameText);

// icon of a state: 1 "忙", 2 "停工", 0 otherwise
int StateIcon(const QString &state);

enum class Command {
    OffDuty,
    StartWork,
    Free,
    Busy
};   // "停工", "开工", "空闲", "繁忙"
// Writes the state (and for all but "繁忙" empties what is served); returns
// the state's icon.
int SetState(Database &db, const QString &partnerNo, Command command);

// The state page's list: partners of one state (all when none), by number.
struct IconItem {
    QString caption;   // 编号(姓名)
    int icon;
};
std::vector<IconItem> IconItems(Database &db, const std::optional<QString> &state);
QString IconCaption(const QString &no, const QString &name);
// index of the first caption whose text up to its first "(" is the number; -1 when none
int FindIconItem(const QStringList &captions, const QString &partnerNo);

// "排班": the partner's shift and times into [技师] and into the partner's
// schedule row, which is dated today (a missing row is added). The times must
// be times of day "hh:nn:ss" (a Refusal otherwise).
enum AssignField {
    AssignStart = 1,
    AssignEnd = 2
};
void AssignShift(Database &db, const QString &partnerNo, const QString &shift, const QString &start,
                 const QString &end);

// The printed list "陪练人员信息": the rows shown on the board, in its order.
struct PartnerList {
    QStringList headers;   // 编号 ... 描    述
    QList<double> widthsMm;
    QList<QStringList> rows;
    QString summary;   // "记录数：" + count
};
PartnerList BuildPartnerList(const RowSet &shown);
}
