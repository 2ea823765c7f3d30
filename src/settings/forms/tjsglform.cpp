/*
 * Runs the partner board dialog, with a searchable grid on one tab and a list of state icons on
 * the other. Prepare loads the partner rows into m_all, and refillGrid shows those that m_shift
 * and m_name let through; searching and clearing the search work on these cached rows, while a
 * state or shift change reads them again. ShowIconList fills the icon page by its own query, and
 * StateCommand patches a single icon there in place. The command at the end calls Prepare before
 * the modal show, and done drops the cached rows when the dialog ends.
 */
#include "settings/forms/tjsglform.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "reports/forms/tzembpreview.h"
#include "reports/partnerlist.h"
#include "settings/forms/tjspbform.h"
#include "settings/partners.h"
#include "settings/shifts.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TjsglForm);
// The comma expression gives the call a value to initialise the constant with, so the registration
// runs during static initialisation, before any form is created.
static const bool kImFields = (RegisterInputMethodFields("TjsglForm", {QStringLiteral("Edit1")}), true);

namespace {
// Rows coloured by the partner's state; the selected cell green with blue text.
class PartnerGridDelegate : public GridDelegate {
public:
    // colours() has to be static because it is called here for the base class, before this
    // object's own members exist. The model is only borrowed and must outlive the delegate; the
    // dialog owns it.
    PartnerGridDelegate(const RowSetModel *model, QObject *parent) : GridDelegate(colours(), parent), m_model(model) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The flag is read before it is removed from opt. Left in place, it would make the style
        // paint its own highlight over the fill drawn here and use the highlighted text colour.
        const bool selected = opt.state & QStyle::State_Selected;
        painter->fillRect(opt.rect, selected ? colours().selectedFill : QColor(Qt::white));
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = Qt::NoBrush;
        QColor text(Qt::black);
        // The view sits directly on the model, so the index row is also the row in the row set. A
        // sorting proxy between them would break this lookup.
        const QString state = m_model->rows().text(index.row(), QStringLiteral("当前状态"));
        // Selection is tested first and hides the state colour: a busy partner's text is red, but
        // blue in the selected cell. A state that is neither off duty nor busy stays black.
        if (selected)
            text = colours().selectedText;
        else if (state == Partners::kOffDuty)
            text = QColor(128, 128, 128);
        else if (state == Partners::kBusy)
            text = QColor(Qt::red);
        opt.palette.setColor(QPalette::Text, text);
        // This calls the Qt base and skips GridDelegate::paint, which is why the cell lines are
        // drawn separately afterwards, on top of the fill.
        QStyledItemDelegate::paint(painter, opt, index);
        DrawCellLines(painter, opt.rect, colours().line);
    }

private:
    static GridColours colours()
    {
        GridColours c;
        c.selectedText = QColor(50, 50, 255);
        return c;
    }
    const RowSetModel *m_model;
};

// Draws a head and shoulders on a transparent 36 by 36 pixmap, the icon size set on ListView1. The
// body spans x 4 to 32 and y 18 to 34, which leaves room for the outline inside the edges.
QIcon stateImage(const QColor &colour)
{
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawEllipse(QRectF(9, 2, 18, 14));              // head
    p.drawRoundedRect(QRectF(4, 18, 28, 16), 6, 6);   // body
    return QIcon(pm);
}

}

TjsglForm::TjsglForm()
{
    setObjectName(QStringLiteral("jsglForm"));
    setWindowTitle(QStringLiteral("陪练管理"));
    // The icon numbers from PartnerBoard::SetState and PartnerBoard::IconItems index this array
    // directly, without a range check. The order must therefore match theirs, and the numbers must
    // stay within 0 to 2.
    ImageList1[0] = stateImage(QColor(80, 200, 80));
    ImageList1[1] = stateImage(QColor(230, 60, 60));
    ImageList1[2] = stateImage(QColor(150, 150, 150));

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // page 1
    auto *page1 = new QWidget;
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    BitBtn1 = NamedButton(QStringLiteral("查询"), "BitBtn1");
    BitBtn2 = NamedButton(QStringLiteral("刷新"), "BitBtn2");
    BitBtn3 = NamedButton(QStringLiteral("打印"), "BitBtn3");
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    model = new RowSetModel(this);
    DBGrid1->setModel(model);
    SetupGrid(DBGrid1, false, QColor(50, 50, 255));
    // Set after SetupGrid so that this delegate is the one in force, whatever SetupGrid installed.
    DBGrid1->setItemDelegate(new PartnerGridDelegate(model, DBGrid1));
    BitBtn4 = NamedButton(QStringLiteral("排班"), "BitBtn4");
    BitBtn5 = NamedButton(QStringLiteral("停工"), "BitBtn5");
    BitBtn6 = NamedButton(QStringLiteral("开工"), "BitBtn6");
    BitBtn7 = NamedButton(QStringLiteral("空闲"), "BitBtn7");
    BitBtn8 = NamedButton(QStringLiteral("繁忙"), "BitBtn8");
    auto *p1 = new QVBoxLayout(page1);
    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("服务班次：")));
    search->addWidget(ComboBox1);
    search->addWidget(new QLabel(QStringLiteral("陪练姓名：")));
    search->addWidget(Edit1);
    search->addWidget(BitBtn1);
    search->addWidget(BitBtn2);
    search->addWidget(BitBtn3);
    search->addStretch();
    p1->addLayout(search);
    auto *group = new QGroupBox(QStringLiteral("陪练人员信息"));
    auto *gl = new QVBoxLayout(group);
    gl->addWidget(DBGrid1);
    p1->addWidget(group, 1);
    auto *commands = new QHBoxLayout;
    commands->addStretch();
    for (QPushButton *b : {BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8})
        commands->addWidget(b);
    p1->addLayout(commands);
    PageControl1->addTab(page1, QStringLiteral("陪练管理"));
    // page 2
    auto *page2 = new QWidget;
    BitBtn9 = NamedButton(QStringLiteral("过滤状态"), "BitBtn9");
    BitBtn10 = NamedButton(QStringLiteral("刷新"), "BitBtn10");
    BitBtn11 = NamedButton(QStringLiteral("闲状态"), "BitBtn11");
    BitBtn12 = NamedButton(QStringLiteral("忙状态"), "BitBtn12");
    BitBtn13 = NamedButton(QStringLiteral("停工状态"), "BitBtn13");
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *all = PopupMenu1->addAction(QStringLiteral("所有服务生"));
    QAction *free = PopupMenu1->addAction(QStringLiteral("空闲服务生"));
    QAction *busy = PopupMenu1->addAction(QStringLiteral("繁忙服务生"));
    QAction *off = PopupMenu1->addAction(QStringLiteral("停工服务生"));
    ListView1 = new QListWidget;
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(36, 36));
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setMovement(QListView::Static);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *p2 = new QVBoxLayout(page2);
    auto *filters = new QHBoxLayout;
    for (QPushButton *b : {BitBtn9, BitBtn10, BitBtn11, BitBtn12, BitBtn13})
        filters->addWidget(b);
    filters->addStretch();
    p2->addLayout(filters);
    p2->addWidget(ListView1, 1);
    PageControl1->addTab(page2, QStringLiteral("陪练状态"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    resize(760, 520);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TjsglForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TjsglForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TjsglForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TjsglForm::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, [this] { StateCommand(PartnerBoard::Command::OffDuty); });
    OnSignal(BitBtn6, &QPushButton::clicked, this, [this] { StateCommand(PartnerBoard::Command::StartWork); });
    OnSignal(BitBtn7, &QPushButton::clicked, this, [this] { StateCommand(PartnerBoard::Command::Free); });
    OnSignal(BitBtn8, &QPushButton::clicked, this, [this] { StateCommand(PartnerBoard::Command::Busy); });
    OnSignal(BitBtn9, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    // Each filter is shared by a button and a menu entry, so both routes give the same list. An
    // empty optional stands for no state filter.
    const auto showAll = [this] { ShowIconList(std::nullopt); };
    const auto showFree = [this] { ShowIconList(Partners::kFree); };
    const auto showBusy = [this] { ShowIconList(Partners::kBusy); };
    const auto showOff = [this] { ShowIconList(Partners::kOffDuty); };
    OnSignal(BitBtn10, &QPushButton::clicked, this, showAll);
    OnSignal(all, &QAction::triggered, this, showAll);
    OnSignal(BitBtn11, &QPushButton::clicked, this, showFree);
    OnSignal(free, &QAction::triggered, this, showFree);
    OnSignal(BitBtn12, &QPushButton::clicked, this, showBusy);
    OnSignal(busy, &QAction::triggered, this, showBusy);
    OnSignal(BitBtn13, &QPushButton::clicked, this, showOff);
    OnSignal(off, &QAction::triggered, this, showOff);
}

// Resets both filters before refillGrid reads them, so a search from an earlier showing can't hide
// rows. The first shift entry stands for all shifts and must stay at index 0, because BitBtn1Click
// recognises it by position and not by text.
void TjsglForm::Prepare()
{
    ComboBox1->clear();
    ComboBox1->addItem(PartnerBoard::kAllShifts);
    ComboBox1->addItems(Shifts::Names(DB()));
    ComboBox1->setCurrentIndex(0);
    Edit1->clear();
    m_shift.clear();
    m_name.clear();
    m_all = PartnerBoard::AllPartners(DB());
    refillGrid();
    ShowIconList(std::nullopt);
    PageControl1->setCurrentIndex(0);
}

void TjsglForm::refillGrid()
{
    // Taken before setRows replaces the rows. It remembers a position, not a partner, so after a
    // new search the same row number may hold someone else.
    const int keep = selectedRow();
    model->setRows(PartnerBoard::Search(m_all, m_shift, m_name));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {50, 60, 60, 40, 65, 65, 60, 60, 180, 100, 120, 150});
    // Row 5 stays current if 8 rows come back, but falls back to row 0 if only 3 do. With no rows
    // nothing is selected, and selectedRow then returns -1.
    if (model->rowCount() > 0)
        DBGrid1->setCurrentIndex(model->index(keep >= 0 && keep < model->rowCount() ? keep : 0, 0));
}

int TjsglForm::selectedRow() const
{
    // Callers treat -1 as nothing to act on. The emptiness test comes first, so no row number is
    // returned when there is no row to read.
    if (model->rows().isEmpty())
        return -1;
    const QModelIndex cur = DBGrid1->currentIndex();
    return cur.isValid() ? cur.row() : -1;
}

void TjsglForm::BitBtn1Click()
{
    // The filter is copied from the fields only here. Text typed later has no effect until the
    // next click, and the refills after a state or shift change keep using the last search. Index
    // 0 or -1 gives an empty shift, meaning no shift filter.
    m_shift = ComboBox1->currentIndex() <= 0 ? QString() : ComboBox1->currentText();
    m_name = Edit1->text();
    refillGrid();
}

// Clears the search and shows the cached rows again; m_all is not reloaded from the database here.
void TjsglForm::BitBtn2Click()
{
    ComboBox1->setCurrentIndex(0);
    Edit1->clear();
    m_shift.clear();
    m_name.clear();
    refillGrid();
}

void TjsglForm::BitBtn3Click()
{
    // Prints the rows now in the grid, so an active search also limits the printed list.
    lastPrinted = PartnerBoard::BuildPartnerList(model->rows());
    ShowPreview(TfwsxxreportForm::layout(lastPrinted));
}

void TjsglForm::BitBtn4Click()
{
    const int r = selectedRow();
    if (r < 0)
        return;
    TjspbForm *d = Forms::get<TjspbForm>();
    // Prepare throws if the partner can no longer be found, and the shift dialog is then not
    // shown.
    d->Prepare(model->rows().text(r, QStringLiteral("编号")));
    // The rows are reloaded only after a confirmed assignment; cancelling leaves both the cache
    // and the grid as they were.
    if (ShowModal(d) == QDialog::Accepted) {
        m_all = PartnerBoard::AllPartners(DB());
        refillGrid();
    }
}

void TjsglForm::StateCommand(PartnerBoard::Command command)
{
    const int r = selectedRow();
    if (r < 0)
        return;
    if (!Msg::ask(QStringLiteral("确定要改变陪练状态吗？")))
        return;
    // The number is copied out before the rows are replaced below, since it is needed for both the
    // database change and the icon lookup.
    const QString no = model->rows().text(r, QStringLiteral("编号"));
    const int icon = PartnerBoard::SetState(DB(), no, command);
    // Captions are collected in list order, so the position that FindIconItem returns is also the
    // item's index in ListView1. A negative result means the partner is not among the listed
    // icons, and the icon page stays unchanged.
    QStringList captions;
    for (int i = 0; i < ListView1->count(); ++i)
        captions << ListView1->item(i)->text();
    if (const int at = PartnerBoard::FindIconItem(captions, no); at >= 0) {
        // Only the picture and its stored number change. A list filtered to free partners keeps
        // this entry with its new icon until ShowIconList runs again.
        ListView1->item(at)->setIcon(ImageList1[icon]);
        ListView1->item(at)->setData(Qt::UserRole, icon);
    }
    m_all = PartnerBoard::AllPartners(DB());
    refillGrid();
}

// Rebuilds the icon page from the database, independently of m_all and of the search on the first
// page.
void TjsglForm::ShowIconList(const std::optional<QString> &state)
{
    ListView1->clear();
    for (const PartnerBoard::IconItem &it : PartnerBoard::IconItems(DB(), state)) {
        auto *item = new QListWidgetItem(ImageList1[it.icon], it.caption);
        item->setData(Qt::UserRole, it.icon);
        ListView1->addItem(item);
    }
}

// QDialog routes accepting, rejecting and closing through done, so the cached rows and the filter
// are released whichever way the dialog ends. Prepare has to load them again before the next
// showing.
void TjsglForm::done(int r)
{
    m_shift.clear();
    m_name.clear();
    m_all = RowSet();
    model->setRows(RowSet());
    QDialog::done(r);
}

// the main window has asked the rights check "陪练管理" before this runs
VARNEL_COMMAND(partnerBoard, "陪练管理", [] {
    TjsglForm *w = Forms::get<TjsglForm>();
    // The constructor leaves the grid, the shift list and the icons empty, so this must come
    // before the modal show.
    w->Prepare();
    ShowModal(w);
});
