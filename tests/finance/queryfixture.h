#pragma once
// Courts, open bills, lines and partners' services made through the rules of
// the settings and the front desk, for the query tests.
#include "data/clock.h"
#include "data/decimal.h"
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "frontdesk/partnerline.h"
#include "settings/commission.h"
#include "settings/courtsetup.h"
#include "settings/goods.h"
#include "settings/partners.h"

#include <QStringList>

class QueryTest : public DbTest {
protected:
    static QString S(const char *s) { return QString::fromUtf8(s); }
    static Money M(const char *yuan) { return *Money::parse(QString::fromUtf8(yuan)); }
    static Quantity Q(const char *q) { return *Fixed4::parse(QString::fromUtf8(q)); }

    void at(const char *dateTime) { Clock::setFixed(parseDateTime(S(dateTime))); }

    void courtType(const QString &name) { CourtSetup::SaveCourtType(db(), true, 0, name, {}); }
    void court(const QString &no, const QString &type) { CourtSetup::AddCourt(db(), no, type, QString()); }

    // Opens the courts under one bill at the clock's time; the bill number.
    QString open(const QStringList &courts, const QString &memberNo = {}, const char *deposit = "0")
    {
        OpeningRequest rq;
        for (const QString &c : courts)
            rq.courts.push_back({c, CourtSetup::FindCourt(db(), c)->typeName});
        rq.mainCourt = courts.first();
        rq.memberNo = memberNo;
        rq.deposit = M(deposit);
        return OpenCourts(db(), rq).billNo;
    }
    // A goods line added at the clock's time.
    qint64 goodsLine(const QString &billNo, const QString &courtNo, const QString &name, const char *price,
                     const char *qty = "1")
    {
        return AddGoodsLine(db(), billNo, courtNo, S("G") + name, name, M(price), Q(qty), S("预设单价"));
    }

    // A partner grade, partners of that grade and a service item of a
    // commissioned category.
    void partner(const QString &no, const QString &name, const QString &grade = QStringLiteral("高级"))
    {
        if (!Partners::GradeNames(db()).contains(grade))
            Partners::SaveGrade(db(), true, QString::number(Partners::GradeNames(db()).size() + 1), grade);
        Partners::PartnerInput in;
        in.no = no;
        in.name = name;
        in.sex = S("女");
        in.grade = grade;
        Partners::SavePartner(db(), true, in);
    }
    // A service item with its rule for the grade: a rate of the amount
    // (rate) or a fixed amount per service (fixed), rotation and picked alike.
    void service(const QString &code, const QString &name, const char *price, const char *rule, bool fixed,
                 const QString &grade = QStringLiteral("高级"))
    {
        if (!Goods::FindCategoryFlag(db(), S("陪练服务")))
            Goods::SaveCategory(db(), true, 0, S("陪练服务"), true);
        Goods::ItemInput in;
        in.code = code;
        in.name = name;
        in.unit = S("次");
        in.billingMode = S("预设单价");
        in.unitPrice = M(price);
        in.category = S("陪练服务");
        Goods::SaveItem(db(), true, in);
        Commission::OpenEditor(db(), code);
        Commission::AddWorkRow(db(), grade, S(rule), S(rule), fixed ? Commission::FixedAmount : Commission::Rate);
        Commission::SaveRules(db(), code, S("陪练服务"), false);
    }
    // The partner put on a new service line of the bill at the clock's time.
    qint64 serve(const QString &billNo, const QString &courtNo, const QString &partnerNo, const QString &code,
                 const char *qty = "1")
    {
        const auto item = Goods::Item(db(), code);
        PartnerLineRequest rq;
        rq.billNo = billNo;
        rq.courtNo = courtNo;
        rq.itemCategory = item->text(S("项目类别"));
        rq.itemCode = code;
        rq.itemName = item->text(S("项目名称"));
        rq.billingMode = S("预设单价");
        rq.unitPrice = item->money(S("预设单价"));
        rq.quantity = Q(qty);
        rq.partnerNo = partnerNo;
        return PutPartnerOnLine(db(), rq).lineId;
    }

    // The texts of a column, row by row.
    static QStringList col(const RowSet &rows, const char *column) { return rows.texts(S(column)); }
    static QStringList money(const RowSet &rows, const char *column)
    {
        QStringList l;
        for (int r = 0; r < rows.size(); ++r)
            l << rows.money(r, S(column)).toString();
        return l;
    }
};
