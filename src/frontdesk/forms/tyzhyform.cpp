/*
 * Runs a fixed-size dialog that looks up one member by number and shows personal data, card data,
 * a photo and the count-card balances. The button and the return key both lead to
 * SpeedButton1Click, which asks LookupMember for the values and then either shows the refusal or
 * fills the labels, the photo and the grid. The constructor leaves the grid without rows or
 * titles, so Prepare belongs before each showing; it also wipes what the last lookup left. All the
 * lookups only read the database.
 */
#include "frontdesk/forms/tyzhyform.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "frontdesk/membercheck.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TyzhyForm);

namespace {
// The captions arrive as plain char literals, hence fromUtf8. The layout hands both labels to the
// widget it is installed on, which then owns and deletes them.
void addRow(QGridLayout *g, int row, const char *caption, QLabel *value)
{
    g->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    g->addWidget(value, row, 1);
}
}

TyzhyForm::TyzhyForm()
{
    setObjectName(QStringLiteral("yzhyForm"));
    setWindowTitle(QStringLiteral("验证会员"));
    auto *v = new QVBoxLayout(this);
    auto *find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("请输入会员编号：")));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    find->addWidget(Edit1, 1);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("查询"));
    SpeedButton1->setToolTip(QStringLiteral("查询会员信息"));
    find->addWidget(SpeedButton1);
    v->addLayout(find);

    auto *middle = new QHBoxLayout;
    auto *basic = new QGroupBox(QStringLiteral("基本信息"));
    auto *bg = new QGridLayout(basic);
    // The assignment inside the call stores the label in its member and passes it on in one step;
    // the same pattern is used for the labels below.
    addRow(bg, 0, "会员姓名：", Label12 = NamedLabel(QStringLiteral("Label12")));
    addRow(bg, 1, "会员性别：", Label13 = NamedLabel(QStringLiteral("Label13")));
    addRow(bg, 2, "出生日期：", Label14 = NamedLabel(QStringLiteral("Label14")));
    addRow(bg, 3, "联系电话：", Label15 = NamedLabel(QStringLiteral("Label15")));
    middle->addWidget(basic, 1);
    Image1 = NamedLabel(QStringLiteral("Image1"));
    Image1->setFixedSize(110, 130);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    middle->addWidget(Image1);
    v->addLayout(middle);

    auto *detail = new QGroupBox(QStringLiteral("详细信息"));
    auto *dg = new QGridLayout(detail);
    addRow(dg, 0, "会员卡类型：", Label16 = NamedLabel(QStringLiteral("Label16")));
    addRow(dg, 1, "会员等级：", Label17 = NamedLabel(QStringLiteral("Label17")));
    addRow(dg, 2, "当前状态：", Label18 = NamedLabel(QStringLiteral("Label18")));
    // These pairs sit in columns 2 and 3 of the rows above, which addRow cannot reach because it
    // is fixed to columns 0 and 1.
    dg->addWidget(new QLabel(QStringLiteral("储值卡余额：")), 0, 2);
    dg->addWidget(Label19 = NamedLabel(QStringLiteral("Label19")), 0, 3);
    dg->addWidget(new QLabel(QStringLiteral("当前积分：")), 1, 2);
    dg->addWidget(Label20 = NamedLabel(QStringLiteral("Label20")), 1, 3);
    dg->addWidget(new QLabel(QStringLiteral("登记日期：")), 2, 2);
    dg->addWidget(Label21 = NamedLabel(QStringLiteral("Label21")), 2, 3);
    v->addWidget(detail);

    auto *pages = new QTabWidget;
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    DBGrid1Model = new RowSetModel(this);
    DBGrid1->setModel(DBGrid1Model);
    pages->addTab(DBGrid1, QStringLiteral("计次卡余额明细"));
    v->addWidget(pages, 1);
    setFixedSize(560, 470);

    OnSignal(SpeedButton1, &QToolButton::clicked, this, &TyzhyForm::SpeedButton1Click);
    OnSignal(Edit1, &QLineEdit::returnPressed, this, &TyzhyForm::SpeedButton1Click);
}

// The titles and widths go by position, so their order must match the four columns selected in
// CountCardBalances. A change to that query needs the same change here.
void TyzhyForm::showBalances(const QString &memberNo)
{
    DBGrid1Model->setRows(CountCardBalances(DB(), memberNo));
    DBGrid1Model->setTitles({QStringLiteral("会员编号"), QStringLiteral("消费项目"), QStringLiteral("当前可刷卡次数"),
                             QStringLiteral("最后一次充值次数")});
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {90, 150, 135, 150});
}

void TyzhyForm::Prepare()
{
    for (QLabel *l : {Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21})
        l->clear();
    Edit1->clear();
    Image1->clear();
    // Goes through the normal query with a key that yields no balances, so the blank grid still
    // gets its titles and widths.
    showBalances(kNoMatchKey);
}

void TyzhyForm::SpeedButton1Click()
{
    const QString no = Edit1->text().trimmed();
    if (no.isEmpty())
        return;
    const MemberLookupResult m = LookupMember(DB(), no, Clock::today());
    // A refusal leaves before any label is touched; the number field is emptied and focused for
    // another try.
    if (!m.refusal.isEmpty()) {
        Msg::warn(m.refusal);
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    Label12->setText(m.name);
    Label13->setText(m.sex);
    Label14->setText(m.birthday);
    Label15->setText(m.phone);
    Label16->setText(m.cardType);
    Label17->setText(m.level);
    Label18->setText(m.state);
    Label19->setText(m.balance);
    Label20->setText(m.points);
    Label21->setText(m.registerDate);
    // Emptied first, because a member without a photo path, or whose file is gone, would otherwise
    // keep the previous member's picture.
    Image1->clear();
    if (!m.photoPath.isEmpty() && QFile::exists(m.photoPath))
        Image1->setPixmap(QPixmap(m.photoPath));
    // Uses the same trimmed number as the lookup, so the grid and the labels belong to one member.
    showBalances(no);
}

// QDialog brings accept, reject and the closing of a visible dialog through here, so the balance
// rows are dropped whichever way the user leaves. The labels keep their text until Prepare.
void TyzhyForm::done(int r)
{
    DBGrid1Model->setRows(RowSet());
    QDialog::done(r);
}
