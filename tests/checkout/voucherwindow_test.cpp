// The voucher register and its dialog as the operator uses them: the
// opener's boxes and the whole register, issuing a range through the dialog,
// a refusal that keeps the dialog open, editing from a double-click, the
// delete question, the issue-time query and its bad input, Enter and Escape.
#include "checkout/forms/tdjqglform.h"
#include "checkout/forms/tffdjqform.h"
#include "checkout/vouchers.h"
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <map>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

class VoucherWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        reg = Forms::get<TdjqglForm>();
        dlg = Forms::get<TffdjqForm>();
    }
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    void issue(const char *first, const char *last, const char *date, const char *time)
    {
        VoucherInput in;
        in.firstNo = S(first);
        in.lastNo = S(last);
        in.faceValue = S("20");
        in.date = S(date);
        in.time = S(time);
        in.valid = kVoucherValid;
        IssueVouchers(db(), in);
    }
    // Opens the register through the main window's command; `inRegister`
    // acts in it, `inDialog` (when given) in each showing of the dialog.
    void run(std::function<void()> inRegister, std::function<int()> inDialog = {})
    {
        SetModalRunner([&](QDialog *d) {
            if (d == reg) {
                reg->show();
                inRegister();
                reg->reject();
                reg->hide();
                return int(QDialog::Rejected);
            }
            EXPECT_EQ(d, dlg);
            ++dialogShown;
            d->setResult(QDialog::Rejected);
            if (inDialog)
                inDialog();
            return d->result();
        });
        ASSERT_TRUE(Commands::run(S("代金券管理")));
        SetModalRunner({});
    }
    QList<qint64> shownNumbers() const
    {
        QList<qint64> n;
        for (int i = 0; i < reg->ShownRows().size(); ++i)
            n << reg->ShownRows().integer(i, S("代金券编号"));
        return n;
    }

    TdjqglForm *reg = nullptr;
    TffdjqForm *dlg = nullptr;
    int dialogShown = 0;
};

TEST_F(VoucherWindowTest, TheRegisterOpensOnEveryVoucherAndTheQueryNarrowsIt)
{
    issue("1", "2", "2026-12-20", "10:00:00");
    issue("3", "3", "2026-12-21", "23:59:59");
    issue("4", "4", "2026-12-22", "00:00:00");
    run([&] {
        EXPECT_EQ(reg->DateEdit1->text(), S("2026-12-21"));
        EXPECT_EQ(reg->DateEdit2->text(), S("2026-12-21"));
        EXPECT_EQ(reg->MaskEdit1->text(), S("00:00:00"));
        EXPECT_EQ(reg->MaskEdit2->text(), S("23:59:59"));
        // opened without a filter although the boxes show today
        EXPECT_EQ(shownNumbers(), (QList<qint64>{1, 2, 3, 4}));
        EXPECT_TRUE(reg->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(reg->DBGrid1->columnWidth(1), 100);
        EXPECT_EQ(reg->DBGrid1->columnWidth(5), 208);
        EXPECT_EQ(reg->DBGrid1Model->data(reg->DBGrid1Model->index(0, 2), Qt::DisplayRole).toString(), S("20.00"));

        reg->SpeedButton4->click();
        EXPECT_EQ(shownNumbers(), (QList<qint64>{3}));
        // Enter in an end box queries as well
        reg->MaskEdit2->setText(S("00:00:00"));
        reg->DateEdit2->setDate(QDate(2026, 12, 22));
        QTest::keyClick(reg->MaskEdit2, Qt::Key_Return);
        EXPECT_EQ(shownNumbers(), (QList<qint64>{3, 4}));
        // a time that is not one is refused and the rows stay as they were
        reg->MaskEdit1->setText(S("24:00:00"));
        reg->SpeedButton4->click();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S("起始时间不是有效的日期时间！"));
        EXPECT_EQ(shownNumbers(), (QList<qint64>{3, 4}));
        // a change of the register keeps the query's filter
        issue("9", "9", "2026-12-21", "08:00:00");
        EXPECT_EQ(shownNumbers(), (QList<qint64>{9, 3, 4}));
    });
    // closed: the next opening shows everything again
    EXPECT_FALSE(reg->IsRegisterOpen());
    run([&] { EXPECT_EQ(shownNumbers().size(), 5); });
}

TEST_F(VoucherWindowTest, IssuingThroughTheDialog)
{
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)));
    bool sawRefusal = false;
    run(
        [&] {
            reg->SpeedButton1->click();
            EXPECT_EQ(dialogShown, 1);
            EXPECT_EQ(shownNumbers(), (QList<qint64>{1001, 1002, 1003, 1004, 1005}));
        },
        [&] {
            showActive(dlg);
            EXPECT_TRUE(dlg->Edit1->isEnabled());
            EXPECT_EQ(dlg->Edit1->text(), QString());
            EXPECT_EQ(dlg->CurrencyEdit1->text(), S("0.00"));
            EXPECT_EQ(dlg->DateEdit1->text(), S("2026-12-21"));
            EXPECT_EQ(dlg->MaskEdit1->text(), S("14:05:09"));
            EXPECT_EQ(dlg->ComboBox1->currentText(), S("有效"));
            EXPECT_EQ(dlg->FIssueMode, 1);
            // letters are not taken by the number boxes; Enter moves on
            dlg->Edit1->setFocus();
            QTest::keyClicks(dlg->Edit1, "10a01");
            EXPECT_EQ(dlg->Edit1->text(), S("1001"));
            QTest::keyClick(dlg->Edit1, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), dlg->Edit2);
            EXPECT_FALSE(dlg->result() == QDialog::Accepted);
            // a reversed range is refused and the dialog stays
            QTest::keyClicks(dlg->Edit2, "999");
            dlg->CurrencyEdit1->setText(S("50"));
            dlg->BitBtn1->click();
            EXPECT_EQ(prompts.last(), S("代金券起始编号不能大于终止编号！"));
            EXPECT_EQ(dlg->result(), int(QDialog::Rejected));
            EXPECT_EQ(QApplication::focusWidget(), dlg->Edit1);
            sawRefusal = true;
            dlg->Edit2->setText(S("1005"));
            dlg->BitBtn1->click();
            EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
            dlg->hide();
            return dlg->result();
        });
    EXPECT_TRUE(sawRefusal);
    EXPECT_EQ(count(S("代金券")), 5);
    EXPECT_EQ(one(S("select count(*) from [代金券] where [说明]='*' and [发放时间]='2026-12-21 14:05:09'")).toInt(), 5);
}

TEST_F(VoucherWindowTest, EditingFromADoubleClickAndDeleting)
{
    issue("7", "8", "2026-12-21", "09:00:00");
    int shown = 0;
    run(
        [&] {
            reg->DBGrid1->setCurrentIndex(reg->DBGrid1Model->index(1, 1));
            emit reg->DBGrid1->doubleClicked(reg->DBGrid1Model->index(1, 1));
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(reg->ShownRows().text(1, S("说明")), S("赠送"));
            EXPECT_EQ(reg->ShownRows().money(1, S("票面金额")), Money::fromYuan(30));
            // the delete question: cancel keeps the row, OK deletes it
            prompts.answers = {false, true};
            reg->SpeedButton3->click();
            EXPECT_EQ(reg->ShownRows().size(), 2);
            reg->SpeedButton3->click();
            ASSERT_EQ(prompts.questions.size(), 2u);
            EXPECT_EQ(prompts.questions[0], S("确定删除该代金券信息吗？"));
            EXPECT_EQ(prompts.messages[0].title, S("删除"));
            EXPECT_EQ(shownNumbers(), (QList<qint64>{7}));
        },
        [&] {
            ++shown;
            dlg->show();
            EXPECT_FALSE(dlg->Edit1->isEnabled());
            EXPECT_EQ(dlg->Edit1->text(), S("8"));
            EXPECT_EQ(dlg->Edit2->text(), QString());
            EXPECT_EQ(dlg->Edit3->text(), S("*"));
            EXPECT_EQ(dlg->CurrencyEdit1->text(), S("20.00"));
            EXPECT_EQ(dlg->MaskEdit1->text(), S("09:00:00"));
            EXPECT_EQ(dlg->FIssueMode, 0);
            // a face value of 0 is refused with the dialog open
            dlg->CurrencyEdit1->setText(S("0"));
            dlg->BitBtn1->click();
            EXPECT_EQ(prompts.last(), S("票面金额不能为零！"));
            EXPECT_EQ(dlg->result(), int(QDialog::Rejected));
            prompts.clear();
            dlg->CurrencyEdit1->setText(S("30"));
            dlg->Edit3->setText(S("赠送"));
            dlg->BitBtn1->click();
            dlg->hide();
            return dlg->result();
        });
}

TEST_F(VoucherWindowTest, EscapeClosesTheDialogWithoutSaving)
{
    run([&] { reg->SpeedButton1->click(); },
        [&] {
            dlg->show();
            dlg->Edit1->setText(S("1"));
            dlg->Edit2->setText(S("3"));
            dlg->CurrencyEdit1->setText(S("5"));
            dlg->CurrencyEdit1->setFocus();
            QTest::keyClick(dlg->CurrencyEdit1, Qt::Key_Escape);
            EXPECT_EQ(dlg->result(), int(QDialog::Rejected));
            dlg->hide();
            return dlg->result();
        });
    EXPECT_EQ(count(S("代金券")), 0);
    // an empty number box reads "0" once left
    showActive(dlg);
    // emptied as a user does, in the box with the focus
    dlg->Edit1->setFocus();
    dlg->Edit1->selectAll();
    QTest::keyClick(dlg->Edit1, Qt::Key_Backspace);
    ASSERT_TRUE(dlg->Edit1->text().isEmpty());
    dlg->Edit2->setFocus();
    EXPECT_EQ(dlg->Edit1->text(), S("0"));
    dlg->hide();
}

}

TEST_F(VoucherWindowTest, ANewFaceValueTypedStraightAwayReplacesTheOldOne)
{
    // the dialog opens on the face value: typing replaces it, as the box takes
    // no third decimal to append to; also when the dialog was shown before
    issue("7", "7", "2026-12-21", "09:00:00");
    run(
        [&] {
            reg->SpeedButton1->click();
            emit reg->DBGrid1->doubleClicked(reg->DBGrid1Model->index(0, 1));
            EXPECT_EQ(reg->ShownRows().money(0, S("票面金额")), Money::fromYuan(80));
        },
        [&] {
            showActive(dlg);
            if (dlg->FIssueMode == 1) {   // looked at and left
                QTest::keyClick(dlg->focusWidget(), Qt::Key_Escape);
                return dlg->result();
            }
            EXPECT_EQ(dlg->focusWidget(), dlg->CurrencyEdit1);
            QTest::keyClicks(dlg->focusWidget(), "80");
            EXPECT_EQ(dlg->CurrencyEdit1->text(), S("80"));
            dlg->BitBtn1->click();
            dlg->hide();
            return dlg->result();
        });
    EXPECT_EQ(dialogShown, 2);
    EXPECT_TRUE(prompts.messages.empty());
}
