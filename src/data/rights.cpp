/*
 * Looks up one operator's right for one function and turns a denial into a Refusal. RightRefusal
 * returns it instead of throwing, which leaves the caller to decide what to do with it.
 */
#include "data/rights.h"
#include "data/session.h"

bool IsRightAllowed(Database &db, const QString &operatorName, const QString &functionName)
{
    if (operatorName == Session::kSuperUser)
        return true;
    const auto r = db.queryOne(
        QStringLiteral("select [操作权限] from [工作人员操作权限] where [操作人员]=:czry and [系统功能名称]=:gnmc"),
        {{QStringLiteral("czry"), operatorName}, {QStringLiteral("gnmc"), functionName}});
    // Only a stored false denies: no row, or a null flag, means allowed, so a function without
    // rows is open to everyone.
    if (!r || r->isNull(QStringLiteral("操作权限")))
        return true;
    return r->boolean(QStringLiteral("操作权限"));
}

std::optional<Refusal> RightRefusal(Database &db, const QString &operatorName, const QString &functionName,
                                    const QString &refusalText)
{
    if (IsRightAllowed(db, operatorName, functionName))
        return std::nullopt;
    return Refusal(refusalText.isEmpty()
                       ? QStringLiteral("对不起，您无权进行") + functionName + QStringLiteral("操作！")
                       : refusalText,
                   MsgIcon::Error);
}
