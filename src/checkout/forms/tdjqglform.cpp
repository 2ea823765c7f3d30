/*
 * Keeps a full copy of the voucher register in FAll and shows it in a grid, narrowed by FFilter
 * when a period has been queried. Every change of the grid's contents while the register is open
 * goes through showRows, which applies the filter to FAll and then selects a row. Issue and edit
 * are handed to TffdjqForm and delete to DeleteVoucher; none of the three rereads the list, which
 * is left to the vouchersChanged signal. FOpen limits that reread, and also editing and deleting,
 * to the time between OpenRegister and the dialog's finish.
 */
#include "checkout/forms/tdjqglform.h"
#include "checkout/forms/tffdjqform.h"
#include "checkout/vouchers.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"
#include "ui/skin.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TdjqglForm);

VARNEL_COMMAND(voucherRegister, "代金券管理", [] { Forms::get<TdjqglForm>()->OpenRegister(); });

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

TdjqglForm::TdjqglForm()
{
    setObjectName(QStringLiteral("djqglForm"));
    setWindowTitle(s("代金券管理"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    MaskEdit1 = MakeTimeField(QStringLiteral("MaskEdit1"));
    DateEdit2 = new DateField;
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    MaskEdit2 = MakeTimeField(QStringLiteral("MaskEdit2"));
    // A ten-character date in the current font plus 40 pixels for the rest of the control, so that
    // a larger font does not cut the date.
    for (DateField *d : {DateEdit1, DateEdit2})
        d->setMinimumWidth(d->lineEdit()->fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88")) + 40);
    SpeedButton1 = NamedButton(s("发放"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = NamedButton(s("修改"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = NamedButton(s("删除"), QStringLiteral("SpeedButton3"));
    SpeedButton4 = NamedButton(s("查询"), QStringLiteral("SpeedButton4"));
    Panel2 = new QLabel(s("代金券发放信息"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setMinimumHeight(28);
    QFont f = Panel2->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    Panel2->setFont(f);
    KeepOwnColour(Panel2, QColor(kMoneyGreen[0], kMoneyGreen[1], kMoneyGreen[2]));
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    DBGrid1Model = new RowSetModel(this);
    DBGrid1Model->setMoneyColumns({s("票面金额")});
    DBGrid1->setModel(DBGrid1Model);

    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(s("发放时间  起：")));
    tools->addWidget(DateEdit1);
    tools->addWidget(MaskEdit1);
    tools->addSpacing(12);
    tools->addWidget(new QLabel(s("发放时间  止：")));
    tools->addWidget(DateEdit2);
    tools->addWidget(MaskEdit2);
    tools->addStretch(1);
    for (QPushButton *b : {SpeedButton4, SpeedButton1, SpeedButton2, SpeedButton3})
        tools->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addLayout(tools);
    v->addWidget(Panel2);
    v->addWidget(DBGrid1, 1);
    setFixedSize(920, 500);

    OnSignal(SpeedButton1, &QPushButton::clicked, this, &TdjqglForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QPushButton::clicked, this, &TdjqglForm::SpeedButton2Click);
    OnSignal(SpeedButton3, &QPushButton::clicked, this, &TdjqglForm::SpeedButton3Click);
    OnSignal(SpeedButton4, &QPushButton::clicked, this, &TdjqglForm::SpeedButton4Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TdjqglForm::SpeedButton2Click);
    // Enter in a time box runs the query, as the button next to it would
    OnSignal(MaskEdit1, &QLineEdit::returnPressed, this, &TdjqglForm::SpeedButton4Click);
    OnSignal(MaskEdit2, &QLineEdit::returnPressed, this, &TdjqglForm::SpeedButton4Click);
    // QDialog emits finished for accept and reject alike, so the rows are dropped whichever way
    // the dialog ends.
    OnSignal(this, &QDialog::finished, this, &TdjqglForm::closeRegister);
    // A change that arrives while the register is closed is ignored, as OpenRegister reads
    // everything anyway.
    OnSignal(&Notify(), &Notifier::vouchersChanged, this, [this] {
        if (FOpen)
            ReloadRegister();
    });
}

const RowSet &TdjqglForm::ShownRows() const { return DBGrid1Model->rows(); }

int TdjqglForm::CurrentRowIndex() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid() || i.row() >= DBGrid1Model->rowCount())
        return -1;
    return i.row();
}

void TdjqglForm::showRows(int keepRow)
{
    // FAll itself stays unfiltered, so a later query can widen the period again without a database
    // read.
    DBGrid1Model->setRows(FFilter ? VouchersIssuedIn(FAll, *FFilter) : FAll);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid1->setColumnHidden(0, true);
    // These widths belong to columns 1 to 5, as column 0 is hidden.
    const QList<int> widths{100, 100, 150, 100, 208};
    for (int i = 0; i < widths.size(); ++i)
        DBGrid1->setColumnWidth(i + 1, widths[i]);
    const int n = DBGrid1Model->rowCount();
    // The wanted row is clamped to the list: with 3 rows left, keepRow 5 selects row 2. An empty
    // list is skipped because the upper bound would be -1.
    if (n > 0)
        DBGrid1->setCurrentIndex(DBGrid1Model->index(qBound(0, keepRow, n - 1), 1));
}

void TdjqglForm::OpenRegister()
{
    const QDate today = Clock::today();
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    // The boxes show today, but no period applies until a query is run.
    FFilter.reset();
    FAll = LoadVouchers(DB());
    FOpen = true;
    showRows(0);
    ShowModal(this);
}

void TdjqglForm::ReloadRegister()
{
    // The row must be taken before the new rows go into the model. It is a position and not a
    // voucher number, so the selection stays at the same height in the list even when other
    // vouchers have moved there.
    const int row = CurrentRowIndex();
    FAll = LoadVouchers(DB());
    FOpen = true;
    showRows(row < 0 ? 0 : row);
}

void TdjqglForm::closeRegister()
{
    FFilter.reset();
    FAll = RowSet();
    FOpen = false;
    DBGrid1Model->setRows(RowSet());
}

void TdjqglForm::SpeedButton1Click()
{
    TffdjqForm *dialog = Forms::get<TffdjqForm>();
    dialog->PrepareIssue();
    ShowModal(dialog);
}

void TdjqglForm::SpeedButton2Click()
{
    const int row = CurrentRowIndex();
    if (!FOpen || row < 0)
        return;
    TffdjqForm *dialog = Forms::get<TffdjqForm>();
    // The row counts within the shown rows, so it must be paired with ShownRows and not with FAll.
    // With 10 vouchers filtered down to 2, row 1 of the grid can be quite another voucher than row
    // 1 of FAll.
    dialog->PrepareEdit(ShownRows(), row);
    ShowModal(dialog);
}

void TdjqglForm::SpeedButton3Click()
{
    const int row = CurrentRowIndex();
    if (!FOpen || row < 0)
        return;
    if (!Msg::ask(s("确定删除该代金券信息吗？"), s("删除")))
        return;
    DeleteVoucher(DB(), ShownRows().integer(row, s("编号")));
}

void TdjqglForm::SpeedButton4Click()
{
    try {
        // When the typed period is refused the exception leaves before the assignment, so the
        // former filter and the shown rows stay as they were.
        FFilter = QueryPeriodFromTyped(DateEdit1->text(), MaskEdit1->text(), DateEdit2->text(), MaskEdit2->text());
    } catch (const Refusal &r) {
        ShowRefusal(r,
                    {{PeriodFromDateField, DateEdit1->lineEdit()},
                     {PeriodFromTimeField, MaskEdit1},
                     {PeriodToDateField, DateEdit2->lineEdit()},
                     {PeriodToTimeField, MaskEdit2}});
        return;
    }
    // The old position means nothing in a newly filtered list, so the selection starts at the top.
    if (FOpen)
        showRows(0);
}
