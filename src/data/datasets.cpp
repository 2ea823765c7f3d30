// The named datasets that several windows share. Datasets that one subsystem
// alone uses are defined beside it with DatasetDefinition.
#include <QMap>
#include <QString>

// Fills the caller's map with the SQL of each shared dataset, keyed by dataset name; nothing is
// run or checked against the schema here. The texts fall into whole-table reads and reads filtered
// by named parameters such as :zdh, which must be bound before the dataset is opened. Column names
// and aliases in a select become the names the rows carry, so changing one also affects code that
// reads cells by name. Where a text has an order by, the row order is part of its result.
void registerSharedDatasets(QMap<QString, QString> &c)
{
    // QMap::insert replaces the value of an existing key, so a name added twice keeps only the
    // later SQL.
    auto add = [&c](const char *name, const char *sql) { c.insert(QString::fromUtf8(name), QString::fromUtf8(sql)); };
    add("ADODS_jszt", "select * from [技师状态]");
    add("ADODS_js", "select [编号],[姓名],[性别],[陪练等级],[联系方式],[身份证号],[描述] from [技师] order by rowid");
    add("ADODS_hysz", "select * from [会员设置]");
    add("ADODS_hydj", "select [会员等级],[初始积分],[商品打折],[场地费打折] from [会员等级] order by rowid");
    add("ADOQ_hydjxx", "select * from [会员等级] where [会员等级]=:hydj");
    add("ADODS_xfsz", "select * from [消费设置]");
    add("ADODS_yhfa", "select [方案名称],[消费金额] from [优惠方案] order by rowid");
    add("ADOQ_yhmx", "select [方案名称],[项目名称],[打折比例] from [优惠明细] where [方案名称]=:famc order by rowid");
    // The brackets are required: these column names contain parentheses, which SQLite would
    // otherwise parse as syntax.
    add("ADODS_bjjflx",
        "select [计费类型],[计费单位(小时)],[计费时间片(分钟)],[进店后多久开始计费(分钟)],[不足计费单位的计费方法] "
        "from [包间计费类型] order by rowid");
    add("ADOQ_jflxxx", "select * from [包间计费类型] where [计费类型]=:jflx");
    add("ADOQ_jfsjdxx", "select * from [计费时间段] where [计费类型]=:jflx order by rowid");
    add("ADODS_tsjr", "select [编号],[日期],[节日名称] from [节日] where [节日类型]='ts' order by rowid");
    add("ADOQ_xmbmxx", "select * from [商品信息] where [项目编码]=:xmbm");
    add("ADODS_bjlx", "select [编号],[场地类型],[计费标准] from [包间类型] order by rowid");
    add("ADODS_bjxx", "select * from [包间信息] order by [场地编号]");
    add("ADODS_listbjlx", "select [场地类型] from [包间类型] order by rowid");
    add("ADOQ_xfxm",
        "select [消费项目],[项目单价],[打折比例],[消费数量],[消费金额],[消费时间],[陪练],[记帐人],[计费方式] "
        "from [顾客消费] where [帐单号]=:zdh and [场地号]=:cdh order by rowid");
    add("ADODS_jstx", "select * from [即时提醒] order by rowid");
    add("ADODS_xmqd",
        "select [项目编码],[项目类别],[项目名称],[预设单价] as [单价],[当前库存] from [商品信息] "
        "where [项目名称]<>'场租费' order by [项目编码]");
    // Reads the same rows as ADOQ_xfxm, but adds the row's number and item code and shortens three
    // column names by alias, so the two are not interchangeable.
    add("ADOQ_gkxf",
        "select [编号],[场地号],[项目编码],[消费项目],[项目单价] as [单价],[打折比例],[消费数量] as [数量],"
        "[消费金额] as [金额],[消费时间],[陪练],[记帐人],[计费方式] from [顾客消费] "
        "where [帐单号]=:zdh and [场地号]=:cdh order by rowid");
    add("ADOQ_xfmx",
        "select [场地号],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],[消费时间],[陪练],[记帐人] "
        "from [顾客消费] where [帐单号]=:zdh and [场地号]=:cdh order by rowid");
    add("ADODS_srtx", "select * from [生日提醒] order by rowid");
    add("ADOQ_bjxxmc", "select * from [包间信息] where [名称]=:mc order by [场地编号]");
    add("ADOQ_bjxxcdbh", "select * from [包间信息] where [场地编号]=:cdbh");
    add("ADODS_jcklx",
        "select [卡编号],[卡名称],[开卡金额] as [开卡金额（单次充值最低金额）] from [计次卡类型] order by rowid");
    // The member number is returned under the alias 宾客姓名, so a lookup by 会员编号 finds no such column
    // in these rows.
    add("ADODS_zdkr",
        "select [场地号],[会员编号] as [宾客姓名],[押金金额],[消费金额],[进场时间],[预离时间],[当前状态],[结帐单号],"
        "[开单员工],[备注] from [顾客开单] order by [进场时间]");
}
