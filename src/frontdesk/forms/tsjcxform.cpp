/*
 * Lets the user enter a start and an end moment, each split over a date field and a time field.
 * SetRange only fills the fields; From and To change when the user confirms, so a caller reads
 * them after the dialog was accepted.
 */
#include "frontdesk/forms/tsjcxform.h"
#include "data/errors.h"
#include "frontdesk/forms/entryfields.h"
#include "frontdesk/reservations.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TsjcxForm);

TsjcxForm::TsjcxForm()
{
    setObjectName(QStringLiteral("sjcxForm"));
    setWindowTitle(QStringLiteral("时间查询"));
    Label1 = new QLabel(QStringLiteral("进场时间："));
    Label1->setObjectName(QStringLiteral("Label1"));
    DateEdit1 = MakeDateEdit(QStringLiteral("DateEdit1"));
    MaskEdit1 = MakeTimeEdit(QStringLiteral("MaskEdit1"));
    DateEdit2 = MakeDateEdit(QStringLiteral("DateEdit2"));
    MaskEdit2 = MakeTimeEdit(QStringLiteral("MaskEdit2"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));

    auto *g = new QGridLayout;
    g->addWidget(Label1, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("起始：")), 1, 0);
    g->addWidget(DateEdit1, 1, 1);
    g->addWidget(MaskEdit1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("终止：")), 2, 0);
    g->addWidget(DateEdit2, 2, 1);
    g->addWidget(MaskEdit2, 2, 2);
    FieldsAboveButtons(this, g, OkCancelRow(BitBtn1, BitBtn2));

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TsjcxForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    InstallEnterMovesFocus(this);
}

// From and To are left alone here: cancelling keeps whatever the last confirmation stored, or null
// values if there was none.
void TsjcxForm::SetRange(const QDateTime &from, const QDateTime &to)
{
    ShowDateTime(DateEdit1, MaskEdit1, from);
    ShowDateTime(DateEdit2, MaskEdit2, to);
}

void TsjcxForm::BitBtn1Click()
{
    // Both ends are stored before accept() lets a waiting caller go on. They are not compared, so
    // the caller settles what a start later than the end means.
    From = ReadDateTime(DateEdit1, MaskEdit1);
    To = ReadDateTime(DateEdit2, MaskEdit2);
    accept();
}
