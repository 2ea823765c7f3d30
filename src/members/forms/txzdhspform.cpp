/*
 * Runs the exchange of a member's points for goods through two lists: redeemable goods on the
 * left, picked items on the right. Prepare must come first: it sets the member and points, empties
 * the stored picks and fills both lists. Adding and removing change the picks in the database,
 * adjust the running total FSelectedPoints and read the right list again. Saving compares that
 * total with the points given at opening, then checks and books against the database by member
 * number.
 */
#include "members/forms/txzdhspform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "ui/application.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TxzdhspForm);

namespace {
// code (hidden), name, quantity, points
const QList<int> kWidths{0, 100, 55, 55};

QGroupBox *group(const QString &title, QWidget *content)
{
    auto *box = new QGroupBox(title);
    auto *l = new QVBoxLayout(box);
    l->addWidget(content);
    return box;
}

// All cells are text, even the numbers; the buttons work from the row lists read from the
// database, not from these cells. The model takes ownership of the items.
void fillRow(QStandardItemModel *model, const QString &code, const QString &name, const QString &quantity,
             qint64 points)
{
    QList<QStandardItem *> cells;
    for (const QString &text : {code, name, quantity, QString::number(points)})
        cells.append(new QStandardItem(text));
    model->appendRow(cells);
}

void layOut(QTableView *grid)
{
    SetColumnWidthsShowing(grid, kWidths);
    // Hidden after the widths are set, since the width call covers the code column too.
    grid->setColumnHidden(0, true);
}

// Gives -1 when the grid is empty or has no current cell, which the callers take as nothing to do.
int currentRow(QTableView *grid)
{
    if (grid->model()->rowCount() == 0 || !grid->selectionModel())
        return -1;
    const QModelIndex i = grid->selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}
}   // namespace

TxzdhspForm::TxzdhspForm()
{
    setObjectName(QStringLiteral("xzdhspForm"));
    setWindowTitle(QStringLiteral("选择兑换商品"));
    const QStringList titles{QStringLiteral("项目编码"), QStringLiteral("项目名称"), QStringLiteral("数量"),
                             QStringLiteral("兑换积分")};
    m_goods = new QStandardItemModel(this);
    m_goods->setHorizontalHeaderLabels(titles);
    m_picked = new QStandardItemModel(this);
    m_picked->setHorizontalHeaderLabels(titles);
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_goods);
    DBGrid2 = NamedGrid(QStringLiteral("DBGrid2"));
    DBGrid2->setModel(m_picked);
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    // Lets through digits only, but also an empty box, so PickItem still has to judge the text.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Edit1));
    Edit1->setFixedWidth(60);
    BitBtn1 = NamedButton(QStringLiteral("增加"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("删除"), QStringLiteral("BitBtn2"));
    BitBtn3 = NamedButton(QStringLiteral("保存"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn4"));

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(new QLabel(QStringLiteral("兑换数量：")));
    middle->addWidget(Edit1);
    middle->addWidget(BitBtn1);
    middle->addSpacing(12);
    middle->addWidget(BitBtn2);
    middle->addStretch();
    auto *lists = new QHBoxLayout;
    lists->addWidget(group(QStringLiteral("兑换商品清单"), DBGrid1), 1);
    lists->addLayout(middle);
    lists->addWidget(group(QStringLiteral("已选商品"), DBGrid2), 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn4);
    auto *all = new QVBoxLayout(this);
    all->addLayout(lists);
    all->addLayout(buttons);
    setFixedSize(640, 360);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TxzdhspForm::BitBtn1Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, [this] { BitBtn1Click(); });
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TxzdhspForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TxzdhspForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
}

void TxzdhspForm::Prepare(const QString &memberNo, const QString &memberName, qint64 points)
{
    FMemberNo = memberNo;
    FMemberName = memberName;
    FAvailablePoints = points;
    FSelectedPoints = 0;
    // Picks left from an earlier show are removed before showPicked reads the table, in step with
    // the total set to 0 above.
    ClearPickedItems(DB());
    showGoods();
    showPicked();
    Edit1->setText(QStringLiteral("1"));
    Edit1->setFocus();
}

// Model and m_goodsRows are filled in the same order, so a grid row number indexes the list
// directly. Sorting or filtering the grid alone would make BitBtn1Click pick the wrong goods.
void TxzdhspForm::showGoods()
{
    // Removing rows keeps the header labels, which clear() would drop.
    m_goods->removeRows(0, m_goods->rowCount());
    m_goodsRows = RedeemableGoods(DB());
    for (const RedeemableItem &g : m_goodsRows)
        fillRow(m_goods, g.code, g.name, g.stock.toString(), g.pointsPerUnit);
    layOut(DBGrid1);
    // With the first row current, the add button works without a click in the grid.
    if (m_goods->rowCount() > 0)
        DBGrid1->selectRow(0);
}

void TxzdhspForm::showPicked()
{
    m_picked->removeRows(0, m_picked->rowCount());
    m_pickedRows = PickedItems(DB());
    for (const PickedItem &p : m_pickedRows)
        fillRow(m_picked, p.code, p.name, p.quantity.toString(), p.points);
    layOut(DBGrid2);
    // The last row is selected, so repeated use of the remove button takes picks off from the end.
    if (m_picked->rowCount() > 0)
        DBGrid2->selectRow(m_picked->rowCount() - 1);
}

void TxzdhspForm::BitBtn1Click()
{
    const int row = currentRow(DBGrid1);
    if (row < 0)
        return;
    try {
        // If PickItem throws, the addition never happens and the total still matches the picked
        // list. The total is not held against the member's points here; that waits for the save.
        FSelectedPoints += PickItem(DB(), m_goodsRows.at(row), Edit1->text()).points;
    } catch (const Refusal &r) {
        ShowRefusal(r, {{ExchangeQuantityField, Edit1}});
        return;
    }
    showPicked();
}

void TxzdhspForm::BitBtn2Click()
{
    const int row = currentRow(DBGrid2);
    if (row < 0)
        return;
    UnpickItem(DB(), m_pickedRows.at(row).rowId);
    // Has to come before showPicked, which replaces m_pickedRows and would leave this row number
    // pointing at another pick or past the end.
    FSelectedPoints -= m_pickedRows.at(row).points;
    showPicked();
}

void TxzdhspForm::BitBtn3Click()
{
    // the points shown at the opening first, the stored points again in the booking
    if (FAvailablePoints < FSelectedPoints) {
        Msg::warn(kExchangeTooFewPoints);
        return;
    }
    if (const auto refusal = CheckPointsExchange(DB(), FMemberNo)) {
        ShowRefusal(*refusal, {});
        return;
    }
    if (!Msg::ask(QStringLiteral("确认兑换商品吗？")))
        return;
    try {
        // False keeps the window open with the picks in place, and FSaved is left untouched.
        if (!BookPointsExchange(DB(), FMemberNo))
            return;
    } catch (const Refusal &r) {
        ShowRefusal(r, {});
        return;
    }
    FSaved = true;
    accept();
}

void TxzdhspForm::done(int r)
{
    // closing by any means closes both lists
    m_goods->removeRows(0, m_goods->rowCount());
    m_picked->removeRows(0, m_picked->rowCount());
    // The row lists go together with the models, keeping the row numbers of both in step.
    m_goodsRows.clear();
    m_pickedRows.clear();
    QDialog::done(r);
}
