#pragma once
// What the tests of the cashier window share: the hall's name, phone and
// address stored for the till receipt, the super user at the till, and after
// each test the modal runner put back and the open previews closed.
#include "data/session.h"
#include "fixture.h"
#include "reports/forms/tzembpreview.h"
#include "settings/companyinfo.h"
#include "ui/modal.h"

#include <QCoreApplication>
#include <QEvent>

class CashierWindowFixture : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        SaveCompanyInfo(
            db(),
            {QString::fromUtf8("飞燕乒乓球馆"), QStringLiteral("0571-888"), {}, {}, QString::fromUtf8("文一路1号")});
        Session::setOperatorName(Session::kSuperUser);
    }
    void TearDown() override
    {
        SetModalRunner({});
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
};
