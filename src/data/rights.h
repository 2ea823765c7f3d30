#pragma once
// The rights check of guarded commands.
#include "data/database.h"
#include "data/errors.h"

#include <optional>

// True unless the operator's right for the function is stored as false. The
// super user passes without a lookup; a missing row passes.
bool IsRightAllowed(Database &db, const QString &operatorName, const QString &functionName);

// The refusal of a function the operator has no right to: "对不起，您无权进行" +
// function + "操作！" (or refusalText when given) under the error icon; none
// when the right is allowed.
std::optional<Refusal> RightRefusal(Database &db, const QString &operatorName, const QString &functionName,
                                    const QString &refusalText = {});
