/*
 * Lets the operator combine member level, state, points, balance and expiry dates into one
 * condition for the SMS window's list. The caller runs Prepare, shows the form modally and reads
 * condition only after it was accepted. BitBtn1Click tidies and checks the input, has query gather
 * it and turns it into m_condition; input that fails a check keeps the dialog open.
 */
#include "sms/forms/tgjcxform.h"
#include "data/clock.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/fixedsize.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TgjcxForm);

namespace {
// The items may be left out, as for ComboBox1, whose levels are filled in by Prepare.
QComboBox *namedList(const char *name, const QStringList &items = {})
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

// an emptied amount reads "0" once the field is left
void zeroWhenEmpty(QLineEdit *edit)
{
    // editingFinished comes on Enter and when the focus leaves, and with a validator only while
    // the text is acceptable. Both amount patterns end in "*" and so accept an empty text; with
    // "+" this handler would not see the empty field.
    OnSignal(edit, &QLineEdit::editingFinished, edit, [edit] {
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
    });
}
}

TgjcxForm::TgjcxForm()
{
    setObjectName(QStringLiteral("gjcxForm"));
    setWindowTitle(QStringLiteral("高级查询"));
    // These captions are data as well: query passes the chosen text on as it reads here, so
    // rewording one changes what AdvancedMemberCondition receives.
    const QStringList compare{QStringLiteral("不选择"), QStringLiteral(">="), QStringLiteral("<=")};
    Label1 = NamedLabel(QStringLiteral("Label1"), QStringLiteral("会员等级："));
    Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("会员状态："));
    Label3 = NamedLabel(QStringLiteral("Label3"), QStringLiteral("会员积分："));
    Label4 = NamedLabel(QStringLiteral("Label4"), QStringLiteral("卡内金额："));
    ComboBox1 = namedList("ComboBox1");
    ComboBox2 = namedList("ComboBox2", {QStringLiteral("所有状态"), QStringLiteral("可用"), QStringLiteral("停用")});
    ComboBox3 = namedList("ComboBox3", compare);
    ComboBox4 = namedList("ComboBox4", compare);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit1));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    // Limits the characters, not the number as a whole: "1..2" can be typed. An amount refused
    // later is pointed out at this field by BitBtn1Click.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Edit2));
    zeroWhenEmpty(Edit1);
    zeroWhenEmpty(Edit2);
    CheckBox1 = new QCheckBox(QStringLiteral("到期时间"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Label5 = NamedLabel(QStringLiteral("Label5"), QStringLiteral("从"));
    Label6 = NamedLabel(QStringLiteral("Label6"), QStringLiteral("到"));
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new DateField;
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    BitBtn1 = NamedButton(QStringLiteral("查询"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));

    auto *g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(ComboBox1, 0, 1, 1, 2);
    g->addWidget(Label2, 1, 0);
    g->addWidget(ComboBox2, 1, 1, 1, 2);
    g->addWidget(Label3, 2, 0);
    g->addWidget(ComboBox3, 2, 1);
    g->addWidget(Edit1, 2, 2);
    g->addWidget(Label4, 3, 0);
    g->addWidget(ComboBox4, 3, 1);
    g->addWidget(Edit2, 3, 2);
    g->addWidget(CheckBox1, 4, 0);
    auto *dates = new QHBoxLayout;
    dates->addWidget(Label5);
    dates->addWidget(DateEdit1);
    dates->addWidget(Label6);
    dates->addWidget(DateEdit2);
    g->addLayout(dates, 4, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(buttons);
    FixSizeWhenFirstPolished(this, QSize(380, 220));
    InstallEnterMovesFocus(this);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TgjcxForm::BitBtn1Click);
    // Cancelling skips the checks and leaves m_condition as Prepare set it, empty.
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TgjcxForm::Prepare(const QStringList &levelNames, const QDate &today)
{
    // Cleared first, or the levels would pile up with each call. The entry for all levels must
    // stay at index 0, which the loop below selects.
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("所有等级"));
    ComboBox1->addItems(levelNames);
    for (QComboBox *c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        c->setCurrentIndex(0);
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    CheckBox1->setChecked(false);
    // Forgets the condition of the round before, so that condition cannot hand out an old filter.
    m_condition = {};
    setResult(0);
    ComboBox1->setFocus();
}

// Copies the fields without checking them. The amounts stay text, and both dates are filled in
// even while the box is unticked; byExpiry tells whether they count.
AdvancedMemberQuery TgjcxForm::query() const
{
    AdvancedMemberQuery q;
    q.level = ComboBox1->currentText();
    q.state = ComboBox2->currentText();
    q.pointsCompare = ComboBox3->currentText();
    q.points = Edit1->text();
    q.balanceCompare = ComboBox4->currentText();
    q.balance = Edit2->text();
    q.byExpiry = CheckBox1->isChecked();
    q.from = DateEdit1->date();
    q.to = DateEdit2->date();
    return q;
}

void TgjcxForm::BitBtn1Click()
{
    // Repeats what zeroWhenEmpty does, so the query does not depend on the edit having lost the
    // focus before the click.
    for (QLineEdit *e : {Edit1, Edit2})
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    // Dates matter only with the box ticked, so an invalid one does not stop a query without it.
    // The first bad date gets the message and the focus, and the dialog stays open.
    if (CheckBox1->isChecked())
        for (DateField *d : {DateEdit1, DateEdit2})
            if (!d->date().isValid()) {
                Msg::error(notADateMessage(d->text()));
                d->setFocus();
                return;
            }
    try {
        // If this throws, the assignment does not happen and m_condition keeps its former value;
        // the Refusal is shown at the amount it names.
        m_condition = AdvancedMemberCondition(query());
    } catch (const Refusal &r) {
        ShowRefusal(r, {{kQueryPointsField, Edit1}, {kQueryBalanceField, Edit2}});
        return;
    }
    // Comes last because the caller takes Accepted as the sign that the condition is ready.
    accept();
}
