/*
 * Builds a caption label without a parent, so the caller must place it in a layout or own it.
 */
#include "ui/titlestrip.h"
#include "ui/skin.h"

#include <QColor>
#include <QLabel>

QLabel *TitleStrip(const QString &caption, const QString &objectName)
{
    auto *l = new QLabel(caption);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(24);
    KeepOwnColour(l, QColor(kMoneyGreen[0], kMoneyGreen[1], kMoneyGreen[2]));
    return l;
}
