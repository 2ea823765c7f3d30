#include "members/forms/memberwindows.h"
#include "data/thalvexdm.h"
#include "members/forms/thyczform.h"
#include "members/forms/thyhkform.h"
#include "members/forms/thyxxform.h"
#include "members/forms/thyzzform.h"
#include "members/forms/tjckczform.h"
#include "members/forms/txgmmform.h"
#include "members/forms/txzdhspform.h"
#include "members/memberrecord.h"
#include "members/recharge.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

bool OpenMemberEditor(const QString &memberNo)
{
    auto *f = Forms::get<ThyxxForm>();
    if (memberNo.isEmpty())
        f->PrepareAdd();
    else if (!f->PrepareEdit(memberNo))
        return false;
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}

bool OpenPasswordChange(const QString &memberNo)
{
    if (!FindMember(DB(), memberNo))
        return false;
    auto *f = Forms::get<TxgmmForm>();
    f->Prepare(memberNo);
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}

bool OpenCardReplacement(const QString &memberNo)
{
    const auto member = FindMember(DB(), memberNo);
    if (!member)
        return false;
    auto *f = Forms::get<ThyhkForm>();
    f->Prepare(member->memberNo, member->password);
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}

bool OpenStoredValueRecharge(const QString &memberNo)
{
    const auto member = FindMember(DB(), memberNo);
    if (!member)
        return false;
    auto *f = Forms::get<ThyczForm>();
    f->Prepare(1, member->memberNo, member->memberName, member->balance.toString(), RechargeRatio(DB()));
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}

bool OpenStoredValueTransfer(const QString &memberNo)
{
    const auto member = FindMember(DB(), memberNo);
    if (!member)
        return false;
    auto *f = Forms::get<ThyzzForm>();
    f->Prepare(member->memberNo, shortestUnitsText(member->balance.raw()));
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}

bool OpenPointsExchange(const QString &memberNo)
{
    const auto member = FindMember(DB(), memberNo);
    if (!member)
        return false;
    auto *f = Forms::get<TxzdhspForm>();
    f->Prepare(member->memberNo, member->memberName, member->points);
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}

bool OpenCountCardRecharge(const QString &memberNo)
{
    const auto member = FindMember(DB(), memberNo);
    if (!member)
        return false;
    auto *f = Forms::get<TjckczForm>();
    f->Prepare(member->memberNo, member->memberName, member->phone, member->cardType);
    f->FSaved = false;
    ShowModal(f);
    return f->FSaved;
}
