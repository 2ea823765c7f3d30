/*
 * Edits the item types of one kind for the entry dialog that opened it. Open stores the kind and
 * the caller and fills the grid; adding and deleting write through DB() and then read the list
 * again, so the grid shows what the database holds. While FTypeKind is 0, both actions return at
 * once. The caller's names are refilled only from SpeedButton3Click.
 */
#include "finance/forms/tfyxmform.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "finance/forms/tsrszform.h"
#include "ui/application.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TfyxmForm);

TfyxmForm::TfyxmForm()
{
    setObjectName(QStringLiteral("fyxmForm"));
    setWindowTitle(QStringLiteral("类型"));
    SpeedButton1 = NamedButton(QStringLiteral("增加"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = NamedButton(QStringLiteral("删除"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = NamedButton(QStringLiteral("退出"), QStringLiteral("SpeedButton3"));
    Label1 = new QLabel(QStringLiteral("类型名称："));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("附加说明："));
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    m_types = new RowSetModel(this);
    DBGrid1->setModel(m_types);

    auto *fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Edit2, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton3);
    auto *v = new QVBoxLayout(this);
    v->addLayout(buttons);
    v->addLayout(fields);
    v->addWidget(DBGrid1, 1);
    InstallEnterMovesFocus(this);
    resize(320, 320);

    OnSignal(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    OnSignal(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    OnSignal(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
}

void TfyxmForm::FormCreate() { FTypeKind = 0; }

void TfyxmForm::Open(FinanceKind k, FinanceEntryDialog *caller)
{
    // Income becomes 2 and the other kind 1, the coding that kind() turns back; 0 stays free to
    // mean that no kind is set.
    FTypeKind = k == FinanceKind::Income ? 2 : 1;
    m_caller = caller;
    Edit1->clear();
    Edit2->clear();
    reload();
    Edit1->setFocus();
}

void TfyxmForm::reload()
{
    // kind() answers Expense for 0 as well, so 0 is tested here; without the test an editor with
    // no kind would list the expense types.
    m_types->setRows(FTypeKind == 0 ? RowSet() : ItemTypes(DB(), kind()));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidthsShowing(DBGrid1, {0, 100, 150});
    DBGrid1->setColumnHidden(0, true);
}

const RowSet &TfyxmForm::types() const { return m_types->rows(); }

void TfyxmForm::SpeedButton1Click()
{
    if (FTypeKind == 0)
        return;
    try {
        AddItemType(DB(), kind(), Edit1->text(), Edit2->text());
    } catch (const Refusal &r) {
        // A refused entry keeps both texts for correction and skips the reload; the map ties the
        // name field to Edit1.
        ShowRefusal(r, {{ItemTypeNameField, Edit1}});
        return;
    }
    reload();
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}

void TfyxmForm::SpeedButton2Click()
{
    if (FTypeKind == 0 || m_types->rows().isEmpty())
        return;
    const QModelIndex i = DBGrid1->selectionModel()->currentIndex();
    // With no current cell the first row is taken. Row 0 exists, because an empty list has already
    // returned above.
    const int row = i.isValid() ? i.row() : 0;
    if (!Msg::ask(QStringLiteral("是否要删除该类型信息？")))
        return;
    DeleteItemType(DB(), kind(), m_types->rows().integer(row, QStringLiteral("编号")));
    reload();
}

void TfyxmForm::SpeedButton3Click()
{
    // The pointer is not owned and stays set after closing, so the caller must still exist when
    // this button is clicked.
    if (m_caller)
        m_caller->RefillNames();
    accept();
}
