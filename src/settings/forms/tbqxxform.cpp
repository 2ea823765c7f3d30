/*
 * Builds a fixed-size window with a picture, the supplier text, the terms of use and five
 * clickable link labels. The constructor creates the link labels without text; FormCreate then
 * fills them from ReadAboutLinks. A click on a label comes back as its clicked signal, the handler
 * turns the text then on the label into a URL, and a valid URL goes to the replaceable openUrl
 * function.
 */
#include "settings/forms/tbqxxform.h"
#include "settings/aboutlinks.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TbqxxForm);
VARNEL_COMMAND(bqxx, "版权信息", [] { ShowModal(Forms::get<TbqxxForm>()); });

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setStyleSheet(QStringLiteral("color: red;"));
}

// Counts as a click when the left button is released inside the label, so pressing on the link and
// dragging off it before release cancels.
void LinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(e);
}

TbqxxForm::TbqxxForm() : openUrl([](const QUrl &u) { QDesktopServices::openUrl(u); })
{
    setObjectName(QStringLiteral("bqxxForm"));
    setWindowTitle(QStringLiteral("版权信息"));
    setFixedSize(600, 500);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/resources/splash.jpg")));
    Image1->setScaledContents(true);
    Image1->setFixedHeight(150);

    auto *supplier = new QLabel(
        QStringLiteral(
            "Varnel乒乓球馆管理系统6.0版\n开发：Varnel软件工作室\n技术支持与服务：请通过下列网址或电子邮箱与我们联系"),
        this);
    auto *owner = new QLabel(
        QStringLiteral("本软件的著作权归Varnel软件工作室所有，未经许可不得复制、传播或用于商业用途。"), this);
    owner->setWordWrap(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    QPalette pal = Memo1->palette();
    // Base and text colour are both taken from the tooltip palette, so they stay a matching pair
    // whatever the desktop theme.
    pal.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    Memo1->setPalette(pal);
    Memo1->setPlainText(QStringLiteral("使用条款\n"
                                       "1. 本软件授权给购买单位在其营业场所内使用。\n"
                                       "2. 不得对本软件进行反向工程、反编译或反汇编。\n"
                                       "3. 请定期备份数据；因硬件故障、误操作等原因造成的数据损失，开发者不承担责任。\n"
                                       "4. 授权单位可获得软件的免费升级与技术支持服务。"));

    Label7 = new LinkLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Image1);
    lay->addWidget(supplier);
    lay->addWidget(owner);
    lay->addWidget(Memo1, 1);
    lay->addWidget(Label7);
    // Holds the addresses of the members so that the loop can assign them: i = 0 creates Label8
    // and i = 3 creates Label11. The lambda copies i, so each label keeps its own index for
    // MailClick.
    LinkLabel **mails[] = {&Label8, &Label9, &Label10, &Label11};
    for (int i = 0; i < 4; ++i) {
        *mails[i] = new LinkLabel(this);
        (*mails[i])->setObjectName(QStringLiteral("Label%1").arg(8 + i));
        lay->addWidget(*mails[i]);
        OnSignal(*mails[i], &LinkLabel::clicked, this, [this, i] { MailClick(i); });
    }
    OnSignal(Label7, &LinkLabel::clicked, this, &TbqxxForm::Label7Click);
}

void TbqxxForm::FormCreate()
{
    const AboutLinks links = ReadAboutLinks();
    Label7->setText(links.web);
    // Same order as in the constructor and MailClick; the three lists must agree, or a click would
    // open another label's address.
    LinkLabel *mails[] = {Label8, Label9, Label10, Label11};
    for (int i = 0; i < 4; ++i)
        mails[i]->setText(links.mails.value(i));
}

void TbqxxForm::Label7Click()
{
    const QUrl url = WebLinkUrl(Label7->text());
    // With no valid URL in the label the click does nothing.
    if (url.isValid())
        openUrl(url);
}

void TbqxxForm::MailClick(int index)
{
    LinkLabel *mails[] = {Label8, Label9, Label10, Label11};
    // The slot is public, so the index is checked before it is used on the four-element array.
    if (index < 0 || index > 3)
        return;
    const QUrl url = MailLinkUrl(mails[index]->text());
    if (url.isValid())
        openUrl(url);
}
