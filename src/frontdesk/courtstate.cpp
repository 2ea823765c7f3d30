#include "frontdesk/courtstate.h"

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
}

StateAction DecideStateAction(StateButton button, const QString &shown)
{
    const bool free = shown == S("可供"), busy = shown == S("占用"), reserved = shown == S("预订"), off = shown == S("停用");
    switch (button) {
    case StateButton::ToFree:
        if (off) return StateAction::SetFree;
        if (busy || reserved) return StateAction::Refuse;
        return StateAction::Nothing;
    case StateButton::ToOccupied:
        if (free) return StateAction::OpenCourt;
        if (reserved) return StateAction::OpenReserved;
        if (off) return StateAction::Refuse;
        return StateAction::Nothing;
    case StateButton::ToReserved:
        if (free) return StateAction::Reserve;
        if (busy || off) return StateAction::Refuse;
        return StateAction::Nothing;
    case StateButton::ToOutOfService:
        if (free) return StateAction::SetOutOfService;
        if (busy || reserved) return StateAction::Refuse;
        return StateAction::Nothing;
    }
    return StateAction::Nothing;
}

void SetCourtState(Database &db, const QString &courtNo, const QString &state)
{
    db.exec(S("update [包间信息] set [状态]=:zt where [场地编号]=:cdbh"), {{S("zt"), state}, {S("cdbh"), courtNo}});
}
