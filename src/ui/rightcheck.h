#pragma once
// The rights check in front of a guarded command.
#include <QString>

// Checks the current operator's right; on refusal shows "对不起，您无权进行" +
// function + "操作！" (or refusalText when given) under the error icon and
// throws SilentAbort, so nothing after the check runs.
void CheckRight(const QString &functionName, const QString &refusalText = {});
