/*
 * Runs the counter-sale window from an empty sale to the hand-over to the POS window. OpenSale
 * resets the sale; Enter in the member box sets payer and rate, the goods picker appends lines,
 * and the quantity editor and delete button change them. After each change showLines reloads the
 * grid and FSaleTotal from the work table, so the table, not the grid, holds the sale. The goods
 * rate travels as the text of Edit2, which BitBtn5Click parses for each line added. FMemberNo and
 * FPayByCard are filled once a member is accepted and reset by walkIn.
 */
#include "checkout/forms/tcsxsform.h"
#include "checkout/countersale.h"
#include "checkout/forms/tposjzform.h"
#include "checkout/poscheckout.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "frontdesk/membercheck.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/refusals.h"
#include "ui/selectonfocus.h"
#include "ui/skin.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TcsxsForm);

VARNEL_COMMAND(counterSale, "超市销售", [] { Forms::get<TcsxsForm>()->OpenSale(); });

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// digits, "." and "-" only (an empty box reads "1" once left: eventFilter)
QLineEdit *quantityEdit(const QString &name)
{
    QLineEdit *e = NamedLineEdit(name);
    // The pattern filters characters, not numbers: a lone "-" gets through, so typedQuantity still
    // has to parse the text. The edit owns the validator.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.\\-]*")), e));
    return e;
}

void emptyReadsOne(QLineEdit *e)
{
    if (e->text().trimmed().isEmpty())
        e->setText(QStringLiteral("1"));
}

QFrame *panel(const QString &name)
{
    auto *f = new QFrame;
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    return f;
}

// Gives no value for text that is not a number; callers must test it before writing a line.
std::optional<Quantity> typedQuantity(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    return Quantity::parse(t.isEmpty() ? QStringLiteral("1") : t);
}
}

TcsxsForm::TcsxsForm()
{
    setObjectName(QStringLiteral("csxsForm"));
    setWindowTitle(s("超市销售"));

    auto *banner = NamedLabel(QStringLiteral("Image1"), s("超 市 销 售"));
    banner->setAlignment(Qt::AlignCenter);
    banner->setMinimumHeight(44);
    QFont bf = banner->font();
    bf.setBold(true);
    bf.setPointSize(bf.pointSize() + 8);
    banner->setFont(bf);
    KeepOwnColour(banner, QColor(kMoneyGreen[0], kMoneyGreen[1], kMoneyGreen[2]));

    GroupBox1 = new QGroupBox(s("会员信息"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setToolTip(s("回车键确认会员编号"));
    Label4 = NamedLabel(QStringLiteral("Label4"), s("当前积分："));
    Label6 = NamedLabel(QStringLiteral("Label6"));
    Label7 = NamedLabel(QStringLiteral("Label7"));
    Label8 = NamedLabel(QStringLiteral("Label8"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    // Read-only because its text is the rate applied to added lines, not just a display.
    Edit2->setReadOnly(true);
    auto *g1 = new QGridLayout(GroupBox1);
    g1->addWidget(NamedLabel(QStringLiteral("Label1"), s("会员编号：")), 0, 0);
    g1->addWidget(Edit1, 0, 1);
    g1->addWidget(NamedLabel(QStringLiteral("Label2"), s("会员姓名：")), 0, 2);
    g1->addWidget(Label6, 0, 3);
    g1->addWidget(NamedLabel(QStringLiteral("Label3"), s("会员级别：")), 1, 0);
    g1->addWidget(Label7, 1, 1);
    g1->addWidget(Label4, 1, 2);
    g1->addWidget(Label8, 1, 3);
    g1->addWidget(NamedLabel(QStringLiteral("Label5"), s("打折比率：")), 2, 0);
    g1->addWidget(Edit2, 2, 1);
    g1->setColumnStretch(3, 1);

    GroupBox2 = new QGroupBox(s("销售信息"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    Edit4 = NamedLineEdit(QStringLiteral("Edit4"));
    Edit5 = quantityEdit(QStringLiteral("Edit5"));
    auto *g2 = new QGridLayout(GroupBox2);
    g2->addWidget(NamedLabel(QStringLiteral("Label9"), s("流水号：")), 0, 0);
    g2->addWidget(Edit3, 0, 1);
    g2->addWidget(NamedLabel(QStringLiteral("Label10"), s("添加商品：")), 1, 0);
    g2->addWidget(Edit4, 1, 1);
    g2->addWidget(NamedLabel(QStringLiteral("Label11"), s("点单数量：")), 2, 0);
    g2->addWidget(Edit5, 2, 1);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    DBGrid1Model = new RowSetModel(this);
    DBGrid1Model->setMoneyColumns({s("单价"), s("金额")});
    DBGrid1->setModel(DBGrid1Model);
    auto *tl = new QVBoxLayout(TabSheet1);
    tl->setContentsMargins(2, 2, 2, 2);
    tl->addWidget(DBGrid1);
    PageControl1->addTab(TabSheet1, s("消费清单"));

    BitBtn1 = NamedButton(s("修改商品"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(s("删除商品"), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(s("开始结账"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(s("取消退出"), QStringLiteral("BitBtn4"));

    // the goods picker and the quantity editor float over the lines
    Panel1 = panel(QStringLiteral("Panel1"));
    // Panel1 and Panel2 are children of the tab page but in none of its layouts, so placePanels
    // must set their geometry.
    Panel1->setParent(TabSheet1);
    DBGrid2 = NamedGrid(QStringLiteral("DBGrid2"));
    DBGrid2Model = new RowSetModel(this);
    DBGrid2Model->setMoneyColumns({s("单价")});
    DBGrid2->setModel(DBGrid2Model);
    BitBtn5 = NamedButton(s("确定"), QStringLiteral("BitBtn5"));
    BitBtn6 = NamedButton(s("取消"), QStringLiteral("BitBtn6"));
    auto *p1 = new QVBoxLayout(Panel1);
    p1->addWidget(DBGrid2, 1);
    p1->addLayout(OkCancelRow(BitBtn5, BitBtn6));

    Panel2 = panel(QStringLiteral("Panel2"));
    Panel2->setParent(TabSheet1);
    Label14 = NamedLabel(QStringLiteral("Label14"));
    Edit6 = quantityEdit(QStringLiteral("Edit6"));
    BitBtn7 = NamedButton(s("确定"), QStringLiteral("BitBtn7"));
    BitBtn8 = NamedButton(s("取消"), QStringLiteral("BitBtn8"));
    auto *p2 = new QGridLayout(Panel2);
    p2->addWidget(NamedLabel(QStringLiteral("Label12"), s("项目名称：")), 0, 0);
    p2->addWidget(Label14, 0, 1);
    p2->addWidget(NamedLabel(QStringLiteral("Label13"), s("点单数量：")), 1, 0);
    p2->addWidget(Edit6, 1, 1);
    p2->addLayout(OkCancelRow(BitBtn7, BitBtn8), 2, 0, 1, 2);

    auto *top = new QHBoxLayout;
    top->addWidget(GroupBox1, 3);
    top->addWidget(GroupBox2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    // Installing the layouts gives the widgets created without a parent their owner, so Qt deletes
    // them with the form.
    auto *v = new QVBoxLayout(this);
    v->addWidget(banner);
    v->addLayout(top);
    v->addWidget(PageControl1, 1);
    v->addLayout(buttons);
    setFixedSize(720, 560);
    // Qt shows child widgets along with their parent unless they were hidden explicitly; without
    // these calls both panels would open with the window.
    Panel1->hide();
    Panel2->hide();

    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit4), static_cast<QWidget *>(Edit5),
                       static_cast<QWidget *>(Edit6)})
        w->installEventFilter(this);
    // textEdited fires for typing but not for setText or clear, so emptying the search box after
    // an item was added does not reopen the picker.
    OnSignal(Edit4, &QLineEdit::textEdited, this, &TcsxsForm::Edit4Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TcsxsForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TcsxsForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TcsxsForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TcsxsForm::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &TcsxsForm::BitBtn5Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &TcsxsForm::BitBtn6Click);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &TcsxsForm::BitBtn7Click);
    OnSignal(BitBtn8, &QPushButton::clicked, this, &TcsxsForm::BitBtn8Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TcsxsForm::BitBtn1Click);
    OnSignal(DBGrid2, &QTableView::doubleClicked, this, &TcsxsForm::BitBtn5Click);
}

void TcsxsForm::FormCreate()
{
    FPayByCard = false;
    FSaleTotal = Money();
}

const RowSet &TcsxsForm::ShownLines() const { return DBGrid1Model->rows(); }
const RowSet &TcsxsForm::ShownGoods() const { return DBGrid2Model->rows(); }
// isHidden tells the panel's own state; isVisible would also be false while the window itself is
// not shown.
bool TcsxsForm::IsPickerShown() const { return !Panel1->isHidden(); }
bool TcsxsForm::IsQuantityEditorShown() const { return !Panel2->isHidden(); }

void TcsxsForm::placePanels()
{
    const QRect area = TabSheet1->rect();
    // The picker covers the right two thirds of the page at full height: on a page 690 wide its
    // left edge is at 230.
    Panel1->setGeometry(area.adjusted(area.width() / 3, 0, 0, 0));
    Panel2->setGeometry(QRect(area.center() - QPoint(150, 60), QSize(300, 120)));
}

void TcsxsForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placePanels();
}

void TcsxsForm::showLines(int keepRow)
{
    DBGrid1Model->setRows(SaleLines(DB()));
    FSaleTotal = ::SaleTotal(DB());
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The item code and row id are hidden but stay in the model, where the edit and delete
    // handlers read 行号.
    DBGrid1->setColumnHidden(0, true);
    DBGrid1->setColumnHidden(8, true);
    // the entry time ("yyyy-MM-dd HH:mm:ss") is shown whole
    SetColumnWidthsShowing(DBGrid1, {0, 110, 50, 60, 40, 60, 60, 100}, {7});
    const int n = DBGrid1Model->rowCount();
    // keepRow is clamped to the rows there are: after deleting the last of three lines, 2 becomes
    // 1. Column 1 is used because column 0 is hidden.
    if (n > 0)
        DBGrid1->setCurrentIndex(DBGrid1Model->index(qBound(0, keepRow, n - 1), 1));
}

// Affects lines added from now on; lines already in the sale keep the rate they were stored with.
// The member box is not re-enabled here, ResetSale does that.
void TcsxsForm::walkIn()
{
    Edit1->setText(kWalkInGuest);
    Label6->setText(kWalkInGuest);
    Edit2->setText(kNoRate);
    Label7->setText(kNoRate);
    Label8->setText(kNoRate);
    Label4->setText(s("当前积分："));
    FPayByCard = false;
    FMemberNo.clear();
}

bool TcsxsForm::ResetSale()
{
    // the lines go first: after a booking they must never stay for a second one
    walkIn();
    Edit3->clear();
    Edit4->clear();
    Edit5->setText(QStringLiteral("1"));
    ClearSaleLines(DB());
    showLines(0);
    Edit1->setEnabled(true);
    closePicker();
    Panel2->hide();
    // A refused number comes after the lines are already cleared; false keeps OpenSale from
    // showing a window without a sale number.
    try {
        Edit3->setText(PeekDailyNumber(DB(), DailySeries::Sale, Clock::today()));
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return false;
    }
    return true;
}

// The member box takes the focus with its text selected: a number typed
// straight away replaces "普通宾客".
void TcsxsForm::focusMemberBox() { SelectForTyping(Edit1); }

void TcsxsForm::OpenSale()
{
    if (!ResetSale())
        return;
    focusMemberBox();
    ShowModal(this);
}

int TcsxsForm::currentLine() const
{
    // Gives -1 when the grid is empty or has no current row; the callers do nothing then.
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid() || i.row() >= DBGrid1Model->rowCount())
        return -1;
    return i.row();
}

bool TcsxsForm::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed: it goes on to QDialog::eventFilter at the end, so the box still
    // loses the focus normally.
    if (event->type() == QEvent::FocusOut && (watched == Edit5 || watched == Edit6))
        emptyReadsOne(static_cast<QLineEdit *>(watched));
    if (event->type() == QEvent::MouseButtonPress) {
        // A click empties the box so a number can be typed over the walk-in text; once a member is
        // accepted the box is disabled and keeps its number.
        if (watched == Edit1 && Edit1->isEnabled())
            Edit1->clear();
        else if (watched == Edit4)
            Edit4Click();
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Returning true keeps Enter from reaching QDialog, which would otherwise press the
        // window's default button.
        if (enter && watched == Edit1) {
            Edit1KeyPress();
            return true;
        }
        if (enter && watched == Edit5) {
            emptyReadsOne(Edit5);
            Edit4->setFocus();
            return true;
        }
        if (enter && watched == Edit4) {
            // Enter takes the goods row highlighted in the picker, although the focus stays in the
            // search box.
            if (IsPickerShown())
                BitBtn5Click();
            return true;
        }
        if (enter && watched == Edit6) {
            BitBtn7Click();
            return true;
        }
        // the arrows in the search box move through the goods list
        if (watched == Edit4 && IsPickerShown() && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            const int n = DBGrid2Model->rowCount();
            if (n > 0) {
                const int at = DBGrid2->currentIndex().isValid() ? DBGrid2->currentIndex().row() : 0;
                // Moves one row and stops at the ends: Up on row 0 stays on 0, Down on the last
                // row stays there.
                const int to = qBound(0, at + (key->key() == Qt::Key_Down ? 1 : -1), n - 1);
                DBGrid2->setCurrentIndex(DBGrid2Model->index(to, 1));
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape closes the picker or the quantity editor first, then the window.
void TcsxsForm::reject()
{
    if (IsPickerShown()) {
        BitBtn6Click();
        return;
    }
    if (IsQuantityEditorShown()) {
        BitBtn8Click();
        return;
    }
    closePicker();
    QDialog::reject();
}

// Closing the window (its title bar) shuts it at once, panels and all.
void TcsxsForm::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent calls reject(), and the override above would close just an open panel
    // and leave the window up. Both panels are therefore closed first.
    closePicker();
    Panel2->hide();
    QDialog::closeEvent(event);
}

void TcsxsForm::Edit1KeyPress()
{
    const CounterMemberCheck check = CheckMemberAtCounter(DB(), Edit1->text(), Clock::today());
    if (check.outcome == CounterMemberOutcome::Skipped)
        return;
    if (check.outcome == CounterMemberOutcome::Refused) {
        Msg::warn(kCounterMemberRefused);
        walkIn();
        focusMemberBox();
        return;
    }
    const CounterMember &m = check.member;
    // a stored-value card with a password is paid from only once the member
    // confirms it; a wrong password or cancel leaves a walk-in sale
    if (!m.passwordToConfirm.isEmpty()
        && !(HandOffs::askMemberPassword && HandOffs::askMemberPassword(m.memberNo, m.passwordToConfirm))) {
        // Also reached when no prompt is installed in the askMemberPassword slot: without a
        // confirmation the card is not used.
        walkIn();
        focusMemberBox();
        return;
    }
    Label6->setText(m.caption);
    Label7->setText(m.levelName);
    // Locked so that the number shown and FMemberNo cannot drift apart before ResetSale.
    Edit1->setEnabled(false);
    FMemberNo = m.memberNo;
    FPayByCard = m.payByCard;
    Label4->setText(m.valueCaption);
    Label8->setText(m.valueText);
    // Without a goods rate the box reads kNoRate, which BitBtn5Click takes as 1.
    Edit2->setText(m.goodsRate ? m.goodsRate->toString() : kNoRate);
    Edit4->setFocus();
}

void TcsxsForm::showPicker()
{
    // Each edit of the search text comes through here, so an open picker keeps the goods it loaded
    // instead of querying again.
    if (IsPickerShown())
        return;
    FGoods = GoodsForSale(DB());
    FGoodsOpen = true;
    DBGrid2Model->setRows(FGoods);
    DBGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    const QList<int> widths{55, 90, 50, 55};
    for (int i = 0; i < widths.size(); ++i)
        DBGrid2->setColumnWidth(i, widths[i]);
    placePanels();
    Panel1->show();
    Panel1->raise();
    if (DBGrid2Model->rowCount() > 0)
        DBGrid2->setCurrentIndex(DBGrid2Model->index(0, 1));
}

void TcsxsForm::closePicker()
{
    FGoods = RowSet();
    FGoodsOpen = false;
    DBGrid2Model->setRows(RowSet());
    Panel1->hide();
}

void TcsxsForm::Edit4Click() { showPicker(); }

void TcsxsForm::Edit4Change()
{
    showPicker();
    // Filters the full list in FGoods, not the rows shown, so deleting a character brings items
    // back.
    DBGrid2Model->setRows(GoodsMatching(FGoods, Edit4->text()));
    if (DBGrid2Model->rowCount() > 0)
        DBGrid2->setCurrentIndex(DBGrid2Model->index(0, 1));
}

void TcsxsForm::BitBtn5Click()
{
    if (!FGoodsOpen || DBGrid2Model->rowCount() == 0)
        return;
    const QModelIndex at = DBGrid2->currentIndex();
    const int row = at.isValid() ? at.row() : 0;
    Rate rate = 1;
    // A text of "0.85" gives rate 0.85; a text that does not parse adds nothing rather than
    // selling at full price.
    if (Edit2->text() != kNoRate) {
        const auto r = Rate::parse(Edit2->text().trimmed());
        if (!r)
            return;
        rate = *r;
    }
    if (Edit5->text().trimmed().isEmpty())
        Edit5->setText(QStringLiteral("1"));
    const auto quantity = typedQuantity(Edit5);
    if (!quantity) {
        Edit5->setFocus();
        Edit5->selectAll();
        return;
    }
    try {
        // The row number counts in the filtered list, so the code comes from ShownGoods, not from
        // FGoods.
        AddSaleLine(DB(), ShownGoods().text(row, s("项目编码")), *quantity, rate);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return;
    }
    // The argument is the row count before the reload, which is the index of the appended line:
    // with three lines before, row 3 is selected.
    showLines(DBGrid1Model->rowCount());
    closePicker();
    Edit4->clear();
    Edit4->setFocus();
}

void TcsxsForm::BitBtn6Click()
{
    closePicker();
    Edit4->clear();
    Edit4->setFocus();
}

void TcsxsForm::BitBtn1Click()
{
    const int row = currentLine();
    if (row < 0)
        return;
    Label14->setText(ShownLines().text(row, s("项目名称")));
    // Starts from the stored quantity, selected whole below so that typing replaces it.
    Edit6->setText(Quantity::fromStored(ShownLines().value(row, s("数量"))).toString());
    placePanels();
    Panel2->show();
    Panel2->raise();
    Edit6->setFocus();
    Edit6->selectAll();
}

void TcsxsForm::BitBtn7Click()
{
    const int row = currentLine();
    if (row < 0 || !IsQuantityEditorShown())
        return;
    if (Edit6->text().trimmed().isEmpty())
        Edit6->setText(QStringLiteral("1"));
    const auto quantity = typedQuantity(Edit6);
    // a quantity that is not a number changes nothing; the editor stays
    if (!quantity) {
        Edit6->setFocus();
        Edit6->selectAll();
        return;
    }
    try {
        // The line is addressed by its row id, since the grid position is no key in the table.
        ChangeSaleLineQuantity(DB(), ShownLines().integer(row, s("行号")), *quantity);
    } catch (const Refusal &r) {
        // Ties a refusal that names no field to Edit6; the editor stays open.
        ShowRefusal(r, {{Refusal::kNoField, Edit6}});
        return;
    }
    // Lines are ordered by row id, so the edited line is still at the same row.
    showLines(row);
    Panel2->hide();
    DBGrid1->setFocus();
}

void TcsxsForm::BitBtn8Click()
{
    Panel2->hide();
    DBGrid1->setFocus();
}

void TcsxsForm::BitBtn2Click()
{
    const int row = currentLine();
    if (row < 0)
        return;
    if (!Msg::ask(s("真的要删除此消费项目吗？")))
        return;
    DeleteSaleLine(DB(), ShownLines().integer(row, s("行号")));
    // The next line has moved up to this row; after the last line showLines falls back to the one
    // before.
    showLines(row);
}

void TcsxsForm::BitBtn3Click()
{
    if (ShownLines().isEmpty())
        return;
    if (FPayByCard) {
        // Compares the balance shown when the card was accepted. A balance equal to the total is
        // enough; text that does not parse counts as short.
        const auto balance = Money::parse(Label8->text().trimmed());
        if (!balance || *balance < FSaleTotal) {
            Msg::warn(kCardBalanceShort);
            return;
        }
    }
    // a number typed but never accepted with Enter was not checked: the sale
    // stays a walk-in sale
    const bool member = !FMemberNo.isEmpty();
    TposjzForm *pos = Forms::get<TposjzForm>();
    // Prepare hands the POS window the number, total and payer, so it has to come before
    // ShowModal.
    pos->Prepare(Edit3->text().trimmed(), FSaleTotal, FPayByCard, member ? FMemberNo : kWalkInGuest,
                 member ? Label6->text() : kWalkInGuest);
    ShowModal(pos);
}

void TcsxsForm::BitBtn4Click()
{
    closePicker();
    Panel2->hide();
    // With the panels closed above, the base reject ends the window in one click, unlike Escape,
    // which closes one open panel at a time.
    QDialog::reject();
}
