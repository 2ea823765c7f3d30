/*
 * Asks for the session's operator at each call; an empty result from RightRefusal lets the caller
 * go on.
 */
#include "ui/rightcheck.h"
#include "data/rights.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "ui/refusals.h"

void CheckRight(const QString &functionName, const QString &refusalText)
{
    if (const auto refusal = RightRefusal(DB(), Session::operatorName(), functionName, refusalText)) {
        ShowRefusal(*refusal);
        throw SilentAbort();
    }
}
