#pragma once
// Courts of the type "标准" opened through the rules, and the goods item "101",
// for the tests that drive the front-desk windows.
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "settings/courtsetup.h"
#include "settings/goods.h"

#include <QStringList>

inline void OpenStandardCourts(Database &db, const QStringList &courts, const QString &leaveTime = {})
{
    CourtSetup::SaveCourtType(db, true, 0, QStringLiteral("标准"), {});
    for (const QString &no : courts) {
        CourtSetup::AddCourt(db, no, QStringLiteral("标准"), {});
        OpeningRequest r;
        r.courts = {{no, QStringLiteral("标准")}};
        r.mainCourt = no;
        r.leaveTime = leaveTime;
        OpenCourts(db, r);
    }
}

// the basic item "101" at 2.00 a piece
inline void SaveGoodsItem101(Database &db, const QString &name)
{
    Goods::ItemInput item;
    item.code = QStringLiteral("101");
    item.name = name;
    item.billingMode = Goods::kPresetPrice;
    item.unitPrice = Money::fromYuan(2);
    item.category = QStringLiteral("基础类");
    Goods::SaveItem(db, true, item);
}

// one "矿泉水" on the bill of the court
inline void AddWaterLine(Database &db, const QString &courtNo)
{
    AddGoodsLine(db, OpenBillNoOfCourt(db, courtNo), courtNo, QStringLiteral("101"), QStringLiteral("矿泉水"),
                 Money::fromYuan(2), 1, Goods::kPresetPrice);
}
