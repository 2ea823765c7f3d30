/*
 * Lists the checkout lines a count card may pay, with a tick on each, and turns the confirmed
 * ticks into an amount for the combined payment. The ticks live in the database work table: a
 * click writes there and the grid is read again, so ConfirmCountCardLines works from the same
 * state the operator sees. SettleWithCountCard runs this window first and opens the combined
 * payment only after a confirmation. The cashier window reaches that path through a slot filled at
 * program start.
 */
#include "checkout/forms/tjcjzdform.h"
#include "checkout/countcardlines.h"
#include "checkout/forms/cashierslots.h"
#include "checkout/forms/tlhjzform.h"
#include "checkout/forms/tsyjzform.h"
#include "checkout/worktables.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TjcjzdForm);

namespace {
constexpr int kSelectedColumn = 0;
}

TjcjzdForm::TjcjzdForm()
{
    setObjectName(S("jcjzdForm"));
    setWindowTitle(S("预结帐单中的计次卡消费项目"));
    DBGrid1 = NamedGrid(S("DBGrid1"));
    SetupGrid(DBGrid1, false);
    m_model = new RowSetModel(this);
    m_model->setBoolColumns({S("选中")});
    m_model->setMoneyColumns({S("项目单价"), S("折后单价"), S("消费金额")});
    DBGrid1->setModel(m_model);
    Label1 = new QLabel(S("注：场地号中打‘√’的项目即将采用计次卡支付，去掉‘√’可取消用计次卡支付！"));
    Label1->setObjectName(S("Label1"));
    Label1->setStyleSheet(S("color: red"));
    BitBtn1 = NamedButton(S("确定"), S("BitBtn1"));
    BitBtn2 = NamedButton(S("取消"), S("BitBtn2"));

    auto *fields = new QVBoxLayout;
    fields->addWidget(DBGrid1);
    fields->addWidget(Label1);
    FieldsAboveButtons(this, fields, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(560, 330);

    OnSignal(DBGrid1, &QTableView::clicked, this, &TjcjzdForm::DBGrid1CellClick);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TjcjzdForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TjcjzdForm::BitBtn2Click);
}

void TjcjzdForm::FormCreate()
{
    FConfirmed = 0;
    FCountCardAmount = Money();
}

void TjcjzdForm::reload()
{
    // The row is remembered before the model gets new rows and selected again only if it still
    // exists; it is -1 when nothing was current.
    const int current = DBGrid1->currentIndex().row();
    m_model->setRows(CountCardCheckoutGrid(DB()));
    // 选中, court, code (hidden), item, price, discounted price, quantity, amount (hidden), line id (hidden), row
    const QList<int> widths{50, 65, 0, 110, 65, 65, 65, 0, 0, 0};
    SetColumnWidths(DBGrid1, widths);
    // A width of 0 doubles as the hidden flag, so columns 2, 7, 8 and 9 stay in the model but not
    // on screen. The list must follow the column order of CountCardCheckoutGrid.
    for (int i = 0; i < widths.size(); ++i)
        DBGrid1->setColumnHidden(i, widths[i] == 0);
    if (current >= 0 && current < m_model->rowCount())
        DBGrid1->selectRow(current);
}

void TjcjzdForm::Prepare(const QString &memberNo)
{
    m_memberNo = memberNo.trimmed();
    FormCreate();
    reload();
    BitBtn1->setFocus();
}

bool TjcjzdForm::Run(const QString &memberNo)
{
    Prepare(memberNo);
    ShowModal(this);
    return FConfirmed == 1;
}

void TjcjzdForm::DBGrid1CellClick(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != kSelectedColumn || m_model->rowCount() == 0)
        return;
    const RowSet &rows = m_model->rows();
    // Writes the opposite of the tick shown. The line is addressed by its _row value, not by its
    // position in the grid.
    SetCountCardCheckoutSelected(DB(), rows.integer(index.row(), S("_row")), !rows.boolean(index.row(), S("选中")));
    reload();
}

void TjcjzdForm::BitBtn1Click()
{
    try {
        // A refusal leaves the window open with FConfirmed still 0, so the operator can untick
        // lines and confirm again.
        FCountCardAmount = ConfirmCountCardLines(DB(), m_memberNo);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return;
    }
    FConfirmed = 1;
    accept();
}

void TjcjzdForm::BitBtn2Click()
{
    FConfirmed = 0;
    reject();
}

// ---- the count-card hand-off ----

CountCardOutcome SettleWithCountCard(const PreparedCheckout &checkout)
{
    auto *lines = Forms::get<TjcjzdForm>();
    if (!lines->Run(checkout.memberNo))
        return CountCardOutcome::NotConfirmed;
    CombinedOpening opening;
    opening.countCard = lines->FCountCardAmount;
    opening.countCardLines = true;
    opening.settleOnAccount = checkout.settleOnAccount;
    // An empty result from the combined payment means it was left without booking, which becomes
    // Cancelled, distinct from NotConfirmed above.
    return Forms::get<TlhjzForm>()->Run(checkout, opening) ? CountCardOutcome::Booked : CountCardOutcome::Cancelled;
}

namespace {
CountCardOutcome CountCardFromCashier(TsyjzForm &cashier) { return SettleWithCountCard(cashier.checkout()); }
}

// The constant exists only so that its initialiser stores the function pointer before main runs;
// the comma expression then yields true.
[[maybe_unused]] static const bool countCardOffered = (CashierSlots::countCardLines = CountCardFromCashier, true);
