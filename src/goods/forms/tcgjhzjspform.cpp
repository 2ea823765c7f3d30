/*
 * Searches goods held in memory, sends one at a time through the line dialog, and gathers the
 * picks in a list kept in the database. PickFor is the way in: it reads the goods, empties the old
 * picks, runs the picker modally and returns the sum that saving produced. Moving to a goods row
 * loads its cost and name into the boxes, and a pick hands the boxes on as text. FOpen is true
 * from the moment PickFor has the goods until the window finishes; the search, pick and delete
 * handlers leave the lists alone without it.
 */
#include "goods/forms/tcgjhzjspform.h"
#include "data/numbers.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "goods/forms/stockdocform.h"
#include "goods/forms/tcgjhxgspform.h"
#include "goods/pickgoods.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TcgjhzjspForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// Enter picks the current goods row, as a double click does.
class EnterPicks : public QObject {
public:
    EnterPicks(QObject *parent, std::function<void()> pick) : QObject(parent), m_pick(std::move(pick)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Returning true ends the key press here, so neither the watched widget nor the dialog
            // around it acts on the same Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_pick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_pick;
};
}

TcgjhzjspForm::TcgjhzjspForm()
{
    setObjectName(QStringLiteral("cgjhzjspForm"));
    setWindowTitle(s("增加商品"));
    Panel1 = DocTitlePanel(QStringLiteral("Panel1"), s("商品项目"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: red"));
    CurrencyEdit1 = NamedLineEdit(QStringLiteral("CurrencyEdit1"));
    MakeUnitCostBox(CurrencyEdit1);
    CurrencyEdit1->setMaximumWidth(80);
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    MakeQuantityBox(Edit2);
    Edit2->setMaximumWidth(60);
    BitBtn1 = NamedButton(s("采购"), QStringLiteral("BitBtn1"));
    DBGrid1 = GoodsGrid(QStringLiteral("DBGrid1"), &DBGrid1Model, this);
    DBGrid1Model->setMoneyColumns({s("单位成本")});
    Panel4 = DocTitlePanel(QStringLiteral("Panel4"), s("商品采购清单"));
    DBGrid2 = GoodsGrid(QStringLiteral("DBGrid2"), &DBGrid2Model, this);
    DBGrid2Model->setMoneyColumns({s("单价"), s("金额")});
    BitBtn2 = NamedButton(s("保存"), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(s("删除"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(s("取消"), QStringLiteral("BitBtn4"));

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(s("项目编码/名称：")));
    search->addWidget(Edit1, 1);
    auto *take = new QHBoxLayout;
    take->addWidget(Label2, 1);
    take->addWidget(new QLabel(s("单价：")));
    take->addWidget(CurrencyEdit1);
    take->addWidget(new QLabel(s("数量：")));
    take->addWidget(Edit2);
    take->addWidget(BitBtn1);
    auto *leftBox = new QWidget;
    auto *left = new QVBoxLayout(leftBox);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Panel1);
    left->addLayout(search);
    left->addLayout(take);
    left->addWidget(DBGrid1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn4);
    auto *rightBox = new QWidget;
    auto *right = new QVBoxLayout(rightBox);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(Panel4);
    right->addWidget(DBGrid2, 1);
    right->addLayout(buttons);
    auto *split = new QSplitter(Qt::Horizontal);
    split->setObjectName(QStringLiteral("Splitter1"));
    split->addWidget(leftBox);
    split->addWidget(rightBox);
    split->setChildrenCollapsible(false);
    auto *v = new QVBoxLayout(this);
    v->addWidget(split);
    setFixedSize(820, 460);
    split->setSizes({420, 400});

    setTabOrder(Edit1, DBGrid1);
    setTabOrder(DBGrid1, CurrencyEdit1);
    setTabOrder(CurrencyEdit1, Edit2);
    setTabOrder(Edit2, BitBtn1);
    setTabOrder(BitBtn1, DBGrid2);
    setTabOrder(DBGrid2, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    InstallEnterMovesFocus(this);
    // Enter on a goods row or in the quantity picks, as the pick button does
    DBGrid1->installEventFilter(new EnterPicks(this, [this] { BitBtn1Click(); }));
    // Qt runs the filter installed last first, so adding both after InstallEnterMovesFocus keeps
    // picking ahead of any filter that call put on these widgets.
    Edit2->installEventFilter(new EnterPicks(this, [this] { BitBtn1Click(); }));

    OnSignal(Edit1, &QLineEdit::textChanged, this, &TcgjhzjspForm::Edit1Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TcgjhzjspForm::BitBtn1Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TcgjhzjspForm::BitBtn1Click);
    // the unit cost and name offered follow the current goods row, moved by
    // the mouse or the keyboard, so a pick never takes another row's cost
    OnSignal(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) {
        // Clicking the row that is already current changes no current row, so this handler is what
        // puts its own cost back over a typed one.
        if (FOpen && i.isValid())
            takeGoodsRow(i.row());
    });
    // This needs the model GoodsGrid has set: giving a view another model also gives it a new
    // selection model, without this connection.
    OnSignal(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (FOpen && i.isValid() && i.row() < GoodsShown().size())
            takeGoodsRow(i.row());
    });
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TcgjhzjspForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TcgjhzjspForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    // finished follows accept, reject and the close button alike, so the lists are dropped however
    // the picker ends. FAdded is left alone, because PickFor returns it after that.
    OnSignal(this, &QDialog::finished, this, &TcgjhzjspForm::closeLists);
}

void TcgjhzjspForm::FormCreate() { FPickMode = 0; }

const RowSet &TcgjhzjspForm::GoodsShown() const { return DBGrid1Model->rows(); }

int TcgjhzjspForm::CurrentGoodsRow() const { return CurrentRow(DBGrid1); }

std::optional<Money> TcgjhzjspForm::PickFor(const QString &pickCaption, const QString &listCaption, int pickMode)
{
    FOpen = false;
    Edit1->blockSignals(true);
    Edit1->clear();
    Edit1->blockSignals(false);
    Edit2->setText(QStringLiteral("1"));
    CurrencyEdit1->setText(QStringLiteral("0"));
    Label2->clear();
    FGoods = PickableGoods(DB());
    // Set before the grid is filled, so that a row change during the fill already loads that row's
    // cost.
    FOpen = true;
    FillGoodsGrid(DBGrid1, DBGrid1Model, FGoods, {60, 95, 60, 60, 0});
    if (!FGoods.isEmpty())
        takeGoodsRow(0);
    // The picks are database rows and closeLists drops only their copy in memory. Those of a
    // cancelled run stay until this call, without which the next save would move them too.
    ClearPickLines(DB());
    showPicks(0);
    BitBtn1->setText(pickCaption);
    Panel4->setText(listCaption);
    FPickMode = pickMode;
    // Emptied before showing, so that cancelling returns no sum instead of the one from an earlier
    // save.
    FAdded.reset();
    Edit1->setFocus();
    ShowModal(this);
    return FAdded;
}

// The row counts in the filtered list on screen, not in FGoods, and must exist there. The quantity
// goes back to 1, so a number typed for one item does not carry over to the next.
void TcgjhzjspForm::takeGoodsRow(int row)
{
    const RowSet &goods = GoodsShown();
    CurrencyEdit1->setText(Numbers::ShortestText(goods.money(row, s("单位成本"))));
    Edit2->setText(QStringLiteral("1"));
    Label2->setText(goods.text(row, s("项目名称")));
}

// The boxes are reset first, so a search without a match leaves cost 0 and no name. Filtering
// works on FGoods and reads nothing from the database while typing.
void TcgjhzjspForm::Edit1Change()
{
    CurrencyEdit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("1"));
    Label2->clear();
    if (!FOpen)
        return;
    FillGoodsGrid(DBGrid1, DBGrid1Model, FilterPickableGoods(FGoods, Edit1->text()), {60, 95, 60, 60, 0});
    if (CurrentGoodsRow() >= 0)
        takeGoodsRow(CurrentGoodsRow());
}

void TcgjhzjspForm::BitBtn1Click()
{
    const int row = CurrentGoodsRow();
    if (!FOpen || row < 0)
        return;
    const RowSet &goods = GoodsShown();
    TcgjhxgspForm *line = Forms::get<TcgjhxgspForm>();
    line->PreparePick(goods.text(row, s("项目编码")), goods.text(row, s("项目名称")), goods.text(row, s("单位")),
                      CurrencyEdit1->text(), Edit2->text());
    // FPicks still has its old size here. With three picks before, 3 is passed, and once the
    // re-read list holds four, row 3 is its last.
    if (ShowModal(line) == QDialog::Accepted)
        showPicks(int(FPicks.size()));
}

void TcgjhzjspForm::BitBtn3Click()
{
    const int row = CurrentRow(DBGrid2);
    if (!FOpen || row < 0 || row >= int(FPicks.size()))
        return;
    // Grid rows and FPicks share their order because showPicks fills both from one read, so the
    // grid row finds the row id.
    DeletePickLine(DB(), FPicks[size_t(row)].rowId);
    showPicks(row);
}

void TcgjhzjspForm::BitBtn2Click()
{
    FAdded = MovePicksToDraft(DB());
    accept();
}

// The row to keep is clamped to the list. After deleting row 2 of three, two are left and
// qBound(0, 2, 1) selects row 1.
void TcgjhzjspForm::showPicks(int keepRow)
{
    FPicks = ReadPickLines(DB());
    FillGoodsGrid(DBGrid2, DBGrid2Model, DocLineRows(FPicks), {60, 90, 40, 40, 40, 55, 0});
    if (!FPicks.empty())
        DBGrid2->setCurrentIndex(DBGrid2Model->index(qBound(0, keepRow, int(FPicks.size()) - 1), 0));
}

void TcgjhzjspForm::closeLists()
{
    // Cleared first, so that row changes caused by emptying the grids do not reach takeGoodsRow.
    FOpen = false;
    FGoods = RowSet();
    FPicks.clear();
    DBGrid1Model->setRows(RowSet());
    DBGrid2Model->setRows(RowSet());
}
