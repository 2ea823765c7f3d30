/*
 * Edits the commission rules of a goods item through a work table. OpenEditor clears that table
 * and copies the item's saved rules into it, AddWorkRow and DeleteWorkRow change the copy, and
 * SaveRules replaces the saved rules with it for one item or a whole category. FindRule reads the
 * saved rules, so edits do not reach it until SaveRules has run. The work table holds a single set
 * without an item code, so opening another item discards unsaved edits.
 */
#include "settings/commission.h"
#include "data/errors.h"
#include "data/numbers.h"
#include "data/rowfilter.h"
#include "data/thalvexdm.h"
#include "settings/goods.h"
#include "settings/partners.h"

namespace Commission {

Target OpenEditor(Database &db, const QString &itemCode)
{
    // The item checks come before the work table is touched, so a refused item leaves the previous
    // working set in place.
    const auto item = Goods::Item(db, itemCode);
    if (!item)
        throw SilentAbort();
    Target t;
    t.code = item->text(QStringLiteral("项目编码"));
    t.category = item->text(QStringLiteral("项目类别"));
    t.name = item->text(QStringLiteral("项目名称"));
    t.unitPrice = item->money(QStringLiteral("预设单价"));
    const auto flag = Goods::FindCategoryFlag(db, t.category);
    if (!flag)
        throw SilentAbort();
    if (*flag == Goods::kNotNeeded)
        throw Refusal(QStringLiteral("当前的消费项目不能设置项目提成！"));

    Transaction tx(db);
    db.exec(QStringLiteral("delete from [临时提成设置]"));
    db.exec(
        QStringLiteral(
            "insert into [临时提成设置] ([陪练等级],[轮单提成],[点单提成],[提成类别]) "
            "select [陪练等级],[轮单提成],[点单提成],[提成类别] from [提成设置] where [项目编码]=:c order by rowid"),
        {{QStringLiteral("c"), t.code}});
    // Picks up the kind of the last copied rule for the caller; with no rule to read, lastKind
    // keeps its default.
    const QVariant last =
        db.scalar(QStringLiteral("select [提成类别] from [临时提成设置] order by rowid desc limit 1"));
    tx.commit();
    if (last.isValid())
        t.lastKind = int(last.toLongLong());
    return t;
}

RowSet WorkRows(Database &db)
{
    return db.query(QStringLiteral("select [陪练等级],[轮单提成],[点单提成],[提成类别],rowid as [行号] "
                                   "from [临时提成设置] order by rowid"));
}

void AddWorkRow(Database &db, const QString &grade, const QString &rotation, const QString &picked, Kind kind)
{
    if (grade.trimmed().isEmpty())
        throw Refusal(QStringLiteral("陪练等级不能为空！"), MsgIcon::Error, Grade);
    Fixed4 rot, pick;
    // The parse refusal is thrown again with a field number, so the focus can go to the text that
    // failed.
    try {
        rot = Numbers::ParseNumber(rotation);
    } catch (const Refusal &e) {
        throw Refusal(e.message(), MsgIcon::Error, Rotation);
    }
    try {
        pick = Numbers::ParseNumber(picked);
    } catch (const Refusal &e) {
        throw Refusal(e.message(), MsgIcon::Error, Picked);
    }
    // Rates are fractions of 1: 0.3 passes and 30 is refused. Other kinds get no upper limit here.
    if (kind == Rate) {
        if (rot > 1)
            throw Refusal(Numbers::kRateAboveOne, MsgIcon::Exclamation, Rotation);
        if (pick > 1)
            throw Refusal(Numbers::kRateAboveOne, MsgIcon::Exclamation, Picked);
    }
    const Params p{{QStringLiteral("g"), grade},
                   {QStringLiteral("r"), rot.stored()},
                   {QStringLiteral("p"), pick.stored()},
                   {QStringLiteral("k"), int(kind)}};
    Transaction t(db);
    // Update first, insert when no row matched: adding a grade again replaces its values in place
    // instead of giving it two rules.
    if (db.exec(
            QStringLiteral("update [临时提成设置] set [轮单提成]=:r,[点单提成]=:p,[提成类别]=:k where [陪练等级]=:g"),
            p)
        == 0)
        db.exec(QStringLiteral(
                    "insert into [临时提成设置] ([陪练等级],[轮单提成],[点单提成],[提成类别]) values (:g,:r,:p,:k)"),
                p);
    t.commit();
}

void DeleteWorkRow(Database &db, qint64 rowId)
{
    db.exec(QStringLiteral("delete from [临时提成设置] where rowid=:id"), {{QStringLiteral("id"), rowId}});
}

// An empty work table is accepted: the old rules are deleted, nothing is copied and the result is
// 0.
int SaveRules(Database &db, const QString &itemCode, const QString &itemCategory, bool wholeCategory)
{
    Transaction t(db);
    int written = 0;
    const QString copy = QStringLiteral(
        "insert into [提成设置] ([项目类别],[项目编码],[陪练等级],[轮单提成],[点单提成],[提成类别]) "
        "select :cat,:code,[陪练等级],[轮单提成],[点单提成],[提成类别] from [临时提成设置] order by rowid");
    if (wholeCategory) {
        // Clears by the category stored with the rules, whichever item they name; itemCode plays
        // no part in this branch.
        db.exec(QStringLiteral("delete from [提成设置] where [项目类别]=:cat"),
                {{QStringLiteral("cat"), itemCategory}});
        const RowSet items =
            db.query(QStringLiteral("select [项目编码] from [商品信息] where [项目类别]=:cat order by rowid"),
                     {{QStringLiteral("cat"), itemCategory}});
        // Each item gets a full copy of the work rows: 3 rows for 5 items return 15.
        for (int r = 0; r < items.size(); ++r)
            written += db.exec(copy,
                               {{QStringLiteral("cat"), itemCategory},
                                {QStringLiteral("code"), items.text(r, QStringLiteral("项目编码"))}});
    } else {
        // Matches on the code alone, so rules saved for this item under another category go too.
        db.exec(QStringLiteral("delete from [提成设置] where [项目编码]=:code"), {{QStringLiteral("code"), itemCode}});
        written = db.exec(copy, {{QStringLiteral("cat"), itemCategory}, {QStringLiteral("code"), itemCode}});
    }
    t.commit();
    return written;
}

std::optional<Rule> FindRule(Database &db, const QString &category, const QString &itemCode, const QString &grade)
{
    // Category, code and grade must match exactly; should several rules match, the one with the
    // lowest rowid is used.
    const auto row = db.queryOne(
        QStringLiteral("select [轮单提成],[点单提成],[提成类别] from [提成设置] "
                       "where [项目类别]=:cat and [项目编码]=:code and [陪练等级]=:g order by rowid limit 1"),
        {{QStringLiteral("cat"), category}, {QStringLiteral("code"), itemCode}, {QStringLiteral("g"), grade}});
    if (!row)
        return std::nullopt;
    Rule r;
    r.rotation = Fixed4::fromStored(row->value(QStringLiteral("轮单提成")));
    r.picked = Fixed4::fromStored(row->value(QStringLiteral("点单提成")));
    r.kind = int(row->integer(QStringLiteral("提成类别")));
    return r;
}

QStringList GradeNames(Database &db) { return Partners::GradeNames(db); }
void DeleteRulesOfItem(Database &db, const QString &itemCode)
{
    // Opens no transaction of its own and leaves the work table alone.
    db.exec(QStringLiteral("delete from [提成设置] where [项目编码]=:code"), {{QStringLiteral("code"), itemCode}});
}
}
