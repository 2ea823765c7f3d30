#include "members/forms/tmrtxform.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/skin.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TmrtxForm);

TmrtxForm::TmrtxForm()
{
    setObjectName(QStringLiteral("mrtxForm"));
    setWindowTitle(QStringLiteral("会员生日提醒"));
    auto *top = new QHBoxLayout;
    Image1 = new QLabel(QStringLiteral("🎂"));
    Image1->setObjectName(QStringLiteral("Image1"));
    QFont f = Image1->font();
    f.setPointSize(36);
    Image1->setFont(f);
    auto *panel = new QWidget;
    KeepOwnColour(panel, QColor(255, 236, 200));
    auto *pl = new QVBoxLayout(panel);
    pl->addWidget(Image1);
    top->addWidget(panel);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    model = new RowSetModel(this);
    DBGrid1->setModel(model);
    top->addWidget(DBGrid1, 1);
    auto *bottom = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("软件启动显示本窗口"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn2 = NamedButton(QStringLiteral("短信"), QStringLiteral("BitBtn2"));
    BitBtn1 = NamedButton(QStringLiteral("关闭"), QStringLiteral("BitBtn1"));
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(bottom);
    setFixedSize(520, 300);
    Timer1 = new QTimer(this);
    Timer1->setInterval(600);
    connect(Timer1, &QTimer::timeout, this, &TmrtxForm::Timer1Timer);
    connect(BitBtn1, &QPushButton::clicked, this, &TmrtxForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TmrtxForm::BitBtn2Click);
}

void TmrtxForm::PrepareShow()
{
    model->setRows(DB().query(QStringLiteral("select * from [生日提醒] order by rowid")));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {70, 60, 60, 80, 60});
    CheckBox1->setChecked(true);
    Timer1->start();
}

void TmrtxForm::Timer1Timer() { Image1->setVisible(!Image1->isVisible()); }

void TmrtxForm::BitBtn1Click()
{
    DB().exec(QStringLiteral("update [会员设置] set [启用提醒]=:qytx"),
              {{QStringLiteral("qytx"), CheckBox1->isChecked() ? 1 : 0}});
    accept();
}

void TmrtxForm::BitBtn2Click()
{
    // the SMS window takes the numbers once it exists
}

void TmrtxForm::done(int r)
{
    Timer1->stop();
    model->setRows(RowSet());
    QDialog::done(r);
}
