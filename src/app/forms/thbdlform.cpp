/*
 * Runs the shift handover: it shows the takings of the shift, takes the two amounts typed by the
 * outgoing operator and lists past handovers. Prepare computes the figures once at each opening,
 * and the labels, the slip and the booking then all use that same m_figures. The exit handlers of
 * the two fields are the way from typed text to m_handedIn and m_passedOn, so the confirm and
 * print buttons run them first. Confirming books nothing here: it opens TreloginForm, which reads
 * the figures and amounts back from this form, books them and accepts this form as well.
 */
#include "app/forms/thbdlform.h"
#include "app/forms/treloginform.h"
#include "app/login.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "reports/forms/tzembpreview.h"
#include "reports/handoverreports.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(ThbdlForm);

// Prepare has to run before the window is shown, since the constructor leaves the labels, the
// operator list and the history empty.
VARNEL_COMMAND(hbdl, "交班管理", [] {
    ThbdlForm *w = Forms::get<ThbdlForm>();
    w->Prepare(Clock::now());
    ShowModal(w);
});

namespace {
const QStringList kMoneyColumns{QStringLiteral("交接金额"), QStringLiteral("本班收款金额"),
                                QStringLiteral("上交营业款"), QStringLiteral("下放营业款"), QStringLiteral("签单金额")};

// an amount as typed: empty is 0; nullopt when it is not an amount
std::optional<Money> typedAmount(const QLineEdit *e)
{
    // Trimmed first, so a field holding only blanks counts as empty and gives 0.
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Money();
    const auto m = Money::parse(t);
    if (!m)
        return std::nullopt;
    // Rounded after parsing, so the checks, the handover amount and the booking work with whole
    // cents only.
    return m->roundedToCents();
}
}

// Builds both pages and connects the signals, without reading the database. The widgets are
// created without a parent; the layouts and the tab widget take them over, so they are freed with
// the form.
ThbdlForm::ThbdlForm()
{
    setObjectName(QStringLiteral("hbdlForm"));
    setWindowTitle(QStringLiteral("交班管理"));
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // page 1
    auto *current = new QWidget;
    auto *cv = new QVBoxLayout(current);
    LabelPeriod = NamedLabel(QStringLiteral("LabelPeriod"));
    cv->addWidget(LabelPeriod);
    auto *group = new QGroupBox(QStringLiteral("当班营业款"));
    auto *form = new QFormLayout(group);
    LabelPrevious = NamedLabel(QStringLiteral("LabelPrevious"));
    LabelCash = NamedLabel(QStringLiteral("LabelCash"));
    LabelStoredValue = NamedLabel(QStringLiteral("LabelStoredValue"));
    LabelVoucher = NamedLabel(QStringLiteral("LabelVoucher"));
    LabelCreditCard = NamedLabel(QStringLiteral("LabelCreditCard"));
    LabelTotal = NamedLabel(QStringLiteral("LabelTotal"));
    LabelSignedOff = NamedLabel(QStringLiteral("LabelSignedOff"));
    LabelDeposits = NamedLabel(QStringLiteral("LabelDeposits"));
    LabelHandover = NamedLabel(QStringLiteral("LabelHandover"));
    LabelOutgoing = NamedLabel(QStringLiteral("LabelOutgoing"));
    CurrencyEdit1 = NamedLineEdit(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = NamedLineEdit(QStringLiteral("CurrencyEdit2"));
    for (QLineEdit *e : {CurrencyEdit1, CurrencyEdit2}) {
        AcceptMoney(e);
        e->setAlignment(Qt::AlignRight);
    }
    form->addRow(QStringLiteral("前班结余："), LabelPrevious);
    form->addRow(QStringLiteral("现金收入："), LabelCash);
    form->addRow(QStringLiteral("储值卡收入："), LabelStoredValue);
    form->addRow(QStringLiteral("代金券收入："), LabelVoucher);
    form->addRow(QStringLiteral("信用卡收入："), LabelCreditCard);
    form->addRow(QStringLiteral("营业款总额："), LabelTotal);
    form->addRow(QStringLiteral("签单金额："), LabelSignedOff);
    form->addRow(QStringLiteral("上交营业款："), CurrencyEdit1);
    form->addRow(QStringLiteral("下放营业款："), CurrencyEdit2);
    form->addRow(QStringLiteral("帐面押金："), LabelDeposits);
    form->addRow(QStringLiteral("交接金额："), LabelHandover);
    form->addRow(QStringLiteral("交班员工："), LabelOutgoing);
    cv->addWidget(group);
    BitBtn1 = NamedButton(QStringLiteral("确定交班"), "BitBtn1");
    BitBtn2 = NamedButton(QStringLiteral("打印交班记录"), "BitBtn2");
    BitBtn3 = NamedButton(QStringLiteral("取消交班"), "BitBtn3");
    auto *b1 = new QHBoxLayout;
    b1->addWidget(BitBtn1);
    b1->addWidget(BitBtn2);
    b1->addWidget(BitBtn3);
    cv->addLayout(b1);
    PageControl1->addTab(current, QStringLiteral("当前交班信息"));

    // page 2
    auto *past = new QWidget;
    auto *pv = new QVBoxLayout(past);
    auto *filter = new QHBoxLayout;
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    BitBtn4 = NamedButton(QStringLiteral("查询"), "BitBtn4");
    BitBtn5 = NamedButton(QStringLiteral("打印"), "BitBtn5");
    filter->addWidget(new QLabel(QStringLiteral("交班人：")));
    filter->addWidget(ComboBox1);
    filter->addWidget(new QLabel(QStringLiteral("交班日期：")));
    filter->addWidget(DateEdit1);
    filter->addWidget(BitBtn4);
    filter->addWidget(BitBtn5);
    pv->addLayout(filter);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    // The form owns the model, because setModel on a view does not take ownership.
    historyModel = new RowSetModel(this);
    historyModel->setMoneyColumns(kMoneyColumns);
    DBGrid1->setModel(historyModel);
    // The stretch of 1 gives the list the spare height of the page; the filter row and the buttons
    // keep theirs.
    pv->addWidget(DBGrid1, 1);
    BitBtn6 = NamedButton(QStringLiteral("确定交班"), "BitBtn6");
    BitBtn7 = NamedButton(QStringLiteral("取消交班"), "BitBtn7");
    auto *b2 = OkCancelRow(BitBtn6, BitBtn7);
    pv->addLayout(b2);
    PageControl1->addTab(past, QStringLiteral("历史交班信息"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    resize(720, 520);

    // editingFinished comes on Enter and when the field loses focus. The bool the handlers return
    // is of no use to the signal; it serves BitBtn1Click and BitBtn2Click, which call them
    // directly.
    OnSignal(CurrencyEdit1, &QLineEdit::editingFinished, this, &ThbdlForm::CurrencyEdit1Exit);
    OnSignal(CurrencyEdit2, &QLineEdit::editingFinished, this, &ThbdlForm::CurrencyEdit2Exit);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &ThbdlForm::BitBtn1Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &ThbdlForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &ThbdlForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &ThbdlForm::BitBtn3Click);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &ThbdlForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &ThbdlForm::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &ThbdlForm::BitBtn5Click);
}

// Puts the form back to its opening state: new figures, both amounts 0, the whole history, the
// first page. The figures stay as they were at `now` until the next call, however long the window
// is open.
void ThbdlForm::Prepare(const QDateTime &now)
{
    m_figures = ComputeHandoverFigures(DB(), now);
    // Zeroed by hand along with the texts below: setText does not emit editingFinished, so the
    // exit handlers do not run and would leave the amounts of the previous opening in place.
    m_handedIn = Money();
    m_passedOn = Money();
    const HandoverFigures &f = m_figures;
    LabelPeriod->setText(QStringLiteral("当班时间：") + fmtDateTime(f.shiftStart) + QStringLiteral(" 至 ")
                         + fmtDateTime(f.openedAt));
    LabelPrevious->setText(fmtMoney(f.previousBalance));
    LabelCash->setText(fmtMoney(f.cash));
    LabelStoredValue->setText(fmtMoney(f.storedValue));
    LabelVoucher->setText(fmtMoney(f.voucher));
    LabelCreditCard->setText(fmtMoney(f.creditCard));
    LabelTotal->setText(fmtMoney(f.takingsTotal()));
    LabelSignedOff->setText(fmtMoney(f.signedOff));
    LabelDeposits->setText(fmtMoney(f.bookDeposits));
    LabelOutgoing->setText(f.outgoingOperator);
    CurrencyEdit1->setText(QStringLiteral("0.00"));
    CurrencyEdit2->setText(QStringLiteral("0.00"));
    // After the figures and both amounts are set, as the handover amount is worked out from all
    // three.
    showHandoverAmount();

    // The list starts without a filter. The cashier and date set below take effect only when
    // BitBtn4 is clicked.
    showHistory(HandoverHistory(DB()));
    ComboBox1->clear();
    // The entry for all cashiers comes first, so index 0 selects it even when there are no
    // operators.
    ComboBox1->addItem(kAllCashiers);
    ComboBox1->addItems(OperatorNames(DB()));
    ComboBox1->setCurrentIndex(0);
    DateEdit1->setDate(Clock::today());
    PageControl1->setCurrentIndex(0);
}

// Works the amount out anew from the figures and the last accepted amounts, not from the texts in
// the fields. Whatever changes m_handedIn or m_passedOn has to call it, or the label falls behind.
void ThbdlForm::showHandoverAmount()
{
    LabelHandover->setText(fmtMoney(m_figures.shownAmount(m_handedIn, m_passedOn)));
}

void ThbdlForm::showHistory(const RowSet &rows)
{
    historyModel->setRows(rows);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Widths go by position, so they rely on the column order of the rows: the first column gets
    // 120, the next three 60 each.
    SetColumnWidths(DBGrid1, {120, 60, 60, 60, 80, 80, 80, 60});
}

// The rows now in the list, so BitBtn5Click prints what the last query brought. The reference is
// to the model's own rows, and done() empties them.
const RowSet &ThbdlForm::history() const { return historyModel->rows(); }

// Takes over the typed amount and returns true, or shows the refusal, puts the focus back and
// returns false. After a refusal m_handedIn and the handover label keep the last accepted amount
// while the field still shows the refused text.
bool ThbdlForm::CurrencyEdit1Exit()
{
    const auto v = typedAmount(CurrencyEdit1);
    // The optional is read only when it holds an amount; without one the refusal is never empty,
    // so the assignment below is not reached with an empty optional.
    const QString refusal =
        v ? CheckHandedIn(*v, m_figures.takingsTotal()) : QStringLiteral("上交营业款不是有效的金额！");
    if (!refusal.isEmpty()) {
        Msg::warn(refusal);
        CurrencyEdit1->setFocus();
        return false;
    }
    m_handedIn = *v;
    showHandoverAmount();
    return true;
}

// Works as CurrencyEdit1Exit does, for m_passedOn; its check is given the amount alone, without
// the takings total.
bool ThbdlForm::CurrencyEdit2Exit()
{
    const auto v = typedAmount(CurrencyEdit2);
    const QString refusal = v ? CheckPassedOn(*v) : QStringLiteral("下放营业款不是有效的金额！");
    if (!refusal.isEmpty()) {
        Msg::warn(refusal);
        CurrencyEdit2->setFocus();
        return false;
    }
    m_passedOn = *v;
    showHandoverAmount();
    return true;
}

void ThbdlForm::BitBtn1Click()
{
    // the amounts as they stand now, even when the field was never left
    if (!CurrencyEdit1Exit() || !CurrencyEdit2Exit())
        return;
    // Asked only after both amounts are accepted, so the operator confirms figures that can be
    // booked.
    if (!Msg::ask(QStringLiteral("确定交班吗？")))
        return;
    // The booking happens in TreloginForm::BitBtn1Click once the incoming operator's password is
    // accepted; that also closes this window. If the login is cancelled, this window stays open
    // with its amounts unchanged.
    TreloginForm *relogin = Forms::get<TreloginForm>();
    relogin->Prepare();
    ShowModal(relogin);
}

// Built from the stored figures and accepted amounts; printedAt is only the time of printing and
// does not bring the figures up to date.
QList<SlipLine> ThbdlForm::SlipLines(const QDateTime &printedAt) const
{
    return HandoverSlipLines(m_figures, m_handedIn, m_passedOn, printedAt);
}

// Previews the slip without booking anything, so it can be used before the handover is confirmed.
void ThbdlForm::BitBtn2Click()
{
    // the slip shows the amounts as they stand in the fields
    if (!CurrencyEdit1Exit() || !CurrencyEdit2Exit())
        return;
    ShowPreview(TjbxxreportForm::layout(SlipLines(Clock::now())));
}

void ThbdlForm::BitBtn5Click() { ShowPreview(TjbxxhzreportForm::layout(history())); }

void ThbdlForm::BitBtn3Click() { reject(); }

void ThbdlForm::BitBtn4Click()
{
    const QDate day = DateEdit1->date();
    // An invalid date stops here with a message quoting the typed text, and the list keeps its
    // previous rows.
    if (!day.isValid()) {
        Msg::warn(notADateMessage(DateEdit1->text()));
        DateEdit1->setFocus();
        return;
    }
    showHistory(HandoverHistory(DB(), day, ComboBox1->currentText()));
}

// QDialog's accept and reject both end here, so the rows are dropped whether the handover was
// booked or cancelled. The next Prepare loads them again.
void ThbdlForm::done(int r)
{
    historyModel->setRows(RowSet());
    QDialog::done(r);
}
