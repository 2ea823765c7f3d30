/*
 * Decides whether an operator may use a function and stops the command if not. CheckRight takes
 * the operator from the session and leaves by exception on a refusal, so it belongs before any
 * work of the command.
 */
#include "settings/rights.h"
#include "data/errors.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"

bool IsRightAllowed(Database &db, const QString &operatorName, const QString &functionName)
{
    if (operatorName == Session::kSuperUser)
        return true;
    const RowSet rs = db.query(QStringLiteral(
        "select [操作权限] from [工作人员操作权限] where [操作人员]=:czry and [系统功能名称]=:gnmc"),
        {{QStringLiteral("czry"), operatorName}, {QStringLiteral("gnmc"), functionName}});
    // Needed before the conversion below, where a null would become 0 and refuse.
    if (rs.isEmpty() || rs.rows[0][0].isNull())
        return true;
    return rs.rows[0][0].toLongLong() != 0;
}

void CheckRight(const QString &functionName, const QString &refusalText)
{
    if (IsRightAllowed(DB(), Session::operatorName(), functionName))
        return;
    Msg::error(refusalText.isEmpty()
                   ? QStringLiteral("对不起，您无权进行") + functionName + QStringLiteral("操作！")
                   : refusalText);
    throw SilentAbort();
}
