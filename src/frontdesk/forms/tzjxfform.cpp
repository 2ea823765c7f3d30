/*
 * Edits the open bill of one court: the left side picks an item from a searchable grid or a
 * category tree, the right side lists the bill lines and acts on them. Both pickers fill the same
 * choice of code, name and unit price, which AddLineClick turns into a line. PrepareBillEditor
 * must run before the form is shown, since it sets the bill and court that the later actions use.
 * Return, gift and transfer read the selected line from the database again, check it, act, and
 * then reload the grid. Bill changes announced by the notifier reach the grid through
 * FollowBillChange.
 */
#include "frontdesk/forms/tzjxfform.h"
#include "data/notifier.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/billchange.h"
#include "frontdesk/billlines.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/forms/boardcourt.h"
#include "frontdesk/forms/tgktcform.h"
#include "frontdesk/forms/txfzdform.h"
#include "frontdesk/forms/txzjsform.h"
#include "frontdesk/returns.h"
#include "frontdesk/transfer.h"
#include "reports/forms/tzembpreview.h"
#include "reports/frontdeskslips.h"
#include "settings/goods.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/emptydefault.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

VARNEL_REGISTER_FORM(TzjxfForm);
// The selected court is asked for when the command runs, not when it is registered, so the opener
// gets the selection of that moment.
VARNEL_COMMAND(billEditor, "增加消费", [] { OpenBillEditorFor(SelectedBoardCourt()); });

namespace {
// The comma expression runs the registration once during static initialisation and leaves 0 as the
// value. The constructor names the constant only so that it counts as used.
const int kRegistered = (RegisterInputMethodFields("TzjxfForm", {QStringLiteral("Edit1")}), 0);

// the bill grid: return lines in red, the selected cell dark text on green
class BillLineDelegate : public GridDelegate {
public:
    using GridDelegate::GridDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The cast holds only while the grid's model is a RowSetModel itself; a proxy model in
        // between would break it.
        const auto *m = static_cast<const RowSetModel *>(index.model());
        const int q = m->rows().column(QStringLiteral("数量"));
        const bool selected = option.state & QStyle::State_Selected;
        // Selection wins over red: a line with quantity -2 is red until it is selected, then it
        // gets the selection colours. A row set without the quantity column is painted the
        // ordinary way.
        if (selected || q < 0 || m->rows().value(index.row(), q).toDouble() >= 0) {
            GridDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The last paint call goes straight to QStyledItemDelegate and so bypasses GridDelegate's
        // own painting. The row stripe before it and the cell lines after it therefore have to be
        // drawn here.
        painter->fillRect(opt.rect, (index.row() % 2) ? colours().oddRow : colours().evenRow);
        opt.backgroundBrush = Qt::NoBrush;
        opt.palette.setColor(QPalette::Text, Qt::red);
        QStyledItemDelegate::paint(painter, opt, index);
        DrawCellLines(painter, opt.rect, colours().line);
    }
};

}

TzjxfForm::TzjxfForm()
{
    (void)kRegistered;
    setObjectName(S("zjxfForm"));
    setWindowTitle(S("增加消费"));
    auto *left = new QWidget;
    auto *lv = new QVBoxLayout(left);
    lv->addWidget(new QLabel(S("项 目 清 单")));
    auto *row1 = new QHBoxLayout;
    Edit1 = new QLineEdit;
    Edit1->setObjectName(S("Edit1"));
    row1->addWidget(new QLabel(S("项目搜索：")));
    row1->addWidget(Edit1);
    lv->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    Edit2 = new QLineEdit;
    Edit2->setObjectName(S("Edit2"));
    // Only digits and dots can be typed, so a quantity entered here carries no minus sign; returns
    // go through BitBtn2Click instead.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9.]*")), Edit2));
    ShowTextWhenLeftEmpty(Edit2, S("0"));
    Label3 = new QLabel;
    Label3->setObjectName(S("Label3"));
    BitBtn7 = NamedButton("加单", "BitBtn7");
    row2->addWidget(new QLabel(S("消费数量：")));
    row2->addWidget(Edit2);
    row2->addWidget(new QLabel(S("消费场地：")));
    row2->addWidget(Label3);
    row2->addWidget(BitBtn7);
    lv->addLayout(row2);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(S("PageControl1"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(S("DBGrid1"));
    SetupGrid(DBGrid1, true);
    goodsModel = new RowSetModel(this);
    goodsModel->setMoneyColumns({S("单价")});
    DBGrid1->setModel(goodsModel);
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(S("TreeView1"));
    TreeView1->setHeaderHidden(true);
    PageControl1->addTab(DBGrid1, S("消费项目（清单）"));
    PageControl1->addTab(TreeView1, S("消费项目（列表）"));
    lv->addWidget(PageControl1, 1);

    auto *right = new QWidget;
    auto *rv = new QVBoxLayout(right);
    Panel4 = new QLabel;
    Panel4->setObjectName(S("Panel4"));
    Panel4->setAlignment(Qt::AlignCenter);
    rv->addWidget(Panel4);
    DBGrid2 = new QTableView;
    DBGrid2->setObjectName(S("DBGrid2"));
    SetupGrid(DBGrid2, true);
    GridColours c;
    c.striped = true;
    c.selectedText = QColor(50, 50, 50);
    DBGrid2->setItemDelegate(new BillLineDelegate(c, DBGrid2));
    billModel = new RowSetModel(this);
    billModel->setMoneyColumns({S("单价"), S("金额")});
    DBGrid2->setModel(billModel);
    rv->addWidget(DBGrid2, 1);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = NamedButton("加单", "BitBtn1");
    BitBtn2 = NamedButton("退单", "BitBtn2");
    BitBtn3 = NamedButton("赠单", "BitBtn3");
    BitBtn5 = NamedButton("转单", "BitBtn5");
    BitBtn4 = NamedButton("打印", "BitBtn4");
    BitBtn6 = NamedButton("退出", "BitBtn6");
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn5, BitBtn4, BitBtn6})
        buttons->addWidget(b);
    rv->addLayout(buttons);

    auto *split = new QSplitter;
    split->addWidget(left);
    split->addWidget(right);
    auto *v = new QVBoxLayout(this);
    v->addWidget(split);
    setFixedSize(980, 560);

    OnSignal(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { ChooseGoodsRow(i.row()); });
    // The double-clicked row is chosen again before adding, so the new line comes from that row
    // and not from an earlier choice.
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        ChooseGoodsRow(i.row());
        AddLineClick();
    });
    OnSignal(TreeView1, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *n) { ChooseTreeNode(n); });
    // The press that starts a double-click has already made the choice through itemPressed. Nodes
    // with children are left out, because a double-click there only folds or unfolds them.
    OnSignal(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *n) {
        if (n && n->childCount() == 0)
            AddLineClick();
    });
    OnSignal(Edit1, &QLineEdit::textChanged, this, &TzjxfForm::Edit1Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TzjxfForm::AddLineClick);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &TzjxfForm::AddLineClick);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TzjxfForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TzjxfForm::BitBtn3Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &TzjxfForm::BitBtn5Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TzjxfForm::BitBtn4Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &TzjxfForm::BitBtn6Click);
    OnSignal(&Notify(), &Notifier::billChanged, this, &TzjxfForm::FollowBillChange);
}

// The three fields are emptied together so that a code never stands beside another item's price.
void TzjxfForm::clearChoice()
{
    FItemCode.clear();
    FItemName.clear();
    FUnitPrice = Money();
}

// Filters the list held in m_goods, so typing causes no database read. The text may occur anywhere
// in the code or the name, in either case: "a1" finds code "A10". An empty field shows the whole
// list.
void TzjxfForm::applyFilter()
{
    const QString t = Edit1->text().trimmed();
    RowSet shown;
    shown.columns = m_goods.columns;
    for (int i = 0; i < m_goods.size(); ++i)
        if (t.isEmpty() || m_goods.text(i, S("项目编码")).contains(t, Qt::CaseInsensitive)
            || m_goods.text(i, S("项目名称")).contains(t, Qt::CaseInsensitive))
            shown.rows << m_goods.rows[i];
    goodsModel->setRows(shown);
    SetColumnWidthsShowing(DBGrid1, {50, 0, 90, 50, 50});
    DBGrid1->setColumnHidden(1, true);
}

// Each leaf is written as code, colon, name, space, yen sign and price, and ChooseTreeNode takes
// that text apart again. A change to the format here must be made there as well.
void TzjxfForm::fillTree()
{
    TreeView1->clear();
    auto *root = new QTreeWidgetItem(TreeView1, {S("全部商品")});
    for (const QString &cat : Goods::CategoryNames(DB())) {
        auto *node = new QTreeWidgetItem(root, {cat});
        const RowSet items = Goods::ItemsOfCategory(DB(), cat);
        for (int k = 0; k < items.size(); ++k)
            new QTreeWidgetItem(node,
                                {items.text(k, S("项目编码")) + S(":") + items.text(k, S("项目名称")) + S(" ￥")
                                 + items.money(k, S("预设单价")).toString()});
    }
    TreeView1->collapseAll();
    // Collapsing everything and then opening the root leaves just the category names in view.
    root->setExpanded(true);
}

void TzjxfForm::ReloadBillLines()
{
    billModel->setRows(BillLineGrid(DB(), FBillNo, FCourtNo));
    // The titles, the widths and the hidden positions 0, 2 and 11 all follow the column order of
    // BillLineGrid. Titles change the header only: selectedLine and the delegate look columns up
    // by their row set names.
    billModel->setTitles({S("编号"), S("场地号"), S("项目编码"), S("消费项目"), S("单价"), S("打折比例"), S("数量"),
                          S("金额"), S("消费时间"), S("陪练"), S("记帐人"), S("计费方式")});
    SetColumnWidthsShowing(DBGrid2, {0, 50, 0, 90, 40, 50, 40, 40, 120, 50, 50, 0});
    // The line number in column 0 is hidden from the user but stays in the row set, where
    // selectedLine needs it.
    for (int c : {0, 2, 11})
        DBGrid2->setColumnHidden(c, true);
    // Gives the line buttons a target straight after loading.
    if (billModel->rowCount() > 0)
        DBGrid2->selectRow(0);
}

void TzjxfForm::FollowBillChange(const QString &billNo, const QString &courtNo)
{
    // A hidden editor can ignore the change, because PrepareBillEditor reads the lines afresh
    // before the next showing.
    if (!isVisible() || !BillChangeTouchesCourt(DB(), billNo, courtNo, FBillNo, FCourtNo))
        return;
    // Must be taken before the reload, which moves the selection to the first row.
    const int row = CurrentRow(DBGrid2);
    ReloadBillLines();
    // The row is held within the new length: with row 4 selected and four lines left, min(4, 3)
    // selects row 3. Row 0 needs nothing, as the reload has just selected it.
    if (row > 0 && billModel->rowCount() > 0)
        DBGrid2->selectRow(std::min(row, billModel->rowCount() - 1));
}

// The order matters: the goods must be read before applyFilter copies from them, and the bill and
// court numbers must be set before ReloadBillLines queries with them.
void TzjxfForm::PrepareBillEditor(const QString &courtNo)
{
    clearChoice();
    m_goods = Goods::PickList(DB());
    // With signals blocked, clearing does not start the filter by itself. The explicit call below
    // then runs it once, even if the field was empty already and no signal would have come.
    Edit1->blockSignals(true);
    Edit1->clear();
    Edit1->blockSignals(false);
    applyFilter();
    fillTree();
    FBillNo = OpenBillNoOfCourt(DB(), courtNo);
    FCourtNo = courtNo;
    ReloadBillLines();
    Edit2->setText(S("1"));
    Label3->setText(courtNo);
    Panel4->setText(courtNo + S("  消费清单"));
    ClearAddedItemSlip(DB());
    PageControl1->setCurrentIndex(0);
}

// The row counts within the filtered list, so it is looked up in goodsModel and not in m_goods. A
// row out of range leaves the choice empty, which AddLineClick answers with a warning.
void TzjxfForm::ChooseGoodsRow(int row)
{
    clearChoice();
    const RowSet &r = goodsModel->rows();
    if (row < 0 || row >= r.size())
        return;
    FItemCode = r.text(row, S("项目编码"));
    FItemName = r.text(row, S("项目名称"));
    FUnitPrice = r.money(row, S("单价"));
}

void TzjxfForm::ChooseTreeNode(QTreeWidgetItem *node)
{
    clearChoice();
    if (!node || node->childCount() > 0)
        return;
    const QString t = node->text(0);
    // The first colon ends the code and the last yen mark starts the price, so a name may contain
    // either. In "A01:茶:大 ￥12.5" colon is 3 and yen is 7, which gives code "A01", name "茶:大"
    // (three characters from position 4) and price text "12.5" from position 9.
    const int colon = t.indexOf(u':');
    const int yen = t.lastIndexOf(S(" ￥"));
    // A category without items has no children either and gets this far; a name lacking the two
    // marks ends here with no choice made.
    if (colon < 0 || yen < colon)
        return;
    // The price is parsed before any field is set, so an unreadable one leaves the choice empty
    // instead of half filled.
    const auto price = Money::parse(t.mid(yen + 2));
    if (!price)
        return;
    FItemCode = t.left(colon);
    FItemName = t.mid(colon + 1, yen - colon - 1);
    FUnitPrice = *price;
}

void TzjxfForm::Edit1Change() { applyFilter(); }

void TzjxfForm::AddLineClick()
{
    if (FItemCode.isEmpty() && FItemName.isEmpty()) {
        Msg::warn(S("请点击选择消费商品！"));
        return;
    }
    if (Edit2->text().isEmpty())
        Edit2->setText(S("0"));
    const Quantity qty = ParseQuantity(Edit2->text());
    // The item's settings are read at the moment of adding and decide the path. An item that needs
    // a partner goes to TxzjsForm with all its data, and AddGoodsLine is not called for it; if
    // that dialog is not confirmed, the grid stays as it is.
    const GoodsItemInfo info = ReadGoodsItemInfo(DB(), FItemCode);
    if (info.needsPartner) {
        auto *w = Forms::get<TxzjsForm>();
        w->Prepare(FCourtNo, info.category, FItemCode, FItemName, info.billingMode, FBillNo, qty, FUnitPrice);
        ShowModal(w);
        if (!w->FConfirmed)
            return;
    } else {
        AddGoodsLine(DB(), FBillNo, FCourtNo, FItemCode, FItemName, FUnitPrice, qty, info.billingMode);
    }
    ReloadBillLines();
}

// Falls back to the first row when the grid has lines but no current cell, and gives -1 only for
// an empty bill.
int TzjxfForm::selectedBillRow() const
{
    if (billModel->rowCount() == 0)
        return -1;
    const QModelIndex i = DBGrid2->currentIndex();
    return i.isValid() ? i.row() : 0;
}

// Takes just the line number from the grid and reads the line itself from the database, so the
// checks that follow work on its stored state and not on what was loaded earlier.
std::optional<BillLine> TzjxfForm::selectedLine() const
{
    const int row = selectedBillRow();
    if (row < 0)
        return std::nullopt;
    return ReadBillLine(DB(), billModel->rows().integer(row, S("编号")));
}

void TzjxfForm::SelectBillLine(int row) { DBGrid2->selectRow(row); }

void TzjxfForm::BitBtn2Click()
{
    const auto line = selectedLine();
    if (!line)
        return;
    // The message and the stop are separate results: a refusal text is shown whenever there is
    // one, but only stop ends the action.
    const HandOverCheck check = ReturnHandOverCheck(*line);
    if (check.refusal)
        ShowRefusal(*check.refusal);
    if (check.stop)
        return;
    auto *w = Forms::get<TgktcForm>();
    // The quantity that can still be returned is worked out just before the dialog opens and
    // handed to it along with the line.
    w->Prepare(FBillNo, *line, ReturnableQuantity(DB(), *line));
    ShowModal(w);
    ReloadBillLines();
}

void TzjxfForm::BitBtn3Click()
{
    const auto line = selectedLine();
    if (!line)
        return;
    // Checked before the question, so the user is not asked to confirm a gift that would then be
    // refused.
    if (const auto refusal = GiftRefusal(DB(), *line)) {
        ShowRefusal(*refusal);
        return;
    }
    if (!Msg::ask(S("赠送此消费项目吗？")))
        return;
    GiveLineAway(DB(), *line);
    ReloadBillLines();
}

void TzjxfForm::BitBtn5Click()
{
    const auto line = selectedLine();
    if (!line)
        return;
    // As with a return, the message alone does not end the transfer; stop does.
    const HandOverCheck check = TransferHandOverCheck(*line);
    if (check.refusal)
        ShowRefusal(*check.refusal);
    if (check.stop)
        return;
    auto *w = Forms::get<TxfzdForm>();
    w->Prepare(FBillNo, *line);
    ShowModal(w);
    ReloadBillLines();
}

void TzjxfForm::BitBtn4Click()
{
    // Built from the court number alone, not from the bill grid or the selected line, so the
    // selection has no effect on the print.
    const ConsumptionSlip slip = BuildConsumptionSlip(DB(), FCourtNo);
    if (slip.rows.isEmpty()) {
        Msg::warn(S("本次消费项目为空！"));
        return;
    }
    ShowPreview(TxfdjreportForm::layout(slip));
}

void TzjxfForm::BitBtn6Click() { close(); }

void TzjxfForm::done(int r)
{
    // Without the block, clearing the search would filter and fill the goods grid again just
    // before it is emptied.
    Edit1->blockSignals(true);
    Edit1->clear();
    Edit1->blockSignals(false);
    goodsModel->setRows(RowSet());
    billModel->setRows(RowSet());
    QDialog::done(r);
}

void ShowBillEditor(const QString &courtNo)
{
    // Preparing has to come before ShowModal, which would otherwise run the dialog without this
    // court's bill and lines.
    auto *w = Forms::get<TzjxfForm>();
    w->PrepareBillEditor(courtNo);
    ShowModal(w);
}

void OpenBillEditorFor(const QString &courtNo)
{
    // ShowBillEditor makes no checks of its own, so callers that do not know whether the court is
    // occupied have to come in here.
    if (const auto refusal = OccupiedCourtRefusal(DB(), courtNo, S("请选择场地后增加消费！"))) {
        ShowRefusal(*refusal);
        return;
    }
    ShowBillEditor(courtNo);
}
