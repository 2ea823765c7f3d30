/*
 * Edits one member record, new or existing, and hands it to SaveMember. PrepareAdd or PrepareEdit
 * comes before showing: it refills the lists, sets the fields and records the mode in FIsNew,
 * which later tells the card type handler what it may change and SaveMember whether the record is
 * new. While the operator works, the click handlers keep dependent widgets in step, and the photo
 * methods share FPhotoPath. A Refusal thrown by the save keeps the dialog open.
 */
#include "members/forms/thyxxform.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "members/forms/tphotoform.h"
#include "members/memberrecord.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/fixedsize.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(ThyxxForm);

namespace {
const QString kNoPictureText = QStringLiteral("双击添加照片或\n右击进行其它操作");

QComboBox *namedList(const QString &name, const QStringList &items = {})
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

QCheckBox *namedBox(const QString &caption, const QString &name)
{
    auto *b = new QCheckBox(caption);
    b->setObjectName(name);
    return b;
}

DateField *namedDate(const QString &name)
{
    auto *d = new DateField;
    d->setObjectName(name);
    return d;
}

// findText gives -1 for a text that is not in the list, and index -1 leaves nothing selected, so a
// stored value that is no longer offered shows as blank and not as some other entry.
void selectText(QComboBox *box, const QString &text) { box->setCurrentIndex(box->findText(text)); }
}

ThyxxForm::ThyxxForm()
{
    setObjectName(QStringLiteral("hyxxForm"));
    setWindowTitle(QStringLiteral("会员信息"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    ComboBox1 = namedList(QStringLiteral("ComboBox1"), {QStringLiteral("男"), QStringLiteral("女")});
    DateEdit1 = namedDate(QStringLiteral("DateEdit1"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    ComboBox2 = namedList(QStringLiteral("ComboBox2"), {QStringLiteral("可用"), QStringLiteral("停用")});
    ComboBox3 = namedList(QStringLiteral("ComboBox3"));
    ComboBox4 = namedList(QStringLiteral("ComboBox4"));
    Edit4 = NamedLineEdit(QStringLiteral("Edit4"));
    // Typing is limited to digits; the star also permits an empty box, which BitBtn3Click passes
    // on as an empty string.
    Edit4->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit4));
    CheckBox1 = namedBox(QString(), QStringLiteral("CheckBox1"));
    Label10 = new QLabel(QStringLiteral("设置卡密码："));
    Label10->setObjectName(QStringLiteral("Label10"));
    Edit5 = NamedPasswordEdit(QStringLiteral("Edit5"));
    Label12 = new QLabel(QStringLiteral("确认卡密码："));
    Label12->setObjectName(QStringLiteral("Label12"));
    Edit6 = NamedPasswordEdit(QStringLiteral("Edit6"));
    CheckBox2 = namedBox(QString(), QStringLiteral("CheckBox2"));
    Label13 = new QLabel(QStringLiteral("卡有效期至："));
    Label13->setObjectName(QStringLiteral("Label13"));
    DateEdit2 = namedDate(QStringLiteral("DateEdit2"));
    CheckBox3 = namedBox(QStringLiteral("非折扣卡同时享受打折优惠"), QStringLiteral("CheckBox3"));
    CheckBox4 = namedBox(QStringLiteral("根据消费额自动增加会员积分"), QStringLiteral("CheckBox4"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Otherwise Tab would be typed into the remark instead of moving on to the buttons.
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(60);

    GroupBox1 = new QGroupBox(QStringLiteral("会员照片"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Image1 = new QLabel(kNoPictureText);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // The pixmap is fitted to the fixed 150 by 180 label whatever its own size, so a large photo
    // cannot push the layout apart.
    Image1->setScaledContents(true);
    Image1->setToolTip(QStringLiteral("点击右键对会员照片进行操作"));
    Image1->setFixedSize(150, 180);
    // QLabel has no signals for right clicks or double clicks, so eventFilter picks these events
    // up.
    Image1->installEventFilter(this);
    auto *photo = new QVBoxLayout(GroupBox1);
    photo->addWidget(Image1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("选择照片"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("放大照片"));
    N2->setObjectName(QStringLiteral("N2"));
    N3 = PopupMenu1->addAction(QStringLiteral("清除照片"));
    N3->setObjectName(QStringLiteral("N3"));

    BitBtn3 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn4"));

    auto *grid = new QGridLayout;
    auto label = [](const QString &t) { return new QLabel(t); };
    grid->addWidget(label(QStringLiteral("会员编号：")), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(label(QStringLiteral("卡类型：")), 0, 3);
    grid->addWidget(ComboBox3, 0, 4);
    grid->addWidget(label(QStringLiteral("会员姓名：")), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(label(QStringLiteral("会员等级：")), 1, 3);
    grid->addWidget(ComboBox4, 1, 4);
    grid->addWidget(label(QStringLiteral("会员性别：")), 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->addWidget(label(QStringLiteral("当前积分：")), 2, 3);
    grid->addWidget(Edit4, 2, 4);
    grid->addWidget(label(QStringLiteral("出生日期：")), 3, 0);
    grid->addWidget(DateEdit1, 3, 1);
    grid->addWidget(CheckBox1, 3, 2);
    grid->addWidget(Label10, 3, 3);
    grid->addWidget(Edit5, 3, 4);
    grid->addWidget(label(QStringLiteral("联系电话：")), 4, 0);
    grid->addWidget(Edit3, 4, 1);
    grid->addWidget(Label12, 4, 3);
    grid->addWidget(Edit6, 4, 4);
    grid->addWidget(label(QStringLiteral("当前状态：")), 5, 0);
    grid->addWidget(ComboBox2, 5, 1);
    grid->addWidget(CheckBox2, 5, 2);
    grid->addWidget(Label13, 5, 3);
    grid->addWidget(DateEdit2, 5, 4);
    grid->addWidget(CheckBox3, 6, 0, 1, 2);
    grid->addWidget(CheckBox4, 6, 3, 1, 2);
    grid->addWidget(label(QStringLiteral("备注：")), 7, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 7, 1, 1, 4);
    auto *top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(GroupBox1, 0, Qt::AlignTop);
    FieldsAboveButtons(this, top, OkCancelRow(BitBtn3, BitBtn4));
    FixSizeWhenFirstPolished(this, QSize(640, 330));

    // left column first, then the card column, as the operator fills them in
    const QList<QWidget *> order{
        Edit1, Edit2, ComboBox1, DateEdit1->lineEdit(), Edit3,     ComboBox2, ComboBox3, ComboBox4, Edit4,  CheckBox1,
        Edit5, Edit6, CheckBox2, DateEdit2->lineEdit(), CheckBox3, CheckBox4, Memo1,     BitBtn3,   BitBtn4};
    // Each call links a widget to the one after it, so the chain has to be built from front to
    // back. The date fields take part through their inner line edits.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    InstallEnterMovesFocus(this);
    RegisterInputMethodFields(
        "ThyxxForm",
        {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("Memo1")});
    // activated fires only when the operator picks an entry, not when code changes the selection.
    // The Prepare methods can therefore fill the lists and select stored values without
    // ComboBox4Change overwriting the loaded points.
    OnSignal(ComboBox3, &QComboBox::activated, this, &ThyxxForm::ComboBox3Change);
    OnSignal(ComboBox4, &QComboBox::activated, this, &ThyxxForm::ComboBox4Change);
    // clicked likewise ignores setChecked, so ComboBox3Change can tick CheckBox1 without starting
    // CheckBox1Click.
    OnSignal(CheckBox1, &QCheckBox::clicked, this, &ThyxxForm::CheckBox1Click);
    OnSignal(CheckBox2, &QCheckBox::clicked, this, &ThyxxForm::CheckBox2Click);
    OnSignal(N1, &QAction::triggered, this, &ThyxxForm::N1Click);
    OnSignal(N2, &QAction::triggered, this, &ThyxxForm::N2Click);
    OnSignal(N3, &QAction::triggered, this, &ThyxxForm::N3Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &ThyxxForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &ThyxxForm::BitBtn4Click);
}

// Reads both lists afresh at each opening, so changed card types and levels show up. Clearing
// first prevents duplicates but also loses the selection, which is why the Prepare methods call
// this before they select anything.
void ThyxxForm::fillLists()
{
    ComboBox3->clear();
    ComboBox3->addItems(MemberCardTypes(DB()));
    ComboBox4->clear();
    ComboBox4->addItems(MemberLevelNames(DB()));
}

// Switching off also empties both boxes, so a password typed before the tick or the card type
// changed does not reach SaveMember.
void ThyxxForm::setPasswordBoxes(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(Label10), static_cast<QWidget *>(Label12), static_cast<QWidget *>(Edit5),
                       static_cast<QWidget *>(Edit6)})
        w->setEnabled(on);
    if (!on) {
        Edit5->clear();
        Edit6->clear();
    }
}

// Values set by code do not run the click handlers, so the enabled state of every dependent widget
// has to be set here by hand, matching the unticked boxes.
void ThyxxForm::PrepareAdd()
{
    fillLists();
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->clear();
    Memo1->clear();
    // An empty list has no entry 0 and gets -1, meaning no selection.
    for (QComboBox *c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    DateEdit1->setDate(QDate(1980, 1, 1));
    // The proposal is counted in days, so when a 29 February lies in between it falls one day
    // short of the same calendar date next year. It stays disabled until CheckBox2 is ticked.
    DateEdit2->setDate(Clock::today().addDays(365));
    for (QCheckBox *b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        b->setChecked(false);
    // Calling the menu action empties FPhotoPath as well as the label; without it the photo of the
    // member shown before would be saved with the new one.
    N3Click();
    setPasswordBoxes(false);
    DateEdit2->setEnabled(false);
    Label13->setEnabled(false);
    CheckBox3->setEnabled(false);
    CheckBox1->setEnabled(true);
    // The first level was selected by code, which does not run ComboBox4Change, so its starting
    // points are fetched here. Without any level the points box stays empty from the loop above.
    if (ComboBox4->count() > 0)
        Edit4->setText(QString::number(LevelInitialPoints(DB(), ComboBox4->currentText())));
    Edit1->setEnabled(true);
    ComboBox3->setEnabled(true);
    FIsNew = 1;
    Edit1->setFocus();
}

// The lookup comes before any widget is touched, so after a false return the form still holds its
// previous contents and mode.
bool ThyxxForm::PrepareEdit(const QString &memberNo)
{
    const auto m = FindMember(DB(), memberNo);
    if (!m)
        return false;
    fillLists();
    Edit1->setText(m->memberNo);
    Edit2->setText(m->memberName);
    Edit3->setText(m->phone);
    Edit4->setText(QString::number(m->points));
    selectText(ComboBox1, m->sex);
    selectText(ComboBox2, m->state);
    selectText(ComboBox3, m->cardType);
    selectText(ComboBox4, m->levelName);
    // Only the first ten characters are parsed, which drops a time part: a text of the form
    // yyyy-MM-dd hh:mm:ss is cut to yyyy-MM-dd.
    DateEdit1->setDate(parseTypedDate(m->birthday.left(10)));
    DateEdit2->setDate(parseTypedDate(m->expiryDate.left(10)));
    Memo1->setPlainText(m->remark);
    // The record says whether the card is permanent, the box whether it expires, so the value is
    // inverted here. BitBtn3Click sends the box on as hasExpiry.
    CheckBox2->setChecked(!m->permanent);
    CheckBox3->setChecked(m->levelDiscountOn);
    CheckBox4->setChecked(m->earnPoints);
    FPhotoPath = m->photoPath;
    // A path whose file is gone shows the hint text without an error message. FPhotoPath keeps the
    // path all the same, so saving other changes does not drop it from the record.
    const QImage picture =
        FPhotoPath.isEmpty() || !QFileInfo::exists(FPhotoPath) ? QImage() : LoadMemberPhoto(FPhotoPath);
    showPicture(picture);
    // No password can be entered while editing: the tick box is locked, both password boxes are
    // disabled and empty, and SaveMember receives two empty strings.
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    setPasswordBoxes(false);
    DateEdit2->setEnabled(!m->permanent);
    Label13->setEnabled(!m->permanent);
    // Repeats by hand what ComboBox3Change does for a picked type, but leaves the tick as it was
    // loaded.
    CheckBox3->setEnabled(m->cardType != kDiscountCard);
    // The member number stays fixed while editing; moving a member to another number is the job of
    // ThyhkForm. The card type is locked along with it.
    Edit1->setEnabled(false);
    ComboBox3->setEnabled(false);
    FIsNew = 0;
    Edit2->setFocus();
    return true;
}

// A QLabel holds either a text or a pixmap, and setting one replaces the other. The hint therefore
// has to be put back whenever there is no picture to show.
void ThyxxForm::showPicture(const QImage &picture)
{
    if (picture.isNull()) {
        Image1->clear();
        Image1->setText(kNoPictureText);
    } else {
        Image1->setPixmap(QPixmap::fromImage(picture));
    }
}

// CheckBox3 grants the discount to cards of other types, so for a discount card it is unticked and
// locked. For a new member the password part follows the type as well: a discount card closes and
// empties the boxes, while another type opens them and ticks CheckBox1, which the operator can
// still untick.
void ThyxxForm::ComboBox3Change()
{
    const bool discount = ComboBox3->currentText().trimmed() == kDiscountCard;
    CheckBox3->setEnabled(!discount);
    if (discount)
        CheckBox3->setChecked(false);
    if (FIsNew == 1) {
        setPasswordBoxes(!discount);
        CheckBox1->setChecked(!discount);
    }
}

// Picking a level replaces the points in the box with that level's starting value, for existing
// members too. With 350 points loaded, a level that starts at 100 makes the box show 100, and that
// is what gets saved unless it is changed again.
void ThyxxForm::ComboBox4Change()
{
    Edit4->setText(QString::number(LevelInitialPoints(DB(), ComboBox4->currentText())));
}

void ThyxxForm::CheckBox1Click() { setPasswordBoxes(CheckBox1->isChecked()); }

// Unticking only disables the date and does not erase it. BitBtn3Click sends the date in both
// cases, with hasExpiry beside it.
void ThyxxForm::CheckBox2Click()
{
    Label13->setEnabled(CheckBox2->isChecked());
    DateEdit2->setEnabled(CheckBox2->isChecked());
}

void ThyxxForm::SetPhoto(const QString &path)
{
    FPhotoPath = path;
    const QImage picture = LoadMemberPhoto(path);
    if (picture.isNull()) {
        Msg::error(QStringLiteral("'%1' 不是可以读取的图片文件！").arg(QDir::toNativeSeparators(path)));
        return;
    }
    showPicture(picture);
}

void ThyxxForm::N1Click()
{
    // writableLocation can return an empty string or a folder that does not exist, so the home
    // folder takes its place then.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("选择照片"), folder,
        QStringLiteral("图片文件 (*.jpg *.jpeg *.gif *.bmp *.ico *.png *.emf *.wmf);;所有文件 (*)"));
    // A cancelled file dialog returns an empty path, and the present photo stays.
    if (!path.isEmpty())
        SetPhoto(path);
}

// The picture is loaded again from FPhotoPath, since the file may have vanished after the form was
// filled. A missing file and an unreadable one get different messages.
void ThyxxForm::N2Click()
{
    if (FPhotoPath.isEmpty() || !QFileInfo::exists(FPhotoPath)) {
        Msg::warn(QStringLiteral("该会员照片不存在！"));
        return;
    }
    const QImage picture = LoadMemberPhoto(FPhotoPath);
    if (picture.isNull()) {
        Msg::error(QStringLiteral("'%1' 不是可以读取的图片文件！").arg(QDir::toNativeSeparators(FPhotoPath)));
        return;
    }
    auto *viewer = Forms::get<TphotoForm>();
    viewer->ShowPicture(picture);
    ShowModal(viewer);
}

// Only the form forgets the photo; the file on disk is left alone, and the record can change only
// when the dialog is confirmed.
void ThyxxForm::N3Click()
{
    FPhotoPath.clear();
    showPicture({});
}

// Acts on Image1 alone. A double click chooses a photo while FPhotoPath is empty and enlarges the
// present one otherwise. Returning true ends the handling of an event here; the rest go on to
// QDialog.
bool ThyxxForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                PopupMenu1->popup(mouse->globalPosition().toPoint());
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            if (FPhotoPath.isEmpty())
                N1Click();
            else
                N2Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ThyxxForm::BitBtn3Click()
{
    // Points and dates are passed as the raw texts of their boxes, so a bad entry comes back from
    // SaveMember as a Refusal naming the field.
    MemberInput in;
    in.memberNo = Edit1->text();
    in.memberName = Edit2->text();
    in.sex = ComboBox1->currentText();
    in.cardType = ComboBox3->currentText();
    in.levelDiscountOn = CheckBox3->isChecked();
    in.levelName = ComboBox4->currentText();
    in.points = Edit4->text();
    in.earnPoints = CheckBox4->isChecked();
    in.birthday = DateEdit1->text();
    in.phone = Edit3->text();
    in.state = ComboBox2->currentText();
    in.hasExpiry = CheckBox2->isChecked();
    in.expiryDate = DateEdit2->text();
    in.remark = Memo1->toPlainText();
    in.photoPath = FPhotoPath;
    in.password = Edit5->text();
    in.passwordAgain = Edit6->text();
    try {
        SaveMember(DB(), in, FIsNew == 1);
    } catch (const Refusal &r) {
        // Masked texts cannot be compared by eye, so both boxes are emptied and the pair is typed
        // anew.
        if (r.field == PasswordField) {
            Edit5->clear();
            Edit6->clear();
        }
        ShowRefusal(r,
                    {{MemberNoField, Edit1},
                     {PasswordField, Edit5},
                     {PointsField, Edit4},
                     {BirthdayField, DateEdit1->lineEdit()},
                     {ExpiryDateField, DateEdit2->lineEdit()}});
        return;
    }
    FSaved = true;
    accept();
}

void ThyxxForm::BitBtn4Click() { reject(); }
