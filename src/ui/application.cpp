/*
 * Stops exceptions that escape an event handler and turns them into messages, and sets up the
 * combo box and Enter key handling and Qt's Chinese texts. Event delivery passes whatever was
 * thrown to ReportException, which rolls back and then picks the message by exception type;
 * database errors get their wording from DatabaseFailureText.
 */
#include "ui/application.h"
#include "data/errors.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "ui/comboboxes.h"
#include "ui/enterbuttons.h"

#include <QLibraryInfo>
#include <QTranslator>

VarnelApplication::VarnelApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    InstallComboBoxSizing(this);
    InstallEnterOnFocusedButtons(this);
}

bool VarnelApplication::notify(QObject *receiver, QEvent *event)
{
    // Qt does not support exceptions travelling through its event loop, so they must end here.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
    }
    return false;
}

QString DatabaseFailureText(const QString &message)
{
    struct Known {
        const char *sqlite;
        const char *lead;
    };
    static const Known known[] = {
        {"database or disk is full", "磁盘已满，刚才的操作没有保存。请腾出磁盘空间后再试。"},
        {"readonly database", "数据库文件或数据文件夹是只读的，刚才的操作没有保存。"},
        {"database is locked", "数据库正被其它程序使用，刚才的操作没有保存。请退出其它程序后再试。"},
        {"disk image is malformed", "数据库文件已损坏，刚才的操作没有完成。请用完好的备份恢复数据。"},
        {"disk I/O error", "读写数据库文件时磁盘出错，刚才的操作没有完成。"},
        {"unable to open database file", "无法打开数据库文件，刚才的操作没有完成。"},
    };
    QString lead = QStringLiteral("数据库操作失败，刚才的操作没有完成。");
    // The first fragment found in the message wins, whatever its case; with no match the general
    // lead stays.
    for (const Known &k : known)
        if (message.contains(QLatin1String(k.sqlite), Qt::CaseInsensitive)) {
            lead = QString::fromUtf8(k.lead);
            break;
        }
    return lead + QStringLiteral("\r详细信息：") + message;
}

void ReportException(std::exception_ptr e)
{
    // Comes before any message, so an open transaction does not wait for the user to answer.
    DB().rollbackIfActive();
    // Handlers are tried in order, so the specific types must stay ahead of std::exception and the
    // catch-all last.
    try {
        std::rethrow_exception(e);
    } catch (const SilentAbort &) {
    } catch (const Refusal &refusal) {
        prompter().message(refusal.text, refusal.icon, Msg::kTitle);
    } catch (const DbError &err) {
        Msg::error(DatabaseFailureText(err.message()));
    } catch (const std::exception &err) {
        Msg::error(QStringLiteral("程序运行出错，刚才的操作没有完成。\r详细信息：")
                   + QString::fromLocal8Bit(err.what()));
    } catch (...) {
        Msg::error(QStringLiteral("未知错误"));
    }
}

QTranslator *InstallQtChineseTranslations(QCoreApplication &app)
{
    // The application is the parent and deletes the translator; installing alone would not pass on
    // ownership.
    auto *qt = new QTranslator(&app);
    if (!qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return nullptr;
    }
    app.installTranslator(qt);
    return qt;
}
