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
// What a window builds through ui/dialogkit (and a source file through the
// shorthands in data/) rather than with a copy of its own: the named label,
// the flat button, the money and rate keys, the key that matches no row, the
// UTF-8 shorthand S().
QStringList kitCopiesIn(const QString &path, const QString &text)
{
    static const QStringList kitFiles{QStringLiteral("ui/dialogkit.h"), QStringLiteral("ui/dialogkit.cpp"),
                                      QStringLiteral("data/nomatchkey.h"), QStringLiteral("data/utf8.h")};
    if (kitFiles.contains(path))
        return {};
    static const struct {
        QRegularExpression copy;
        const char *instead;
    } copies[] = {
        {QRegularExpression(QStringLiteral(R"(\b(namedLabel|speedButton)\s*\()")), "NamedLabel / FlatButton"},
        // a helper under another name whose whole body is a kit function's
        {QRegularExpression(QStringLiteral(R"(QLabel \*\w+\([^)]*\)\s*\{\s*(auto|QLabel) \*(\w+) = new QLabel(\(\w*\))?;)"
                                           R"(\s*\2->setObjectName\([^;]*\);\s*return \2;\s*\})")),
         "NamedLabel"},
        {QRegularExpression(QStringLiteral(R"(QPushButton \*\w+\([^)]*\)\s*\{\s*(auto|QPushButton) \*(\w+) = NamedButton\([^;]*\);)"
                                           R"(\s*\2->setFlat\(true\);\s*return \2;\s*\})")),
         "FlatButton"},
        {QRegularExpression(QStringLiteral(R"(QTableView \*\w+\([^)]*\)\s*\{\s*(auto|QTableView) \*(\w+) = new QTableView;)"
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
        QRegularExpressionMatchIterator it = c.copy.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const int line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            faults << path + QLatin1Char(':') + QString::number(line) + QStringLiteral(" has its own ") +
                          m.captured().section(QLatin1Char('\n'), 0, 0).trimmed() + QStringLiteral(" (use ") + QString::fromUtf8(c.instead) +
                          QLatin1Char(')');
        }
    }
    return faults;
}
}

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
        faults << kitCopiesIn(f.fileName().mid(kSource.size()), QString::fromUtf8(f.readAll()));
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // the checker on made-up files: each copy it must find, and what it must let pass
    const struct {
        const char *path;
        const char *text;
        bool fault;
    } cases[] = {
        {"sms/forms/tgjcxform.cpp", "QLabel *namedLabel(const QString &text, const char *name)\n{", true},
        {"goods/forms/tghsxxform.cpp", "QPushButton *speedButton(const QString &caption, const QString &name)", true},
        {"finance/forms/tcwzhglform.cpp", "const QString kNoItem = QStringLiteral(\"XXXYYYZZZ\");", true},
        {"board/courtboard.h", "inline const QString kNoBillNo = QStringLiteral(\"XXXYYYZZZ\");", true},
        {"members/forms/thyczform.cpp",
         R"(QRegularExpression(QStringLiteral("-?[0-9]{0,10}(\\.[0-9]{0,2})?")))", true},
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
        EXPECT_EQ(!f.isEmpty(), c.fault) << c.path << ": " << c.text;
    }
}
