/*
 * Takes payment for one prepared checkout in a modal window that shows the bill's lines and
 * amounts and lets the cashier add a member, discount it or close it in another state. The two
 * commands at the end build a PreparedCheckout; Run loads it through Prepare and reports whether
 * it was booked. m_checkout is the shared state: handlers pass it to the booking, member and
 * discount functions, then redraw the widgets from it. Tendered cash, remark and ticked boxes live
 * in their widgets until choice() gathers them. Prepare has to come before the handlers, since
 * they work on what it loads.
 */
#include "checkout/forms/tsyjzform.h"
#include "app/jpegimage.h"
#include "checkout/cashieradjust.h"
#include "checkout/checkoutbooking.h"
#include "checkout/combinedpayment.h"
#include "checkout/forms/cashierslots.h"
#include "checkout/forms/checkoutreceipt.h"
#include "checkout/forms/tjdyhform.h"
#include "checkout/memberentry.h"
#include "checkout/prebill.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "data/numbers.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "members/memberrecord.h"
#include "members/memberspend.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tjzdreportform.h"
#include "settings/companyinfo.h"
#include "ui/boardselection.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/refusals.h"
#include "ui/skin.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TsyjzForm);

namespace {
// Shown as the member's name and also put in the number box while no member is set, so Enter
// pressed there without a click first hands this caption, not a number, to EnterMemberAtCashier.
const QString kWalkIn = QStringLiteral("普通宾客");
const QString kNone = QStringLiteral("无");
const QString kCashLabel = QStringLiteral("宾客支付：");
const QString kStoredValueLabel = QStringLiteral("扣除储值：");

QLabel *figure(const QString &name)
{
    QLabel *l = NamedLabel(name, QStringLiteral("0.00"));
    l->setMinimumWidth(90);
    l->setStyleSheet(QStringLiteral("color: #0000c0; font-weight: bold"));
    return l;
}

QCheckBox *namedCheckBox(const QString &name, const QString &caption)
{
    auto *b = new QCheckBox(caption);
    b->setObjectName(name);
    return b;
}

QToolButton *namedToolButton(const QString &name, const QString &caption)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLineEdit *currencyEdit(const QString &name)
{
    QLineEdit *e = NamedMoneyEdit(name);
    e->setMaximumWidth(120);
    return e;
}

// the caption beside a value, right-aligned like the form's captions
QLabel *caption(const char *text)
{
    auto *l = new QLabel(QString::fromUtf8(text));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both have to count.
bool isEnter(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
}

TsyjzForm::TsyjzForm()
{
    setObjectName(QStringLiteral("syjzForm"));
    setWindowTitle(QStringLiteral("收银结帐"));

    Label17 = NamedLabel(QStringLiteral("Label17"));
    Label18 = NamedLabel(QStringLiteral("Label18"));
    Label20 = figure(QStringLiteral("Label20"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("回车键确认会员编号"));
    Edit1->setToolTip(QStringLiteral("回车键确认会员编号"));
    Label21 = NamedLabel(QStringLiteral("Label21"), kWalkIn);
    Label22 = NamedLabel(QStringLiteral("Label22"), kNone);
    Label8 = NamedLabel(QStringLiteral("Label8"), QStringLiteral("当前积分："));
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label23 = NamedLabel(QStringLiteral("Label23"), kNone);
    Label24 = NamedLabel(QStringLiteral("Label24"), kNone);
    Label25 = figure(QStringLiteral("Label25"));
    Label26 = figure(QStringLiteral("Label26"));
    Label27 = figure(QStringLiteral("Label27"));
    CurrencyEdit1 = currencyEdit(QStringLiteral("CurrencyEdit1"));
    // This box only displays the amount due that showAmounts writes into it. It takes neither
    // typing nor focus, so it is left out of the tab order below.
    CurrencyEdit1->setReadOnly(true);
    CurrencyEdit1->setFocusPolicy(Qt::NoFocus);
    Label14 = NamedLabel(QStringLiteral("Label14"), kCashLabel);
    Label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CurrencyEdit2 = currencyEdit(QStringLiteral("CurrencyEdit2"));
    Label28 = figure(QStringLiteral("Label28"));
    Label28->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    CheckBox2 = namedCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("挂帐离开"));
    CheckBox3 = namedCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("免费招待"));
    CheckBox4 = namedCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("客户退单"));
    CheckBox1 = namedCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("打印帐单"));
    SpeedButton1 = namedToolButton(QStringLiteral("SpeedButton1"), QStringLiteral("优惠"));

    // the figures, three pairs a row
    auto *info = new QGridLayout;
    info->setHorizontalSpacing(8);
    int r = 0;
    // Places caption and value pairs in columns 0-1, 2-3 and 4-5 of the current row, then moves r
    // on. A null widget leaves its cell free but still uses up its column, so later pairs keep
    // their places.
    auto row = [info, &r](std::initializer_list<std::pair<QWidget *, QWidget *>> pairs) {
        int col = 0;
        for (const auto &p : pairs) {
            if (p.first)
                info->addWidget(p.first, r, col);
            if (p.second)
                info->addWidget(p.second, r, col + 1);
            col += 2;
        }
        ++r;
    };
    row({{caption("结帐单号："), Label17}, {caption("结帐场地："), Label18}, {caption("消费金额："), Label20}});
    row({{caption("会员编号："), Edit1}, {caption("会员姓名："), Label21}, {caption("会员级别："), Label22}});
    row({{Label8, Label23}, {caption("打折比率："), Label24}, {caption("应收金额："), Label25}});
    auto *discount = new QHBoxLayout;
    discount->addWidget(Label27);
    discount->addWidget(SpeedButton1);
    discount->addStretch();
    row({{caption("已收押金："), Label26}, {caption("优惠金额："), nullptr}, {nullptr, nullptr}});
    // row() has already moved r on, so r - 1 is the row just filled: the deposit row is row 3, r
    // is now 4, and the label with its button lands in row 3, column 3, the cell left null beside
    // its caption.
    info->addLayout(discount, r - 1, 3);
    row({{caption("实收金额："), CurrencyEdit1}, {Label14, CurrencyEdit2}, {caption("找零："), Label28}});
    info->addWidget(caption("结帐备注："), r, 0);
    info->addWidget(Edit2, r, 1, 1, 5);
    ++r;
    auto *boxes = new QHBoxLayout;
    for (QCheckBox *b : {CheckBox2, CheckBox3, CheckBox4})
        boxes->addWidget(b);
    boxes->addSpacing(30);
    boxes->addWidget(CheckBox1);
    boxes->addStretch();
    info->addLayout(boxes, r, 1, 1, 5);
    info->setColumnStretch(1, 1);
    info->setColumnStretch(3, 1);
    info->setColumnStretch(5, 1);

    // the member's photo beside the figures
    Panel5 = new QFrame;
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::StyledPanel);
    Image1 = NamedLabel(QStringLiteral("Image1"));
    Image1->setFixedSize(110, 130);
    Image1->setScaledContents(true);
    Label30 = NamedLabel(QStringLiteral("Label30"), QStringLiteral("会员照片"));
    SpeedButton2 = namedToolButton(QStringLiteral("SpeedButton2"), QStringLiteral("关闭"));
    auto *photo = new QVBoxLayout(Panel5);
    photo->setContentsMargins(4, 4, 4, 4);
    auto *photoTop = new QHBoxLayout;
    photoTop->addWidget(Label30);
    photoTop->addStretch();
    photoTop->addWidget(SpeedButton2);
    photo->addLayout(photoTop);
    photo->addWidget(Image1);
    Panel5->hide();
    auto *top = new QHBoxLayout;
    top->addLayout(info, 1);
    top->addWidget(Panel5, 0, Qt::AlignTop);

    // the caption bar and the lines
    Panel9 = NamedLabel(QStringLiteral("Panel9"));
    Panel9->setProperty("tag", 99);
    Panel9->setAlignment(Qt::AlignCenter);
    Panel9->setMinimumHeight(24);
    KeepOwnColour(Panel9, QColor(kMoneyGreen[0], kMoneyGreen[1], kMoneyGreen[2]));
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines = new RowSetModel(this);
    DBGrid1->setModel(m_lines);
    N1 = new QAction(QStringLiteral("打折"), DBGrid1);
    N1->setObjectName(QStringLiteral("N1"));
    DBGrid1->addAction(N1);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);

    // the line-discount panel below the grid, hidden until 打折 is chosen
    Panel4 = new QFrame;
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setProperty("tag", 99);
    Panel4->setFrameShape(QFrame::StyledPanel);
    KeepOwnColour(Panel4, QColor(255, 236, 200));
    Label29 = NamedLabel(QStringLiteral("Label29"), QStringLiteral("打折比例："));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    // The pattern filters characters, not form: "0.8" passes, but so do "1..2" and an empty box.
    // BitBtn5Click therefore handles the empty text itself and catches a Refusal for the rest.
    Edit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Edit3));
    Edit3->setMaximumWidth(80);
    BitBtn5 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn5"));
    BitBtn6 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn6"));
    auto *panel = new QHBoxLayout(Panel4);
    panel->addWidget(Label29);
    panel->addWidget(Edit3);
    panel->addWidget(BitBtn5);
    panel->addWidget(BitBtn6);
    panel->addStretch();
    Panel4->hide();

    BitBtn1 = NamedButton(QStringLiteral("直接结帐"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("联合结帐"), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(QStringLiteral("打印清单"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(QStringLiteral("取消退出"), QStringLiteral("BitBtn4"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(Panel9);
    outer->addWidget(DBGrid1, 1);
    outer->addWidget(Panel4);
    outer->addLayout(buttons);
    resize(820, 580);

    // Comes after the layouts are installed, because they make the widgets children of this dialog
    // and setTabOrder needs both widgets in the same window. Each call starts from the widget the
    // one before ended with, which keeps the chain unbroken.
    setTabOrder(Edit1, CurrencyEdit2);
    setTabOrder(CurrencyEdit2, Edit2);
    setTabOrder(Edit2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
    setTabOrder(CheckBox3, CheckBox4);
    setTabOrder(CheckBox4, CheckBox1);
    setTabOrder(CheckBox1, SpeedButton1);
    setTabOrder(SpeedButton1, DBGrid1);

    // Enter in the tendered cash and the remark moves on; the member box and
    // the rate box act on Enter themselves
    auto *enterNext = new EnterMovesFocus(this);
    CurrencyEdit2->installEventFilter(enterNext);
    Edit2->installEventFilter(enterNext);
    Edit1->installEventFilter(this);
    Edit3->installEventFilter(this);

    OnSignal(CurrencyEdit2, &QLineEdit::textChanged, this, &TsyjzForm::CurrencyEdit2Change);
    // The order of the two signals matters: pressed comes before the box toggles, so the other
    // boxes are cleared first, and clicked comes after, when the new state can be read. Neither is
    // sent by setChecked(), so unticking boxes from code does not run StateBoxReleased.
    for (QCheckBox *b : {CheckBox2, CheckBox3, CheckBox4}) {
        OnSignal(b, &QCheckBox::pressed, this, [this, b] { StateBoxPressed(b); });
        OnSignal(b, &QCheckBox::clicked, this, [this, b] { StateBoxReleased(b); });
    }
    OnSignal(N1, &QAction::triggered, this, &TsyjzForm::N1Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &TsyjzForm::BitBtn5Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &TsyjzForm::BitBtn6Click);
    OnSignal(SpeedButton1, &QToolButton::clicked, this, &TsyjzForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QToolButton::clicked, this, &TsyjzForm::SpeedButton2Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TsyjzForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TsyjzForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TsyjzForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
}

// Starts with an empty checkout until Prepare supplies a real one. The print box is ticked here
// and Prepare leaves it alone, so the cashier's last choice carries over when the window is filled
// again.
void TsyjzForm::FormCreate()
{
    m_checkout = PreparedCheckout();
    CheckBox1->setChecked(true);
}

bool TsyjzForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress && Edit1->isEnabled()) {
        Edit1->clear();   // a click in the member box empties it
    } else if (watched == Edit1 && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
        Edit1KeyPress();
        // Swallowing the key keeps Enter from travelling on to QDialog, which could press the
        // default button with it. The mouse press above is passed on instead, so the box still
        // gets its cursor.
        return true;
    } else if (watched == Edit3 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (isEnter(k)) {
            BitBtn5Click();
            return true;
        }
    } else if (watched == Edit3 && event->type() == QEvent::FocusOut) {
        // leaving the box for another control, not the window for another one
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            Edit3Exit();
    }
    return QDialog::eventFilter(watched, event);
}

void TsyjzForm::keyPressEvent(QKeyEvent *event)
{
    // Esc cancels the open rate panel first, then the window
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && Panel4->isVisible()) {
        // Returning after this keeps the key from QDialog, whose own answer to Esc is to reject
        // the whole window.
        BitBtn6Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Resets what an earlier checkout may have left behind. m_checkout is replaced first because
// setting the tendered text below already triggers CurrencyEdit2Change, which subtracts the amount
// due held there. The photo panel is hidden before ShowCheckout, as showMember may open it again
// for this member.
void TsyjzForm::Prepare(const PreparedCheckout &checkout)
{
    m_checkout = checkout;
    m_booked = false;
    m_tenderedHeld.reset();
    setWindowTitle(checkout.settleOnAccount ? QStringLiteral("挂帐单结帐") : QStringLiteral("收银结帐"));
    // The boxes must be clear before the amounts are drawn: while one is ticked, showAmounts
    // writes zero into both payment boxes and disables them.
    for (QCheckBox *b : {CheckBox2, CheckBox3, CheckBox4})
        b->setChecked(false);
    CheckBox2->setEnabled(!checkout.settleOnAccount);
    Edit2->clear();
    Panel4->hide();
    Panel5->hide();
    Image1->clear();
    CurrencyEdit2->setText(checkout.initialTendered().toString());
    BitBtn2->setEnabled(bool(CashierSlots::combinedPayment));
    ShowCheckout();
    focusPayment();
}

void TsyjzForm::focusPayment()
{
    // the cash is typed over what the box holds; a card's deduction is not typed
    if (CurrencyEdit2->isReadOnly()) {
        Edit2->setFocus();
        return;
    }
    CurrencyEdit2->setFocus();
    CurrencyEdit2->selectAll();
}

// The result comes from m_booked, not from how the dialog closed. It turns true on three paths:
// direct booking, combined payment, and a count-card booking after a member is entered. Cancelling
// leaves it false.
bool TsyjzForm::Run(const PreparedCheckout &checkout)
{
    Prepare(checkout);
    ShowModal(this);
    return m_booked;
}

void TsyjzForm::ShowCheckout()
{
    Label17->setText(m_checkout.checkoutNo);
    Label18->setText(m_checkout.courtCaption());
    Label20->setText(m_checkout.gross.toString());
    SpeedButton1->setEnabled(m_checkout.signable);
    showMember();
    reloadGrid();
    showAmounts();
}

void TsyjzForm::showMember()
{
    const PreparedCheckout &c = m_checkout;
    Edit1->setText(c.memberNo.isEmpty() ? kWalkIn : c.memberNo);
    // The number can be entered only while the checkout allows it and no member is set; once one
    // is accepted, the box stays locked for this checkout.
    Edit1->setEnabled(c.memberBoxOpen && !c.member);
    Label21->setText(c.memberCaption());
    Label22->setText(c.member && !c.levelName.isEmpty() ? c.levelName : kNone);
    // The card type decides what the pair Label8 and Label23 shows: points, a balance or remaining
    // uses. The payment mode, tested separately further down, decides whether the tendered box is
    // typed in or is a locked deduction.
    const bool stored = c.member && c.cardType == kStoredValueCard;
    if (!c.member) {
        Label8->setText(QStringLiteral("当前积分："));
        Label23->setText(kNone);
    } else if (c.cardType == kDiscountCard) {
        Label8->setText(QStringLiteral("当前积分："));
        Label23->setText(QString::number(c.points));
    } else if (stored) {
        Label8->setText(QStringLiteral("卡内余额："));
        Label23->setText(c.balance.toString());
    } else {
        Label8->setText(QStringLiteral("  卡次数："));
        // the uses left; a bill settled from on account shows them as an amount
        Label23->setText(c.settleOnAccount ? c.balance.toString() : shortestUnitsText(c.balance.raw()));
    }
    Label14->setText(c.payment == PaymentMode::StoredValue ? kStoredValueLabel : kCashLabel);
    CurrencyEdit2->setReadOnly(c.payment == PaymentMode::StoredValue);
    // the photo of a member found on file, accepted or not
    if (c.member || c.memberOnFile || !c.photoPath.isEmpty())
        showPhoto(c.photoPath);
}

bool TsyjzForm::stateTicked() const
{
    return CheckBox2->isChecked() || CheckBox3->isChecked() || CheckBox4->isChecked();
}

// StateBoxPressed clears the other boxes before one is ticked, so the order of the tests does not
// normally decide anything. No value means an ordinary paid checkout.
std::optional<CheckoutState> TsyjzForm::tickedState() const
{
    if (CheckBox2->isChecked())
        return CheckoutState::OnAccount;
    if (CheckBox3->isChecked())
        return CheckoutState::Free;
    if (CheckBox4->isChecked())
        return CheckoutState::Cancelled;
    return std::nullopt;
}

// Redraws the amounts from m_checkout, so it has to run after each change to the totals or to the
// three state boxes. For a cash payment it leaves the tendered text as typed, unless a state box
// is ticked.
void TsyjzForm::showAmounts()
{
    const PreparedCheckout &c = m_checkout;
    Label24->setText(c.rateText);
    Label25->setText(c.dueLinesTotal.toString());
    Label26->setText(c.deposit.toString());
    Label27->setText(c.totalDiscount.toString());
    // a bill settled from on account is captioned with its court and its gross
    Panel9->setText(c.settleOnAccount
                        ? c.courtNo + QStringLiteral("  消费清单  合计：") + c.gross.toString()
                        : c.courtCaption() + QStringLiteral(" 消费清单  合计：") + c.dueLinesTotal.toString());
    const bool ticked = stateTicked();
    CurrencyEdit1->setEnabled(!ticked);
    CurrencyEdit2->setEnabled(!ticked);
    if (ticked) {
        CurrencyEdit1->setText(Money().toString());
        CurrencyEdit2->setText(Money().toString());
    } else {
        CurrencyEdit1->setText(c.amountDue.toString());
        // a stored-value card pays the amount due, whatever changed it
        if (c.payment == PaymentMode::StoredValue)
            CurrencyEdit2->setText(c.amountDue.toString());
    }
    // Called directly because textChanged is not sent when the tendered text stays the same, yet a
    // discount may have changed the amount due and with it the change to give.
    CurrencyEdit2Change();
}

Money TsyjzForm::typedTendered() const { return Numbers::ParseAmount(CurrencyEdit2->text()).roundedToCents(); }

// Runs on every keystroke, so text that does not parse counts as zero here instead of raising a
// refusal. typedTendered() is the strict reading, used when the checkout is booked.
void TsyjzForm::CurrencyEdit2Change()
{
    if (stateTicked()) {
        Label28->setText(Money().toString());
        return;
    }
    Money tendered;
    if (const auto m = Money::parse(CurrencyEdit2->text().trimmed()))
        tendered = m->roundedToCents();
    // With 88.00 due, 100 tendered shows 12.00, while 50 shows -38.00: a negative figure is what
    // is still owed, and it is shown rather than cut to zero.
    Label28->setText((tendered - m_checkout.amountDue).toString());
}

// Gathers the cashier's input for BookCheckout. The tendered box is parsed only for a paid
// checkout; the other states carry a zero amount. Parsing can throw a Refusal, so the caller has
// to be ready for one.
CashierChoice TsyjzForm::choice() const
{
    CashierChoice ch;
    ch.state = tickedState().value_or(CheckoutState::Paid);
    ch.tendered = ch.state == CheckoutState::Paid ? typedTendered() : Money();
    ch.remark = Edit2->text();
    ch.printReceipt = CheckBox1->isChecked();
    return ch;
}

void TsyjzForm::StateBoxPressed(QCheckBox *box)
{
    for (QCheckBox *b : {CheckBox2, CheckBox3, CheckBox4})
        if (b != box)
            b->setChecked(false);
}

// Keeps the typed cash safe while a state box forces the amounts to zero. Say 100.00 is typed and
// 88.00 due: ticking CheckBox2 holds "100.00" and shows zeros; moving to CheckBox3 keeps the held
// text, not the zero; unticking that restores 100.00 and a change of 12.00.
void TsyjzForm::StateBoxReleased(QCheckBox *box)
{
    if (box->isChecked()) {
        // the figures shown before the first box was ticked come back when
        // the last one is unticked
        if (!m_tenderedHeld)
            m_tenderedHeld = CurrencyEdit2->text();
    } else if (!stateTicked() && m_tenderedHeld) {
        // Has to precede showAmounts, which works out the change from this text. For a
        // stored-value payment showAmounts then replaces it with the current amount due.
        CurrencyEdit2->setText(*m_tenderedHeld);
        m_tenderedHeld.reset();
    }
    showAmounts();
}

// Reads the lines again from the database and keeps the selection by row number, because new rows
// in the model can drop it. If there was no current row, or the list is now too short for it,
// nothing is selected.
void TsyjzForm::reloadGrid()
{
    const int current = DBGrid1->currentIndex().row();
    m_lines->setRows(CheckoutWorkGrid(DB()));
    m_lines->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    m_lines->setTwoDecimalColumns({QStringLiteral("打折比例"), QStringLiteral("消费数量")});
    // positions 0 and 2 (the line link and the item code) and the row are hidden
    SetColumnWidthsShowing(DBGrid1, {0, 60, 0, 100, 60, 60, 60, 60, 60, 120, 60, 0}, {9});
    for (int col = 0; col < m_lines->columnCount(); ++col)
        DBGrid1->setColumnHidden(col, col == 0 || col == 2 || col >= 11);
    if (current >= 0 && current < m_lines->rowCount())
        DBGrid1->selectRow(current);
}

void TsyjzForm::N1Click()
{
    if (m_lines->rowCount() == 0)
        return;
    if (const auto refusal = LineDiscountRefusal(DB())) {
        ShowRefusal(*refusal);
        return;
    }
    // BitBtn5Click applies the rate to the current row and merely closes the panel if there is
    // none, so a row is chosen before the panel opens.
    if (!DBGrid1->currentIndex().isValid())
        DBGrid1->selectRow(0);
    Edit3->clear();
    Panel4->show();
    Edit3->setFocus();
}

// Fills in "1" when an empty rate box loses the focus while the panel is open. The visibility test
// matters because hiding the panel also takes the focus away, and that must not write a rate.
void TsyjzForm::Edit3Exit()
{
    if (Panel4->isVisible() && Edit3->text().trimmed().isEmpty())
        Edit3->setText(QStringLiteral("1"));
}

// An empty box means cancel when Enter is pressed in it. If the focus leaves the box first,
// Edit3Exit has already put "1" there, and that is applied as the rate.
void TsyjzForm::BitBtn5Click()
{
    const int current = DBGrid1->currentIndex().row();
    if (Edit3->text().trimmed().isEmpty() || current < 0 || current >= m_lines->rowCount()) {
        Panel4->hide();
        return;
    }
    try {
        // The line is identified by its "_row" value, taken from the model's rows, not by its
        // position in the grid; a column hidden in the view can still be read this way. A refusal
        // leaves the panel open with the text in place for correction.
        DiscountLineByHand(DB(), m_checkout, m_lines->rows().integer(current, QStringLiteral("_row")), Edit3->text());
    } catch (const Refusal &r) {
        ShowRefusal(r);
        Edit3->setFocus();
        return;
    }
    Panel4->hide();
    reloadGrid();
    showAmounts();
    DBGrid1->setFocus();
}

void TsyjzForm::BitBtn6Click()
{
    Panel4->hide();
    DBGrid1->setFocus();
}

void TsyjzForm::SpeedButton1Click()
{
    if (!Forms::get<TjdyhForm>()->Run(m_checkout))
        return;
    // After an accepted discount both the totals and whether the button may be used again are read
    // back from m_checkout. The lines in the grid are not reloaded here.
    SpeedButton1->setEnabled(m_checkout.signable);
    showAmounts();
}

void TsyjzForm::SpeedButton2Click() { Panel5->hide(); }

// Prints zero as the amount while a state box is ticked, matching what showAmounts displays. The
// caller picks the number: the prepared checkout number for a list printed beforehand, the booked
// bill number after booking.
void TsyjzForm::showReceipt(const QString &checkoutNo, const QString &cardLine)
{
    ShowCheckoutReceipt(m_checkout, checkoutNo, stateTicked() ? Money() : m_checkout.amountDue, cardLine);
}

namespace {
// The card line of the member the checkout holds, as stored now.
QString memberCardLine(const PreparedCheckout &c)
{
    // A checkout without a member gets an empty card line. For a member no longer found on file,
    // the line is built from an empty card type and a zero balance.
    if (!c.member)
        return {};
    const auto m = FindMember(DB(), c.memberNo.trimmed());
    return TillReceiptCardLine(m ? m->cardType : QString(), m ? m->balance : Money());
}
}

// Prints without booking and leaves the window open, so the card line is looked up in the database
// at that moment; after booking, BitBtn1Click builds its line from the booking's result instead.
void TsyjzForm::BitBtn3Click() { showReceipt(m_checkout.checkoutNo, memberCardLine(m_checkout)); }

// The checks run from refusal to question: a combined payment that is not allowed is explained, a
// ticked state box ends it silently, and only then is the operator asked about the deposit. The
// window closes only if the payment reports success; otherwise the checkout stays open as it was.
void TsyjzForm::BitBtn2Click()
{
    if (const auto refusal = CombinedOfferRefusal(m_checkout)) {
        ShowRefusal(*refusal);
        return;
    }
    if (stateTicked())
        return;
    if (CombinedAddsDepositBack(m_checkout) && !Msg::ask(kAddDepositBack))
        return;
    if (CashierSlots::combinedPayment && CashierSlots::combinedPayment(*this)) {
        m_booked = true;
        accept();
    }
}

namespace {
// The member password prompt of the members' windows; a card is refused when
// the prompt is not part of the program.
bool askPassword(const QString &cardNo, const QString &storedPassword)
{
    return HandOffs::askMemberPassword && HandOffs::askMemberPassword(cardNo, storedPassword);
}
}

void TsyjzForm::showPhoto(const QString &path)
{
    QImage picture;
    // A missing file leaves the picture null, which blanks the label, so an earlier member's photo
    // does not stay on show. If the JPEG loader gives nothing, Qt's own loader tries the same
    // file.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        picture = LoadJpegFile(path);
        if (picture.isNull())
            picture.load(path);
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
    Panel5->show();
}

void TsyjzForm::Edit1KeyPress()
{
    if (!Edit1->isEnabled())
        return;
    // On acceptance the member's details are read back from m_checkout, so the whole window is
    // redrawn below. The other outcomes return early, without redrawing the checkout.
    const MemberEntryResult r = EnterMemberAtCashier(DB(), m_checkout, Edit1->text(), askPassword);
    switch (r.outcome) {
        case MemberEntryOutcome::Skipped:
            return;
        case MemberEntryOutcome::Refused:
            if (r.refusal)
                ShowRefusal(*r.refusal);
            Edit1->clear();
            Edit1->setFocus();
            return;
        case MemberEntryOutcome::PasswordFailed:
            showPhoto(r.photoPath);
            Edit1->setText(kWalkIn);
            Edit1->setFocus();
            return;
        case MemberEntryOutcome::Accepted:
            break;
    }
    // the payment box as the member's card pays: the deduction, or cash from 0
    CurrencyEdit2->setText(m_checkout.initialTendered().toString());
    // Also locks the member box and sets whether the tendered box can be typed in, so it must come
    // before focusPayment, which picks the remark instead of the cash box when that one is
    // read-only.
    ShowCheckout();
    showPhoto(r.photoPath.isEmpty() ? m_checkout.photoPath : r.photoPath);
    focusPayment();
    // the cashier window stays open behind the count-card windows unless they booked
    if (m_checkout.countCardOffered && CashierSlots::countCardLines
        && CashierSlots::countCardLines(*this) == CountCardOutcome::Booked) {
        m_booked = true;
        accept();
    }
}

void TsyjzForm::BitBtn1Click()
{
    if (!Msg::ask(kConfirmCheckout))
        return;
    // Links the field named in a refusal to the widget holding it, so that ShowRefusal can be
    // given the box concerned.
    const RefusalFields fields{{CheckoutMemberNoField, Edit1}, {CheckoutTenderedField, CurrencyEdit2}};
    CheckoutResult result;
    CashierChoice chosen;
    try {
        try {
            chosen = choice();
        } catch (const Refusal &notAnAmount) {
            // The amount parser does not know which box it read, so its refusal is thrown again
            // with the tendered field added. The inner try exists for this alone; the outer catch
            // then shows it like a refusal from BookCheckout.
            throw Refusal(notAnAmount.text, notAnAmount.icon, CheckoutTenderedField);
        }
        result = BookCheckout(DB(), m_checkout, chosen);
    } catch (const Refusal &r) {
        ShowRefusal(r, fields);
        return;
    }
    if (result.rechargeAsked) {
        // nothing was booked: the card is recharged, and the operator books again
        if (!Msg::ask(kStoredValueShortAtCheckout))
            return;
        if (HandOffs::rechargeFromCheckout) {
            if (const auto balance = HandOffs::rechargeFromCheckout(m_checkout.memberNo.trimmed(),
                                                                    m_checkout.memberCaption(), Label23->text())) {
                // Only the member's figures need redrawing: a recharge alters the balance, not the
                // amount due or the deduction. Returning with the window open lets the next click
                // run BookCheckout again with the new balance.
                m_checkout.balance = *balance;
                showMember();
            }
        }
        return;
    }
    // Set as soon as the booking has gone through, ahead of the notice and the receipt, as the
    // bill is booked whatever becomes of them. A notice problem is shown as a warning and does not
    // hold back the receipt.
    m_booked = true;
    if (const auto notice = SendCheckoutNotice(m_checkout, result))
        Msg::warn(notice->text);
    if (chosen.printReceipt) {
        showReceipt(result.billNo, BookedCardLine(m_checkout, result));
    }
    accept();
}

// ---- the main window's commands ----

namespace {
// The pre-bill of the court chosen on the board, then the cashier window; a
// count-card member's lines go to the count-card window first when it is
// part of the program, and once they are confirmed the combined payment
// settles (or is cancelled) without the cashier window.
void OpenCheckout(CheckoutVariant variant)
{
    PreparedCheckout prepared;
    try {
        // A refusal here ends the command before the cashier window has been touched.
        prepared = PrepareCheckout(DB(), SelectedBoardCourt(), variant, askPassword);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return;
    }
    auto *cashier = Forms::get<TsyjzForm>();
    if (prepared.countCardOffered && CashierSlots::countCardLines) {
        // The window is filled without being shown, because the count-card function is given the
        // window itself and works from what Prepare loaded.
        cashier->Prepare(prepared);
        if (CashierSlots::countCardLines(*cashier) != CountCardOutcome::NotConfirmed)
            return;
    }
    // Run calls Prepare again with the untouched local copy, so whatever the count-card step
    // changed in the window before going unconfirmed is replaced.
    cashier->Run(prepared);
}
}

// Both commands take the same path and differ only in the variant given to PrepareCheckout; the
// window itself does not ask which one opened it.
VARNEL_COMMAND(wholeBillCheckout, "宾客结帐", [] { OpenCheckout(CheckoutVariant::WholeBill); });
VARNEL_COMMAND(oneCourtCheckout, "分拆结帐", [] { OpenCheckout(CheckoutVariant::OneCourt); });
