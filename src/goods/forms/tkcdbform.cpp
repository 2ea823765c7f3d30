/*
 * Fills the shared stock document window for transfers between warehouses. The constructor builds
 * the three lists and hands them to the base for layout, fillNew and fillStored fill them, and
 * request() gathers their texts into the request type that SaveStockDocument takes, with the
 * destination as warehouse and the other one as source.
 */
#include "goods/forms/tkcdbform.h"
#include "app/login.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "goods/warehouses.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

VARNEL_REGISTER_FORM(TkcdbForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
}

TkcdbForm::TkcdbForm()
    : StockDocForm(s("库存调拨"), {s("添加调拨商品"), s("修改调拨商品"), s("删除调拨商品"), s("打印调拨单据")})
{
    setObjectName(QStringLiteral("kcdbForm"));
    ComboBox1 = pickList(QStringLiteral("ComboBox1"));
    ComboBox2 = pickList(QStringLiteral("ComboBox2"));
    ComboBox3 = pickList(QStringLiteral("ComboBox3"));
    layOutTwoLists(s("调入仓库："), ComboBox1, s("调出仓库："), ComboBox2, ComboBox3);
}

StockDocumentRequest TkcdbForm::request() const
{
    // Supplier and amounts stay unset, because SaveStockDocument does not use them for a transfer.
    StockDocumentRequest r;
    r.kind = DocumentKind::Transfer;
    r.bizDate = DateEdit1->text();
    r.warehouse = ComboBox1->currentText().trimmed();
    r.source = ComboBox2->currentText().trimmed();
    r.handledBy = ComboBox3->currentText().trimmed();
    r.remark = Edit2->text().trimmed();
    return r;
}

void TkcdbForm::fillNew()
{
    const QStringList warehouses = Warehouses::Names(DB());
    fillList(ComboBox1, warehouses, QString());   // the destination is chosen by the operator
    ComboBox1->setCurrentIndex(-1);
    // value(0) yields an empty string when there is no warehouse, where at(0) would fail.
    fillList(ComboBox2, warehouses, warehouses.value(0));
    fillList(ComboBox3, OperatorNames(DB()), Session::operatorName());
}

void TkcdbForm::fillStored(const StockDocumentHeader &h)
{
    // the document's own warehouses stand in its remark
    fillNew();
    // Must follow fillNew, which selects the current operator; this puts the document's own
    // employee in that place.
    fillList(ComboBox3, OperatorNames(DB()), h.handledBy);
}

QString TkcdbForm::pickCaption() const { return s("调拨"); }
QString TkcdbForm::pickListCaption() const { return s("库存调拨清单"); }
QString TkcdbForm::printedTitle() const { return s("库存调拨单据"); }
QWidget *TkcdbForm::destinationBox() const { return ComboBox1; }
