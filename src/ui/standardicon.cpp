#include "ui/standardicon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace {
// The icon the style gives, read once per process and shared.
const QIcon &styleIcon(QStyle::StandardPixmap which)
{
    static QHash<int, QIcon> icons;
    auto it = icons.find(int(which));
    if (it == icons.end())
        it = icons.insert(int(which), QApplication::style()->standardIcon(which));
    return *it;
}

// Stands for the style's icon and hands every question on to it.
class StandardIconEngine : public QIconEngine {
public:
    explicit StandardIconEngine(QStyle::StandardPixmap which) : m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        styleIcon(m_which).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return styleIcon(m_which).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return styleIcon(m_which).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return styleIcon(m_which).pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return styleIcon(m_which).availableSizes(mode, state);
    }
    bool isNull() override { return styleIcon(m_which).isNull(); }
    QString key() const override { return QStringLiteral("varnel-standard-icon"); }
    QIconEngine *clone() const override { return new StandardIconEngine(m_which); }

private:
    QStyle::StandardPixmap m_which;
};
}

QIcon StandardIcon(QStyle::StandardPixmap which) { return QIcon(new StandardIconEngine(which)); }
