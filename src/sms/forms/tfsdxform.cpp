/*
 * Runs the window that logs in to the SMS gateway, picks members, gathers phone numbers and sends
 * one text to them. An opener fills the form through PrepareFromMain or PrepareWithNumbers and
 * only then shows it modally; both go through prepare, which loads the gateway state and the
 * member list. Filters go through showMembers, which leaves the full list in m_all and puts the
 * filtered one in m_listed. BitBtn5Click turns the listed members into lines of Memo1, and
 * BitBtn2Click sends Memo2 to those numbers. Closing ends in done, which drops the rows and stores
 * the signature.
 */
#include "sms/forms/tfsdxform.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "members/memberlist.h"
#include "sms/forms/tgjcxform.h"
#include "sms/smsgateway.h"
#include "sms/smsrecipients.h"
#include "sms/smssettings.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TfsdxForm);

// The constructor leaves the fields and the grid empty, so PrepareFromMain has to come before
// ShowModal.
VARNEL_COMMAND(smsWindow, "短信群发", [] {
    TfsdxForm *w = Forms::get<TfsdxForm>();
    w->PrepareFromMain();
    ShowModal(w);
});

// The lambda runs while statics are initialised and plants the handler, so a caller can open this
// window through HandOffs without knowing the form class. The bool only gives that code an
// initialiser to run in.
[[maybe_unused]] static const bool smsHandOff = [] {
    HandOffs::openSmsWindowWithNumbers = [](const QStringList &phones) {
        TfsdxForm *w = Forms::get<TfsdxForm>();
        w->PrepareWithNumbers(phones);
        ShowModal(w);
    };
    return true;
}();

namespace {
QPlainTextEdit *namedMemo(const char *name)
{
    // Created without a parent; the page or box whose layout receives the memo becomes its owner.
    auto *m = new QPlainTextEdit;
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// the member list's widths by column, 0 for the hidden ones
const QList<int> kMemberWidths{65, 65, 40, 70, 70, 0, 65, 65, 0, 80, 0, 65, 0, 80, 65, 65, 0, 0, 120, 0};

// the hourglass while a request blocks the window (up to the gateway's time-out)
struct WaitCursor {
    // The destructor takes the cursor back even when the request throws. A copy would restore
    // twice for one override, hence the deleted copies.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// a memo's text with CR LF between its lines, as the gateway takes it
QString memoText(const QPlainTextEdit *memo)
{
    QString text = memo->toPlainText();
    // CR LF is first brought down to LF; without this step the next one would turn "a\r\nb" into
    // "a\r\r\nb". With it, "a\nb" and "a\r\nb" both end as "a\r\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}
}

// Creates the widgets, lays them out and connects the signals last. Most widgets start without a
// parent and get their owner from the layout they are put in, so a new one has to be added to a
// layout too. No settings or members are read here; that is left to prepare, which runs before
// each showing.
TfsdxForm::TfsdxForm()
{
    setObjectName(QStringLiteral("fsdxForm"));
    setWindowTitle(QStringLiteral("发送短信"));

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // page 1: members
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Label8 = NamedLabel(QStringLiteral("Label8"), QStringLiteral("请输入会员卡号或姓名："));
    Edit4 = NamedLineEdit(QStringLiteral("Edit4"));
    BitBtn3 = NamedButton(QStringLiteral("查询"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(QStringLiteral("高级查询"), QStringLiteral("BitBtn4"));
    BitBtn5 = NamedButton(QStringLiteral("发送短信"), QStringLiteral("BitBtn5"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    model = new RowSetModel(this);
    model->setMoneyColumns({QStringLiteral("储值卡余额"), QStringLiteral("累计消费金额")});
    DBGrid1->setModel(model);
    {
        auto *row = new QHBoxLayout;
        row->addWidget(Label8);
        row->addWidget(Edit4, 1);
        row->addWidget(BitBtn3);
        row->addWidget(BitBtn4);
        row->addWidget(BitBtn5);
        auto *v = new QVBoxLayout(TabSheet1);
        v->addLayout(row);
        v->addWidget(DBGrid1, 1);
    }

    // page 2: typed numbers and the text
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    Memo1 = namedMemo("Memo1");
    Label1 = NamedLabel(QStringLiteral("Label1"),
                        QStringLiteral("提示：一个手机号一行，手机号前请不要加0，否则发送不成功。"));
    Label1->setWordWrap(true);
    Label2 = NamedLabel(QStringLiteral("Label2"), QStringLiteral("<a href=\"check\">检查手机号</a>"));
    // The label's whole text is a link, and Label2Click hangs on its activation. The keyboard flag
    // lets the link be reached without a mouse.
    Label2->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Memo2 = namedMemo("Memo2");
    Label7 = NamedLabel(QStringLiteral("Label7"), QStringLiteral("设置签名："));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    BitBtn2 = NamedButton(QStringLiteral("发送短信"), QStringLiteral("BitBtn2"));
    Label5 = NamedLabel(
        QStringLiteral("Label5"),
        QStringLiteral("提示：1、短信内容以签名为结束，如“【Varnel软件】”，不加签名，短信将发送不成功；短信最多输入70个"
                       "文字（含签名，括号也算）；"));
    Label6 = NamedLabel(
        QStringLiteral("Label6"),
        QStringLiteral(
            "2、此平台仅用于发送通知、提醒、物流、验证码等信息，杜绝发送一切商业广告。以免您误发广告给您关停帐"
            "号，带来金额损失。"));
    Label5->setWordWrap(true);
    Label6->setWordWrap(true);
    {
        auto *numbers = new QGroupBox(QStringLiteral("输入要发送的手机号码"));
        auto *nv = new QVBoxLayout(numbers);
        nv->addWidget(Memo1, 1);
        nv->addWidget(Label1);
        nv->addWidget(Label2);
        auto *content = new QGroupBox(QStringLiteral("发送内容"));
        auto *cv = new QVBoxLayout(content);
        cv->addWidget(Memo2, 1);
        auto *sign = new QHBoxLayout;
        sign->addWidget(Label7);
        sign->addWidget(Edit3, 1);
        sign->addWidget(BitBtn2);
        cv->addLayout(sign);
        cv->addWidget(Label5);
        cv->addWidget(Label6);
        auto *h = new QHBoxLayout(TabSheet2);
        h->addWidget(numbers, 2);
        h->addWidget(content, 3);
    }

    // page 3: login and the notice switches
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    Label3 = NamedLabel(QStringLiteral("Label3"), QStringLiteral("用户帐号："));
    Label4 = NamedLabel(QStringLiteral("Label4"), QStringLiteral("用户密码："));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedPasswordEdit(QStringLiteral("Edit2"));
    Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // "*" for each character
    BitBtn19 = NamedButton(QStringLiteral("登录"), QStringLiteral("BitBtn19"));
    BitBtn20 = NamedButton(QStringLiteral("注销"), QStringLiteral("BitBtn20"));
    Label18 = NamedLabel(QStringLiteral("Label18"));
    Label18->setStyleSheet(QStringLiteral("color: red;"));
    CheckBox1 = new QCheckBox(QStringLiteral("会员消费后给会员发送短信通知"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("会员充值后给会员发送短信通知"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    BitBtn1 = NamedButton(QStringLiteral("保存"), QStringLiteral("BitBtn1"));
    {
        auto *login = new QGroupBox(QStringLiteral("用户登录"));
        auto *g = new QGridLayout(login);
        g->addWidget(Label3, 0, 0);
        g->addWidget(Edit1, 0, 1);
        g->addWidget(Label4, 1, 0);
        g->addWidget(Edit2, 1, 1);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(BitBtn19);
        buttons->addWidget(BitBtn20);
        buttons->addStretch();
        g->addLayout(buttons, 2, 1);
        g->addWidget(Label18, 3, 0, 1, 2);
        auto *settings = new QGroupBox(QStringLiteral("短信发送设置"));
        auto *sv = new QVBoxLayout(settings);
        sv->addWidget(CheckBox1);
        sv->addWidget(CheckBox2);
        auto *save = new QHBoxLayout;
        save->addStretch();
        save->addWidget(BitBtn1);
        sv->addLayout(save);
        auto *v = new QVBoxLayout(TabSheet3);
        v->addWidget(login);
        v->addWidget(settings);
        v->addStretch();
    }

    PageControl1->addTab(TabSheet1, QStringLiteral("给会员发送短信"));
    PageControl1->addTab(TabSheet2, QStringLiteral("自定义号码发送短信"));
    PageControl1->addTab(TabSheet3, QStringLiteral("用户管理"));

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Widths in the order showPanels fills the panels: login state, account, remaining count.
    const int widths[3] = {130, 200, 130};
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel;
        StatusPanels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        StatusPanels[i]->setFixedWidth(widths[i]);
        StatusPanels[i]->setStyleSheet(QStringLiteral("color: blue; padding-top: 4px;"));
        StatusBar1->addWidget(StatusPanels[i]);
    }
    auto *blank = new QLabel;
    blank->setFixedWidth(50);
    StatusBar1->addWidget(blank);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("显示所有有手机号的会员"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("显示当天生日的会员"));
    N2->setObjectName(QStringLiteral("N2"));
    PopupMenu1->addSeparator();
    N4 = PopupMenu1->addAction(QStringLiteral("综合查询"));
    N4->setObjectName(QStringLiteral("N4"));

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 0);
    v->addWidget(PageControl1, 1);
    v->addWidget(StatusBar1);
    setFixedSize(760, 480);

    OnSignal(BitBtn19, &QPushButton::clicked, this, &TfsdxForm::BitBtn19Click);
    OnSignal(BitBtn20, &QPushButton::clicked, this, &TfsdxForm::BitBtn20Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TfsdxForm::BitBtn1Click);
    OnSignal(Label2, &QLabel::linkActivated, this, &TfsdxForm::Label2Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TfsdxForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TfsdxForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TfsdxForm::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &TfsdxForm::BitBtn5Click);
    // Enter in the search box runs the same search as the button.
    OnSignal(Edit4, &QLineEdit::returnPressed, this, &TfsdxForm::BitBtn3Click);
    OnSignal(Edit1, &QLineEdit::returnPressed, Edit2, [this] { Edit2->setFocus(Qt::TabFocusReason); });
    OnSignal(N1, &QAction::triggered, this, &TfsdxForm::N1Click);
    OnSignal(N2, &QAction::triggered, this, &TfsdxForm::N2Click);
    OnSignal(N4, &QAction::triggered, this, &TfsdxForm::N4Click);
}

// Brings every page back to the stored state, so unsaved edits from an earlier showing do not
// linger. Memo1 is left alone on purpose of the two openers: each sets it before calling this.
void TfsdxForm::prepare()
{
    const SmsGatewayState &s = SmsGateway();
    Edit1->setText(s.account);
    Edit2->setText(s.password);
    Edit3->setText(s.signature);
    Edit4->clear();
    // Starts the text with the signature in its brackets: a signature "ABC" gives "【ABC】". The
    // memo is filled once here; later edits in Edit3 do not change it.
    Memo2->setPlainText(QStringLiteral("【") + s.signature + QStringLiteral("】"));
    CheckBox1->setChecked(s.onConsume);
    CheckBox2->setChecked(s.onRecharge);
    Label18->clear();
    showPanels();
    // m_all has to be loaded before showMembers, which filters it. The rows stay as read until the
    // window is prepared again, so members changed meanwhile are not seen.
    m_all = MemberList(DB());
    showMembers(AvailableMembers());
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void TfsdxForm::PrepareFromMain()
{
    Memo1->clear();
    prepare();
    PageControl1->setCurrentWidget(TabSheet3);
}

void TfsdxForm::PrepareWithNumbers(const QStringList &phones)
{
    // One number to a line, the form Label1 asks for and BitBtn5Click also produces.
    Memo1->setPlainText(phones.join(QLatin1Char('\n')));
    prepare();
    PageControl1->setCurrentWidget(TabSheet2);
}

// The index must be 0, 1 or 2; it goes to the array unchecked.
QString TfsdxForm::panelText(int panel) const { return StatusPanels[panel]->text(); }

// Reads the gateway state anew at each call and does not follow it by itself. Code that changes
// the login, the account or the balance has to call this afterwards, as login, logout and sending
// do.
void TfsdxForm::showPanels()
{
    const SmsGatewayState &s = SmsGateway();
    StatusPanels[0]->setText(QStringLiteral("  登录状态：") + s.loginState);
    StatusPanels[1]->setText(QStringLiteral("  用户帐号：") + s.account);
    StatusPanels[2]->setText(QStringLiteral("  剩余条数：") + s.balance + QStringLiteral("条"));
}

void TfsdxForm::showMembers(const std::function<bool(const RowSet &, int)> &condition)
{
    // Filters start from m_all, not from the rows on show, so a new filter replaces the one before
    // instead of narrowing it further. m_listed must stay equal to what the grid shows, since
    // BitBtn5Click takes its phones from there.
    m_listed = KeepMembers(m_all, condition);
    model->setRows(m_listed);
    SetColumnWidthsShowing(DBGrid1, kMemberWidths, {0, 13});   // member numbers and phones whole
}

void TfsdxForm::BitBtn19Click()
{
    try {
        // The request sits in its own lambda so that WaitCursor ends with it; the messages below
        // then appear under the normal cursor.
        const SmsOutcome r = [this] {
            WaitCursor wait;
            return SmsLogin(Edit1->text(), Edit2->text());
        }();
        // A login that comes back without success is told in Label18, and the panels keep their
        // old text. Input that SmsLogin refuses arrives as a Refusal instead and is handled in the
        // catch below.
        if (!r.ok) {
            Label18->setText(r.message + QStringLiteral("！"));
            return;
        }
        Label18->setText(QStringLiteral("用户登录成功"));
        showPanels();
    } catch (const Refusal &r) {
        // The pairs tie the field named in the Refusal to the edit that holds it on this form.
        ShowRefusal(r, {{kSmsAccountField, Edit1}, {kSmsPasswordField, Edit2}});
    }
}

void TfsdxForm::BitBtn20Click()
{
    // The logout comes first because showPanels, at the end, reads the gateway state it leaves
    // behind.
    SmsLogout();
    Label18->setText(QStringLiteral("用户已注销"));
    Edit1->clear();
    Edit2->clear();
    showPanels();
}

void TfsdxForm::BitBtn1Click()
{
    // Stores just the two switches. A switch changed without this button is lost, as prepare sets
    // both from the gateway state at the next opening; the signature is saved separately in done.
    SaveSmsFlags(DB(), CheckBox1->isChecked(), CheckBox2->isChecked());
    Msg::warn(QStringLiteral("短信设置保存成功！"));
}

void TfsdxForm::Label2Click()
{
    // Works on the memo's plain text with single LF line ends, not on memoText, so that the
    // positions in the result fit the cursor positions used below.
    const PhoneCheck check = CheckPhoneNumbers(Memo1->toPlainText());
    switch (check.outcome) {
        case PhoneCheck::Empty:
            Msg::error(QStringLiteral("手机号码不能为空！"));
            Memo1->setFocus();
            return;
        case PhoneCheck::BadLine: {
            Msg::warn(BadPhoneText(check.line));
            QTextCursor c = Memo1->textCursor();
            // QTextCursor does not move to a position past the end of the text, so the end is
            // capped. With a start of 12, a length of 12 and a text of 23 characters, the
            // selection ends at 23 instead of 24.
            const int end = qMin(check.selectStart + check.selectLength, int(Memo1->toPlainText().size()));
            c.setPosition(check.selectStart);
            // The first call moves anchor and cursor together; KeepAnchor then moves the cursor
            // alone, which marks the bad line.
            c.setPosition(end, QTextCursor::KeepAnchor);
            Memo1->setTextCursor(c);
            Memo1->setFocus();
            return;
        }
        case PhoneCheck::AllCorrect:
            Msg::warn(QStringLiteral("检查完成，手机号码全部正确！"));
            return;
    }
}

void TfsdxForm::BitBtn2Click()
{
    try {
        const SmsOutcome r = [this] {
            WaitCursor wait;
            // Both memos go out as they stand, with CR LF line ends. Edit3 is not passed along, so
            // the signature has to be part of Memo2 already.
            return SendSms(memoText(Memo1), memoText(Memo2));
        }();
        if (!r.ok) {
            Msg::warn(r.message + QStringLiteral("！"));
            return;
        }
        Msg::warn(QStringLiteral("短信发送成功！"));
        // Refreshed after a success so that the remaining count shows what the gateway state now
        // holds.
        showPanels();
    } catch (const Refusal &r) {
        // The account edit lies on another page; that page has to be in front before ShowRefusal
        // deals with the edit.
        if (r.field == kSmsAccountField)
            PageControl1->setCurrentWidget(TabSheet3);
        ShowRefusal(r, {{kSmsAccountField, Edit1}, {kSmsNumbersField, Memo1}, {kSmsTextField, Memo2}});
    }
}

void TfsdxForm::BitBtn3Click()
{
    // Blanks around the text do not count. If nothing is left, an empty condition goes to
    // showMembers and the search no longer narrows the list, which can then hold more members than
    // the AvailableMembers view shown at opening.
    const QString text = Edit4->text().trimmed();
    showMembers(text.isEmpty() ? MemberCondition() : MembersMatching(text));
}

// Only opens the menu at the mouse pointer and returns at once; the filtering happens in N1Click,
// N2Click and N4Click.
void TfsdxForm::BitBtn4Click() { PopupMenu1->popup(QCursor::pos()); }

void TfsdxForm::N1Click() { showMembers(MembersWithPhone()); }

// The day is read at the click, so a window left open past midnight uses the new date.
void TfsdxForm::N2Click() { showMembers(MembersBornOn(Clock::today())); }

void TfsdxForm::N4Click()
{
    TgjcxForm *filter = Forms::get<TgjcxForm>();
    // Resets the filter form for each use; earlier choices do not come back. Cancelling it leaves
    // the member list as it was.
    filter->Prepare(MemberLevelNames(DB()), Clock::today());
    if (ShowModal(filter) == QDialog::Accepted)
        showMembers(filter->condition());
}

void TfsdxForm::BitBtn5Click()
{
    // Takes the phones of all listed members, whatever is selected in the grid. Nothing is sent
    // here: the numbers are added to Memo1 and the page with the text comes to the front.
    const QStringList phones = MemberPhones(m_listed);
    if (!phones.isEmpty()) {
        QString text = Memo1->toPlainText();
        // Closes an unfinished last line first, otherwise the first new phone would be glued to
        // it. "111" plus the phones "222" and "333" becomes "111\n222\n333". Numbers already in
        // the memo are kept, so a second click adds the same phones again.
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        Memo1->setPlainText(text + phones.join(QLatin1Char('\n')));
    }
    PageControl1->setCurrentWidget(TabSheet2);
}

// QDialog sends accept, reject and the window's close button through done, so this one place
// covers each way out.
void TfsdxForm::done(int r)
{
    // The rows are dropped at closing; listedMembers is empty from here until the next prepare.
    m_all = RowSet();
    m_listed = RowSet();
    model->setRows(RowSet());
    try {
        SaveSmsSignature(Edit3->text());
    } catch (const Refusal &refusal) {
        // A refused signature is shown while the window is still open, but it does not hold the
        // window: the close below goes ahead either way.
        ShowRefusal(refusal);
    }
    QDialog::done(r);
}
