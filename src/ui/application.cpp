#include "ui/application.h"
#include "data/errors.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"

VarnelApplication::VarnelApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VarnelApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
    }
    return false;
}

void ReportException(std::exception_ptr e)
{
    DB().rollbackIfActive();
    try {
        std::rethrow_exception(e);
    } catch (const SilentAbort &) {
    } catch (const Refusal &refusal) {
        prompter().message(refusal.text, refusal.icon, Msg::kTitle);
    } catch (const DbError &err) {
        Msg::error(err.message());
    } catch (const std::exception &err) {
        Msg::error(QString::fromLocal8Bit(err.what()));
    } catch (...) {
        Msg::error(QStringLiteral("未知错误"));
    }
}
