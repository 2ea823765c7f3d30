#pragma once
// The application style's standard icons (tool bars, buttons), read from
// their images when first drawn or measured: the style reads every size of
// an icon's images as soon as it is asked for one, which was a tenth of
// building the windows at start-up, most of which are never shown.
#include <QIcon>
#include <QStyle>

QIcon StandardIcon(QStyle::StandardPixmap which);
