/*
 * Shows the billing types in one grid and lets the operator add, edit or delete them. load fills
 * the grid's model through ReopenList and release empties it. The edit and delete handlers find
 * their target by name through selectedName, so they depend on what the model holds at that
 * moment. Adding and editing go to a shared dialog that is prepared before it is shown, while
 * deletion is done here and followed by a fresh read of the list.
 */
#include "settings/forms/billingtypespart.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/billingtypes.h"
#include "settings/forms/tbjjflxform.h"
#include "settings/forms/txtszform.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_SETTINGS_PART(BillingTypesPart, SettingsTabs::Billing, SettingsTabs::LoadBillingTypes);

BillingTypesPart::BillingTypesPart()
{
    DBGrid11 = new QTableView;
    DBGrid11->setObjectName(QStringLiteral("DBGrid11"));
    SetupGrid(DBGrid11, false);
    model = new RowSetModel(this);
    DBGrid11->setModel(model);
    auto button = [](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    BitBtn32 = button("BitBtn32", QStringLiteral("添加类型"));
    BitBtn33 = button("BitBtn33", QStringLiteral("修改类型"));
    BitBtn34 = button("BitBtn34", QStringLiteral("删除类型"));
    BitBtn35 = button("BitBtn35", QStringLiteral("关闭"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {BitBtn32, BitBtn33, BitBtn34, BitBtn35})
        buttons->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(DBGrid11, 1);
    v->addLayout(buttons);
    OnSignal(BitBtn32, &QPushButton::clicked, this, &BillingTypesPart::BitBtn32Click);
    OnSignal(BitBtn33, &QPushButton::clicked, this, &BillingTypesPart::BitBtn33Click);
    OnSignal(BitBtn34, &QPushButton::clicked, this, &BillingTypesPart::BitBtn34Click);
    OnSignal(BitBtn35, &QPushButton::clicked, this, &BillingTypesPart::BitBtn35Click);
    // A double click takes the same path as the edit button: the slot drops the clicked index and
    // goes by the grid's current row.
    OnSignal(DBGrid11, &QTableView::doubleClicked, this, &BillingTypesPart::BitBtn33Click);
}

void BillingTypesPart::load() { ReopenList(); }

// With the rows gone rowCount is 0, so edit and delete return at once until the next load.
void BillingTypesPart::release() { model->setRows(RowSet()); }

void BillingTypesPart::ReopenList()
{
    model->setRows(BillingTypes::BillingTypeList(DB()));
    // the periods' summary is read whole, however many periods it lists
    SetColumnWidthsShowing(DBGrid11, {120, 150, 100, 150, 150}, {1});
}

QString BillingTypesPart::selectedName() const
{
    if (model->rowCount() == 0)
        return {};
    const QModelIndex i = DBGrid11->currentIndex();
    // Without a current index the first row is taken: with three types listed and none picked, row
    // 0 supplies the name. The rowCount test above keeps this fallback from reading a row that
    // does not exist.
    return model->rows().text(i.isValid() ? i.row() : 0, QStringLiteral("计费类型"));
}

void BillingTypesPart::BitBtn32Click()
{
    auto *d = Forms::get<TbjjflxForm>();
    d->PrepareAdd();
    ShowModal(d);
}

void BillingTypesPart::BitBtn33Click()
{
    if (model->rowCount() == 0)
        return;
    auto *d = Forms::get<TbjjflxForm>();
    // When PrepareEdit returns false the dialog stays closed.
    if (d->PrepareEdit(selectedName()))
        ShowModal(d);
}

void BillingTypesPart::BitBtn34Click()
{
    if (model->rowCount() == 0)
        return;
    // The name is fixed before the question is asked, so the type checked for use is also the one
    // deleted.
    const QString name = selectedName();
    // a type still named elsewhere would stop the minute tick on its lines
    const QString use = BillingTypes::BillingTypeUse(DB(), name);
    if (!use.isEmpty()) {
        Msg::warn(use);
        return;
    }
    if (!Msg::ask(QStringLiteral("确定删除该类型信息吗？"), QStringLiteral("删除")))
        return;
    try {
        BillingTypes::DeleteBillingType(DB(), name);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return;
    }
    ReopenList();
}

void BillingTypesPart::BitBtn35Click()
{
    // closing runs every part's release
    Forms::get<TxtszForm>()->reject();
}
