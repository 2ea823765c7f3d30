/*
 * Moves one bill line to the bill of another court. Prepare lists the occupied courts and shows
 * the line's court, item and amount; confirming reads the line again by its id, has
 * TransferRefusal judge the target, offers a slip and then calls TransferLine. The dialog is
 * accepted after the move and rejected when the line can no longer be found.
 */
#include "frontdesk/forms/txfzdform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/transfer.h"
#include "reports/forms/tzembpreview.h"
#include "reports/frontdeskslips.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

VARNEL_REGISTER_FORM(TxfzdForm);

TxfzdForm::TxfzdForm()
{
    setObjectName(S("xfzdForm"));
    setWindowTitle(S("消费转单"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(S("ComboBox1"));
    Label5 = new QLabel;
    Label5->setObjectName(S("Label5"));
    Label6 = new QLabel;
    Label6->setObjectName(S("Label6"));
    Label7 = new QLabel;
    Label7->setObjectName(S("Label7"));
    BitBtn1 = new QPushButton(S("确定"));
    BitBtn1->setObjectName(S("BitBtn1"));
    BitBtn2 = new QPushButton(S("取消"));
    BitBtn2->setObjectName(S("BitBtn2"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(S("当前场地：")), 0, 0);
    g->addWidget(Label5, 0, 1);
    g->addWidget(new QLabel(S("转单项目：")), 1, 0);
    g->addWidget(Label6, 1, 1);
    g->addWidget(new QLabel(S("转单金额：")), 2, 0);
    g->addWidget(Label7, 2, 1);
    g->addWidget(new QLabel(S("目标场地：")), 3, 0);
    g->addWidget(ComboBox1, 3, 1);
    g->addWidget(new QLabel(S("注：点击确定后此消费项目将从当前\n场地转到目标场地的帐单。")), 4, 0, 1, 2);
    auto *b = OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread);
    g->addLayout(b, 5, 0, 1, 2);
    setFixedSize(300, 220);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TxfzdForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TxfzdForm::Prepare(const QString &sourceBillNo, const BillLine &line)
{
    ComboBox1->clear();
    ComboBox1->addItems(OccupiedCourts(DB()));
    // No court is preselected, so a target has to be picked on purpose; an unpicked box gives
    // BitBtn1Click an empty string.
    ComboBox1->setCurrentIndex(-1);
    Label5->setText(line.courtNo);
    Label6->setText(line.itemName);
    Label7->setText(line.amount.toString());
    FSourceBillNo = sourceBillNo;
    FLineId = line.id;
}

void TxfzdForm::BitBtn1Click()
{
    // The labels show the line as it was at Prepare; the check and the slip use the row read now.
    const auto line = ReadBillLine(DB(), FLineId);
    if (!line) {
        reject();
        return;
    }
    const QString target = ComboBox1->currentText().trimmed();
    if (const auto refusal = TransferRefusal(DB(), *line, target)) {
        ShowRefusal(*refusal);
        ComboBox1->setFocus();
        return;
    }
    // Saying no skips only the slip, not the transfer. The slip is built from the copy in line,
    // read before TransferLine moves the row.
    if (Msg::ask(S("您需要打印转单项目清单吗？")))
        ShowPreview(TxfzdreportForm::layout(BuildTransferSlip(*line, target)));
    TransferLine(DB(), FLineId, target);
    accept();
}
