/*
 * Builds a fixed-size menu window and opens one query window per button click. The constructor
 * ties the caption table, the button members, the click handlers and the icons together by a
 * shared index from 0 to 7. A click runs its BitBtnNClick handler, which first passes its own
 * index to the rights check and then fetches the target window from the form registry, has it
 * prepared and shows it modally over the hub. The on-account bills go through a hand-off function
 * instead of a form named here.
 */
#include "finance/forms/tyycxform.h"
#include "finance/forms/tbkxfmxform.h"
#include "finance/forms/tfwstccxform.h"
#include "finance/forms/tjzdcxform.h"
#include "finance/forms/tlbxxcxform.h"
#include "finance/forms/tspxftjform.h"
#include "finance/forms/tsymxcxform.h"
#include "finance/forms/tyybbform.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/rightcheck.h"
#include "ui/standardicon.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

VARNEL_REGISTER_FORM(TyycxForm);

// the main window's tool button: the hub itself checks no right
VARNEL_COMMAND(queryHub, "营业查询", [] { ShowModal(Forms::get<TyycxForm>()); });

// The position in this table is the contract: entry i labels button i + 1, and handler i + 1
// checks entry i's right. Reordering entries without the handlers would check the wrong right.
// Caption and right are separate because they can differ, as in the fourth entry, where 账 is shown
// but 帐 is checked.
const TyycxForm::HubButton TyycxForm::kButtons[8] = {
    {"来宾信息查询", "来宾信息查询"}, {"收银明细查询", "收银明细查询"}, {"宾客消费明细", "宾客消费明细"},
    {"结账单查询", "结帐单查询"},     {"陪练提成查询", "陪练提成查询"}, {"挂帐单查询", "挂帐单查询"},
    {"商品消费统计", "商品消费统计"}, {"营业报表", "营业报表"},
};

namespace {
constexpr int kWidth = 360;
constexpr int kHeight = 250;

// No result is handed back, so a refusal can stop the calling handler only if CheckRight does not
// return normally.
void checkButtonRight(int index) { CheckRight(QString::fromUtf8(TyycxForm::kButtons[index].right)); }

// the query window prepared for today, then shown on top of the hub
template <class Window>
void openForToday()
{
    // Preparation comes before ShowModal, so the window already holds today's settings when it
    // appears. Window needs a PrepareForToday method.
    Window *w = Forms::get<Window>();
    w->PrepareForToday();
    ShowModal(w);
}

QPixmap background()
{
    QPixmap p(kWidth, kHeight);
    QPainter painter(&p);
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, QColor(214, 232, 214));
    g.setColorAt(1, QColor(160, 196, 170));
    painter.fillRect(p.rect(), g);
    return p;
}
}

TyycxForm::TyycxForm()
{
    setObjectName(QStringLiteral("yycxForm"));
    setWindowTitle(QStringLiteral("营业查询"));
    setFixedSize(kWidth, kHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(background());
    Image1->setScaledContents(true);
    Image1->setGeometry(0, 0, kWidth, kHeight);

    // Three parallel arrays indexed like kButtons; a new button needs an entry in each of them, in
    // the table and in the loop bound.
    QPushButton **buttons[8] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6, &BitBtn7, &BitBtn8};
    void (TyycxForm::*handlers[8])() = {&TyycxForm::BitBtn1Click, &TyycxForm::BitBtn2Click, &TyycxForm::BitBtn3Click,
                                        &TyycxForm::BitBtn4Click, &TyycxForm::BitBtn5Click, &TyycxForm::BitBtn6Click,
                                        &TyycxForm::BitBtn7Click, &TyycxForm::BitBtn8Click};
    const QStyle::StandardPixmap icons[8] = {QStyle::SP_FileDialogContentsView,
                                             QStyle::SP_FileDialogDetailedView,
                                             QStyle::SP_FileDialogListView,
                                             QStyle::SP_FileDialogInfoView,
                                             QStyle::SP_DirHomeIcon,
                                             QStyle::SP_DialogYesButton,
                                             QStyle::SP_DriveHDIcon,
                                             QStyle::SP_FileIcon};
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(30, 24, 30, 24);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    for (int i = 0; i < 8; ++i) {
        QPushButton *b = NamedButton(QString::fromUtf8(kButtons[i].caption), QStringLiteral("BitBtn%1").arg(i + 1));
        b->setFixedSize(140, 40);
        b->setIcon(StandardIcon(icons[i]));
        *buttons[i] = b;
        // odd-numbered buttons on the left, top to bottom in number order
        grid->addWidget(b, i / 2, i % 2);
        // Copied out of the local array because the connected lambda runs long after the
        // constructor has returned.
        const auto handler = handlers[i];
        OnSignal(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    }
    // The picture is outside the layout and covers the whole window, so it must sit at the bottom
    // of the stacking order or it would hide the buttons.
    Image1->lower();
}

void TyycxForm::BitBtn1Click()
{
    checkButtonRight(0);
    openForToday<TlbxxcxForm>();
}

void TyycxForm::BitBtn2Click()
{
    checkButtonRight(1);
    openForToday<TsymxcxForm>();
}

void TyycxForm::BitBtn3Click()
{
    checkButtonRight(2);
    openForToday<TbkxfmxForm>();
}

void TyycxForm::BitBtn4Click()
{
    checkButtonRight(3);
    openForToday<TjzdcxForm>();
}

void TyycxForm::BitBtn5Click()
{
    checkButtonRight(4);
    openForToday<TfwstccxForm>();
}

void TyycxForm::BitBtn6Click()
{
    checkButtonRight(5);
    // The hook may be unset; the click then does nothing beyond the rights check.
    if (HandOffs::openOnAccountBills)
        HandOffs::openOnAccountBills();
}

void TyycxForm::BitBtn7Click()
{
    checkButtonRight(6);
    openForToday<TspxftjForm>();
}

// 营业报表: the daily and monthly business reports, prepared for today
void TyycxForm::BitBtn8Click()
{
    checkButtonRight(7);
    // Opened by hand because this window is prepared through PrepareReports, which openForToday
    // does not call.
    TyybbForm *w = Forms::get<TyybbForm>();
    w->PrepareReports();
    ShowModal(w);
}
