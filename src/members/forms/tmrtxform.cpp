/*
 * Shows the birthday window once an operator has logged in, provided the day's list holds at least
 * one member. A login handler registered at program start builds the list, has the form read it
 * and runs the form modally. While the window is open a timer blinks the cake; one button hands
 * the listed phone numbers to the SMS window, the other stores the check box and closes. Closing
 * goes through done, which stops the timer and empties the grid, so PrepareShow has to run before
 * every show.
 */
#include "members/forms/tmrtxform.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "members/birthdays.h"
#include "settings/membersettings.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/skin.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TmrtxForm);

// once an operator has logged in, the members whose birthdays come up are shown
[[maybe_unused]] static const bool birthdaysAfterLogin = [] {
    // The form is fetched inside the handler, at login, because widgets cannot be created during
    // static initialisation, before the application object exists.
    OnSignal(&Notify(), &Notifier::loggedIn, [] {
        // The list is built before PrepareShow reads it back; a count of 0 opens no window.
        if (BuildBirthdayList(DB(), Clock::today()) > 0) {
            TmrtxForm *birthdays = Forms::get<TmrtxForm>();
            birthdays->PrepareShow();
            ShowModal(birthdays);
        }
    });
    return true;
}();

namespace {
// Painted from the bottom up so that later shapes cover the seams: the upper layer ends at
// 22+16=38, two units inside the lower one that starts at 36, and the candle ends at 8+14=22,
// where the upper layer begins.
QPixmap cakePicture()
{
    QPixmap pm(56, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 70, 30), 1.5));
    p.setBrush(QColor(250, 220, 170));
    p.drawRoundedRect(QRectF(6, 36, 44, 24), 4, 4);   // lower layer
    p.setBrush(QColor(240, 120, 150));
    p.drawRoundedRect(QRectF(12, 22, 32, 16), 3, 3);   // upper layer
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(26, 8, 4, 14));   // candle
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 0));
    p.drawEllipse(QRectF(25, 1, 6, 8));   // flame
    return pm;
}
}

TmrtxForm::TmrtxForm()
{
    setObjectName(QStringLiteral("mrtxForm"));
    setWindowTitle(QStringLiteral("会员生日提醒"));
    auto *top = new QHBoxLayout;
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    // the program's fonts have no emoji: the cake is drawn
    Image1->setPixmap(cakePicture());
    Image1->setAlignment(Qt::AlignCenter);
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
    BitBtn1->setDefault(true);   // Enter closes; it does not send messages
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
    OnSignal(Timer1, &QTimer::timeout, this, &TmrtxForm::Timer1Timer);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TmrtxForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TmrtxForm::BitBtn2Click);
}

void TmrtxForm::PrepareShow()
{
    model->setRows(BirthdayList(DB()));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {70, 60, 60, 80, 60});
    // Ticked at every show, whatever was stored before.
    CheckBox1->setChecked(true);
    Timer1->start();
}

// One tick every 600 ms flips the picture, so a full blink takes 1.2 seconds.
void TmrtxForm::Timer1Timer() { Image1->setVisible(!Image1->isVisible()); }

void TmrtxForm::BitBtn1Click()
{
    // Stored here and not in done, so Escape or the title bar leaves the setting as it was.
    SaveBirthdayReminderOn(DB(), CheckBox1->isChecked());
    accept();
}

void TmrtxForm::BitBtn2Click()
{
    QStringList phones;
    const RowSet &listed = model->rows();
    for (int i = 0; i < listed.size(); ++i)
        if (const QString phone = listed.text(i, QStringLiteral("会员电话")); !phone.isEmpty())
            phones << phone;
    if (HandOffs::openSmsWindowWithNumbers)
        HandOffs::openSmsWindowWithNumbers(phones);   // this list stays open behind it
}

void TmrtxForm::done(int r)
{
    Timer1->stop();
    model->setRows(RowSet());
    QDialog::done(r);
}
