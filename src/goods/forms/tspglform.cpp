/*
 * Opens the goods windows from one hub dialog of eleven buttons. Apart from the settings button, a
 * click goes through guarded(), which checks the right named by the button's caption and then
 * calls the matching open method; that method fetches the window from the form registry, prepares
 * it and shows it modally. The settings button leaves check and opening to a hand-off, and the
 * document query is opened by a single call to its own window. The hub holds no data, only its
 * widgets.
 */
#include "goods/forms/tspglform.h"
#include "goods/forms/tbsbyform.h"
#include "goods/forms/tcbfxform.h"
#include "goods/forms/tcgjhform.h"
#include "goods/forms/tcgthform.h"
#include "goods/forms/tckszform.h"
#include "goods/forms/tdjcxform.h"
#include "goods/forms/tdqkccxform.h"
#include "goods/forms/tghsxxform.h"
#include "goods/forms/tkcbjform.h"
#include "goods/forms/tkcdbform.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/rightcheck.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TspglForm);

// the main window's toolbar button: no right of its own, nothing to fill
VARNEL_COMMAND(goodsHub, "商品管理", [] { ShowModal(Forms::get<TspglForm>()); });

namespace {
// the rights check under the button's caption, then the button's window;
// a refused right stops the button and leaves the hub open
template <class F>
void guarded(const QString &functionName, F &&open)
{
    RunGuarded([&] {
        // Nothing is returned here, so a refusal can stop open() only by leaving this lambda as an
        // exception; the check must stay ahead of open(), and both inside RunGuarded.
        CheckRight(functionName);
        open();
    });
}

QPushButton *bigButton(const QString &caption, const QString &name)
{
    QPushButton *b = NamedButton(caption, name);
    // A minimum size, not a fixed one, so a long caption can still widen the button.
    b->setMinimumSize(110, 34);
    return b;
}

QPushButton *flatButton(const QString &caption, const QString &name)
{
    QPushButton *b = FlatButton(caption, name);
    b->setMinimumHeight(28);
    return b;
}
}

TspglForm::TspglForm()
{
    setObjectName(QStringLiteral("spglForm"));
    setWindowTitle(QStringLiteral("商品管理"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Except for SpeedButton1, the captions set here are also the function names that guarded()
    // passes to CheckRight, so rewording or translating one changes which right is asked for.
    BitBtn1 = bigButton(QStringLiteral("采购进货"), QStringLiteral("BitBtn1"));
    BitBtn2 = bigButton(QStringLiteral("采购退货"), QStringLiteral("BitBtn2"));
    BitBtn3 = bigButton(QStringLiteral("库存调拨"), QStringLiteral("BitBtn3"));
    BitBtn4 = bigButton(QStringLiteral("报损报溢"), QStringLiteral("BitBtn4"));
    BitBtn5 = bigButton(QStringLiteral("单据查询"), QStringLiteral("BitBtn5"));
    BitBtn6 = bigButton(QStringLiteral("库存查询"), QStringLiteral("BitBtn6"));
    BitBtn7 = bigButton(QStringLiteral("成本分析"), QStringLiteral("BitBtn7"));
    BitBtn8 = bigButton(QStringLiteral("库存报警"), QStringLiteral("BitBtn8"));
    SpeedButton1 = flatButton(QStringLiteral("商品设置"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = flatButton(QStringLiteral("供货商信息"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = flatButton(QStringLiteral("仓库设置"), QStringLiteral("SpeedButton3"));
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // The picture comes from the widget style, so its look follows the style in use.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(96, 96));

    auto *left = new QVBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        left->addWidget(b);
    auto *right = new QVBoxLayout;
    for (QPushButton *b : {BitBtn5, BitBtn6, BitBtn7, BitBtn8})
        right->addWidget(b);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    // Stretch 1 gives the picture the width that the two button columns leave over.
    top->addWidget(Image1, 1);
    top->addLayout(right);

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *master = new QHBoxLayout(Panel1);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3})
        master->addWidget(b);

    // Installing this layout on the dialog makes the dialog the parent of the widgets in the
    // nested layouts, so Qt deletes them with it.
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(Panel1);
    // The size is fixed, so the layout has to fit into it: four buttons of at least 34 already
    // take 136 of the 250 in height, before spacing and the panel. Another row needs room made
    // here.
    setFixedSize(400, 250);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TspglForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TspglForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TspglForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TspglForm::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &TspglForm::BitBtn5Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &TspglForm::BitBtn6Click);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &TspglForm::BitBtn7Click);
    OnSignal(BitBtn8, &QPushButton::clicked, this, &TspglForm::BitBtn8Click);
    OnSignal(SpeedButton1, &QPushButton::clicked, this, &TspglForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QPushButton::clicked, this, &TspglForm::SpeedButton2Click);
    OnSignal(SpeedButton3, &QPushButton::clicked, this, &TspglForm::SpeedButton3Click);
}

void TspglForm::BitBtn1Click()
{
    guarded(BitBtn1->text(), [this] { openPurchaseWindow(); });
}
void TspglForm::BitBtn2Click()
{
    guarded(BitBtn2->text(), [this] { openReturnWindow(); });
}
void TspglForm::BitBtn3Click()
{
    guarded(BitBtn3->text(), [this] { openTransferWindow(); });
}
void TspglForm::BitBtn4Click()
{
    guarded(BitBtn4->text(), [this] { openLossGainWindow(); });
}
void TspglForm::BitBtn5Click()
{
    guarded(BitBtn5->text(), [this] { openDocumentQuery(); });
}
void TspglForm::BitBtn6Click()
{
    guarded(BitBtn6->text(), [this] { openStockQuery(); });
}
void TspglForm::BitBtn7Click()
{
    guarded(BitBtn7->text(), [this] { openCostAnalysis(); });
}
void TspglForm::BitBtn8Click()
{
    guarded(BitBtn8->text(), [this] { openStockAlert(); });
}

void TspglForm::SpeedButton1Click()
{
    // the settings window checks the right "商品设置" itself, as it does for
    // the main window's settings button
    RunGuarded([] {
        // An unset hand-off makes the click do nothing; testing it first avoids calling an empty
        // function.
        if (HandOffs::openGoodsSettings)
            HandOffs::openGoodsSettings();
    });
}

void TspglForm::SpeedButton2Click()
{
    guarded(SpeedButton2->text(), [this] { openSuppliers(); });
}
void TspglForm::SpeedButton3Click()
{
    guarded(SpeedButton3->text(), [this] { openWarehouses(); });
}

// ---- the windows of the buttons

void TspglForm::openPurchaseWindow() { PrepareAndShow(Forms::get<TcgjhForm>()); }
void TspglForm::openReturnWindow() { PrepareAndShow(Forms::get<TcgthForm>()); }
void TspglForm::openTransferWindow() { PrepareAndShow(Forms::get<TkcdbForm>()); }
void TspglForm::openLossGainWindow() { PrepareAndShow(Forms::get<TbsbyForm>()); }
// The one window opened through a single call of its own, without PrepareAndShow or ShowModal
// here.
void TspglForm::openDocumentQuery() { Forms::get<TdjcxForm>()->OpenQuery(); }

void TspglForm::openStockQuery()
{
    TdqkccxForm *w = Forms::get<TdqkccxForm>();
    // Preparing comes before ShowModal, because the modal call holds this method until the window
    // is closed; after it the filling would come too late.
    w->PrepareWindow();
    ShowModal(w);
}

void TspglForm::openCostAnalysis()
{
    TcbfxForm *w = Forms::get<TcbfxForm>();
    w->PrepareWindow();
    ShowModal(w);
}

void TspglForm::openStockAlert()
{
    TkcbjForm *w = Forms::get<TkcbjForm>();
    // Prepare resets category, name and tick box and reads the lines again, so no filter from an
    // earlier visit is left when the window appears.
    w->Prepare();
    ShowModal(w);
}

void TspglForm::openSuppliers()
{
    TghsxxForm *w = Forms::get<TghsxxForm>();
    w->PrepareWindow();
    ShowModal(w);
}

void TspglForm::openWarehouses()
{
    TckszForm *w = Forms::get<TckszForm>();
    w->PrepareWindow();
    ShowModal(w);
}
