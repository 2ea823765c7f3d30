/*
 * Builds the state of a bill row by row with plain inserts, so a test can set up exactly the case
 * it needs without going through the program's own booking code. A court with its bill comes
 * first, then lines that name the same bill and court, then a commission that takes the id a line
 * returned. Nothing here checks that these names match; the caller has to keep them consistent.
 */
#pragma once
// Open bills, lines, goods and partners written straight into the tables, for
// the tests of the open-bill editor and its windows.
#include "data/decimal.h"
#include "fixture.h"

#include <QString>

class BillTest : public DbTest {
protected:
    static QString S(const char *s) { return QString::fromUtf8(s); }

    void court(const QString &no, const QString &state, const QString &type = QStringLiteral("标准"))
    {
        db().exec(S("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values (:n,:t,:s,'')"),
                  {{S("n"), no}, {S("t"), type}, {S("s"), state}});
    }
    // an occupied court with its open bill
    void openBill(const QString &billNo, const QString &courtNo, qint64 depositRaw = 0)
    {
        // The court row is inserted here, so a test must not also call court() for the same
        // number. depositRaw goes into the column as given, without conversion from Money.
        court(courtNo, S("占用"));
        db().exec(
            S("insert into [顾客开单] ([会员编号],[场地号],[押金金额],[消费金额],[帐单号],[进场时间],[预离时间],"
              "[当前状态],[结帐单号],[计费方式],[开单员工],[备注]) values ('普通宾客',:c,:d,0,:b,'2026-12-21 09:00:00',"
              "'2026-12-21 12:00:00','正在消费','*','','超级用户','预离时间:2026-12-21 12:00:00')"),
            {{S("c"), courtNo}, {S("b"), billNo}, {S("d"), depositRaw}});
    }
    // Returns the new row's id, which commission() takes as lineId. Name and code are written as
    // given and not looked up among the goods.
    qint64 line(const QString &billNo, const QString &courtNo, const QString &name, const QString &price, Quantity qty,
                const QString &partner = QStringLiteral("*"), const QString &code = QStringLiteral("001"))
    {
        // The result is used without a check, so price must be text that Money can parse.
        const Money p = *Money::parse(price);
        db().exec(
            S("insert into [顾客消费] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],"
              "[消费时间],[陪练],[记帐人],[计费方式]) values (:b,:c,:code,:n,:p,1,:q,:a,'2026-12-21 09:00:00',:pl,'超级用户','预设单价')"),
            {{S("b"), billNo},
             {S("c"), courtNo},
             {S("code"), code},
             {S("n"), name},
             {S("p"), QVariant::fromValue(p)},
             {S("q"), qty.stored()},
             {S("a"), QVariant::fromValue(p.timesRoundedToCents(qty))},
             {S("pl"), partner}});
        return db().lastInsertId();
    }
    // Goes through line() with a quantity of 1, so the amount equals the fee, then changes the
    // charging mode of that one row to 按小时, as line() itself writes 预设单价.
    void courtFee(const QString &billNo, const QString &courtNo, const QString &fee)
    {
        const qint64 id = line(billNo, courtNo, S("场租费"), fee, 1, S("*"), S("abc123"));
        db().exec(S("update [顾客消费] set [计费方式]='按小时' where [编号]=:id"), {{S("id"), id}});
    }
    void goods(const QString &code, const QString &category, const QString &name, const QString &price,
               const QString &mode = QStringLiteral("预设单价"))
    {
        db().exec(
            S("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],[预设单价],[当前库存]) "
              "values (:c,:k,:n,'',0,:m,:p,10)"),
            {{S("c"), code},
             {S("k"), category},
             {S("n"), name},
             {S("m"), mode},
             {S("p"), QVariant::fromValue(*Money::parse(price))}});
    }
    // By default a partner is idle and on duty all day, 00:00:00 to 23:59:59; a test of shifts or
    // busy partners passes its own values.
    void partner(const QString &no, const QString &name, const QString &grade,
                 const QString &state = QStringLiteral("闲"), const QString &from = QStringLiteral("00:00:00"),
                 const QString &to = QStringLiteral("23:59:59"))
    {
        db().exec(
            S("insert into [技师] ([编号],[姓名],[性别],[陪练等级],[当前状态],[起始时间],[终止时间],[当前服务对象]) "
              "values (:no,:n,'男',:g,:s,:f,:t,'')"),
            {{S("no"), no}, {S("n"), name}, {S("g"), grade}, {S("s"), state}, {S("f"), from}, {S("t"), to}});
    }
    // The partner is fixed as P1; what ties the row to its line is lineId, stored in 标记编号.
    void commission(qint64 lineId, const QString &billNo, const QString &courtNo, Quantity qty)
    {
        db().exec(
            S("insert into [员工提成] ([陪练编号],[陪练姓名],[服务项目],[提成比例],[数量],[消费金额],[打折比例],[提成类型],"
              "[提成类别],[场地号],[帐单号],[服务时间],[标记编号]) values ('P1','小王','陪打',5,:q,150000,1,'轮单',1,:c,:b,"
              "'2026-12-21 09:00:00',:id)"),
            {{S("q"), qty.stored()}, {S("c"), courtNo}, {S("b"), billNo}, {S("id"), lineId}});
    }
    // Gives the stored integer, not a Money. It looks up by court and not by bill number, so the
    // court should have a single bill.
    qint64 billTotal(const QString &courtNo)
    {
        return one(S("select [消费金额] from [顾客开单] where [场地号]=:c"), {{S("c"), courtNo}}).toLongLong();
    }
    QString text(const QString &sql, const Params &p = {}) { return one(sql, p).toString(); }
    // the row of an item in the open-bill editor's goods grid; -1 when missing
    template <class Editor>
    static int goodsRow(Editor *w, const QString &code)
    {
        // Reads the model's current rows, so the index holds only until the grid is filtered or
        // read again.
        for (int i = 0; i < w->goodsModel->rowCount(); ++i)
            if (w->goodsModel->rows().text(i, S("项目编码")) == code)
                return i;
        return -1;
    }
};
