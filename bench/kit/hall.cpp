/*
 * Fills a database with generated history by letting SQLite count rows in recursive queries and
 * derive each value from the row number with division and remainder, so the same arguments give
 * the same rows. BuildHall runs all steps in one transaction, with the bills ahead of the board
 * history, which is selected from them and from the commission ledger. Names, codes and prices are
 * recomputed by formula rather than looked up, so formulas that appear in several statements have
 * to change together.
 */
#include "hall.h"

#include "benchkit.h"

#include <cstdlib>
#include <cstring>

namespace Bench {

// Five years give 2022-01-01 to 2026-12-31: daysTo returns 1825, and the added 1 counts the last
// day too, making 1826. years must be at least 1; 0 would leave no days.
HallSpan HallYears(int years)
{
    HallSpan s;
    s.first = QDate(2027 - years, 1, 1);
    s.last = QDate(2026, 12, 31);
    s.days = int(s.first.daysTo(s.last)) + 1;
    return s;
}

int YearsOption(int argc, char **argv, int fallback)
{
    // Stopping one short of argc keeps argv[i + 1] a real argument, so a trailing --years without
    // a value yields the fallback. Text that is no number reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--years") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

void AddMembers(Database &db, int count)
{
    // A single arg() call replaces only the lowest marker, %1, and leaves the remainder i%3 and
    // the printf formats alone; a second call would take %3. Member 3 becomes M0003 with balance
    // 30000 and level 金卡. The seed row comes before the i<count test, so a count of 0 still writes
    // one member.
    db.execScript(QStringLiteral(
                      "with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
                      "insert into [会员信息] ([会员编号],[会员姓名],[性别],[会员卡类型],[储值卡余额],[会员等级],"
                      "[当前积分],[生日],[电话],[登记日期],[当前状态],[备注],[照片]) select printf('M%04d',i), "
                      "'会员'||i, '男', '储值卡', i*10000, "
                      "case i%3 when 0 then '金卡' when 1 then '银卡' else '普通' end, i, '1990-05-01', "
                      "printf('138%08d',i), '2021-12-21', '正常', '常来打球的会员', printf('photo/M%04d.jpg',i) from n")
                      .arg(count));
}

void AddSuppliers(Database &db, int count)
{
    db.execScript(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
                                 "insert into [供货商] select printf('%03d',i),'供货商'||i,'','','','' from n")
                      .arg(count));
}

// The shared docs query numbers the documents from 0. With 24 a day and 200 suppliers, document 29
// falls on the second day (29/24 = 1), is a 退货 (29%4 = 1), gets number 0002 ((29%24)/4+1) and goes
// to 供货商8 (29/4%200+1). Four consecutive documents have four different kinds, so numbers stay
// unique within a day and kind.
void AddStockDocuments(Database &db, const QDate &first, int days, int perDay, int items, int suppliers)
{
    // document i: day i / perDay, the kinds in turn, each kind numbered 0001.. within its day
    const QString docs = Sql(
        QStringLiteral(
            "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}), "
            "d as (select i, date('{FIRST}','+'||(i/{PERDAY})||' days') as day, case i%4 when 0 then '进货' "
            "when 1 then '退货' when 2 then '调拨' else '报损' end as kind, case i%4 when 0 then 'JH' "
            "when 1 then 'TH' when 2 then 'DB' else 'SY' end as prefix from n), "
            "e as (select *, prefix||replace(day,'-','')||printf('%04d', (i%{PERDAY})/4+1) as no, "
            "case when kind in ('进货','退货') then '供货商'||(i/4%{SUPPLIERS}+1) else '本单位' end as party from d) "),
        {{"LAST", days * perDay - 1},
         {"FIRST", first.toString(QStringLiteral("yyyy-MM-dd"))},
         {"PERDAY", perDay},
         {"SUPPLIERS", suppliers}});
    // The total of 100000 equals the five lines of 20000 written below for each document; change
    // both together.
    db.execScript(docs
                  + QStringLiteral("insert into [单据汇总] select day, no, kind, party, '张三', 100000, 100000, 0, 0, "
                                   "'超级用户', day||' 10:00:00', '' from e"));
    // Each document takes the next five goods: with 300 items document 0 gets G001 to G005, and
    // document 60 starts again at G001. Fewer than five items would repeat a good within one
    // document.
    db.execScript(docs
                  + Sql(QStringLiteral("insert into [单据明细] select no, kind, printf('G%03d', (i*5+k)%{ITEMS}+1), "
                                       "'商品', '瓶', 20000, 1, 20000, day||' 09:00:00', party from e, (select 0 as k "
                                       "union all select 1 union all select 2 union all select 3 union all select 4)"),
                        {{"ITEMS", items}}));
    // The prefixes must match those built in docs, or a counter table stays empty.
    const char *counters[][2] = {{"进货单号", "JH"}, {"退货单号", "TH"}, {"调拨单号", "DB"}, {"损溢单号", "SY"}};
    // A WITH clause lasts for one statement only, so docs is put in front of each insert. arg()
    // works on the insert text alone, before the joining, and so never touches the remainders in
    // docs.
    for (const auto &c : counters)
        db.execScript(docs
                      + QStringLiteral("insert into [%1] select day, no from e where prefix='%2'")
                            .arg(QString::fromUtf8(c[0]), QString::fromUtf8(c[1])));
}

namespace {

// SQL of the name of goods item number `n` (an SQL expression): ten kinds of
// goods a hall sells, numbered
QString itemName(const char *n)
{
    // The text of n is pasted in unparenthesised, so it must be a plain column name or carry its
    // own brackets. Number 12 gives 狂飙三号套胶12; catalogue and bill lines both use this, so their
    // names agree.
    return Sql(QStringLiteral("(case {N}%10 when 0 then '红双喜三星乒乓球' when 1 then '蝴蝶王底板' when 2 then "
                              "'狂飙三号套胶' when 3 then '农夫山泉矿泉水' when 4 then '佳得乐运动饮料' when 5 then "
                              "'纯棉运动毛巾' when 6 then '李宁护腕' when 7 then '胶皮清洁剂' when 8 then "
                              "'陪练教学一小时' else '球馆定制T恤' end||{N})"),
               {{"N", QString::fromUtf8(n)}});
}

// The catalogue: four categories, costs and prices that vary by item, three
// in four stock-tracked, each with its stock in both warehouses.
void addGoods(Database &db)
{
    // The warehouses must exist before the stock insert below, which pairs every good with every
    // warehouse: 300 goods and 2 warehouses give 600 rows.
    db.execScript(QStringLiteral("insert into [仓库信息] values ('001','二号库'),('002','三号库')"));
    // Item 4 is a 饮料 costing 1000*5+7 = 5007 and priced at 20000*5 = 100000. addBills repeats the
    // price formula for its lines.
    db.execScript(
        Sql(QStringLiteral(
                "with recursive n(i) as (select 1 union all select i+1 from n where i<{ITEMS}) "
                "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],[预设单价],"
                "[进货标记],[报警库存],[当前库存],[销售总数]) select printf('G%03d',i), "
                "case i%4 when 0 then '饮料' when 1 then '器材' when 2 then '食品' else '服务' end, "
                "{NAME}, '个', 1000*(i%37+1)+7, '预设单价', 20000*(i%23+1), i%4<>3, 5, 100, i*13.5 from n"),
            {{"ITEMS", Hall::kItems}, {"NAME", itemName("i")}}));
    db.execScript(
        QStringLiteral("insert into [商品库存] select [项目编码], w.[仓库名称], 100 from [商品信息], [仓库信息] w"));
}

// Bill i is paid on day i / 300 between 09:00 and 23:09 after two hours on
// its court; one in fifty is free, one in twenty (the rest) on account, a few
// are refunds or card recharges. Its four lines: the court fee (a code in no
// catalogue) and three goods, one line in twenty a return with a negative
// quantity, one in fifty a gift; one bill in five at 80 %. Every bill has one
// partner service in the commission ledger.
void addBills(Database &db, const HallSpan &span)
{
    // Common source of the three inserts below, so bill, lines and commission agree on number,
    // times and amounts. Bill 301 is paid on the second day at 09:02:50 (32400+170 seconds),
    // amounts to 2*300000+1*50000 = 650000 less 10000 off, and is numbered 0002 within its day.
    const QString head = Sql(
        QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}), "
                       "b as (select i, datetime('{FIRST}','+'||(i/{PERDAY})||' days',"
                       "'+'||(32400+(i%{PERDAY})*170)||' seconds') as t, (i%3+1)*300000+(i%7+1)*50000 as amount, "
                       "(i%5)*10000 as off, case i%10 when 6 then '储值卡' when 7 then '信用卡' when 8 then '代金券' "
                       "when 9 then '联合' else '现金' end as means, "
                       "case i%3 when 0 then '小张' when 1 then '小李' else '超级用户' end as cashier from n), "
                       "c as (select *, datetime(t,'-7200 seconds') as e, amount-off as paid, "
                       "'ZD'||strftime('%Y%m%d',t)||printf('%04d',i%{PERDAY}+1) as no from b) "),
        {{"LAST", span.days * Hall::kBillsPerDay - 1},
         {"FIRST", span.first.toString(QStringLiteral("yyyy-MM-dd"))},
         {"PERDAY", Hall::kBillsPerDay}});
    // The order of the status tests matters: bill 100 fits both i%50 and i%20 and is free, which
    // is why the on-account columns also exclude i%50=0. A 联合 bill puts 100000 on the stored-value
    // card and the rest in cash; such bills pay at least 310000, so the cash stays positive. The
    // member number repeats the format of AddMembers.
    db.execScript(
        head
        + Sql(
            QStringLiteral(
                "insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],[签单人],"
                "[收款方式],[现金],[储值卡],[代金券],[信用卡],[计次卡],[收款时间],[进场时间],[收款人],[结帐状态],"
                "[当前状态],[信用卡号],[会员编号],[会员姓名],[结帐备注]) "
                "select no, printf('A%02d',i%30+1), case i%4 when 0 then 1000000 else 0 end, amount, off, paid, "
                "case when i%20=0 and i%50<>0 then paid else 0 end, case when i%20=0 and i%50<>0 then '王经理' "
                "else '' end, means, case means when '现金' then paid when '联合' then paid-100000 else 0 end, "
                "case means when '储值卡' then paid when '联合' then 100000 else 0 end, "
                "case means when '代金券' then paid else 0 end, case means when '信用卡' then paid else 0 end, 0, "
                "t, e, cashier, case when i%50=0 then '免费' when i%20=0 then '挂帐' when i%333=7 then '退单' "
                "when i%500=11 then '充值卡充值' else '已结帐' end, '已离场', "
                "case means when '信用卡' then printf('6222%012d',i) else '' end, "
                "case i%3 when 0 then printf('M%04d',i%{MEMBERS}+1) else '*' end, "
                "case i%3 when 0 then '会员'||(i%{MEMBERS}+1) else '普通宾客' end, "
                "case i%5 when 0 then '老顾客带朋友来，场地续时一次' else '' end from c"),
            {{"MEMBERS", Hall::kMembers}}));
    db.execScript(
        head
        + Sql(QStringLiteral(
                  "insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],"
                  "[应收金额],[入帐时间],[消费结束时间],[记帐人],[陪练]) "
                  "select no, printf('A%02d',i%30+1), case k when 0 then 'abc123' else printf('G%03d',g) end, "
                  "case when k=0 then '场租费' when (i+k)%20=1 then {NAME}||'(退)' "
                  "when (i+k)%50=3 then {NAME}||'(赠)' else {NAME} end, "
                  "case k when 0 then 300000 else 20000*(g%23+1) end, case i%5 when 0 then 0.8 else 1 end, "
                  "case when k=0 then i%3+1 when (i+k)%20=1 then -1 when (i+k)%7=0 then 2.5 else 1+(i+k)%3 end, "
                  "case when k=0 then 300000*(i%3+1) when (i+k)%50=3 then 0 when (i+k)%20=1 then -20000*(g%23+1) "
                  "when (i+k)%7=0 then 50000*(g%23+1) else 20000*(g%23+1)*(1+(i+k)%3) end "
                  "* case i%5 when 0 then 4 else 5 end / 5, "
                  "datetime(e,'+'||(k*900)||' seconds'), t, cashier, case k when 1 then '陪练'||(i%{PARTNERS}) "
                  "else '*' end from (select c.*, k, (i*3+k)%{ITEMS}+1 as g from c cross join (select 0 as k "
                  "union all select 1 union all select 2 union all select 3))"),
              {{"ITEMS", Hall::kItems}, {"PARTNERS", Hall::kPartners}, {"NAME", itemName("g")}}));
    // Rate and class go together: even bills get class 2 with rate 0.15, odd ones class 1 with
    // rate 5, so both branches of CommissionAggregate have rows to work on.
    db.execScript(
        head
        + Sql(QStringLiteral("insert into [员工提成] ([陪练编号],[陪练姓名],[服务项目],[提成比例],[数量],[消费金额],"
                             "[打折比例],[提成类型],[提成类别],[场地号],[帐单号],[服务时间],[标记编号]) "
                             "select printf('P%02d',i%{PARTNERS}), '陪练'||(i%{PARTNERS}), '陪打', "
                             "case i%2 when 0 then 0.15 else 5 end, 1+i%3, 100500, 1, '轮单', 2-i%2, "
                             "printf('A%02d',i%30+1), no, e, i from c"),
              {{"PARTNERS", Hall::kPartners}}));
}

// What the board kept of each bill: the court reminder of its court and the
// reminder of its partner service, both raised; three handovers a day.
void addBoardHistory(Database &db, const HallSpan &span)
{
    // Selects from the bills and the ledger, so it writes nothing unless addBills ran first.
    // substr from 12 keeps the clock part of a time. Service starts two hours before payment, so
    // adding 7200 seconds puts the partner reminder at the pay time.
    db.execScript(QStringLiteral(
        "insert into [开房提醒] select [收款时间],substr([收款时间],12),'场地到时',1 from [结帐单] order by rowid;"
        "insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒陪练],[场地名称],[场地编号],[消费编号],[提醒标志]) "
        "select datetime([服务时间],'+7200 seconds'),substr(datetime([服务时间],'+7200 seconds'),12),'陪练到时',"
        "[陪练编号],'标准场',[场地号],[标记编号],1 from [员工提成] order by rowid;"));
    // Handovers fall at 8, 14 and 20 o'clock, and whoever takes over hands over next: number 4 is
    // on the second day at 14:00, from 小李 to 超级用户.
    db.execScript(Sql(
        QStringLiteral(
            "with recursive d(i) as (select 0 union all select i+1 from d where i<{LAST}) "
            "insert into [交班信息] ([交班时间],[交班员工],[接班员工],[交接金额],[本班收款金额],[上交营业款],[下放营业款],"
            "[签单金额]) select datetime('{FIRST}','+'||(i/3)||' days','+'||(8+(i%3)*6)||' hours'),"
            "case i%3 when 0 then '小张' when 1 then '小李' else '超级用户' end,"
            "case i%3 when 0 then '小李' when 1 then '超级用户' else '小张' end,1000000,30000000,29000000,1000000,0 from d"),
        {{"LAST", span.days * 3 - 1}, {"FIRST", span.first.toString(QStringLiteral("yyyy-MM-dd"))}}));
}

// Two incomes and two expenses a day (expenses stored negative).
void addEntries(Database &db, const HallSpan &span)
{
    db.execScript(
        QStringLiteral("insert into [收入项目] ([类型名称],[附加说明]) values ('场租',''),('培训','');"
                       "insert into [费用项目] ([类型名称],[附加说明]) values ('房租',''),('水电',''),('工资','');"));
    // Entry 6 falls on the second day (6/4 = 1) as 房租 of -1500000, and entry 7 as 水电 of -100000.
    // The names used here are among the types inserted above.
    db.execScript(
        Sql(QStringLiteral(
                "with recursive n(i) as (select 0 union all select i+1 from n where i<{LAST}) "
                "insert into [费用收入] ([日期],[项目名称],[项目类型],[金额],[经办人],[操作员],[备注]) "
                "select date('{FIRST}','+'||(i/{PERDAY})||' days'), "
                "case i%4 when 0 then '场租' when 1 then '培训' when 2 then '房租' else '水电' end, "
                "case when i%4<2 then '收入' else '费用' end, "
                "case i%4 when 0 then 3000000 when 1 then 1200000 when 2 then -1500000 else -(i%7+1)*100000 end, "
                "'张三', '超级用户', '' from n"),
            {{"LAST", span.days * Hall::kEntriesPerDay - 1},
             {"FIRST", span.first.toString(QStringLiteral("yyyy-MM-dd"))},
             {"PERDAY", Hall::kEntriesPerDay}}));
}

}   // namespace

void BuildHall(Database &db, int years)
{
    const HallSpan span = HallYears(years);
    Transaction tx(db);
    AddMembers(db, Hall::kMembers);
    addGoods(db);
    AddSuppliers(db, Hall::kSuppliers);
    // Has to come before addBoardHistory, which reads the rows written here.
    addBills(db, span);
    // 24 documents a day make six of each kind; item and supplier counts are those used to fill
    // the catalogue and supplier table, so the codes and names exist there.
    AddStockDocuments(db, span.first, span.days, Hall::kDocumentsPerDay, Hall::kItems, Hall::kSuppliers);
    addEntries(db, span);
    addBoardHistory(db, span);
    tx.commit();
}

}   // namespace Bench
