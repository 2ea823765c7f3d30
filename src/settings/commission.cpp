#include "settings/commission.h"
#include "data/thalvexdm.h"
#include "settings/refusal.h"
#include "settings/goods.h"
#include "settings/numbers.h"
#include "settings/rowfilter.h"

namespace Commission {

Target OpenEditor(const QString &itemCode)
{
    const RowSet item = Goods::Item(itemCode);
    if (item.isEmpty())
        throw SilentAbort();
    Target t;
    t.code = item.text(0, QStringLiteral("项目编码"));
    t.category = item.text(0, QStringLiteral("项目类别"));
    t.name = item.text(0, QStringLiteral("项目名称"));
    t.unitPrice = item.money(0, QStringLiteral("预设单价"));
    const QString flag = Goods::CategoryFlag(t.category);
    if (flag.isEmpty() && DB().scalar(QStringLiteral("select count(*) from [商品类别] where [商品类别]=:n"),
                                      {{QStringLiteral("n"), t.category}}).toLongLong() == 0)
        throw SilentAbort();
    if (flag == Goods::kNotNeeded)
        throw UserError(QStringLiteral("当前的消费项目不能设置项目提成！"));

    Transaction tx(DB());
    DB().exec(QStringLiteral("delete from [临时提成设置]"));
    DB().exec(QStringLiteral("insert into [临时提成设置] ([陪练等级],[轮单提成],[点单提成],[提成类别]) "
                             "select [陪练等级],[轮单提成],[点单提成],[提成类别] from [提成设置] where [项目编码]=:c order by rowid"),
              {{QStringLiteral("c"), t.code}});
    const QVariant last = DB().scalar(QStringLiteral("select [提成类别] from [临时提成设置] order by rowid desc limit 1"));
    tx.commit();
    if (last.isValid())
        t.lastKind = int(last.toLongLong());
    return t;
}

RowSet WorkRows()
{
    return DB().query(QStringLiteral("select [陪练等级],[轮单提成],[点单提成],[提成类别],rowid as [行号] "
                                     "from [临时提成设置] order by rowid"));
}

void AddWorkRow(const QString &grade, const QString &rotation, const QString &picked, Kind kind)
{
    if (grade.trimmed().isEmpty())
        throw InputRefusal(QStringLiteral("陪练等级不能为空！"), Grade);
    Fixed4 rot, pick;
    try {
        rot = Numbers::ParseNumber(rotation);
    } catch (const UserError &e) {
        throw InputRefusal(e.message(), Rotation);
    }
    try {
        pick = Numbers::ParseNumber(picked);
    } catch (const UserError &e) {
        throw InputRefusal(e.message(), Picked);
    }
    if (kind == Rate) {
        if (rot > 1)
            throw InputRefusal(Numbers::kRateAboveOne, Rotation, MsgIcon::Exclamation);
        if (pick > 1)
            throw InputRefusal(Numbers::kRateAboveOne, Picked, MsgIcon::Exclamation);
    }
    const Params p{{QStringLiteral("g"), grade}, {QStringLiteral("r"), rot.stored()}, {QStringLiteral("p"), pick.stored()},
                   {QStringLiteral("k"), int(kind)}};
    Transaction t(DB());
    if (DB().exec(QStringLiteral("update [临时提成设置] set [轮单提成]=:r,[点单提成]=:p,[提成类别]=:k where [陪练等级]=:g"), p) == 0)
        DB().exec(QStringLiteral("insert into [临时提成设置] ([陪练等级],[轮单提成],[点单提成],[提成类别]) values (:g,:r,:p,:k)"), p);
    t.commit();
}

void DeleteWorkRow(qint64 rowId)
{
    DB().exec(QStringLiteral("delete from [临时提成设置] where rowid=:id"), {{QStringLiteral("id"), rowId}});
}

int SaveRules(const QString &itemCode, const QString &itemCategory, bool wholeCategory)
{
    Transaction t(DB());
    int written = 0;
    const QString copy = QStringLiteral(
        "insert into [提成设置] ([项目类别],[项目编码],[陪练等级],[轮单提成],[点单提成],[提成类别]) "
        "select :cat,:code,[陪练等级],[轮单提成],[点单提成],[提成类别] from [临时提成设置] order by rowid");
    if (wholeCategory) {
        DB().exec(QStringLiteral("delete from [提成设置] where [项目类别]=:cat"), {{QStringLiteral("cat"), itemCategory}});
        const RowSet items = DB().query(QStringLiteral("select [项目编码] from [商品信息] where [项目类别]=:cat order by rowid"),
                                        {{QStringLiteral("cat"), itemCategory}});
        for (int r = 0; r < items.size(); ++r)
            written += DB().exec(copy, {{QStringLiteral("cat"), itemCategory},
                                        {QStringLiteral("code"), items.text(r, QStringLiteral("项目编码"))}});
    } else {
        DB().exec(QStringLiteral("delete from [提成设置] where [项目编码]=:code"), {{QStringLiteral("code"), itemCode}});
        written = DB().exec(copy, {{QStringLiteral("cat"), itemCategory}, {QStringLiteral("code"), itemCode}});
    }
    t.commit();
    return written;
}

std::optional<Rule> FindRule(const QString &category, const QString &itemCode, const QString &grade)
{
    const RowSet rs = DB().query(QStringLiteral("select [轮单提成],[点单提成],[提成类别] from [提成设置] "
                                                "where [项目类别]=:cat and [项目编码]=:code and [陪练等级]=:g order by rowid limit 1"),
                                 {{QStringLiteral("cat"), category}, {QStringLiteral("code"), itemCode}, {QStringLiteral("g"), grade}});
    if (rs.isEmpty())
        return std::nullopt;
    Rule r;
    r.rotation = Fixed4::fromStored(rs.value(0, QStringLiteral("轮单提成")));
    r.picked = Fixed4::fromStored(rs.value(0, QStringLiteral("点单提成")));
    r.kind = int(rs.integer(0, QStringLiteral("提成类别")));
    return r;
}

QStringList GradeNames()
{
    QStringList names;
    const RowSet rs = DB().query(QStringLiteral("select [陪练等级] from [技师类型] order by rowid"));
    for (int r = 0; r < rs.size(); ++r)
        names << rs.text(r, QStringLiteral("陪练等级"));
    return names;
}
}
