// The shape of the sources: rules include no widget header, a window
// includes the windows of its own subsystem only (besides ui/ and the shared
// print preview), and only the start-up reaches the main window's header.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// The closing slash matters: the tests cut this prefix off each found path with mid(), so what
// remains is "ui/grid.cpp" and not "/ui/grid.cpp". The folder checks below split at slashes and
// compare from the first character, and would miss with a leading slash. Sources under tests/ lie
// outside this folder and are not walked.
const QString kSource = QStringLiteral(VARNEL_SOURCE_DIR "/src/");
// Written as an include names it, relative to src/, because it is compared whole with the text
// between the quotes. If the header moves, this must follow, or the main window rule no longer
// recognises it.
const QString kMainWindowHeader = QStringLiteral("board/forms/tmainform.h");
// the print preview and the report layouts are shared by every subsystem
const QString kReports = QStringLiteral("reports");

// One include line of a source, the common input of the window check and the layer check. The
// checks never open the included header; they judge by its written name.
struct Include {
    QString header;   // as written between the quotes or angle brackets
    // True for the <...> form. The widget check looks at angled includes only, the layer check at
    // quoted ones only, so this flag decides which rule an include falls under.
    bool angled;
    // Counted from 1, so that a fault reads "path:line" as an editor shows it.
    int line;
};

// Reads the file line by line and keeps the include lines in their order. A file that cannot be
// opened gives an empty list, the same as a file without includes.
QList<Include> includesOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Anchored at the start of the line, so an include behind "//" is not taken. Group 1 is the
    // opening mark and group 2 the name: "#  include <QDir>" gives "<" and "QDir", and spaces
    // around the # are allowed.
    static const QRegularExpression re(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QList<Include> out;
    int n = 0;
    while (!f.atEnd()) {
        // Raised before the match and for lines without an include too, so the number stays the
        // line's place in the file.
        ++n;
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(f.readLine()));
        if (m.hasMatch())
            out.push_back({m.captured(2).trimmed(), m.captured(1) == QStringLiteral("<"), n});
    }
    return out;
}

// Every header of the widget and print modules, by the names one includes.
QSet<QString> widgetHeaders()
{
    // The two module names stand in the set even when the folders below yield nothing, so a
    // non-empty set does not yet prove that the Qt headers were found.
    QSet<QString> names{QStringLiteral("QtWidgets"), QStringLiteral("QtPrintSupport")};
    const QString root = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const char *module : {"QtWidgets", "QtPrintSupport"}) {
        // Listing a folder that does not exist gives an empty list and no error. The tests that
        // rely on this set therefore have to look for known names in it.
        const QString dir = root + QLatin1Char('/') + QLatin1String(module);
        for (const QString &h : QDir(dir).entryList(QDir::Files)) {
            // Both spellings go in, because an include is looked up by its exact text: QDialog may
            // be written <QDialog> or <QtWidgets/QDialog>.
            names << h;
            names << QLatin1String(module) + QLatin1Char('/') + h;
        }
    }
    return names;
}

// The subsystem of a window file: "frontdesk" for src/frontdesk/forms/...,
// empty for a file that is no window of a subsystem.
QString windowSubsystem(const QString &path)
{
    // Works on file paths and on include names alike, since both are relative to src/.
    // "frontdesk/forms/tgkkdform.cpp" has three parts with "forms" second and gives "frontdesk";
    // "ui/modal.h" has two parts and gives the empty string, as does "app/main.cpp".
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.size() >= 3 && parts[1] == QStringLiteral("forms") ? parts[0] : QString();
}

bool isStartUp(const QString &path)
{
    // The dot at the end of "startupsequence." takes in the header and the source file, but no
    // other file whose name merely begins the same way. The remaining files in app/forms, such as
    // the login window, do not count as start-up.
    return path == QStringLiteral("app/main.cpp") || path.startsWith(QStringLiteral("app/forms/startupsequence."));
}

// The faults of one file (its path relative to src/), one line each.
QStringList faultsOf(const QString &path, const QList<Include> &includes, const QSet<QString> &widgets)
{
    // Sorts the file first, then judges each include by the rule for that sort. An empty result
    // means the file keeps the rules; an include adds at most one line, so the report does not
    // name the same line twice.
    const QString sub = windowSubsystem(path);
    // The ui/ files and main.cpp may include widgets though they belong to no subsystem. For them
    // sub stays empty, which never equals the subsystem of an included window, so ui/ may reach
    // the shared windows of reports and no others.
    const bool window =
        !sub.isEmpty() || path.startsWith(QStringLiteral("ui/")) || path == QStringLiteral("app/main.cpp");
    QStringList faults;
    for (const Include &inc : includes) {
        const QString where =
            path + QLatin1Char(':') + QString::number(inc.line) + QStringLiteral(" includes ") + inc.header;
        // Empty when the included header is no subsystem's window. The tests below use that to let
        // rules headers and ui/ headers pass.
        const QString incSub = windowSubsystem(inc.header);
        // A rules file may include no window at all, not even one of its own subsystem:
        // settings/rights.cpp is at fault for settings/forms/txtszform.h. The continue keeps the
        // window rules below from being applied to it as well.
        if (!window) {
            if ((inc.angled && widgets.contains(inc.header)) || !incSub.isEmpty())
                faults << where + QStringLiteral(" (a rules file)");
            continue;
        }
        // Asked before the general rule, which would also catch most of these includes, so that
        // the message names the main window. A file in board/forms passes here and then passes the
        // next test too, because the two subsystems are equal. The reports exception works one
        // way: a window in reports may not include one of frontdesk.
        if (inc.header == kMainWindowHeader && !isStartUp(path) && sub != QStringLiteral("board"))
            faults << where + QStringLiteral(" (only the start-up reaches the main window)");
        else if (!incSub.isEmpty() && incSub != sub && incSub != kReports && !isStartUp(path))
            faults << where + QStringLiteral(" (another subsystem's window)");
    }
    return faults;
}
}

// Walks the whole source tree and collects the faults before it checks them, so one run reports
// them together and does not stop at the first.
TEST(SourceRules, RulesIncludeNoWidgetsAndWindowsOnlyTheirOwnSubsystem)
{
    const QSet<QString> widgets = widgetHeaders();
    // Without these names the set would hold little more than the two module names, and a rules
    // file with <QWidget> would pass unnoticed. They are ASSERTs because the walk proves nothing
    // without the set.
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget")));   // the Qt headers were found
    ASSERT_TRUE(widgets.contains(QStringLiteral("QPrinter")));

    QStringList faults;
    int files = 0;
    QDirIterator it(kSource, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        ++files;
        faults << faultsOf(file.mid(kSource.size()), includesOf(file), widgets);
    }
    // A wrong or empty source folder would give no faults and look like success. The floor on the
    // number of files makes such a run fail.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The checker itself, on made-up files: each fault it must find, and what it
// must let pass.
TEST(SourceRules, TheCheckerTellsFaultsFromAllowedIncludes)
{
    // The real set from the installed Qt headers is used here too, so the cases also show that
    // QPainter and QDateTime are not taken for widgets while QPrinter is.
    const QSet<QString> widgets = widgetHeaders();
    const struct {
        const char *path;
        const char *header;
        bool angled;
        bool fault;
    } cases[] = {
        {"frontdesk/opencourt.cpp", "QWidget", true, true},
        {"frontdesk/opencourt.cpp", "QtWidgets/QDialog", true, true},
        {"data/database.h", "QMessageBox", true, true},
        {"reports/report.cpp", "QPrinter", true, true},
        {"settings/rights.cpp", "settings/forms/txtszform.h", false, true},   // a rule reaching a window
        {"frontdesk/opencourt.cpp", "QPainter", true, false},                 // Gui, not widgets
        {"frontdesk/opencourt.cpp", "QDateTime", true, false},
        {"frontdesk/forms/tgkkdform.cpp", "QDialog", true, false},
        {"frontdesk/forms/tgkkdform.cpp", "frontdesk/forms/tspztform.h", false, false},
        {"frontdesk/forms/tgkkdform.cpp", "members/forms/thymmform.h", false, true},
        {"maintenance/forms/tbackupform.cpp", "frontdesk/forms/ttxckform.h", false, true},
        {"frontdesk/forms/tydglform.cpp", "reports/forms/tzembpreview.h", false, false},
        {"frontdesk/forms/tydglform.cpp", "reports/forms/tydbjreportform.h", false, false},
        {"frontdesk/forms/tydglform.cpp", "ui/modal.h", false, false},
        {"ui/grid.cpp", "frontdesk/forms/tgkkdform.h", false, true},
        {"settings/forms/tbjlxform.cpp", "board/forms/tmainform.h", false, true},
        {"ui/commands.cpp", "board/forms/tmainform.h", false, true},
        {"app/forms/tloginform.cpp", "board/forms/tmainform.h", false, true},
        {"app/forms/startupsequence.cpp", "board/forms/tmainform.h", false, false},
        {"app/main.cpp", "board/forms/tmainform.h", false, false},
        {"board/forms/minutetimer.cpp", "board/forms/tmainform.h", false, false},
    };
    for (const auto &c : cases) {
        const QStringList f =
            faultsOf(QString::fromUtf8(c.path), {{QString::fromUtf8(c.header), c.angled, 1}}, widgets);
        // Compares only whether there was a fault, not its wording, so the messages can be changed
        // freely. A new exception in the checker should get a case that must pass and one that
        // must still fail.
        EXPECT_EQ(!f.isEmpty(), c.fault) << c.path << " -> " << c.header;
    }
}

// ---- the layer order: a rules file includes its own subsystem and the
// layers below it, never one above; the shared window conventions (ui/)
// reach no subsystem's rules but the data layer.
namespace {
// data < settings (and maintenance, which needs only the data) < goods, whose
// stock step serves sales, exchanges and documents < frontdesk, board <
// members, sms < checkout < finance < reports < app
int layerOf(const QString &subsystem)
{
    // Only the order of the numbers counts. Folders with the same number, such as frontdesk and
    // board at 3, may include each other. ui has no entry, because climbsOf treats it apart.
    static const QHash<QString, int> layers{
        {QStringLiteral("data"), 0},    {QStringLiteral("settings"), 1},  {QStringLiteral("maintenance"), 1},
        {QStringLiteral("goods"), 2},   {QStringLiteral("frontdesk"), 3}, {QStringLiteral("board"), 3},
        {QStringLiteral("members"), 4}, {QStringLiteral("sms"), 4},       {QStringLiteral("checkout"), 5},
        {QStringLiteral("finance"), 6}, {QStringLiteral("reports"), 7},   {QStringLiteral("app"), 8},
    };
    // The -1 stands for an unknown folder. The caller must test for it before comparing, since -1
    // is below every layer and would otherwise pass as a step down.
    return layers.value(subsystem, -1);
}

// The climbing includes of one file (its path relative to src/), one line each.
QStringList climbsOf(const QString &path, const QList<Include> &includes)
{
    // A file lying directly in src/ has a single part and belongs to no folder, so it is left out.
    // Window files are left to faultsOf, which judges them by subsystem and not by layer.
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 2 || !windowSubsystem(path).isEmpty() || path == QStringLiteral("app/main.cpp"))
        return {};   // the windows follow the window rule
    const bool ui = parts[0] == QStringLiteral("ui");
    // For ui/ this is -1, which does no harm: the unknown folder test skips ui/, and the
    // comparison below then measures against the data layer instead of this value.
    const int own = layerOf(parts[0]);
    QStringList faults;
    // A new folder is reported once for each of its files, whatever they include. It stays a fault
    // until the folder is given a number in layerOf, so a subsystem cannot be added without
    // deciding its place.
    if (!ui && own < 0)
        return {path + QStringLiteral(" (a folder with no place in the layer order)")};
    for (const Include &inc : includes) {
        const QStringList h = inc.header.split(QLatin1Char('/'));
        // Skips what has no layer: angled includes, names without a folder such as "QString", and
        // ui/ headers. Headers of windows are skipped because faultsOf already forbids them to a
        // rules file, and one include should not be reported under two rules.
        if (inc.angled || h.size() < 2 || !windowSubsystem(inc.header).isEmpty() || h[0] == QStringLiteral("ui"))
            continue;
        const QString where =
            path + QLatin1Char(':') + QString::number(inc.line) + QStringLiteral(" includes ") + inc.header;
        // With members at 4, members/recharge.cpp may include frontdesk/billwriter.h at 3 but not
        // checkout/billwriter.h at 5. For ui/ the limit is 0, so data/rights.h passes and
        // settings/rights.h at 1 is a fault.
        const int theirs = layerOf(h[0]);
        if (theirs < 0)
            faults << where + QStringLiteral(" (a folder with no place in the layer order)");
        else if (ui ? theirs > 0 : theirs > own)
            faults << where
                    + (ui ? QStringLiteral(" (ui/ reaches the data layer only)")
                          : QStringLiteral(" (an include that climbs)"));
    }
    return faults;
}
}

TEST(SourceRules, RulesIncludeOnlyTheirOwnLayerAndTheLayersBelow)
{
    QStringList faults;
    int files = 0;
    QDirIterator it(kSource, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        ++files;
        // The path must be cut to start below src/, because the layer is read from its first part.
        // With the full path each file would seem to lie in an unknown folder.
        faults << climbsOf(file.mid(kSource.size()), includesOf(file));
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Covers climbs, steps down, folders side by side and unknown folders on either end of the
// include. When a layer number changes, the cases that name its folders show which includes become
// allowed or forbidden.
TEST(SourceRules, TheLayerCheckerTellsAClimbFromAStepDown)
{
    const struct {
        const char *path;
        const char *header;
        bool fault;
    } cases[] = {
        {"checkout/tillreceipt.h", "reports/tjzdreportform.h", true},
        {"members/recharge.cpp", "checkout/billwriter.h", true},
        {"reports/handoverreports.h", "app/handover.h", true},
        {"checkout/cashieradjust.cpp", "app/login.h", true},
        {"data/rowfilter.cpp", "settings/numbers.h", true},
        {"goods/stock.cpp", "frontdesk/openbill.h", true},
        {"ui/rightcheck.cpp", "settings/rights.h", true},
        {"newfolder/rule.cpp", "data/database.h", true},
        {"checkout/vouchers.cpp", "newfolder/rule.h", true},
        {"reports/tjzdreportform.h", "checkout/tillreceipt.h", false},
        {"members/recharge.cpp", "frontdesk/billwriter.h", false},
        {"board/minutetick.cpp", "frontdesk/reservations.h", false},   // beside each other
        {"frontdesk/partnerline.cpp", "settings/partners.h", false},
        {"app/startup.cpp", "maintenance/leftovers.h", false},
        {"ui/rightcheck.cpp", "data/rights.h", false},
        {"checkout/forms/tsyjzform.cpp", "app/login.h", false},   // windows follow their own rule
        {"checkout/checkoutbooking.cpp", "QString", false},
    };
    for (const auto &c : cases) {
        // The includes are all passed as quoted ones. The "QString" case therefore passes because
        // its name has no folder, not because of the angle brackets.
        const QStringList f = climbsOf(QString::fromUtf8(c.path), {{QString::fromUtf8(c.header), false, 1}});
        EXPECT_EQ(!f.isEmpty(), c.fault) << c.path << " -> " << c.header;
    }
}

// ---- one writer per table: each table's inserts, updates and deletes stand
// in the module that owns it; the others call its named steps. Data clearing
// empties every table and the database builder writes the shipped rows.
namespace {
// table -> the rules module (path under src/ without the extension) that
// writes it; where two modules share a table each owns its own columns
const QHash<QString, QStringList> &tableOwners()
{
    // The keys are the names as they stand between the square brackets in SQL, the values are
    // paths without .h or .cpp. A table missing here is itself a fault once a module writes it, so
    // a new table needs its entry together with its first write. The hash is built once and
    // returned by reference, so iterators from separate calls belong to the same object.
    static const QHash<QString, QStringList> owners{
        {QStringLiteral("临时优惠明细"), {QStringLiteral("settings/discountschemes")}},
        {QStringLiteral("优惠方案"), {QStringLiteral("settings/discountschemes")}},
        {QStringLiteral("优惠明细"), {QStringLiteral("settings/discountschemes")}},
        {QStringLiteral("临时兑换商品"), {QStringLiteral("members/pointsexchange")}},
        {QStringLiteral("兑换商品记录"), {QStringLiteral("members/pointsexchange")}},
        {QStringLiteral("临时提成设置"), {QStringLiteral("settings/commission")}},
        {QStringLiteral("提成设置"), {QStringLiteral("settings/commission")}},
        {QStringLiteral("临时新增货单"), {QStringLiteral("goods/draftlines")}},
        {QStringLiteral("临时货单"), {QStringLiteral("goods/draftlines")}},
        {QStringLiteral("临时结帐单"), {QStringLiteral("checkout/worktables")}},
        {QStringLiteral("临时计次结帐单"), {QStringLiteral("checkout/worktables")}},
        {QStringLiteral("临时计次卡信息"), {QStringLiteral("settings/countcards")}},
        {QStringLiteral("计次卡信息"), {QStringLiteral("settings/countcards")}},
        {QStringLiteral("计次卡类型"), {QStringLiteral("settings/countcards")}},
        {QStringLiteral("临时销售单"), {QStringLiteral("checkout/countersale")}},
        {QStringLiteral("临时预订单"), {QStringLiteral("frontdesk/reservations")}},
        {QStringLiteral("预订包间"), {QStringLiteral("frontdesk/reservations")}},
        {QStringLiteral("交班信息"), {QStringLiteral("finance/handover")}},
        {QStringLiteral("仓库信息"), {QStringLiteral("goods/warehouses")}},
        {QStringLiteral("代金券"), {QStringLiteral("checkout/vouchers")}},
        // master data; the stored value, the spend and the points
        {QStringLiteral("会员信息"), {QStringLiteral("members/memberrecord"), QStringLiteral("members/memberspend")}},
        {QStringLiteral("会员充值"), {QStringLiteral("members/recharge")}},
        {QStringLiteral("会员等级"), {QStringLiteral("settings/memberlevels")}},
        {QStringLiteral("会员计次信息"), {QStringLiteral("members/countrecharge")}},
        {QStringLiteral("会员计次充值"), {QStringLiteral("members/countrecharge")}},
        {QStringLiteral("会员设置"), {QStringLiteral("settings/membersettings")}},
        {QStringLiteral("会员转帐"), {QStringLiteral("members/transfer")}},
        {QStringLiteral("供货商"), {QStringLiteral("goods/suppliers")}},
        // the courts set up; their live state
        {QStringLiteral("包间信息"), {QStringLiteral("settings/courtsetup"), QStringLiteral("frontdesk/courtstate")}},
        {QStringLiteral("包间类型"), {QStringLiteral("settings/courtsetup")}},
        {QStringLiteral("包间计费类型"), {QStringLiteral("settings/billingtypes")}},
        {QStringLiteral("计费时间段"), {QStringLiteral("settings/billingtypes")}},
        {QStringLiteral("单据明细"), {QStringLiteral("goods/stockdocument")}},
        {QStringLiteral("单据汇总"), {QStringLiteral("goods/stockdocument")}},
        // below board and maintenance both: the tick raises into it, a restore
        // and a compaction empty it
        {QStringLiteral("即时提醒"), {QStringLiteral("data/instantreminders")}},
        {QStringLiteral("合并区1"), {QStringLiteral("frontdesk/mergebills")}},
        {QStringLiteral("合并区2"), {QStringLiteral("frontdesk/mergebills")}},
        {QStringLiteral("员工提成"), {QStringLiteral("frontdesk/partnerline")}},
        {QStringLiteral("员工提成明细"), {QStringLiteral("finance/commissions")}},
        {QStringLiteral("员工提成汇总"), {QStringLiteral("finance/commissions")}},
        // the goods' master data; their stock counts
        {QStringLiteral("商品信息"), {QStringLiteral("settings/goods"), QStringLiteral("goods/stock")}},
        {QStringLiteral("商品库存"), {QStringLiteral("goods/stock")}},
        {QStringLiteral("商品类别"), {QStringLiteral("settings/goods")}},
        {QStringLiteral("商品消费汇总"), {QStringLiteral("finance/goodssales")}},
        {QStringLiteral("工作人员操作权限"), {QStringLiteral("settings/operators")}},
        {QStringLiteral("操作人员"), {QStringLiteral("settings/operators")}},
        {QStringLiteral("开房提醒"), {QStringLiteral("frontdesk/reminders")}},
        {QStringLiteral("成本分析"), {QStringLiteral("goods/costanalysis")}},
        {QStringLiteral("技师"), {QStringLiteral("settings/partners")}},
        {QStringLiteral("技师排班"), {QStringLiteral("settings/partners")}},
        {QStringLiteral("技师状态"), {QStringLiteral("settings/partners")}},
        {QStringLiteral("技师类型"), {QStringLiteral("settings/partners")}},
        {QStringLiteral("技师提醒"), {QStringLiteral("frontdesk/partnerline")}},
        {QStringLiteral("新增消费"), {QStringLiteral("frontdesk/billlines")}},
        {QStringLiteral("顾客消费"), {QStringLiteral("frontdesk/billlines")}},
        {QStringLiteral("顾客开单"), {QStringLiteral("frontdesk/openbill")}},
        {QStringLiteral("选择预订宾客"), {QStringLiteral("frontdesk/arrival")}},
        {QStringLiteral("结帐单"), {QStringLiteral("frontdesk/billwriter")}},
        {QStringLiteral("结帐清单"), {QStringLiteral("frontdesk/billwriter")}},
        {QStringLiteral("月营业报表"), {QStringLiteral("finance/dailyrevenue")}},
        {QStringLiteral("经营情况"), {QStringLiteral("finance/businessstatement")}},
        {QStringLiteral("费用收入"), {QStringLiteral("finance/incomeexpense")}},
        {QStringLiteral("收入项目"), {QStringLiteral("finance/incomeexpense")}},
        {QStringLiteral("费用项目"), {QStringLiteral("finance/incomeexpense")}},
        // the counters of the day's numbers
        {QStringLiteral("结帐单号"), {QStringLiteral("data/dailynumber")}},
        {QStringLiteral("销售单号"), {QStringLiteral("data/dailynumber")}},
        {QStringLiteral("进货单号"), {QStringLiteral("data/dailynumber")}},
        {QStringLiteral("退货单号"), {QStringLiteral("data/dailynumber")}},
        {QStringLiteral("调拨单号"), {QStringLiteral("data/dailynumber")}},
        {QStringLiteral("损溢单号"), {QStringLiteral("data/dailynumber")}},
        {QStringLiteral("费用收入汇总"), {QStringLiteral("finance/financesummary")}},
        {QStringLiteral("消费设置"), {QStringLiteral("settings/checkoutsettings")}},
        {QStringLiteral("班次"), {QStringLiteral("settings/shifts")}},
        {QStringLiteral("节日"), {QStringLiteral("settings/holidays")}},
        {QStringLiteral("生日提醒"), {QStringLiteral("members/birthdays")}},
        {QStringLiteral("用户信息"), {QStringLiteral("settings/companyinfo")}},
        {QStringLiteral("短信设置"), {QStringLiteral("sms/smssettings")}},
    };
    return owners;
}

// the modules that write every table: data clearing, the database builder
bool writesEveryTable(const QString &module)
{
    // Exempts these two modules before any owner is looked up, so they may also write a table that
    // has no entry in tableOwners.
    return module == QStringLiteral("maintenance/clearing") || module == QStringLiteral("data/dbbuilder");
}

// Writes that still stand outside their owner, each with why; a new one is a fault.
const QHash<QString, QString> &pendingForeignWrites()
{
    // The key is the module, one space and the table, exactly as the callers build it; the value
    // is the reason. While the list is empty, no foreign write is excused and the test's closing
    // loop over it has nothing to check.
    static const QHash<QString, QString> pending{};
    return pending;
}

// The tables a source text inserts into, updates or deletes from.
QSet<QString> tablesWrittenBy(const QString &text)
{
    // Takes the name between square brackets after insert into, insert or replace into, update, or
    // delete from, in upper or lower case. The words may be parted by a line break as well as by
    // spaces. A select does not match, so reading another module's table is free.
    static const QRegularExpression re(
        QStringLiteral(R"(\b(?:insert\s+(?:or\s+\w+\s+)?into|update|delete\s+from)\s+\[([^\]]+)\])"),
        QRegularExpression::CaseInsensitiveOption);
    // A set, because the rule asks whether a module writes a table and not how often: ten updates
    // of one table in a file make one fault.
    QSet<QString> tables;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString table = it.next().captured(1);
        if (!table.startsWith(QLatin1Char('%')))   // a name filled in at run time is not read here
            tables << table;
    }
    return tables;
}

// The faults of one rules module's writes.
QStringList foreignWritesOf(const QString &module, const QSet<QString> &tables)
{
    // Takes the tables as a set and not the text, so the walk can reuse them for its own counts.
    // The order of a QSet is not fixed, so the order of the lines may differ between runs.
    QStringList faults;
    if (writesEveryTable(module))
        return faults;
    for (const QString &table : tables) {
        // Tells two faults apart: a table nobody owns, and a table owned by another module. With
        // two owners either may write: settings/goods and goods/stock both pass for 商品信息, while
        // goods/stock is at fault for 结帐单, which belongs to frontdesk/billwriter. Which columns
        // each of them writes is not checked.
        const auto owner = tableOwners().constFind(table);
        if (owner == tableOwners().constEnd())
            faults << module + QStringLiteral(" writes [") + table + QStringLiteral("] (a table with no owner)");
        else if (!owner->contains(module) && !pendingForeignWrites().contains(module + QLatin1Char(' ') + table))
            faults << module + QStringLiteral(" writes [") + table + QStringLiteral("], owned by ")
                    + owner->join(QStringLiteral(", "));
    }
    return faults;
}
}

TEST(SourceRules, EachTableIsWrittenByTheModuleThatOwnsIt)
{
    QStringList faults;
    QSet<QString> written;
    // Collects the excused writes that were really met, to compare with the list after the walk.
    // An entry whose write has gone fails the test, so an old excuse cannot cover a later write.
    QSet<QString> pendingSeen;
    QDirIterator it(kSource, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString path = file.mid(kSource.size());
        QFile f(file);
        // A file that cannot be read stops the test here. Passing over it would leave its writes
        // unchecked while the result still looked complete.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // Cuts at the last dot, so goods/stock.h and goods/stock.cpp are both "goods/stock". A
        // write in the header counts as the module's own, just as one in the source file does.
        const QString module = path.left(path.lastIndexOf(QLatin1Char('.')));
        const QSet<QString> tables = tablesWrittenBy(QString::fromUtf8(f.readAll()));
        written |= tables;
        faults << foreignWritesOf(module, tables);
        for (const QString &t : tables)
            if (pendingForeignWrites().contains(module + QLatin1Char(' ') + t))
                pendingSeen << module + QLatin1Char(' ') + t;
    }
    // Counts different tables, not files: if the pattern stopped matching the way the SQL is
    // written, there would be no faults but also no tables, and this floor would catch it.
    EXPECT_GT(written.size(), 50);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // a write moved to its owner leaves the list too
    for (auto it = pendingForeignWrites().constBegin(); it != pendingForeignWrites().constEnd(); ++it)
        EXPECT_TRUE(pendingSeen.contains(it.key())) << it.key().toStdString() << " no longer writes: drop it";
}

TEST(SourceRules, TheOwnerCheckerTellsAForeignWriteFromAStepCall)
{
    // The texts are raw strings with the mark x because the SQL calls in them contain a closing
    // parenthesis next to a quote, which could end a plain raw string too early.
    const struct {
        const char *module;
        const char *text;
        bool fault;
    } cases[] = {
        {"checkout/checkoutbooking", R"x(db.exec(S("update [技师] set [当前状态]='闲' where [编号]=:bh"));)x", true},
        {"frontdesk/opencourt", R"x(QStringLiteral("UPDATE [包间信息] set [状态]='占用'"))x", true},
        {"checkout/countcardlines", R"x(S("update [会员信息] set [储值卡余额]=[储值卡余额]-:n"))x", true},
        {"goods/stock", R"x(S("insert into [结帐单] ([帐单号]) values (:z)"))x", true},
        {"members/recharge", R"x(S("delete from [会员计次信息] where 1"))x", true},
        {"settings/goods", R"x(S("insert or replace into [新表] values (1)"))x", true},   // no owner
        {"settings/partners", R"x(S("update [技师] set [当前状态]='闲' where [编号]=:no"))x", false},
        {"frontdesk/courtstate", R"x(S("update [包间信息] set [状态]=:zt"))x", false},
        {"members/memberspend", R"x(S("update [会员信息] set [储值卡余额]=:b"))x", false},
        {"maintenance/clearing", R"x(S("delete from [技师]"))x", false},
        {"checkout/checkoutbooking", R"x(Partners::FreePartner(db, no); S("select * from [技师]"))x", false},
        {"frontdesk/returns", R"x(S("insert into [顾客消费] ([帐单号]) values (:z)"))x", true},
        {"frontdesk/returns", R"x(InsertReturnLine(db, line, amount, now); SetLineCommissionQuantity(db, id, q))x",
         false},
        {"maintenance/backup", R"x(QStringLiteral("delete from [即时提醒]"))x", true},
        {"maintenance/backup", R"x(ClearInstantReminders(dm.mainADOC))x", false},
    };
    for (const auto &c : cases) {
        const QString module = QString::fromUtf8(c.module);
        // Runs both steps as the walk does, so a case fails if either the pattern or the owner
        // table is wrong. A text that only calls a named step, such as ClearInstantReminders,
        // yields no tables and so no fault.
        const QStringList f = foreignWritesOf(module, tablesWrittenBy(QString::fromUtf8(c.text)));
        EXPECT_EQ(!f.isEmpty(), c.fault) << c.module << ": " << c.text;
    }
}

namespace {

// The handlers a window file connects without the error boundary: a bare
// connect() lets an exception travel through Qt's signal and slot frames,
// and RunOnEnter runs its action unguarded. Only ui/handlers.* (OnSignal,
// OnClick, OnEnter) and ui/enternext.* connect bare.
QStringList unguardedHandlersOf(const QString &path, const QString &text)
{
    // Rules files are left out: data/notifier.cpp may call connect() directly. The ui/ files are
    // included, apart from the two modules that hold the guarded connections themselves.
    const bool window = !windowSubsystem(path).isEmpty() || path.startsWith(QStringLiteral("ui/"));
    if (!window || path.startsWith(QStringLiteral("ui/handlers.")) || path.startsWith(QStringLiteral("ui/enternext.")))
        return {};
    // Taken off each line before the search, so that a comment which merely mentions connect(...)
    // is no fault.
    static const QRegularExpression comment(QStringLiteral(R"(//.*$)"));
    // The character before the name may not be a letter, digit, underscore, dot or ">". That lets
    // disconnect(...) and DM().connect(...) pass, while connect(...) and QObject::connect(...) are
    // found. The opening parenthesis is enough, so a call whose arguments start on the next line
    // is found too.
    static const QRegularExpression bare(QStringLiteral(R"((?<![\w.>])(?:QObject\s*::\s*)?(connect|RunOnEnter)\s*\()"));
    QStringList faults;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Works line by line to have the line number at hand, which is i + 1 because the list starts
    // at 0. A line gives at most one fault, even with two connections on it.
    for (int i = 0; i < lines.size(); ++i) {
        // The line is copied first, because remove() changes the string it is called on and the
        // list is const.
        const QString code = QString(lines[i]).remove(comment);
        const QRegularExpressionMatch m = bare.match(code);
        if (m.hasMatch())
            faults << path + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(" ") + m.captured(1)
                    + QStringLiteral("() without the error boundary (OnSignal, OnClick, OnEnter)");
    }
    return faults;
}

QString textOf(const QString &file)
{
    // A file that cannot be opened gives an empty text, in which the handler check finds nothing.
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}   // namespace

TEST(SourceRules, EveryWindowHandlerIsConnectedUnderTheErrorBoundary)
{
    QStringList faults;
    int windows = 0;
    QDirIterator it(kSource, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString path = file.mid(kSource.size());
        // Counts only the files in a forms folder, though the ui/ files are checked as well. The
        // floor below thus shows that windows were really met, not just many sources.
        if (!windowSubsystem(path).isEmpty())
            ++windows;
        faults << unguardedHandlersOf(path, textOf(file));
    }
    EXPECT_GT(windows, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(SourceRules, TheHandlerCheckerFindsEveryBareConnection)
{
    // The path matters as much as the text: the same bare connect() is a fault in ui/grid.cpp and
    // allowed in data/notifier.cpp and ui/enternext.cpp.
    const struct {
        const char *path;
        const char *text;
        bool fault;
    } cases[] = {
        {"frontdesk/forms/tgkkdform.cpp",
         "    connect(BitBtn1, &QPushButton::clicked, this, &TgkkdForm::BitBtn1Click);", true},
        {"frontdesk/forms/tgkkdform.cpp", "    QObject::connect(b, &QPushButton::clicked, ctx, f);", true},
        {"goods/forms/tdjcxform.cpp", "    connect(\n        ComboBox1, &QComboBox::activated, this, f);", true},
        {"ui/grid.cpp", "    connect(view, &QTableView::clicked, view, f);", true},
        {"goods/forms/tkcbjform.cpp", "    RunOnEnter(Edit1, [this] { BitBtn1Click(); });", true},
        {"frontdesk/forms/tgkkdform.cpp",
         "    OnSignal(BitBtn1, &QPushButton::clicked, this, &TgkkdForm::BitBtn1Click);", false},
        {"finance/forms/tyybbform.cpp", "    OnClick(BitBtn1, this, [this] { BitBtn1Click(); });", false},
        {"finance/forms/tyybbform.cpp", "    OnEnter(Edit1, this, [this] { BitBtn1Click(); });", false},
        {"frontdesk/forms/tgkkdform.cpp", "    // a bare connect(...) would let a refusal escape", false},
        {"frontdesk/forms/tgkkdform.cpp", "    disconnect(BitBtn1, nullptr, this, nullptr);", false},
        {"app/startup.cpp", "    DM().connect(file, key);", false},
        {"data/notifier.cpp", "    connect(a, &A::changed, b, &B::reload);", false},   // no window
        {"ui/handlers.h", "    return QObject::connect(sender, signal, context, guarded);", false},
        {"ui/enternext.cpp", "    connect(field, &QObject::destroyed, this, f);", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!unguardedHandlersOf(QString::fromUtf8(c.path), QString::fromUtf8(c.text)).isEmpty(), c.fault)
            << c.path << ": " << c.text;
}

namespace {
// What a window builds through ui/dialogkit (and a source file through the
// shorthands in data/) rather than with a copy of its own: the named label,
// the flat button, the money and rate keys, the key that matches no row, the
// UTF-8 shorthand S().
QStringList kitCopiesIn(const QString &path, const QString &text)
{
    // These files hold the originals that the patterns describe, so they would be reported as
    // copies of themselves. They are skipped whole and by exact path; a kit file that is moved or
    // added must be entered here.
    static const QStringList kitFiles{QStringLiteral("ui/dialogkit.h"), QStringLiteral("ui/dialogkit.cpp"),
                                      QStringLiteral("data/nomatchkey.h"), QStringLiteral("data/utf8.h")};
    if (kitFiles.contains(path))
        return {};
    // The patterns run over the source text, not over compiled strings, so a backslash in a
    // checked literal appears doubled and is matched that way. In the three whole-body patterns \2
    // is the variable name found earlier: the same variable must be created, set up and returned
    // with nothing in between. One further statement, such as setStyleSheet, breaks the match and
    // the helper passes.
    static const struct {
        // The number pattern needs {0,10} before the decimal point and up to two or four digits
        // after it, so a field with \\d* in front passes. The pattern for S() is tied to the start
        // of a line, which the multiline option makes true for each line; a call such as S("占用")
        // inside a statement is therefore not taken for a definition.
        QRegularExpression copy;
        const char *instead;
    } copies[] = {
        {QRegularExpression(QStringLiteral(R"(\b(namedLabel|speedButton)\s*\()")), "NamedLabel / FlatButton"},
        // a helper under another name whose whole body is a kit function's
        {QRegularExpression(
             QStringLiteral(R"(QLabel \*\w+\([^)]*\)\s*\{\s*(auto|QLabel) \*(\w+) = new QLabel(\(\w*\))?;)"
                            R"(\s*\2->setObjectName\([^;]*\);\s*return \2;\s*\})")),
         "NamedLabel"},
        {QRegularExpression(
             QStringLiteral(R"(QPushButton \*\w+\([^)]*\)\s*\{\s*(auto|QPushButton) \*(\w+) = NamedButton\([^;]*\);)"
                            R"(\s*\2->setFlat\(true\);\s*return \2;\s*\})")),
         "FlatButton"},
        {QRegularExpression(
             QStringLiteral(R"(QTableView \*\w+\([^)]*\)\s*\{\s*(auto|QTableView) \*(\w+) = new QTableView;)"
                            R"(\s*\2->setObjectName\([^;]*\);\s*SetupGrid\(\2, \w+\);\s*return \2;\s*\})")),
         "NamedGrid"},
        {QRegularExpression(QStringLiteral("XXXYYYZZZ")), "kNoMatchKey"},
        {QRegularExpression(QStringLiteral(R"(\{0,10\}\(\\\\\.(\[0-9\]|\\\\d)\{0,[24]\})")),
         "NamedMoneyEdit / NamedRateEdit"},
        {QRegularExpression(QStringLiteral(R"(^\s*(static\s+)?(inline\s+)?QString\s+S\s*\(\s*const\s+char\s*\*)"),
                            QRegularExpression::MultilineOption),
         "data/utf8.h"},
    };
    QStringList faults;
    for (const auto &c : copies) {
        // Searches the whole text at once and not line by line, because a helper's body spans
        // several lines.
        QRegularExpressionMatchIterator it = c.copy.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const int line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            faults << path + QLatin1Char(':') + QString::number(line) + QStringLiteral(" has its own ")
                    + m.captured().section(QLatin1Char('\n'), 0, 0).trimmed() + QStringLiteral(" (use ")
                    + QString::fromUtf8(c.instead) + QLatin1Char(')');
        }
    }
    return faults;
}
}

// Runs the rule over the real sources first and then over the made-up texts. The first part uses
// EXPECT for the faults, so the checker's own cases are still tried when a source breaks the rule.
TEST(SourceRules, WindowsBuildTheirControlsThroughTheKitNotWithCopiesOfTheirOwn)
{
    QStringList faults;
    int files = 0;
    QDirIterator it(kSource, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++files;
        // The path is cut to start below src/, since the kit files are recognised by exactly that
        // form. With a full path, dialogkit.cpp itself would be searched for copies.
        faults << kitCopiesIn(f.fileName().mid(kSource.size()), QString::fromUtf8(f.readAll()));
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // the checker on made-up files: each copy it must find, and what it must let pass
    const struct {
        // The path counts only for the kit files: the same S() definition is a fault in
        // frontdesk/transfer.cpp and passes in data/utf8.h. The multi-line texts write their line
        // breaks as \n, so the whole-body patterns see them as they would in a file.
        const char *path;
        const char *text;
        bool fault;
    } cases[] = {
        {"sms/forms/tgjcxform.cpp", "QLabel *namedLabel(const QString &text, const char *name)\n{", true},
        {"goods/forms/tghsxxform.cpp", "QPushButton *speedButton(const QString &caption, const QString &name)", true},
        {"finance/forms/tcwzhglform.cpp", "const QString kNoItem = QStringLiteral(\"XXXYYYZZZ\");", true},
        {"board/courtboard.h", "inline const QString kNoBillNo = QStringLiteral(\"XXXYYYZZZ\");", true},
        {"members/forms/thyczform.cpp", R"(QRegularExpression(QStringLiteral("-?[0-9]{0,10}(\\.[0-9]{0,2})?")))", true},
        {"members/forms/thyzzform.cpp", R"(QRegularExpression(QStringLiteral("-?\\d{0,10}(\\.\\d{0,2})?")))", true},
        {"finance/forms/tsrszform.cpp", R"(QRegularExpression(QStringLiteral("-?\\d{0,10}(\\.\\d{0,4})?")))", true},
        {"frontdesk/transfer.cpp", "namespace {\nQString S(const char *s) { return QString::fromUtf8(s); }\n}", true},
        {"frontdesk/returns.cpp", "static QString S(const char *s)", true},
        {"finance/forms/tsrszform.cpp",
         "QLabel *label(const QString &text, const QString &name)\n{\n    auto *l = new QLabel(text);\n"
         "    l->setObjectName(name);\n    return l;\n}",
         true},
        {"goods/forms/tspglform.cpp",
         "QPushButton *flat(const QString &c, const QString &n)\n{\n    QPushButton *b = NamedButton(c, n);\n"
         "    b->setFlat(true);\n    return b;\n}",
         true},
        {"finance/forms/tcwzhglform.cpp",
         "QTableView *grid(const QString &name)\n{\n    auto *g = new QTableView;\n    g->setObjectName(name);\n"
         "    SetupGrid(g, false);\n    return g;\n}",
         true},
        {"goods/forms/tyfysform.cpp",   // a label that does more than the kit's
         "QLabel *redBold(const QString &name)\n{\n    auto *l = new QLabel;\n    l->setObjectName(name);\n"
         "    l->setStyleSheet(s);\n    return l;\n}",
         false},
        {"goods/forms/tspglform.cpp",
         "QPushButton *flatButton(const QString &c, const QString &n)\n{\n    QPushButton *b = FlatButton(c, n);\n"
         "    b->setMinimumHeight(28);\n    return b;\n}",
         false},
        {"sms/forms/tgjcxform.cpp", "Label1 = NamedLabel(QStringLiteral(\"Label1\"), text);", false},
        {"members/forms/thyglform.cpp", "SpeedButton1 = FlatButton(caption, name);", false},
        {"goods/forms/tspglform.cpp", "QPushButton *flatButton(const QString &caption, const QString &name)", false},
        {"frontdesk/transfer.cpp", "return CourtsInState(db, S(\"占用\"));", false},
        {"frontdesk/forms/tgkkdform.cpp", R"(QRegularExpression(QStringLiteral("\\d*(\\.\\d{0,2})?")))", false},
        {"ui/dialogkit.cpp", R"(QStringLiteral("-?[0-9]{0,10}(\\.[0-9]{0,2})?"))", false},
        {"data/nomatchkey.h", "inline const QString kNoMatchKey = QStringLiteral(\"XXXYYYZZZ\");", false},
        {"data/utf8.h", "inline QString S(const char *s) { return QString::fromUtf8(s); }", false},
    };
    for (const auto &c : cases) {
        const QStringList f = kitCopiesIn(QString::fromUtf8(c.path), QString::fromUtf8(c.text));
        // A text that matches two patterns still counts as one finding here, because only an empty
        // or non-empty list is compared. The namedLabel case shows that this name is a fault even
        // without the body that follows.
        EXPECT_EQ(!f.isEmpty(), c.fault) << c.path << ": " << c.text;
    }
}
