/*
 * Collects the courts to open and the guest's details, then books them together through
 * OpenCourts. TreeView1 holds the courts on offer and TreeView2 the pending ones, both as court
 * types with court numbers below; a court moves by being deleted in one tree and created in the
 * other. Edit2 names the main court and FPendingCount the number pending, and the move functions
 * keep both in step with TreeView2. PrepareOpenCourtWindow has to run before each showing, and
 * AddPendingCourt after it, because it empties the trees.
 */
#include "frontdesk/forms/tgkkdform.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "frontdesk/forms/tyzhyform.h"
#include "frontdesk/membercheck.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tkdxxreportform.h"
#include "settings/courtsetup.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TgkkdForm);

namespace {
// The parent test keeps a court type that has run out of courts from passing as a court: it has no
// children either, but stands at the top level.
bool isCourtNode(const QTreeWidgetItem *n) { return n && n->parent() && n->childCount() == 0; }

// every node of a tree, parents before their children
QList<QTreeWidgetItem *> allNodes(QTreeWidget *tree)
{
    // A copy of the pointers, so a loop over it may delete a node from the tree. The deleted
    // pointer stays in the list, which is why the callers stop as soon as they have removed one.
    QList<QTreeWidgetItem *> out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        out << *it;
    return out;
}

QTreeWidgetItem *topNode(QTreeWidget *tree, const QString &text)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    return nullptr;
}

// the nodes' picture: image 0, and image 1 while selected
QIcon nodeIcon()
{
    // Drawn once, on first use. It must not become a namespace-level static: a QPixmap needs the
    // running application object.
    static const QIcon icon = [] {
        auto draw = [](const QColor &fill) {
            QPixmap pm(16, 16);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(fill);
            p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
            p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
            return pm;
        };
        QIcon i;
        i.addPixmap(draw(QColor(80, 160, 230)), QIcon::Normal);
        i.addPixmap(draw(QColor(255, 150, 50)), QIcon::Selected);
        return i;
    }();
    return icon;
}

template <class Parent>
QTreeWidgetItem *newNode(Parent *parent, const QString &text)
{
    // Constructing the item with a parent also inserts it there and gives the parent ownership.
    // The parent may be a tree, for a court type, or an item, for a court.
    auto *n = new QTreeWidgetItem(parent, QStringList{text});
    n->setIcon(0, nodeIcon());
    return n;
}

QTreeWidgetItem *addChild(QTreeWidgetItem *parent, const QString &text) { return newNode(parent, text); }

void deleteNode(QTreeWidgetItem *n)
{
    if (QTreeWidgetItem *p = n->parent())
        p->removeChild(n);
    delete n;
}
}

TgkkdForm::TgkkdForm()
{
    setObjectName(QStringLiteral("gkkdForm"));
    setWindowTitle(QStringLiteral("场地开单"));
    auto *lists = new QHBoxLayout;

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("可供场地")));
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    left->addWidget(TreeView1, 1);
    auto *find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("查找场地：")));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    find->addWidget(Edit1);
    left->addLayout(find);
    lists->addLayout(left, 1);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral(">>"));
    SpeedButton1->setToolTip(QStringLiteral("添加到开单区"));
    SpeedButton2 = new QToolButton;
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("<<"));
    SpeedButton2->setToolTip(QStringLiteral("从开单区删除"));
    middle->addWidget(SpeedButton1);
    middle->addWidget(SpeedButton2);
    middle->addStretch();
    lists->addLayout(middle);

    auto *right = new QVBoxLayout;
    Panel5 = new QLabel(QStringLiteral("预备开单场地"));
    Panel5->setObjectName(QStringLiteral("Panel5"));
    right->addWidget(Panel5);
    TreeView2 = new QTreeWidget;
    TreeView2->setObjectName(QStringLiteral("TreeView2"));
    TreeView2->setHeaderHidden(true);
    right->addWidget(TreeView2, 1);
    lists->addLayout(right, 1);

    auto *info = new QGroupBox(QStringLiteral("开单信息"));
    auto *g = new QGridLayout(info);
    g->addWidget(new QLabel(QStringLiteral("会员编号：")), 0, 0);
    Edit5 = new QLineEdit;
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setToolTip(QStringLiteral("回车键确认会员编号"));
    g->addWidget(Edit5, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("卡内余额：")), 0, 2);
    Label8 = new QLabel(QStringLiteral("0.00"));
    Label8->setObjectName(QStringLiteral("Label8"));
    g->addWidget(Label8, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("主单场地：")), 1, 0);
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    // Edit2 takes neither typing nor focus, so the main court is picked by clicking in TreeView2
    // or set by the move functions.
    Edit2->setFocusPolicy(Qt::NoFocus);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("押金金额：")), 1, 2);
    CurrencyEdit1 = new QLineEdit;
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    // Digits with at most two decimals can be typed: "12.5" passes, "12.345" and "-3" do not. An
    // empty field passes too and is read as zero in BitBtn1Click.
    CurrencyEdit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*(\\.\\d{0,2})?")), CurrencyEdit1));
    g->addWidget(CurrencyEdit1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("预离时间：")), 2, 0);
    MaskEdit1 = MakeTimeField(QStringLiteral("MaskEdit1"));
    g->addWidget(MaskEdit1, 2, 1);
    auto *remind = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("提前"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit3 = new QLineEdit(QStringLiteral("0"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Edit3));
    Edit3->setMaximumWidth(50);
    remind->addWidget(CheckBox1);
    remind->addWidget(Edit3);
    remind->addWidget(new QLabel(QStringLiteral("分钟提醒")));
    g->addLayout(remind, 2, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("备注信息：")), 3, 0);
    Edit4 = new QLineEdit;
    Edit4->setObjectName(QStringLiteral("Edit4"));
    g->addWidget(Edit4, 3, 1, 1, 3);

    auto *bottom = new QHBoxLayout;
    Label19 = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:blue\">验证会员</a>"));
    Label19->setObjectName(QStringLiteral("Label19"));
    CheckBox2 = new QCheckBox(QStringLiteral("打印开单信息"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    BitBtn1 = new QPushButton(QStringLiteral("确定"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // In a QDialog, Enter in a line edit presses an auto-default button. Enter here means "add
    // this court" in Edit1 and "check this member" in Edit5, so neither button may react to it.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("取消"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    bottom->addWidget(Label19);
    bottom->addWidget(CheckBox2);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);

    auto *v = new QVBoxLayout(this);
    v->addLayout(lists, 1);
    v->addWidget(info);
    v->addLayout(bottom);
    setFixedSize(560, 520);

    // QLineEdit has no clicked signal, so a click on the member field is caught in eventFilter.
    Edit5->installEventFilter(this);
    OnSignal(SpeedButton1, &QToolButton::clicked, this, &TgkkdForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QToolButton::clicked, this, &TgkkdForm::SpeedButton2Click);
    OnSignal(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });
    OnSignal(TreeView2, &QTreeWidget::itemDoubleClicked, this, [this] { SpeedButton2Click(); });
    OnSignal(TreeView2, &QTreeWidget::itemClicked, this, [this] { TreeView2Click(); });
    OnSignal(Edit1, &QLineEdit::returnPressed, this, &TgkkdForm::Edit1KeyPress);
    OnSignal(Edit5, &QLineEdit::returnPressed, this, &TgkkdForm::Edit5KeyPress);
    OnSignal(Edit3, &QLineEdit::textChanged, this, [this](const QString &t) {
        // An emptied field goes back to "0", so the reminder minutes are never read as an empty
        // text. The setText fires this handler once more, with "0", and it ends there.
        if (t.isEmpty())
            Edit3->setText(QStringLiteral("0"));
    });
    OnSignal(Label19, &QLabel::linkActivated, this, [this] { Label19Click(); });
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TgkkdForm::BitBtn1Click, {{OpeningLeaveTimeField, MaskEdit1}});
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    RegisterInputMethodFields("TgkkdForm", {QStringLiteral("Edit1"), QStringLiteral("Edit4")});
}

bool TgkkdForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit5 && event->type() == QEvent::MouseButtonPress)
        Edit5Click();
    // The press is passed on, so the field still takes focus and places its cursor.
    return QDialog::eventFilter(watched, event);
}

// Rebuilds both trees from the database and resets the entries, so nothing of an earlier guest
// remains. Free takes the court out of the offered tree, Reserved opens the branch of its type
// there, and both then put it into the pending tree as the main court. None ignores courtNo.
// CheckBox2, the print choice, is not reset.
void TgkkdForm::PrepareOpenCourtWindow(const QString &courtNo, Mode mode)
{
    TreeView1->clear();
    TreeView2->clear();
    for (const QString &type : CourtSetup::CourtTypeNames(DB())) {
        auto *node = newNode(TreeView1, type);
        for (const QString &court : CourtSetup::CourtNosOfType(DB(), type, true))
            addChild(node, court);
    }
    QString courtType;
    if (mode != Mode::None)
        if (const auto court = CourtSetup::FindCourt(DB(), courtNo))
            courtType = court->typeName;
    if (mode == Mode::Free) {
        for (QTreeWidgetItem *n : allNodes(TreeView1))
            if (n->text(0) == courtNo) {
                // The neighbour is chosen while the node is still in the tree, because its
                // position is what finds the neighbour.
                selectNeighbour(n);
                deleteNode(n);
                break;
            }
    } else if (mode == Mode::Reserved) {
        for (QTreeWidgetItem *n : allNodes(TreeView1))
            if (n->text(0) == courtType) {
                n->setExpanded(true);
                break;
            }
    }
    if (mode == Mode::None) {
        // With nothing pending at the start the caption carries no count; the count appears with
        // the first move.
        Panel5->setText(QStringLiteral("预备开单场地"));
        Edit2->clear();
        FPendingCount = 0;
    } else {
        // Added directly instead of through moveToPending, which needs a node in TreeView1 to take
        // away.
        auto *type = newNode(TreeView2, courtType);
        addChild(type, courtNo);
        type->setExpanded(true);
        FPendingCount = 1;
        showPendingCount();
        Edit2->setText(courtNo);
    }
    Edit1->clear();
    Edit3->setText(QStringLiteral("0"));
    Edit4->clear();
    Edit5->clear();
    Edit5->setEnabled(true);
    Label8->setText(QStringLiteral("0.00"));
    CurrencyEdit1->setText(QStringLiteral("0"));
    // Suggests leaving one hour from now. The time alone is kept: at 23:30:00 the field shows
    // 00:30:00, with no sign of the next day.
    MaskEdit1->setText(Clock::now().addSecs(3600).toString(QStringLiteral("HH:mm:ss")));
    CheckBox1->setChecked(false);
    // Forgets the previous opening, so a cancelled window does not leave an old result behind.
    LastOpening = {};
}

void TgkkdForm::showPendingCount() { Panel5->setText(QStringLiteral("预备开单场地：共（%1）个").arg(FPendingCount)); }

void TgkkdForm::selectNeighbour(QTreeWidgetItem *node)
{
    const QList<QTreeWidgetItem *> nodes = allNodes(node->treeWidget());
    const int i = int(nodes.indexOf(node));
    // Takes the next node in tree order, or the one before if this is the last. With type A, A1,
    // A2, type B, B1, removing A2 (index 2) selects type B (index 3); removing B1 (index 4) has no
    // index 5 and selects type B as well.
    QTreeWidgetItem *next = i + 1 < nodes.size() ? nodes.at(i + 1) : (i > 0 ? nodes.at(i - 1) : nullptr);
    if (next) {
        node->treeWidget()->setCurrentItem(next);
        node->treeWidget()->scrollToItem(next);
    }
}

// Expects a court node, since it reads the parent's text. The pending tree gets a branch for the
// type when the first court of that type arrives.
void TgkkdForm::moveToPending(QTreeWidgetItem *courtNode)
{
    // Both texts are copied before the node is deleted; afterwards neither it nor its parent can
    // be reached through courtNode.
    const QString courtNo = courtNode->text(0);
    const QString type = courtNode->parent()->text(0);
    deleteNode(courtNode);
    QTreeWidgetItem *typeNode = topNode(TreeView2, type);
    if (!typeNode)
        typeNode = newNode(TreeView2, type);
    addChild(typeNode, courtNo);
    typeNode->setExpanded(true);
    ++FPendingCount;
    showPendingCount();
    // The first court to become pending is the main one; later ones leave the choice alone.
    if (Edit2->text().isEmpty())
        Edit2->setText(courtNo);
}

void TgkkdForm::SpeedButton1Click()
{
    QTreeWidgetItem *n = TreeView1->currentItem();
    // With a type selected, or nothing, the button does nothing.
    if (!isCourtNode(n))
        return;
    moveToPending(n);
}

void TgkkdForm::SpeedButton2Click()
{
    QTreeWidgetItem *n = TreeView2->currentItem();
    if (!isCourtNode(n))
        return;
    const QString courtNo = n->text(0);
    QTreeWidgetItem *typeNode = n->parent();
    const QString type = typeNode->text(0);
    deleteNode(n);
    // An emptied type is removed at once, so each branch in TreeView2 has at least one court.
    // typeNode must not be used after this.
    if (typeNode->childCount() == 0)
        delete typeNode;
    if (Edit2->text() == courtNo)
        Edit2->clear();
    // After a removal the main court is the first court of the first type. If none is left, Edit2
    // stays empty and BitBtn1Click refuses to open.
    if (TreeView2->topLevelItemCount() > 0 && TreeView2->topLevelItem(0)->childCount() > 0)
        Edit2->setText(TreeView2->topLevelItem(0)->child(0)->text(0));
    QTreeWidgetItem *freeType = topNode(TreeView1, type);
    // The type is created again if TreeView1 has no branch for it. The court is appended at the
    // end of its type, not at its former place.
    if (!freeType)
        freeType = newNode(TreeView1, type);
    addChild(freeType, courtNo);
    --FPendingCount;
    showPendingCount();
}

void TgkkdForm::TreeView2Click()
{
    QTreeWidgetItem *n = TreeView2->currentItem();
    // A click on a court makes it the main one; a click on a type leaves the choice as it is.
    if (isCourtNode(n))
        Edit2->setText(n->text(0));
}

// Finds the court by its exact number among those offered. False therefore covers an unknown
// number, a court not on offer and one that is already pending, since the move took it out of
// TreeView1.
bool TgkkdForm::AddPendingCourt(const QString &courtNo)
{
    for (QTreeWidgetItem *n : allNodes(TreeView1))
        if (isCourtNode(n) && n->text(0) == courtNo) {
            // Done before the move, because moveToPending deletes n and with it the way to its
            // parent.
            n->parent()->setExpanded(true);
            selectNeighbour(n);
            moveToPending(n);
            return true;
        }
    return false;
}

void TgkkdForm::Edit1KeyPress()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    if (!AddPendingCourt(text)) {
        Msg::warn(QStringLiteral("场地“") + text + QStringLiteral("”不可供或无此场地！"));
        Edit1->setFocus();
    }
    // Cleared after success and failure alike, so the next number can be typed straight away.
    Edit1->clear();
}

void TgkkdForm::Edit5Click()
{
    // A click empties the field for a new number, but a confirmed one is locked and stays.
    if (Edit5->isEnabled())
        Edit5->clear();
}

void TgkkdForm::Edit5KeyPress() { checkMember(); }

// True means the opening may go on with the number in Edit5; false means the user has to look at
// the field again. Enter in Edit5 ignores the answer, while BitBtn1Click stops on false.
bool TgkkdForm::checkMember()
{
    const MemberCheckResult r = CheckMemberAtOpening(DB(), Edit5->text(), Clock::today());
    switch (r.outcome) {
        case MemberCheckOutcome::Skipped:
            return true;
        case MemberCheckOutcome::Refused:
            Msg::warn(r.message);
            Edit5->clear();
            Edit5->setFocus();
            return false;
        case MemberCheckOutcome::NeedsPassword:
            // Without an installed password prompt the check counts as failed, so a card that
            // needs a password is not accepted unasked. On failure the number is replaced by the
            // walk-in guest and the balance goes back to 0.00.
            if (!HandOffs::askMemberPassword || !HandOffs::askMemberPassword(r.memberNo, r.storedPassword)) {
                Edit5->setText(kWalkInGuest);
                Label8->setText(QStringLiteral("0.00"));
                return false;
            }
            [[fallthrough]];
        case MemberCheckOutcome::Confirmed:
            Label8->setText(fmtMoney(r.balance));
            // Locking the field marks the member as confirmed: BitBtn1Click skips the check while
            // it is disabled, and PrepareOpenCourtWindow unlocks it for the next guest.
            Edit5->setEnabled(false);
            return true;
    }
    return false;
}

void TgkkdForm::Label19Click()
{
    auto *lookup = Forms::get<TyzhyForm>();
    // A lookup on its own: nothing from it is carried into this window here.
    lookup->Prepare();
    ShowModal(lookup);
}

QVector<PendingCourt> TgkkdForm::PendingCourts() const
{
    // Listed in tree order, by type and then by court, each in the order it became pending. The
    // main court is among them.
    QVector<PendingCourt> out;
    for (int i = 0; i < TreeView2->topLevelItemCount(); ++i) {
        QTreeWidgetItem *type = TreeView2->topLevelItem(i);
        for (int c = 0; c < type->childCount(); ++c)
            out.push_back({type->child(c)->text(0), type->text(0)});
    }
    return out;
}

void TgkkdForm::BitBtn1Click()
{
    if (Edit2->text().trimmed().isEmpty()) {
        Msg::warn(QStringLiteral("没有发现预备开单的场地！"));
        return;
    }
    // a number typed without Enter is checked all the same: a stopped or
    // expired card, the daily limit or the password must not be skipped
    if (Edit5->isEnabled() && !checkMember())
        return;
    const QString depositText = CurrencyEdit1->text().trimmed();
    // An empty field means no deposit. A text that does not parse gives no value and is refused
    // below together with a negative amount, so the dereference further down has a value.
    const std::optional<Money> deposit = depositText.isEmpty() ? Money() : Money::parse(depositText);
    if (!deposit || *deposit < Money()) {
        Msg::warn(QStringLiteral("押金金额不正确，请重新输入！"));
        CurrencyEdit1->setFocus();
        return;
    }
    OpeningRequest request;
    // The courts are read from the tree at this point, after the checks, and the main court is
    // passed separately as one of them.
    request.courts = PendingCourts();
    request.mainCourt = Edit2->text();
    request.memberNo = Edit5->text();
    request.deposit = *deposit;
    request.leaveTime = MaskEdit1->text();
    request.remind = CheckBox1->isChecked();
    request.remindMinutes = Edit3->text();
    request.remark = Edit4->text();
    // If this throws, neither the preview nor accept() is reached, and the window is not closed
    // from here.
    LastOpening = OpenCourts(DB(), request);
    if (CheckBox2->isChecked())
        ShowPreview(TkdxxreportForm::layout(LastOpening));
    accept();
}
