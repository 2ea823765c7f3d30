#include "ui/standardicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace {
// Stands for the style's icon, asks the style for it when it is first drawn
// or measured, and hands every question on to it. Each icon asks for its own,
// as the windows did: the style's icon records the sizes of its images as it
// reads them, and so draws a little differently once it has been drawn.
class StandardIconEngine : public QIconEngine {
public:
    explicit StandardIconEngine(QStyle::StandardPixmap which, const QIcon &icon = {}) : m_which(which), m_icon(icon) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("varnel-standard-icon"); }
    QIconEngine *clone() const override { return new StandardIconEngine(m_which, m_icon); }

private:
    const QIcon &icon()
    {
        if (m_icon.isNull())
            m_icon = QApplication::style()->standardIcon(m_which);
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};
}

QIcon StandardIcon(QStyle::StandardPixmap which) { return QIcon(new StandardIconEngine(which)); }
