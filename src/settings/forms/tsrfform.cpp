/*
 * Lets the user choose one of the installed input methods and stores its name in the ini file
 * under "Input". FormCreate fills the list, and BitBtn1Click writes the choice and closes the
 * dialog; the running program is not switched, as the note in the window tells the user.
 */
#include "settings/forms/tsrfform.h"
#include "settings/inifile.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TsrfForm);
VARNEL_COMMAND(srf, "设置输入法", [] { ShowModal(Forms::get<TsrfForm>()); });

TsrfForm::TsrfForm()
{
    setObjectName(QStringLiteral("srfForm"));
    setWindowTitle(QStringLiteral("设置输入法"));
    auto *prompt = new QLabel(QStringLiteral("请选择输入法："), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Not editable, so the text that is saved is a listed name, or empty while nothing is
    // selected.
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(260);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto *note = new QLabel(QStringLiteral("注：软件重启后输入法设置生效！"), this);

    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(prompt);
    lay->addWidget(ComboBox1);
    lay->addLayout(buttons);
    lay->addWidget(note);
    // Ties the window to the size its contents ask for, so the user cannot resize it.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TsrfForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TsrfForm::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->addItems(InstalledInputMethods());
    // addItems selects the first entry of an empty combo, so the selection is taken away
    // afterwards.
    ComboBox1->setCurrentIndex(-1);
}

void TsrfForm::BitBtn1Click()
{
    Ini::write(QStringLiteral("Input"), ComboBox1->currentText().trimmed());
    accept();
}
