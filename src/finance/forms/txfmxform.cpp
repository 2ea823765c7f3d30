/*
 * Shows what an occupied court has consumed on its open bill, next to a tree of the occupied
 * courts grouped by type. The pop-up command calls PrepareForCourt and opens the window only if
 * that returns true. Opening, a click in the tree and a typed court number go through showCourt,
 * which reads the bill, and showLines, which fills the grid and labels. m_shownCourt and
 * m_shownBill record what is displayed, and FollowBillChange tests each bill change against them.
 * Closing clears both and empties the grid.
 */
#include "finance/forms/txfmxform.h"
#include "data/notifier.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/courtconsumption.h"
#include "finance/forms/querykit.h"
#include "frontdesk/billchange.h"
#include "reports/forms/tzembpreview.h"
#include "reports/txfmxreportform.h"
#include "ui/application.h"
#include "ui/boardselection.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"
#include "ui/standardicon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

VARNEL_REGISTER_FORM(TxfmxForm);

// the court pop-up menu of the board: the chosen court's running consumption
VARNEL_COMMAND(courtConsumption, "消费明细", [] {
    // The form is filled before it is shown. A false result means there is nothing to display, so
    // the window does not open.
    TxfmxForm *w = Forms::get<TxfmxForm>();
    if (w->PrepareForCourt(SelectedBoardCourt()))
        ShowModal(w);
});

using namespace QueryKit;

namespace {
// Nine columns; the wide one, 120 at index 6 counting from 0, is the index showLines passes to
// LayOutGrid.
const QList<int> kWidths{70, 90, 60, 60, 60, 60, 120, 60, 60};
}

TxfmxForm::TxfmxForm()
{
    setObjectName(QStringLiteral("xfmxForm"));
    setWindowTitle(QStringLiteral("个人消费明细查询"));

    Panel4 = TitleStrip(QStringLiteral("在场宾客人数："), QStringLiteral("Panel4"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the selection stays visible when the tree loses the focus
    QPalette p = TreeView1->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    TreeView1->setPalette(p);
    TreeView1->setFixedWidth(180);
    Label2 = new QLabel(QStringLiteral("消费合计："));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("所在场地："));
    Label3->setObjectName(QStringLiteral("Label3"));
    BitBtn1 = NamedButton(QStringLiteral("打印"), QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(StandardIcon(QStyle::SP_FileDialogDetailedView));
    m_model = new RowSetModel(this);
    m_model->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    DBGrid1 = ListGrid(QStringLiteral("DBGrid1"), m_model);

    auto *court = new QHBoxLayout;
    court->addWidget(new QLabel(QStringLiteral("指定场地：")));
    court->addWidget(Edit1);
    auto *left = new QVBoxLayout;
    left->addWidget(Panel4);
    left->addLayout(court);
    left->addWidget(TreeView1, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(Label2);
    top->addSpacing(30);
    top->addWidget(Label3);
    top->addStretch();
    top->addWidget(BitBtn1);
    auto *right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(DBGrid1, 1);
    auto *h = new QHBoxLayout(this);
    h->addLayout(left);
    h->addLayout(right, 1);
    setFixedSize(900, 520);

    OnSignal(TreeView1, &QTreeWidget::itemClicked, this, [this] { TreeView1Click(); });
    OnEnter(Edit1, this, [this] { Edit1KeyPress(); });
    OnClick(BitBtn1, this, [this] { BitBtn1Click(); });
    // This connection lasts as long as the form, not just one showing, which is why
    // FollowBillChange first checks that the window is visible.
    OnSignal(&Notify(), &Notifier::billChanged, this, &TxfmxForm::FollowBillChange);
    NoAutoDefaultButtons(this);
}

const RowSet &TxfmxForm::lines() const { return m_model->rows(); }

// Walks the tree from top to bottom and returns the first node whose text matches exactly, or
// null. A type is compared before its own courts, so a type and a court under it with equal text
// give the type's node. Callers that need a court therefore check for a parent.
QTreeWidgetItem *TxfmxForm::nodeOf(const QString &text) const
{
    for (int t = 0; t < TreeView1->topLevelItemCount(); ++t) {
        QTreeWidgetItem *type = TreeView1->topLevelItem(t);
        if (type->text(0) == text)
            return type;
        for (int c = 0; c < type->childCount(); ++c)
            if (type->child(c)->text(0) == text)
                return type->child(c);
    }
    return nullptr;
}

void TxfmxForm::fillTree(const QString &courtNo)
{
    // Clearing deletes the items, so a node pointer obtained earlier must not be used after a
    // refill.
    TreeView1->clear();
    const QIcon icon = StandardIcon(QStyle::SP_DirIcon);
    const QIcon courtIcon = StandardIcon(QStyle::SP_FileIcon);
    for (const Queries::OccupiedType &type : Queries::OccupiedCourtTree(DB())) {
        auto *node = new QTreeWidgetItem(TreeView1, {type.typeName});
        node->setIcon(0, icon);
        for (const QString &c : type.courts)
            (new QTreeWidgetItem(node, {c}))->setIcon(0, courtIcon);
    }
    TreeView1->expandAll();
    // A court that is not in the tree is passed over and no node is chosen for it.
    if (QTreeWidgetItem *n = nodeOf(courtNo)) {
        TreeView1->setCurrentItem(n);
        TreeView1->scrollToItem(n);
    }
}

bool TxfmxForm::showCourt(const QString &courtNo)
{
    // The bill is read before anything on screen changes. Without an open bill, the court shown
    // before stays, together with its recorded numbers.
    const auto c = Queries::ReadCourtConsumption(DB(), courtNo);
    if (!c)
        return false;
    showLines(courtNo, *c);
    return true;
}

void TxfmxForm::showLines(const QString &courtNo, const Queries::CourtConsumption &c)
{
    // Court and bill numbers are stored along with the rows they belong to. If they differed from
    // the grid, later changes would be tested against the wrong court.
    m_shownCourt = courtNo;
    m_shownBill = c.billNo;
    m_model->setRows(c.lines);
    LayOutGrid(DBGrid1, kWidths, {6});
    Label2->setText(QStringLiteral("消费合计：￥") + fmtMoney(c.total));
    Label3->setText(QStringLiteral("所在场地：") + courtNo);
}

void TxfmxForm::FollowBillChange(const QString &billNo, const QString &courtNo)
{
    if (!isVisible() || !BillChangeTouchesCourt(DB(), billNo, courtNo, m_shownBill, m_shownCourt))
        return;
    // The row is taken before showLines replaces the rows, so that the same position can be
    // selected again afterwards.
    const int row = CurrentRow(DBGrid1);
    const auto c = Queries::ReadCourtConsumption(DB(), m_shownCourt);
    // If the court has no open bill any more, the default value gives an empty bill number and
    // total, and only the column titles are carried over so the grid keeps its headings. The court
    // number stays recorded, so later changes are still tested against it.
    Queries::CourtConsumption shown;
    if (c)
        shown = *c;
    else
        shown.lines.columns = m_model->rows().columns;
    showLines(m_shownCourt, shown);
    // The old position is limited to the last row: row 5 with three rows left selects row 2. With
    // no rows left, nothing is selected.
    if (row >= 0 && m_model->rowCount() > 0)
        DBGrid1->selectRow(std::min(row, m_model->rowCount() - 1));
}

bool TxfmxForm::PrepareForCourt(const QString &courtNo)
{
    // The check comes first, so a refused court leaves the tree, the labels and the lines as they
    // were.
    try {
        Queries::CheckCourtForConsumption(DB(), courtNo);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return false;
    }
    const int guests = Queries::GuestsOnSite(DB());
    fillTree(courtNo);
    // Without an open bill this ends with false and no message, before the court box and the guest
    // count are written.
    if (!showCourt(courtNo))
        return false;
    Edit1->setText(courtNo);
    Panel4->setText(QStringLiteral("在场宾客人数：%1个").arg(guests));
    return true;
}

void TxfmxForm::TreeView1Click()
{
    QTreeWidgetItem *n = TreeView1->currentItem();
    // Only a node with a parent and no children is a court. The parent test is needed as well,
    // because a type without courts has no children either.
    if (!n || n->childCount() > 0 || !n->parent())
        return;
    showCourt(n->text(0));
}

void TxfmxForm::Edit1KeyPress()
{
    const QString no = Edit1->text().trimmed();
    if (no.isEmpty())
        return;
    // An unknown number changes nothing. Spaces around the number were trimmed, so " 12 " finds
    // court 12.
    QTreeWidgetItem *n = nodeOf(no);
    if (!n)
        return;
    // Setting the current item does not emit itemClicked, so the lines have to be requested
    // separately below.
    TreeView1->setCurrentItem(n);
    TreeView1->scrollToItem(n);
    // a court type's node is selected, but it has no lines of its own
    if (n->parent())
        showCourt(no);
}

// Prints the rows already in the grid without reading the bill again.
void TxfmxForm::BitBtn1Click() { ShowPreview(TxfmxreportForm::layout(lines())); }

void TxfmxForm::done(int r)
{
    m_shownCourt.clear();
    m_shownBill.clear();
    m_model->setRows(RowSet());
    QDialog::done(r);
}
