/*
 * Drives the member windows through their own widgets and then checks the database. Most tests
 * hand a step to the modal runner; an opener such as OpenMemberEditor shows its form, the runner
 * performs the step in place of an operator, and the dialog's result decides what the opener
 * returns. Forms come from a registry that hands out the same instance the opener shows, so a test
 * can hold the pointer beforehand, and state left by one show can reach the next. Messages and
 * questions are captured in the fixture's prompts. The last test shows real windows instead,
 * because keyboard focus needs them.
 */
#include "memberfixture.h"
#include "members/forms/memberwindows.h"
#include "members/forms/thyhkform.h"
#include "members/forms/thyxxform.h"
#include "members/forms/tphotoform.h"
#include "members/forms/txgmmform.h"
#include "members/memberpassword.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {
class MemberWindowsTest : public MemberTest {
protected:
    // The two levels bring different initial points, 100 and 20, so a change of level is visible
    // in the points box. The count card covers two items, which is why its members are expected to
    // have two balance rows.
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("100"));
        level(S("银卡"), S("20"));
        countCardType(S("01"), S("十次卡"), {{S("G01"), S("球台")}, {S("G02"), S("陪练")}});
    }
    void TearDown() override
    {
        // The runner holds a pointer to this fixture, so it is removed before the fixture goes
        // away; a later modal show would otherwise call into a destroyed object.
        SetModalRunner({});
        MemberTest::TearDown();
    }
    // Each modal show runs the next step on the dialog, as the operator
    // would; the result is what the dialog was left with.
    void operate(std::function<void(QDialog *)> step)
    {
        // The step is copied into the runner and stays installed for later shows until another
        // call or TearDown replaces it. Steps capture test locals by reference, which is fine
        // while the test body is running.
        SetModalRunner([this, step](QDialog *d) {
            shown.push_back(d);
            // Forms are reused, so an accepted result from an earlier show would still be there.
            // Clearing it makes a step that accepts nothing count as cancelled.
            d->setResult(0);
            step(d);
            return d->result();
        });
    }
    // The change handler is called directly, so its effect does not depend on which combo box
    // signal the form listens to. A text that is not in the list gives index -1 and clears the
    // selection.
    static void pick(QComboBox *box, const QString &text, void (ThyxxForm::*handler)(), ThyxxForm *f)
    {
        box->setCurrentIndex(box->findText(text));
        (f->*handler)();
    }
    // Replaces the whole text and works on a disabled box too, so whether a box is locked has to
    // be checked separately.
    static void type(QLineEdit *e, const QString &text) { e->setText(text); }
    // Writes a real image file into the test's directory. The check is an EXPECT because ASSERT
    // returns without a value and would not compile in a function that returns a path.
    QString picture(const char *name, const char *format, QSize size)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString path = dir() + QLatin1Char('/') + QString::fromLatin1(name);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
    // Dialogs in the order shown, not owned here. Shows are appended and not reset by operate, so
    // a test that counts them clears the list first.
    std::vector<QDialog *> shown;
};
}

// Adding through the editor: the empty form as the opener leaves it, the
// count-card type switching the password boxes on, the level bringing its
// initial points, a mismatched password refused with both boxes emptied,
// then the member stored with a hashed password and its count balances.
TEST_F(MemberWindowsTest, AddMemberThroughTheEditor)
{
    auto *f = Forms::get<ThyxxForm>();
    // This step does not run here but inside OpenMemberEditor further down, while the editor is
    // open.
    operate([&](QDialog *) {
        EXPECT_EQ(f->windowTitle(), S("会员信息"));
        EXPECT_TRUE(f->Edit1->isEnabled());
        EXPECT_TRUE(f->ComboBox3->isEnabled());
        EXPECT_EQ(f->ComboBox3->currentText(), S("折扣卡"));
        EXPECT_EQ(f->ComboBox3->count(), 3);
        EXPECT_EQ(f->ComboBox4->currentText(), S("金卡"));
        EXPECT_EQ(f->Edit4->text(), S("100"));
        EXPECT_EQ(f->DateEdit1->text(), S("1980-01-01"));
        // One year after the fixture's fixed day, 2026-12-21. The box is filled but locked until
        // the expiry is ticked.
        EXPECT_EQ(f->DateEdit2->text(), S("2027-12-21"));
        EXPECT_FALSE(f->DateEdit2->isEnabled());
        EXPECT_FALSE(f->Edit5->isEnabled());
        EXPECT_FALSE(f->CheckBox3->isEnabled());
        EXPECT_TRUE(f->CheckBox1->isEnabled());
        EXPECT_FALSE(f->CheckBox1->isChecked());
        EXPECT_EQ(f->FIsNew, 1);

        // The surrounding spaces are deliberate: the member is looked up as C001 afterwards, so
        // they must be trimmed before storing.
        type(f->Edit1, S(" C001 "));
        type(f->Edit2, S("王五"));
        pick(f->ComboBox3, S("十次卡"), &ThyxxForm::ComboBox3Change, f);
        EXPECT_TRUE(f->CheckBox1->isChecked());
        EXPECT_TRUE(f->Edit5->isEnabled());
        EXPECT_TRUE(f->CheckBox3->isEnabled());
        pick(f->ComboBox4, S("银卡"), &ThyxxForm::ComboBox4Change, f);
        EXPECT_EQ(f->Edit4->text(), S("20"));
        f->CheckBox2->click();
        EXPECT_TRUE(f->DateEdit2->isEnabled());

        // The refusal must come before any write, so the result stays unaccepted and the member
        // table stays empty. Both boxes have to be typed again for the second attempt.
        type(f->Edit5, S("1234"));
        type(f->Edit6, S("4321"));
        f->BitBtn3->click();
        EXPECT_EQ(prompts.last(), S("两次输入的密码不一致，请重新输入！"));
        EXPECT_TRUE(f->Edit5->text().isEmpty());
        EXPECT_TRUE(f->Edit6->text().isEmpty());
        EXPECT_NE(f->result(), int(QDialog::Accepted));
        EXPECT_EQ(count(S("会员信息")), 0);

        type(f->Edit5, S("1234"));
        type(f->Edit6, S("1234"));
        f->BitBtn3->click();
    });
    EXPECT_TRUE(OpenMemberEditor(QString()));

    // A missing member makes value() throw, which fails the test at once.
    const Member m = FindMember(db(), S("C001")).value();
    EXPECT_EQ(m.memberName, S("王五"));
    EXPECT_EQ(m.cardType, S("十次卡"));
    EXPECT_EQ(m.levelName, S("银卡"));
    EXPECT_EQ(m.points, 20);
    EXPECT_FALSE(m.permanent);
    EXPECT_EQ(m.expiryDate, S("2027-12-21"));
    // The stored text must differ from what was typed and yet pass the password check.
    EXPECT_NE(m.password, S("1234"));
    EXPECT_TRUE(CheckMemberPassword(S("1234"), m.password));
    // One balance row for each item of the count card, G01 and G02.
    EXPECT_EQ(rowsOf(S("会员计次信息"), S("C001")), 2);

    // the discount card switches the boxes off again and empties them
    operate([&](QDialog *) {
        pick(f->ComboBox3, S("十次卡"), &ThyxxForm::ComboBox3Change, f);
        type(f->Edit5, S("x"));
        pick(f->ComboBox3, S("折扣卡"), &ThyxxForm::ComboBox3Change, f);
        EXPECT_FALSE(f->Edit5->isEnabled());
        EXPECT_TRUE(f->Edit5->text().isEmpty());
        EXPECT_FALSE(f->CheckBox1->isChecked());
        EXPECT_FALSE(f->CheckBox3->isEnabled());
        // Differs from the stored C001 in case alone, so the duplicate check must ignore case.
        type(f->Edit1, S("c001"));
        f->BitBtn3->click();
        EXPECT_EQ(prompts.last(), S("该会员编号已存在！"));
        // Closes without accepting, so the opener reports false and the count stays at one.
        f->BitBtn4->click();
    });
    EXPECT_FALSE(OpenMemberEditor(QString()));
    EXPECT_EQ(count(S("会员信息")), 1);
}

// Editing shows the stored values with the number, card type and password
// boxes locked; another level replaces the points; unticking the expiry
// stores a permanent card; cancelling stores nothing.
TEST_F(MemberWindowsTest, EditMemberThroughTheEditor)
{
    MemberInput in = input(S("M001"), S("储值卡"), S("pw"));
    in.photoPath = picture("m001.png", "PNG", QSize(40, 50));
    in.remark = S("备注一");
    SaveMember(db(), in, true);
    // Read back after saving, since the stored form is not the typed text; the edit below must
    // leave it unchanged.
    const QString password = storedPassword(S("M001"));

    auto *f = Forms::get<ThyxxForm>();
    operate([&](QDialog *) { f->BitBtn4->click(); });
    EXPECT_FALSE(OpenMemberEditor(S("M001")));
    // No such member, so the opener gives false.
    EXPECT_FALSE(OpenMemberEditor(S("NOBODY")));

    operate([&](QDialog *) {
        EXPECT_EQ(f->FIsNew, 0);
        EXPECT_EQ(f->Edit1->text(), S("M001"));
        EXPECT_FALSE(f->Edit1->isEnabled());
        EXPECT_FALSE(f->ComboBox3->isEnabled());
        EXPECT_EQ(f->ComboBox3->currentText(), S("储值卡"));
        EXPECT_FALSE(f->CheckBox1->isEnabled());
        EXPECT_FALSE(f->Edit5->isEnabled());
        EXPECT_TRUE(f->Edit5->text().isEmpty());
        EXPECT_TRUE(f->CheckBox2->isChecked());
        EXPECT_TRUE(f->DateEdit2->isEnabled());
        EXPECT_TRUE(f->CheckBox3->isEnabled());
        EXPECT_EQ(f->DateEdit1->text(), S("1990-07-05"));
        EXPECT_EQ(f->Edit4->text(), S("10"));
        EXPECT_EQ(f->Memo1->toPlainText(), S("备注一"));
        EXPECT_FALSE(f->Image1->pixmap().isNull());

        // The level comes before the typed points because picking it overwrites the box: 10
        // becomes 20, then 33 is typed and must be what is stored.
        pick(f->ComboBox4, S("银卡"), &ThyxxForm::ComboBox4Change, f);
        EXPECT_EQ(f->Edit4->text(), S("20"));
        type(f->Edit4, S("33"));
        f->CheckBox2->click();
        EXPECT_FALSE(f->DateEdit2->isEnabled());
        type(f->Edit2, S("新名字"));
        f->BitBtn3->click();
    });
    // Opened in lower case, it still has to find and update M001.
    EXPECT_TRUE(OpenMemberEditor(S("m001")));

    const Member m = FindMember(db(), S("M001")).value();
    EXPECT_EQ(m.memberName, S("新名字"));
    EXPECT_EQ(m.levelName, S("银卡"));
    EXPECT_EQ(m.points, 33);
    EXPECT_TRUE(m.permanent);
    // Making the card permanent sets the flag but does not blank the stored expiry date.
    EXPECT_EQ(m.expiryDate, S("2027-12-31"));
    EXPECT_EQ(m.password, password);
    EXPECT_EQ(m.photoPath, in.photoPath);
}

// A typed date that names no day is refused before anything is stored.
TEST_F(MemberWindowsTest, ImpossibleBirthdayIsRefused)
{
    auto *f = Forms::get<ThyxxForm>();
    operate([&](QDialog *) {
        type(f->Edit1, S("M001"));
        // Set on the inner line edit so that the raw text reaches the form. February has no 30th
        // day, and the message must quote the text as typed.
        f->DateEdit1->lineEdit()->setText(S("1990-02-30"));
        f->BitBtn3->click();
        EXPECT_EQ(prompts.last(), notADateMessage(S("1990-02-30")));
    });
    EXPECT_FALSE(OpenMemberEditor(QString()));
    EXPECT_EQ(count(S("会员信息")), 0);
}

// The photo actions: a JPEG and a PNG are read, enlarging shows the viewer
// at the picture's own size, a missing file is reported, an unreadable one
// keeps its path, clearing empties both.
TEST_F(MemberWindowsTest, PhotoActions)
{
    auto *f = Forms::get<ThyxxForm>();
    // Prepared without being shown, which leaves the form with no photo path for the first check.
    f->PrepareAdd();
    f->N2Click();
    EXPECT_EQ(prompts.last(), S("该会员照片不存在！"));

    const QString jpeg = picture("a.jpg", "JPG", QSize(64, 48));
    EXPECT_EQ(LoadMemberPhoto(jpeg).size(), QSize(64, 48));
    const QString png = picture("b.png", "PNG", QSize(30, 20));
    // An empty step lets each viewer show return at once; the runner still records it.
    operate([](QDialog *) {});
    for (const QString &path : {jpeg, png}) {
        f->SetPhoto(path);
        EXPECT_EQ(f->FPhotoPath, path);
        EXPECT_FALSE(f->Image1->pixmap().isNull());
        // Cleared for each picture, so the count of one belongs to this path.
        shown.clear();
        f->N2Click();
        ASSERT_EQ(shown.size(), 1u);
        auto *viewer = Forms::get<TphotoForm>();
        EXPECT_EQ(shown[0], viewer);
        EXPECT_EQ(viewer->windowTitle(), S("会员照片"));
        EXPECT_EQ(viewer->size(), LoadMemberPhoto(path).size());
    }

    // The form still holds this path from the last round of the loop, so the file's existence must
    // be checked again when enlarging, not just when the photo is set.
    QFile::remove(png);
    prompts.clear();
    shown.clear();
    f->N2Click();
    EXPECT_EQ(prompts.last(), S("该会员照片不存在！"));
    EXPECT_TRUE(shown.empty());

    // The name ends in .jpg and the file opens, so it is the decoding that fails here, not the
    // lookup.
    const QString text = dir() + S("/not-a-picture.jpg");
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("not a picture");
    t.close();
    prompts.clear();
    f->SetPhoto(text);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(f->FPhotoPath, text);

    f->N3Click();
    EXPECT_TRUE(f->FPhotoPath.isEmpty());
    EXPECT_TRUE(f->Image1->pixmap().isNull());
}

// The password change window: the number locked, a wrong old password
// refused with its box emptied, then the new password stored hashed.
TEST_F(MemberWindowsTest, PasswordChangeWindow)
{
    addMember(S("M001"), S("储值卡"), S("old"));
    auto *f = Forms::get<TxgmmForm>();
    operate([&](QDialog *) {
        EXPECT_EQ(f->Edit1->text(), S("M001"));
        EXPECT_FALSE(f->Edit1->isEnabled());
        // The two new passwords match, so the old one is the sole reason for this refusal.
        type(f->Edit2, S("wrong"));
        type(f->Edit3, S("new"));
        type(f->Edit4, S("new"));
        f->BitBtn1->click();
        EXPECT_EQ(prompts.last(), S("您输入的旧密码不正确，请重新输入！"));
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        type(f->Edit2, S("old"));
        // Now the old password is right and the new ones differ. Just the two new boxes are
        // emptied; the old one stays, so it is not typed again below.
        type(f->Edit4, S("neu"));
        f->BitBtn1->click();
        EXPECT_EQ(prompts.last(), S("两次输入的密码不一致，请重新输入！"));
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        EXPECT_TRUE(f->Edit4->text().isEmpty());
        EXPECT_EQ(f->Edit2->text(), S("old"));
        type(f->Edit3, S("new"));
        type(f->Edit4, S("new"));
        f->BitBtn1->click();
    });
    EXPECT_TRUE(OpenPasswordChange(S("M001")));
    EXPECT_EQ(prompts.last(), S("密码修改成功！"));
    EXPECT_TRUE(CheckMemberPassword(S("new"), storedPassword(S("M001"))));
    EXPECT_FALSE(OpenPasswordChange(S("NOBODY")));
}

// The card replacement window: cancelling the question changes nothing and
// keeps the window open; confirming moves the member.
TEST_F(MemberWindowsTest, CardReplacementWindow)
{
    addMember(S("M001"), S("十次卡"), S("pw"));
    auto *f = Forms::get<ThyhkForm>();
    operate([&](QDialog *) {
        EXPECT_EQ(f->Label4->text(), S("M001"));
        // The form carries the stored hash, against which the typed password is checked.
        EXPECT_EQ(f->FCurrentPassword, storedPassword(S("M001")));
        type(f->Edit1, S("bad"));
        type(f->Edit2, S("M002"));
        f->BitBtn1->click();
        EXPECT_EQ(prompts.last(), S("您输入的密码不正确，请重新输入！"));
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        type(f->Edit1, S("pw"));
        // The scripted reply to the next question: declining must leave the result unaccepted and
        // M001 in place.
        prompts.answers = {false};
        f->BitBtn1->click();
        EXPECT_EQ(prompts.questions.back(), S("确定换卡吗？"));
        EXPECT_NE(f->result(), int(QDialog::Accepted));
        EXPECT_TRUE(FindMember(db(), S("M001")).has_value());
        // Nothing is retyped before this second click, so the declined question must have left
        // both boxes filled.
        prompts.answers = {true};
        f->BitBtn1->click();
    });
    EXPECT_TRUE(OpenCardReplacement(S("M001")));
    EXPECT_FALSE(FindMember(db(), S("M001")).has_value());
    // The count balances follow the member to the new number.
    EXPECT_EQ(rowsOf(S("会员计次信息"), S("M002")), 2);
}

// Shown as the operator sees them: Enter moves to the next field and fires
// no button (inside the remark it starts a new line); Escape closes each
// window without storing anything.
TEST_F(MemberWindowsTest, EnterMovesOnAndEscapeCloses)
{
    addMember(S("M001"), S("储值卡"), S("pw"));
    auto *editor = Forms::get<ThyxxForm>();
    editor->PrepareAdd();
    editor->show();
    editor->activateWindow();
    // Key focus exists in an active window alone; without this wait the focus checks could see no
    // widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->Edit1->setFocus();
    editor->Edit1->setText(S("M009"));
    QTest::keyClick(editor->Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor->Edit2);
    editor->Memo1->setFocus();
    QTest::keyClick(editor->Memo1, Qt::Key_A);
    QTest::keyClick(editor->Memo1, Qt::Key_Return);
    QTest::keyClick(editor->Memo1, Qt::Key_B);
    EXPECT_EQ(editor->Memo1->toPlainText(), S("a\nb"));
    EXPECT_TRUE(editor->isVisible());
    // Still the one seeded member, so Enter has not saved M009.
    EXPECT_EQ(count(S("会员信息")), 1);

    auto *change = Forms::get<TxgmmForm>();
    change->Prepare(S("M001"));
    auto *replace = Forms::get<ThyhkForm>();
    replace->Prepare(S("M001"), storedPassword(S("M001")));
    for (QDialog *d :
         {static_cast<QDialog *>(editor), static_cast<QDialog *>(change), static_cast<QDialog *>(replace)}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // A dialog may have no focus widget yet; the key then goes to the dialog itself.
        QWidget *first = d->focusWidget() ? d->focusWidget() : d;
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        // Enter may have moved the focus, so Escape goes to whichever widget holds it now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    }
    // A button fired by Enter could have raised a message, so an empty list backs up the
    // visibility checks.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(count(S("会员信息")), 1);
    EXPECT_TRUE(FindMember(db(), S("M001")).has_value());
}
