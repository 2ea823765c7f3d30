/*
 * Gives the shared document window its loss-or-overage form: three lists, plus the answers the
 * base class asks for when it fills, saves and prints. The index of ComboBox1 is the one source of
 * the kind, and the captions, the titles and the save request are all derived from it on demand.
 * FormCreate has to fill that list before fillNew or fillStored picks an entry, because an index
 * set on an empty list stays at -1.
 */
#include "goods/forms/tbsbyform.h"
#include "app/login.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "goods/warehouses.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

VARNEL_REGISTER_FORM(TbsbyForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

TbsbyForm::TbsbyForm()
    : StockDocForm(s("报损报溢"), {s("添加损溢商品"), s("修改损溢商品"), s("删除损溢商品"), s("打印损溢单据")})
{
    setObjectName(QStringLiteral("bsbyForm"));
    ComboBox1 = pickList(QStringLiteral("ComboBox1"));
    ComboBox2 = pickList(QStringLiteral("ComboBox2"));
    ComboBox3 = pickList(QStringLiteral("ComboBox3"));
    layOutTwoLists(s("单据类型："), ComboBox1, s("选择仓库："), ComboBox2, ComboBox3);
    OnSignal(ComboBox1, &QComboBox::currentIndexChanged, this, &TbsbyForm::ComboBox1Change);
}

void TbsbyForm::FormCreate()
{
    // Clearing first keeps a second call from doubling the entries. Their order matters: Kind and
    // fillStored rely on loss at 0 and overage at 1.
    ComboBox1->clear();
    ComboBox1->addItems({kDocLoss, kDocOverage});
    ComboBox1->setCurrentIndex(0);
}

DocumentKind TbsbyForm::Kind() const
{
    // An index other than 1 counts as loss, including -1 while the list is empty.
    return ComboBox1->currentIndex() == 1 ? DocumentKind::Overage : DocumentKind::Loss;
}

void TbsbyForm::ComboBox1Change() { Label1->setText(Kind() == DocumentKind::Overage ? s("商品报溢") : s("商品报损")); }

StockDocumentRequest TbsbyForm::request() const
{
    StockDocumentRequest r;
    r.kind = Kind();
    r.bizDate = DateEdit1->text();
    r.warehouse = ComboBox2->currentText().trimmed();
    r.handledBy = ComboBox3->currentText().trimmed();
    r.remark = Edit2->text().trimmed();
    return r;
}

void TbsbyForm::fillNew()
{
    ComboBox1->setCurrentIndex(0);
    // Called directly because currentIndexChanged stays silent when the index was already 0.
    ComboBox1Change();
    const QStringList warehouses = Warehouses::Names(DB());
    // With no warehouses, value(0) yields an empty string instead of reading out of range.
    fillList(ComboBox2, warehouses, warehouses.value(0));
    fillList(ComboBox3, OperatorNames(DB()), Session::operatorName());
}

void TbsbyForm::fillStored(const StockDocumentHeader &h)
{
    ComboBox1->setCurrentIndex(h.kind == kDocOverage ? 1 : 0);
    ComboBox1Change();
    const QStringList warehouses = Warehouses::Names(DB());
    fillList(ComboBox2, warehouses, warehouses.value(0));
    fillList(ComboBox3, OperatorNames(DB()), h.handledBy);
}

QString TbsbyForm::pickCaption() const { return Kind() == DocumentKind::Overage ? s("报溢") : s("报损"); }

QString TbsbyForm::pickListCaption() const
{
    return Kind() == DocumentKind::Overage ? s("商品报溢清单") : s("商品报损清单");
}

QString TbsbyForm::printedTitle() const
{
    return Kind() == DocumentKind::Overage ? s("商品报溢单据") : s("商品报损单据");
}
