/*
 * Runs the entry windows for stock documents: a base dialog with the shared controls and actions,
 * and a derived one for purchases and returns that adds supplier, warehouse and amounts. The goods
 * lines live in the draft work table, and FDraft is the copy behind the grid, so each change
 * writes the table, moves the total and then calls reloadDraft. PrepareNew or ShowStored must set
 * up the window before it is used. Saving builds a request from the controls and leaves the lines
 * to SaveDraftDocument, which reads the table itself.
 */
#include "goods/forms/stockdocform.h"
#include "app/login.h"
#include "data/clock.h"
#include "data/numbers.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "goods/forms/documentsave.h"
#include "goods/forms/tcgjhxgspform.h"
#include "goods/forms/tcgjhzjspform.h"
#include "goods/suppliers.h"
#include "goods/warehouses.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tcgjhreportform.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/skin.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

// ---- lines ------------------------------------------------------------------------------

RowSet DocLineRows(const std::vector<DraftLine> &lines)
{
    // Price and amount go in as raw integers, which the model shows as money once their columns
    // are named in setMoneyColumns; the quantity goes in as finished text. The order of the cells
    // must match the column names.
    RowSet rows;
    rows.columns = {s("项目编码"), s("项目名称"), s("单位"), s("单价"), s("数量"), s("金额"), s("当前时间")};
    for (const DraftLine &d : lines)
        rows.rows.push_back({d.line.itemCode, d.line.itemName, d.line.unit, d.line.unitPrice.raw(),
                             d.line.quantity.toString(), d.line.amount.raw(), d.line.entryTime});
    return rows;
}

QLabel *DocTitlePanel(const QString &name, const QString &text)
{
    auto *panel = new QLabel(text);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumHeight(24);
    QFont f = panel->font();
    f.setBold(true);
    panel->setFont(f);
    KeepOwnColour(panel, QColor(kMoneyGreen[0], kMoneyGreen[1], kMoneyGreen[2]));
    return panel;
}

// ---- the entry window -------------------------------------------------------------------

StockDocForm::StockDocForm(const QString &caption, const QStringList &lineButtons)
{
    // The four button captions are taken by position: add, change, delete, print. A list that is
    // too short gives a button without text, since value() returns an empty string past the end.
    setWindowTitle(caption);
    Label1 = new QLabel(caption);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(s("货单编号："));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel;
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: red"));
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    // Wide enough for a full ten-character date in the field's own font, plus 40 pixels.
    DateEdit1->setMinimumWidth(DateEdit1->lineEdit()->fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88"))
                               + 40);
    BitBtn1 = NamedButton(lineButtons.value(0), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(lineButtons.value(1), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(lineButtons.value(2), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(lineButtons.value(3), QStringLiteral("BitBtn4"));
    DBGrid1 = GoodsGrid(QStringLiteral("DBGrid1"), &DBGrid1Model, this);
    // These names must match the titles DocLineRows sets, or the raw integers would be shown
    // unformatted.
    DBGrid1Model->setMoneyColumns({s("单价"), s("金额")});
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    BitBtn5 = NamedButton(s("保存"), QStringLiteral("BitBtn5"));
    BitBtn6 = NamedButton(s("关闭"), QStringLiteral("BitBtn6"));

    OnSignal(BitBtn1, &QPushButton::clicked, this, &StockDocForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &StockDocForm::BitBtn2Click);
    // A double click does the same as the change button, but still arrives when that button is
    // disabled. The handler therefore tests the button itself.
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &StockDocForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &StockDocForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &StockDocForm::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &StockDocForm::BitBtn5Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &StockDocForm::BitBtn6Click);
    // closed by the title bar or Escape as well: nothing is stored
    OnSignal(this, &QDialog::finished, this, [this] { closeExtras(); });
}

void StockDocForm::layOutTwoLists(const QString &firstCaption, QComboBox *first, const QString &secondCaption,
                                  QComboBox *second, QComboBox *handler)
{
    // Serves windows whose header is two lists and the date. The caller creates the lists; here
    // they are placed and put into the tab order.
    auto *header = new QGridLayout;
    header->addWidget(new QLabel(firstCaption), 0, 0);
    header->addWidget(first, 0, 1);
    header->addWidget(new QLabel(secondCaption), 0, 2);
    header->addWidget(second, 0, 3);
    header->addWidget(new QLabel(s("填单日期：")), 0, 4);
    header->addWidget(DateEdit1, 0, 5);
    auto *foot = new QHBoxLayout;
    foot->addWidget(new QLabel(s("经手员工：")));
    foot->addWidget(handler);
    foot->addStretch(1);
    layOut(header, foot);
    // Tab order can only be set between widgets of the same window, so this has to follow layOut,
    // which makes them children of the dialog.
    setTabOrder(first, second);
    setTabOrder(second, DateEdit1);
    setTabOrder(DateEdit1, BitBtn1);
    setTabOrder(BitBtn4, DBGrid1);
    setTabOrder(DBGrid1, handler);
    setTabOrder(handler, Edit2);
    setTabOrder(Edit2, BitBtn5);
}

void StockDocForm::layOut(QLayout *header, QLayout *foot)
{
    // To be called once, from the constructor of a derived window, after its own controls exist.
    // The header and foot layouts pass to the window's layout; foot may be null.
    auto *number = new QHBoxLayout;
    number->addStretch(1);
    number->addWidget(Label2);
    number->addWidget(Label3);
    auto *lineButtons = new QHBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        lineButtons->addWidget(b);
    lineButtons->addStretch(1);
    auto *remark = new QHBoxLayout;
    remark->addWidget(new QLabel(s("货单备注：")));
    remark->addWidget(Edit2, 1);
    auto *close = new QHBoxLayout;
    close->addStretch(1);
    close->addWidget(BitBtn5);
    close->addWidget(BitBtn6);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(number);
    v->addLayout(header);
    v->addLayout(lineButtons);
    // Kept as a member so that a derived window can put a panel into the same cell, over the grid.
    gridArea = new QGridLayout;
    gridArea->addWidget(DBGrid1, 0, 0);
    v->addLayout(gridArea, 1);
    if (foot)
        v->addLayout(foot);
    v->addLayout(remark);
    v->addLayout(close);
    setFixedSize(700, 520);
    InstallEnterMovesFocus(this);
}

int StockDocForm::CurrentLineIndex() const
{
    // The grid's row counts only while FDraft has a line for it; otherwise the result is -1, which
    // the callers take as no line chosen.
    const int row = CurrentRow(DBGrid1);
    return row < int(FDraft.size()) ? row : -1;
}

void StockDocForm::fillList(QComboBox *box, const QStringList &names, const QString &current)
{
    box->clear();
    box->addItems(names);
    // The match is on the whole text, ignoring case. A name no longer in the list gives index -1,
    // so the box shows no choice and its current text is empty.
    box->setCurrentIndex(box->findText(current, Qt::MatchFixedString));
}

QComboBox *StockDocForm::pickList(const QString &name)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

QLineEdit *StockDocForm::amountBox(const QString &name) { return NamedMoneyEdit(name); }

void StockDocForm::setButtonsEnabled(bool enabled)
{
    // The close button is left out, so a stored document shown read-only can still be closed.
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        b->setEnabled(enabled);
}

void StockDocForm::reloadDraft(int keepRow)
{
    // FDraft and the grid are always renewed together, because a grid row is used as an index into
    // FDraft.
    FDraft = ReadDraftLines(DB());
    FillGoodsGrid(DBGrid1, DBGrid1Model, DocLineRows(FDraft), {100, 140, 80, 80, 80, 80, 0});
    // Filling the grid made row 0 current; this goes back to the wanted row, held within the list.
    // After deleting the last of three lines, keepRow is 2 and the limit 1, so the new last line
    // is chosen. With no lines the upper limit would be -1, hence the test.
    if (!FDraft.empty())
        DBGrid1->setCurrentIndex(DBGrid1Model->index(qBound(0, keepRow, int(FDraft.size()) - 1), 0));
}

void StockDocForm::PrepareNew()
{
    // The derived window resets its own controls and total first; the shared ones follow.
    fillNew();
    Edit2->clear();
    DateEdit1->setDate(Clock::today());
    // For display and print: the supplier window's request does not carry this number to the save.
    Label3->setText(NextDocumentNumber(DB(), Kind()));
    // Lines left from a window closed without saving are still in the table and would otherwise
    // turn up in the new document. The reload must come after this.
    ClearDraftLines(DB());
    reloadDraft(0);
    setButtonsEnabled(true);
    FReadOnly = false;
}

void PrepareAndShow(StockDocForm *window)
{
    window->PrepareNew();
    ShowModal(window);
}

void StockDocForm::ShowStored(const StockDocumentHeader &header)
{
    // The derived part takes its total from the header, so the lines loaded below do not go
    // through moveTotal.
    fillStored(header);
    Edit2->setText(header.remark);
    DateEdit1->setDate(parseTypedDate(header.bizDate));
    Label3->setText(header.docNo);
    // The stored lines use the same work table as a new document, so whatever draft was there is
    // replaced.
    LoadDraftFromDocument(DB(), header.docNo);
    reloadDraft(0);
    // Add, change, delete, print and save are all off, which keeps the loaded copy from being
    // edited or saved as another document.
    setButtonsEnabled(false);
    FReadOnly = true;
    ShowModal(this);
}

void StockDocForm::BitBtn1Click()
{
    if (!BitBtn1->isEnabled())
        return;
    const std::optional<Money> added =
        Forms::get<TcgjhzjspForm>()->PickFor(pickCaption(), pickListCaption(), pickMode());
    // No value means there is nothing to take over, so total and grid stay as they are.
    if (!added)
        return;
    moveTotal(*added);
    // FDraft still has its old size here, which is the index of the first line appended: with 3
    // lines before, row 3 becomes current. If nothing was appended, reloadDraft falls back to the
    // last line.
    reloadDraft(int(FDraft.size()));
}

void StockDocForm::BitBtn2Click()
{
    // The row is taken before the dialog opens and used again afterwards, so the changed line
    // stays current.
    const int row = CurrentLineIndex();
    if (!BitBtn2->isEnabled() || row < 0)
        return;
    TcgjhxgspForm *dialog = Forms::get<TcgjhxgspForm>();
    dialog->PrepareEdit(lineMode(), FDraft[size_t(row)]);
    if (ShowModal(dialog) != QDialog::Accepted)
        return;
    // Only the difference is passed on: a line going from 5.00 to 7.50 moves the total by 2.50.
    moveTotal(dialog->NewAmount() - dialog->FOldAmount);
    reloadDraft(row);
}

void StockDocForm::BitBtn3Click()
{
    const int row = CurrentLineIndex();
    if (!BitBtn3->isEnabled() || row < 0)
        return;
    if (!Msg::ask(s("确定删除本记录吗？"), s("删除")))
        return;
    // A copy, because reloadDraft replaces FDraft.
    const DraftLine line = FDraft[size_t(row)];
    DeleteDraftLine(DB(), line.rowId);
    // Taking out a line of 7.50 brings a total of 20.00 down to 12.50.
    moveTotal(-line.line.amount);
    reloadDraft(row);
}

void StockDocForm::BitBtn4Click()
{
    if (!BitBtn4->isEnabled())
        return;
    // Prints the draft as it stands, without saving it. The maker is the session's operator, not
    // the employee chosen as handler.
    StockDocPrint print;
    print.title = printedTitle();
    print.date = DateEdit1->text();
    print.number = Label3->text();
    print.maker = Session::operatorName();
    print.printedAt = fmtDateTime(Clock::now());
    print.lines = DraftDocumentLines(DB());
    ShowPreview(TcgjhreportForm::layout(print));
}

void StockDocForm::BitBtn5Click()
{
    if (!BitBtn5->isEnabled())
        return;
    // The request is built before any check or question, so an amount that cannot be read stops
    // the save at once and leaves the draft untouched.
    StockDocumentRequest r;
    try {
        r = request();
    } catch (const Refusal &refusal) {   // the amount paid or received is no number
        ShowRefusal(refusal);
        return;
    }
    // Pairs each field a refusal can name with the control to focus; for missing goods that is the
    // add button. A refusal or a declined question leaves the window open.
    if (!SaveDraftDocument(
            r,
            {{DocLinesField, BitBtn1}, {DocDestinationField, destinationBox()}, {DocDateField, DateEdit1->lineEdit()}}))
        return;
    closeExtras();
    accept();
}

void StockDocForm::BitBtn6Click()
{
    // The draft lines stay in the work table; the next PrepareNew or ShowStored replaces them.
    closeExtras();
    reject();
}

// ---- purchase and return ----------------------------------------------------------------

SupplierDocForm::SupplierDocForm(DocumentKind kind)
    : StockDocForm(kind == DocumentKind::Purchase ? s("采购进货") : s("采购退货"),
                   kind == DocumentKind::Purchase
                       ? QStringList{s("添加采购商品"), s("修改采购商品"), s("删除采购商品"), s("打印采购单据")}
                       : QStringList{s("添加退货商品"), s("修改退货商品"), s("删除退货商品"), s("打印退货单据")}),
      FKind(kind)
{
    // One class serves both kinds. Here the kind decides the captions; later it decides whether
    // the total is read as payable or receivable.
    const bool purchase = kind == DocumentKind::Purchase;
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    // The supplier cannot be typed, only chosen from the list, so a click into the field opens
    // that list through the event filter.
    Edit1->setReadOnly(true);
    Edit1->installEventFilter(this);
    SpeedButton1 = NamedButton(s("…"), QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(s("查询选择供货商"));
    SpeedButton1->setFixedWidth(28);
    ComboBox1 = pickList(QStringLiteral("ComboBox1"));
    CurrencyEdit1 = amountBox(QStringLiteral("CurrencyEdit1"));
    // Shows the running total, which follows from the lines; it can be neither typed nor focused.
    CurrencyEdit1->setReadOnly(true);
    CurrencyEdit1->setFocusPolicy(Qt::NoFocus);
    CurrencyEdit1->setStyleSheet(QStringLiteral("color: red; background: rgb(220, 255, 220)"));
    CurrencyEdit2 = amountBox(QStringLiteral("CurrencyEdit2"));
    ComboBox2 = pickList(QStringLiteral("ComboBox2"));

    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel5"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    Panel5 = panel;
    DBGrid2 = GoodsGrid(QStringLiteral("DBGrid2"), &DBGrid2Model, this);
    BitBtn7 = NamedButton(s("确定"), QStringLiteral("BitBtn7"));
    BitBtn8 = NamedButton(s("取消"), QStringLiteral("BitBtn8"));
    auto *pv = new QVBoxLayout(panel);
    pv->addWidget(DBGrid2, 1);
    pv->addLayout(OkCancelRow(BitBtn7, BitBtn8));
    Panel5->hide();

    auto *supplier = new QHBoxLayout;
    supplier->setSpacing(0);
    supplier->addWidget(Edit1, 1);
    supplier->addWidget(SpeedButton1);
    auto *header = new QGridLayout;
    header->addWidget(new QLabel(s("供货单位：")), 0, 0);
    header->addLayout(supplier, 0, 1);
    header->addWidget(new QLabel(s("选择仓库：")), 0, 2);
    header->addWidget(ComboBox1, 0, 3);
    header->addWidget(new QLabel(s("填单日期：")), 0, 4);
    header->addWidget(DateEdit1, 0, 5);
    header->setColumnStretch(1, 1);
    auto *foot = new QHBoxLayout;
    foot->addWidget(new QLabel(purchase ? s("应付帐款：") : s("应收帐款：")));
    foot->addWidget(CurrencyEdit1);
    foot->addWidget(new QLabel(purchase ? s("实付帐款：") : s("实收帐款：")));
    foot->addWidget(CurrencyEdit2);
    foot->addWidget(new QLabel(s("经手员工：")));
    foot->addWidget(ComboBox2);
    foot->addStretch(1);
    layOut(header, foot);
    // Shares the cell of the goods grid and lies over its top right corner, so opening the list
    // does not shift the layout.
    gridArea->addWidget(Panel5, 0, 0, Qt::AlignTop | Qt::AlignRight);
    Panel5->setFixedSize(560, 260);

    setTabOrder(SpeedButton1, ComboBox1);
    setTabOrder(ComboBox1, DateEdit1);
    setTabOrder(DateEdit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, DBGrid1);
    setTabOrder(DBGrid1, CurrencyEdit2);
    setTabOrder(CurrencyEdit2, ComboBox2);
    setTabOrder(ComboBox2, Edit2);
    setTabOrder(Edit2, BitBtn5);
    setTabOrder(BitBtn5, BitBtn6);

    OnSignal(SpeedButton1, &QPushButton::clicked, this, &SupplierDocForm::SpeedButton1Click);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &SupplierDocForm::BitBtn7Click);
    OnSignal(DBGrid2, &QTableView::doubleClicked, this, &SupplierDocForm::BitBtn7Click);
    OnSignal(BitBtn8, &QPushButton::clicked, this, &SupplierDocForm::BitBtn8Click);
    DBGrid2->installEventFilter(this);
}

bool SupplierDocForm::eventFilter(QObject *watched, QEvent *event)
{
    // The click is not consumed, so the field still handles it as usual.
    if (watched == Edit1 && event->type() == QEvent::MouseButtonRelease)
        SpeedButton1Click();
    if (watched == DBGrid2 && event->type() == QEvent::KeyPress) {
        // Enter on a supplier chooses it, as a double click does
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtn7Click();
            // Consumed, so that neither the grid nor the dialog acts on the same key press.
            return true;
        }
    }
    return StockDocForm::eventFilter(watched, event);
}

void SupplierDocForm::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the supplier list first, then the window
    if (event->key() == Qt::Key_Escape && IsSupplierListShown()) {
        BitBtn8Click();
        // The focus was in the list just hidden, so it goes back to the supplier field.
        Edit1->setFocus();
        return;
    }
    StockDocForm::keyPressEvent(event);
}

// Tests the panel's own hidden flag. isVisible() would also be false while the window itself is
// not on screen.
bool SupplierDocForm::IsSupplierListShown() const { return !Panel5->isHidden(); }

const RowSet &SupplierDocForm::SuppliersShown() const { return DBGrid2Model->rows(); }

void SupplierDocForm::SpeedButton1Click()
{
    // A second click while the list is open must not fill it again, as that would put the
    // selection back on the first row.
    if (IsSupplierListShown())
        return;
    FillGoodsGrid(DBGrid2, DBGrid2Model, Suppliers::List(DB()), {70, 90, 0, 80, 120, 160});
    Panel5->show();
    // The panel overlaps the goods grid and has to lie on top of it.
    Panel5->raise();
    DBGrid2->setFocus();
}

void SupplierDocForm::BitBtn7Click()
{
    const int row = CurrentRow(DBGrid2);
    if (!IsSupplierListShown() || row < 0)
        return;
    // Must come before closeExtras, which empties the model the name is read from.
    Edit1->setText(SuppliersShown().text(row, s("单位名称")));
    closeExtras();
}

void SupplierDocForm::BitBtn8Click() { closeExtras(); }

void SupplierDocForm::closeExtras()
{
    // Runs more than once when a window closes, from the button and again from the finished
    // signal, so it must stay harmless when repeated. The rows are dropped because each opening
    // reads the suppliers again.
    Panel5->hide();
    DBGrid2Model->setRows(RowSet());
}

void SupplierDocForm::setTotal(Money total)
{
    FTotal = total;
    // A typed amount is overwritten here: with 10.00 typed as paid, a total going from 20.00 to
    // 27.50 sets the paid amount to 27.50 as well.
    CurrencyEdit1->setText(fmtMoney(total));
    // the paid (received) amount follows every change of the total
    CurrencyEdit2->setText(fmtMoney(total));
}

void SupplierDocForm::moveTotal(Money by)
{
    // a total that stays as it was (no pick saved, a line confirmed unchanged,
    // a line of amount 0) leaves the amount typed as paid or received
    if (by.isZero())
        return;
    setTotal(FTotal + by);
}

StockDocumentRequest SupplierDocForm::request() const
{
    StockDocumentRequest r;
    r.kind = FKind;
    r.bizDate = DateEdit1->text();
    r.supplier = Edit1->text().trimmed();
    r.warehouse = ComboBox1->currentText().trimmed();
    r.handledBy = ComboBox2->currentText().trimmed();
    // Taken from the kept total, not read back from the text of the box.
    r.total = FTotal;
    // Text that is no amount throws a Refusal here, which BitBtn5Click catches and shows.
    r.settledNow = Numbers::ParseAmount(CurrencyEdit2->text());
    r.remark = Edit2->text().trimmed();
    return r;
}

void SupplierDocForm::fillNew()
{
    const QStringList warehouses = Warehouses::Names(DB());
    // The first warehouse is preselected; with none stored, value(0) is empty and the box stays
    // without a choice.
    fillList(ComboBox1, warehouses, warehouses.value(0));
    fillList(ComboBox2, OperatorNames(DB()), Session::operatorName());
    Edit1->setText(Suppliers::kGenericName);
    // The window is used again for further documents, so the total of the last one has to go
    // before lines are added.
    setTotal(Money());
    closeExtras();
}

void SupplierDocForm::fillStored(const StockDocumentHeader &h)
{
    const QStringList warehouses = Warehouses::Names(DB());
    fillList(ComboBox1, warehouses, warehouses.value(0));
    fillList(ComboBox2, OperatorNames(DB()), h.handledBy);
    Edit1->setText(h.supplier);
    const bool purchase = FKind == DocumentKind::Purchase;
    // Set directly, not through setTotal, which would copy the total into the settled amount. A
    // document with 100 payable and 40 paid must show 40.
    FTotal = purchase ? h.payable : h.receivable;
    CurrencyEdit1->setText(fmtMoney(FTotal));
    CurrencyEdit2->setText(fmtMoney(purchase ? h.paid : h.received));
    closeExtras();
}

QString SupplierDocForm::pickCaption() const { return FKind == DocumentKind::Purchase ? s("采购") : s("退货"); }

QString SupplierDocForm::pickListCaption() const
{
    return FKind == DocumentKind::Purchase ? s("商品采购清单") : s("商品退货清单");
}

QString SupplierDocForm::printedTitle() const
{
    return FKind == DocumentKind::Purchase ? s("采购进货单据") : s("采购退货单据");
}
