#pragma once
// What the tests of a window that member management opens share: member
// management open with a member selected, the window opened by its button
// with a step run on it as shown, and the window closed afterwards.
#include "memberfixture.h"
#include "members/forms/thyglform.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QAbstractButton>
#include <functional>

template <class Form>
class ManagementWindowFixture : public MemberTest {
protected:
    // member management open, the member selected, after the test's own rows
    void openManagement(const QString &memberNo)
    {
        f = Forms::get<Form>();
        w = Forms::get<ThyglForm>();
        SetModalRunner([](QDialog *) { return 0; });
        EXPECT_TRUE(Commands::run(S("会员管理")));
        EXPECT_TRUE(w->selectMember(memberNo));
    }
    void TearDown() override
    {
        SetModalRunner({});
        if (f->isVisible())
            f->reject();
        MemberTest::TearDown();
    }
    // the window opened by `button` of member management, the step run on it
    // as shown
    void openBy(QAbstractButton *button, std::function<void()> step)
    {
        SetModalRunner([this, step](QDialog *d) {
            EXPECT_EQ(d, f);
            ++shown;
            d->setResult(0);
            step();
            return d->result();
        });
        button->click();
    }
    Form *f = nullptr;
    ThyglForm *w = nullptr;
    int shown = 0;
};
