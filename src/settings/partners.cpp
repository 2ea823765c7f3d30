/*
 * Maintains partners in [技师], their schedule rows in [技师排班], the grades and the two switches.
 * Schedule rows point to a partner by its number, while a partner holds its grade by name. The
 * save functions for grades and partners check their input first and throw a Refusal before
 * anything is written. SaveSwitches, SavePartner and RemovePartner open their own transaction; the
 * state, shift and schedule setters do not, so a caller such as PartnerBoard::AssignShift can
 * combine them in one.
 */
#include "settings/partners.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/rowfilter.h"
#include "data/thalvexdm.h"
#include "settings/shifts.h"

namespace Partners {

QString ScheduleDateText(const QDate &day) { return fmtDateTime(QDateTime(day, QTime(0, 0))); }

Switches LoadSwitches(Database &db)
{
    const auto row = queryDatasetRow(db, QStringLiteral("ADODS_jszt"));
    Switches s;
    // Without a row both switches keep their default, false.
    if (row) {
        s.stateTracking = row->boolean(QStringLiteral("启用状态"));
        s.autoRotation = row->boolean(QStringLiteral("自动排班"));
    }
    return s;
}

void SaveSwitches(Database &db, const Switches &s)
{
    Transaction t(db);
    // Has no where clause because the table holds one row; on an empty table it changes nothing.
    db.exec(QStringLiteral("update [技师状态] set [启用状态]=:a,[自动排班]=:b"),
            {{QStringLiteral("a"), s.stateTracking ? 1 : 0}, {QStringLiteral("b"), s.autoRotation ? 1 : 0}});
    // Reaches all partners, including busy and off-duty ones. Their earlier states are
    // overwritten, so switching tracking on again does not bring them back.
    if (!s.stateTracking)
        db.exec(QStringLiteral("update [技师] set [当前状态]=:free,[当前服务对象]=''"),
                {{QStringLiteral("free"), kFree}});
    t.commit();
}

RowSet Grades(Database &db) { return db.query(QStringLiteral("select * from [技师类型] order by rowid")); }

QStringList GradeNames(Database &db)
{
    QStringList names;
    const RowSet rs = Grades(db);
    for (int r = 0; r < rs.size(); ++r)
        names << rs.text(r, QStringLiteral("陪练等级"));
    return names;
}

void SaveGrade(Database &db, bool isNew, const QString &no, const QString &name)
{
    const QString n = no.trimmed(), g = name.trimmed();
    if (n.isEmpty())
        throw Refusal(QStringLiteral("类型编号不能为空！"), MsgIcon::Error, GradeNo);
    if (g.isEmpty())
        throw Refusal(QStringLiteral("陪练等级不能为空！"), MsgIcon::Error, GradeName);
    const Params p{{QStringLiteral("n"), n}, {QStringLiteral("g"), g}};
    if (isNew) {
        // Asked only for a new grade; an existing one would find its own number and be refused.
        if (db.scalar(QStringLiteral("select count(*) from [技师类型] where [类型编号]=:n"), p).toLongLong() > 0)
            throw Refusal(QStringLiteral("重复的类型编号！"), MsgIcon::Error, GradeNo);
        db.exec(QStringLiteral("insert into [技师类型] ([类型编号],[陪练等级]) values (:n,:g)"), p);
    } else {
        // The number is the key and cannot be changed here; an unknown number updates no row and
        // raises no refusal. Partners carry the grade name in their own rows, which this statement
        // does not touch.
        db.exec(QStringLiteral("update [技师类型] set [陪练等级]=:g where [类型编号]=:n"), p);
    }
}

void RemoveGrade(Database &db, const QString &no)
{
    db.exec(QStringLiteral("delete from [技师类型] where [类型编号]=:n"), {{QStringLiteral("n"), no}});
}

RowSet MasterData(Database &db) { return queryDataset(db, QStringLiteral("ADODS_js")); }

RowSet FilterByGrade(const RowSet &rows, const QString &grade)
{
    // Must come before the comparison: no grade is expected to be called "所有陪练", so filtering by
    // it would leave the grid empty.
    if (grade.isEmpty() || grade == kAllPartners)
        return rows;
    return RowsEqual(rows, QStringLiteral("陪练等级"), grade);
}

std::optional<Row> Partner(Database &db, const QString &no)
{
    // Should a number occur twice, the row with the lowest rowid is taken.
    return db.queryOne(QStringLiteral("select * from [技师] where [编号]=:n order by rowid limit 1"),
                       {{QStringLiteral("n"), no}});
}

void SavePartner(Database &db, bool isNew, const PartnerInput &in)
{
    const QString no = in.no.trimmed();
    if (no.isEmpty())
        throw Refusal(QStringLiteral("陪练编号不能为空！"), MsgIcon::Error, PartnerNo);
    // Holds just the values both the update and the insert need; those for a new partner are added
    // further down.
    Params p{{QStringLiteral("no"), no},
             {QStringLiteral("name"), in.name.trimmed()},
             {QStringLiteral("sex"), in.sex},
             {QStringLiteral("grade"), in.grade},
             {QStringLiteral("contact"), in.contact.trimmed()},
             {QStringLiteral("id"), in.idCardNo.trimmed()},
             {QStringLiteral("desc"), in.description.trimmed()}};
    // An edit touches master data only: state, shift, times and what is served stay as they are.
    // The number is the key, so it cannot be changed this way.
    if (!isNew) {
        db.exec(QStringLiteral("update [技师] set [姓名]=:name,[性别]=:sex,[陪练等级]=:grade,[联系方式]=:contact,"
                               "[身份证号]=:id,[描述]=:desc where [编号]=:no"),
                p);
        return;
    }
    if (db.scalar(QStringLiteral("select count(*) from [技师] where [编号]=:no"), {{QStringLiteral("no"), no}})
            .toLongLong()
        > 0)
        throw Refusal(QStringLiteral("该陪练编号已存在！"), MsgIcon::Error, PartnerNo);
    // Starting values for a new partner, added after the edit path has returned because its update
    // has no placeholders for them.
    p.insert(QStringLiteral("free"), kFree);
    p.insert(QStringLiteral("s"), Shifts::kDayStart);
    p.insert(QStringLiteral("e"), Shifts::kDayEnd);
    // Opened after the checks; the partner and its schedule row are then stored together.
    Transaction t(db);
    db.exec(
        QStringLiteral("insert into [技师] ([编号],[姓名],[性别],[陪练等级],[联系方式],[身份证号],[描述],[当前状态],"
                       "[服务班次],[起始时间],[终止时间],[当前服务对象]) "
                       "values (:no,:name,:sex,:grade,:contact,:id,:desc,:free,'',:s,:e,'')"),
        p);
    // Repeats the empty shift and the all-day times of the partner row, so both tables agree from
    // the start. SetPartnerSchedule later finds this row and updates it.
    db.exec(QStringLiteral("insert into [技师排班] ([排班时间],[陪练编号],[服务班次],[起始时间],[终止时间]) "
                           "values (:d,:no,'',:s,:e)"),
            {{QStringLiteral("d"), ScheduleDateText(Clock::today())},
             {QStringLiteral("no"), no},
             {QStringLiteral("s"), Shifts::kDayStart},
             {QStringLiteral("e"), Shifts::kDayEnd}});
    t.commit();
}

void RemovePartner(Database &db, const QString &no)
{
    Transaction t(db);
    const Params p{{QStringLiteral("no"), no}};
    // Schedule rows are found by number alone; left behind, they would belong to a later partner
    // given the same number.
    db.exec(QStringLiteral("delete from [技师排班] where [陪练编号]=:no"), p);
    db.exec(QStringLiteral("delete from [技师] where [编号]=:no"), p);
    t.commit();
}

void FreePartner(Database &db, const QString &no)
{
    // The literal must stay equal to kFree; the same goes for '停工' with kOffDuty and '忙' with
    // kBusy below, since PartnerBoard::StateIcon compares with the constants.
    db.exec(QStringLiteral("update [技师] set [当前状态]='闲',[当前服务对象]='' where [编号]=:no"),
            {{QStringLiteral("no"), no}});
}

void StopPartner(Database &db, const QString &no)
{
    db.exec(QStringLiteral("update [技师] set [当前状态]='停工',[当前服务对象]='' where [编号]=:no"),
            {{QStringLiteral("no"), no}});
}

void SetPartnerBusy(Database &db, const QString &no, const std::optional<QString> &served)
{
    // An empty text is not the same as no value: it clears what is served, while no value leaves
    // that column alone.
    if (served)
        db.exec(QStringLiteral("update [技师] set [当前状态]='忙',[当前服务对象]=:fw where [编号]=:no"),
                {{QStringLiteral("fw"), *served}, {QStringLiteral("no"), no}});
    else
        db.exec(QStringLiteral("update [技师] set [当前状态]='忙' where [编号]=:no"), {{QStringLiteral("no"), no}});
}

void SetPartnerShift(Database &db, const QString &no, const QString &shift, const QString &start, const QString &end)
{
    // Writes [技师] only; the schedule row needs its own call, as AssignShift makes.
    db.exec(QStringLiteral("update [技师] set [服务班次]=:bc,[起始时间]=:s,[终止时间]=:e where [编号]=:no"),
            {{QStringLiteral("bc"), shift},
             {QStringLiteral("s"), start},
             {QStringLiteral("e"), end},
             {QStringLiteral("no"), no}});
}

void SetScheduleRow(Database &db, qint64 rowId, const QString &day, const QString &shift, const QString &start,
                    const QString &end)
{
    // Changes exactly one row, whichever partner it belongs to, whereas SetPartnerSchedule goes by
    // partner number.
    db.exec(QStringLiteral("update [技师排班] set [排班时间]=:rq,[服务班次]=:bc,[起始时间]=:qs,[终止时间]=:zz "
                           "where rowid=:id"),
            {{QStringLiteral("rq"), day},
             {QStringLiteral("bc"), shift},
             {QStringLiteral("qs"), start},
             {QStringLiteral("zz"), end},
             {QStringLiteral("id"), rowId}});
}

void SetPartnerSchedule(Database &db, const QString &no, const QString &day, const QString &shift, const QString &start,
                        const QString &end)
{
    const Params p{{QStringLiteral("no"), no},
                   {QStringLiteral("bc"), shift},
                   {QStringLiteral("s"), start},
                   {QStringLiteral("e"), end},
                   {QStringLiteral("d"), day}};
    // Tries the update first and inserts only when it reached no row. The match is on the partner
    // number, not the day, so an existing row is moved to the new day instead of a second one
    // being added.
    if (db.exec(QStringLiteral("update [技师排班] set [排班时间]=:d,[服务班次]=:bc,[起始时间]=:s,[终止时间]=:e "
                               "where [陪练编号]=:no"),
                p)
        == 0)
        db.exec(QStringLiteral("insert into [技师排班] ([排班时间],[陪练编号],[服务班次],[起始时间],[终止时间]) "
                               "values (:d,:no,:bc,:s,:e)"),
                p);
}
}
