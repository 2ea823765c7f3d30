/*
 * Shows the start-up picture in a borderless window centred on the primary screen, decoding it
 * once when the window is built.
 */
#include "app/forms/tsplashform.h"
#include "app/jpegimage.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TsplashForm::TsplashForm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splashForm"));
    setFixedSize(500, 228);
    QFile f(QStringLiteral(":/resources/splash.jpg"));
    // If the resource cannot be opened, m_picture stays null and paintEvent draws nothing.
    if (f.open(QIODevice::ReadOnly))
        m_picture = DecodeJpeg(f.readAll());
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void TsplashForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_picture.isNull())
        p.drawImage(rect(), m_picture);
}
