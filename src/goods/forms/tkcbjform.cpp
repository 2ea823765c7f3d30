/*
 * Lists stock lines with their alarm state and narrows them by category and name. m_read holds the
 * last database read, made with the state of the check box, and m_shown the lines that passed the
 * filter. The delegate finds the line of a grid row in m_shown to colour it, and the printout is
 * made from the same list, so showRows changes m_shown and the model together. Prepare must run
 * before the window is shown, and closing empties both lists.
 */
#include "goods/forms/tkcbjform.h"
#include "data/notifier.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "goods/stockalert.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tkcbjreportform.h"
#include "settings/goods.h"
#include "ui/application.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/titlestrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TkcbjForm);

namespace {
// One width for each column, in column order; the 0 belongs to column 7, which showRows hides.
const QList<int> kWidths{100, 160, 60, 100, 100, 80, 100, 0};

// Red text on the rows at or below their alarm level, black on the others;
// the selected cell green with red text; the orange cell lines.
class AlertDelegate : public GridDelegate {
public:
    // Keeps the address of the form's list without owning it. showRows assigns new content to that
    // same object, so the pointer stays valid and each paint sees the present lines.
    AlertDelegate(const QVector<StockLine> *lines, QObject *parent)
        : GridDelegate(GridColours{}, parent), m_lines(lines)
    {}
    // Paints in layers: the fill, then the text, then the cell lines, which must come last so that
    // nothing covers them. It calls QStyledItemDelegate::paint directly and so passes over any
    // painting of GridDelegate.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->fillRect(opt.rect, selected ? colours().selectedFill : QColor(Qt::white));
        // With the flag set, the style would draw its own highlight over the fill and use the
        // highlighted text colour instead of the Text colour set below.
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = Qt::NoBrush;
        // A row beyond the list counts as not alerted. The check matters because showRows changes
        // the list before the model, so their lengths can differ for a moment.
        const bool alerted = index.row() < m_lines->size() && IsAlerted(m_lines->at(index.row()));
        // A selected cell is red whatever its stock, so only on the white cells does red text tell
        // of an alarm.
        opt.palette.setColor(QPalette::Text, selected || alerted ? QColor(255, 0, 0) : QColor(Qt::black));
        QStyledItemDelegate::paint(painter, opt, index);
        DrawCellLines(painter, opt.rect, colours().line);
    }

private:
    const QVector<StockLine> *m_lines;
};

}

TkcbjForm::TkcbjForm()
{
    setObjectName(QStringLiteral("kcbjForm"));
    setWindowTitle(QStringLiteral("库存报警"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    Label4 = NamedLabel(QStringLiteral("Label4"), QStringLiteral("项目类型："));
    Label5 = NamedLabel(QStringLiteral("Label5"), QStringLiteral("项目名称："));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    CheckBox1 = new QCheckBox(QStringLiteral("仅显示报警商品"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = NamedButton(QStringLiteral("查询"), QStringLiteral("BitBtn1"));
    BitBtn3 = NamedButton(QStringLiteral("打印"), QStringLiteral("BitBtn3"));
    Panel2 = TitleStrip(QStringLiteral("库存报警"), QStringLiteral("Panel2"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    // A view does not take ownership of its delegate, so the grid is given as parent to have it
    // deleted.
    DBGrid1->setItemDelegate(new AlertDelegate(&m_shown, DBGrid1));
    m_model = new RowSetModel(this);
    m_model->setMoneyColumns({QStringLiteral("单位成本"), QStringLiteral("库存总额")});
    DBGrid1->setModel(m_model);

    auto *top = new QHBoxLayout;
    top->addWidget(Label4);
    top->addWidget(ComboBox1);
    top->addSpacing(8);
    top->addWidget(Label5);
    top->addWidget(Edit1);
    top->addSpacing(8);
    top->addWidget(CheckBox1);
    top->addStretch();
    top->addWidget(BitBtn1);
    top->addWidget(BitBtn3);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(Panel2);
    v->addWidget(DBGrid1, 1);
    resize(800, 520);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TkcbjForm::BitBtn1Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TkcbjForm::BitBtn3Click);
    // clicked, unlike toggled, is not sent by setChecked, so Prepare can clear the box without
    // starting a second read.
    OnSignal(CheckBox1, &QCheckBox::clicked, this, &TkcbjForm::CheckBox1Click);
    OnSignal(ComboBox1, &QComboBox::activated, this, &TkcbjForm::BitBtn1Click);
    OnEnter(Edit1, this, [this] { BitBtn1Click(); });
    // stock booked elsewhere while the list is shown: read again, as filtered
    OnSignal(&Notify(), &Notifier::stockChanged, this, [this] {
        if (isVisible()) {
            // Has to come first, since BitBtn1Click only filters m_read and would show the old
            // stock again.
            read();
            BitBtn1Click();
        }
    });
}

void TkcbjForm::Prepare()
{
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItem(Goods::kAllItems);
        ComboBox1->addItems(Goods::CategoryNames(DB()));
        ComboBox1->setCurrentIndex(0);
    }
    Edit1->clear();
    // Must come before read, which passes the state of the box to the query. With the first
    // category entry and no name set, m_read is then shown whole, without the filter.
    CheckBox1->setChecked(false);
    read();
    showRows(m_read);
}

void TkcbjForm::read() { m_read = StockAlertLines(DB(), CheckBox1->isChecked()); }

void TkcbjForm::showRows(const QVector<StockLine> &lines)
{
    // Set before the model's rows, so that the delegate colours the new rows by the new lines.
    m_shown = lines;
    m_model->setRows(StockLineRows(m_shown));
    SetColumnWidthsShowing(DBGrid1, kWidths);
    DBGrid1->setColumnHidden(7, true);
    if (!m_shown.isEmpty())
        DBGrid1->selectRow(0);
}

// Filters the lines already in memory; the database is read again only by Prepare, the check box
// and a stock change.
void TkcbjForm::BitBtn1Click() { showRows(FilterStockLines(m_read, ComboBox1->currentText(), Edit1->text())); }

// The box decides what the database read returns, so filtering m_read again would not be enough.
// The typed name is dropped, while the chosen category stays in force.
void TkcbjForm::CheckBox1Click()
{
    Edit1->clear();
    read();
    showRows(FilterStockLines(m_read, ComboBox1->currentText(), {}));
}

// Prints the lines that passed the last filter, not the whole of m_read.
void TkcbjForm::BitBtn3Click() { ShowPreview(TkcbjreportForm::layout(StockLineRows(m_shown))); }

void TkcbjForm::done(int r)
{
    m_read.clear();
    // Goes through showRows so that m_shown and the model are emptied together and the delegate
    // never meets one without the other.
    showRows({});
    QDialog::done(r);
}
