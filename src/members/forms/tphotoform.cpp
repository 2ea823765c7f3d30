/*
 * Loads member photos from disk and shows one in a window sized to the picture. LoadMemberPhoto
 * picks the decoder; ShowPicture then sizes and places the window.
 */
#include "members/forms/tphotoform.h"
#include "app/jpegimage.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TphotoForm);

QImage LoadMemberPhoto(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    // The format is told by the first two bytes, the JPEG start marker, so a wrong file extension
    // does no harm.
    if (data.startsWith("\xFF\xD8"))
        return DecodeJpeg(data);
    return QImage::fromData(data);
}

namespace {
// The area the viewer is centred on: the main window when it is shown, else
// the screen.
QRect mainArea()
{
    // Matched by class name, which spares this unit the main form's header.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "TmainForm") == 0 && w->isVisible())
            return w->geometry();
    if (const QScreen *s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return {};
}
}

TphotoForm::TphotoForm()
{
    setObjectName(QStringLiteral("photoForm"));
    setWindowTitle(QStringLiteral("会员照片"));
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // An explicit minimum lets the user shrink the window below the pixmap's own size.
    Image1->setMinimumSize(1, 1);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Image1);
}

void TphotoForm::ShowPicture(const QImage &picture)
{
    Image1->setPixmap(QPixmap::fromImage(picture));
    resize(picture.size());
    const QRect area = mainArea();
    // In an area 1000 wide, a picture of 400 starts at 300 and one of 1200 at 0.
    const int left = picture.width() > area.width() ? 0 : (area.width() - picture.width()) / 2;
    const int top = picture.height() > area.height() ? 0 : (area.height() - picture.height()) / 2;
    move(area.left() + left, area.top() + top);
}
