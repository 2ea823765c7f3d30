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
const QString kSource = QStringLiteral(VARNEL_SOURCE_DIR "/src/");
const QString kMainWindowHeader = QStringLiteral("board/forms/tmainform.h");
// the print preview and the report layouts are shared by every subsystem
const QString kReports = QStringLiteral("reports");

struct Include {
    QString header;   // as written between the quotes or angle brackets
    bool angled;
    int line;
};

QList<Include> includesOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression re(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QList<Include> out;
    int n = 0;
    while (!f.atEnd()) {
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
    QSet<QString> names{QStringLiteral("QtWidgets"), QStringLiteral("QtPrintSupport")};
    const QString root = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const char *module : {"QtWidgets", "QtPrintSupport"}) {
        const QString dir = root + QLatin1Char('/') + QLatin1String(module);
        for (const QString &h : QDir(dir).entryList(QDir::Files)) {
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
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.size() >= 3 && parts[1] == QStringLiteral("forms") ? parts[0] : QString();
}

bool isStartUp(const QString &path)
{
    return path == QStringLiteral("app/main.cpp") || path.startsWith(QStringLiteral("app/forms/startupsequence."));
}

// The faults of one file (its path relative to src/), one line each.
QStringList faultsOf(const QString &path, const QList<Include> &includes, const QSet<QString> &widgets)
{
    const QString sub = windowSubsystem(path);
    const bool window =
        !sub.isEmpty() || path.startsWith(QStringLiteral("ui/")) || path == QStringLiteral("app/main.cpp");
    QStringList faults;
    for (const Include &inc : includes) {
        const QString where =
            path + QLatin1Char(':') + QString::number(inc.line) + QStringLiteral(" includes ") + inc.header;
        const QString incSub = windowSubsystem(inc.header);
        if (!window) {
            if ((inc.angled && widgets.contains(inc.header)) || !incSub.isEmpty())
                faults << where + QStringLiteral(" (a rules file)");
            continue;
        }
        if (inc.header == kMainWindowHeader && !isStartUp(path) && sub != QStringLiteral("board"))
            faults << where + QStringLiteral(" (only the start-up reaches the main window)");
        else if (!incSub.isEmpty() && incSub != sub && incSub != kReports && !isStartUp(path))
            faults << where + QStringLiteral(" (another subsystem's window)");
    }
    return faults;
}
}

TEST(SourceRules, RulesIncludeNoWidgetsAndWindowsOnlyTheirOwnSubsystem)
{
    const QSet<QString> widgets = widgetHeaders();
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
    EXPECT_GT(files, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The checker itself, on made-up files: each fault it must find, and what it
// must let pass.
TEST(SourceRules, TheCheckerTellsFaultsFromAllowedIncludes)
{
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
        EXPECT_EQ(!f.isEmpty(), c.fault) << c.path << " -> " << c.header;
    }
}

namespace {

// The handlers a window file connects without the error boundary: a bare
// connect() lets an exception travel through Qt's signal and slot frames,
// and RunOnEnter runs its action unguarded. Only ui/handlers.* (OnSignal,
// OnClick, OnEnter) and ui/enternext.* connect bare.
QStringList unguardedHandlersOf(const QString &path, const QString &text)
{
    const bool window = !windowSubsystem(path).isEmpty() || path.startsWith(QStringLiteral("ui/"));
    if (!window || path.startsWith(QStringLiteral("ui/handlers.")) || path.startsWith(QStringLiteral("ui/enternext.")))
        return {};
    static const QRegularExpression comment(QStringLiteral(R"(//.*$)"));
    static const QRegularExpression bare(QStringLiteral(R"((?<![\w.>])(?:QObject\s*::\s*)?(connect|RunOnEnter)\s*\()"));
    QStringList faults;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = QString(lines[i]).remove(comment);
        const QRegularExpressionMatch m = bare.match(code);
        if (m.hasMatch())
            faults << path + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(" ") + m.captured(1) +
                          QStringLiteral("() without the error boundary (OnSignal, OnClick, OnEnter)");
    }
    return faults;
}

QString textOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(SourceRules, EveryWindowHandlerIsConnectedUnderTheErrorBoundary)
{
    QStringList faults;
    int windows = 0;
    QDirIterator it(kSource, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString path = file.mid(kSource.size());
        if (!windowSubsystem(path).isEmpty())
            ++windows;
        faults << unguardedHandlersOf(path, textOf(file));
    }
    EXPECT_GT(windows, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(SourceRules, TheHandlerCheckerFindsEveryBareConnection)
{
    const struct {
        const char *path;
        const char *text;
        bool fault;
    } cases[] = {
        {"frontdesk/forms/tgkkdform.cpp", "    connect(BitBtn1, &QPushButton::clicked, this, &TgkkdForm::BitBtn1Click);", true},
        {"frontdesk/forms/tgkkdform.cpp", "    QObject::connect(b, &QPushButton::clicked, ctx, f);", true},
        {"goods/forms/tdjcxform.cpp", "    connect(\n        ComboBox1, &QComboBox::activated, this, f);", true},
        {"ui/grid.cpp", "    connect(view, &QTableView::clicked, view, f);", true},
        {"goods/forms/tkcbjform.cpp", "    RunOnEnter(Edit1, [this] { BitBtn1Click(); });", true},
        {"frontdesk/forms/tgkkdform.cpp", "    OnSignal(BitBtn1, &QPushButton::clicked, this, &TgkkdForm::BitBtn1Click);", false},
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
