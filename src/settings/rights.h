#pragma once
// The rights check of guarded commands.
#include "data/database.h"

// True unless the operator's right for the function is stored as false. The
// super user passes without a lookup; a missing row passes.
bool IsRightAllowed(Database &db, const QString &operatorName, const QString &functionName);

// Checks the current operator's right; on refusal shows "对不起，您无权进行" +
// function + "操作！" (or refusalText when given) under the error icon and
// throws SilentAbort, so nothing after the check runs.
void CheckRight(const QString &functionName, const QString &refusalText = {});
