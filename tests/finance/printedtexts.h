#pragma once
// What a hall manager reads off a printed page: the texts a box cuts short.
#include "reports/report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

// The texts of the pages that do not fit the width of the box they are cut
// at, measured in the font they are drawn with.
inline QStringList CutTexts(const Report::PageModel &pages)
{
    constexpr double kUnitsPerMm = 100;
    QStringList cut;
    for (const Report::Page &page : pages.pages)
        for (const Report::PageItem &it : page.items) {
            if (it.kind != Report::PageItem::Text || !it.clip || it.text.isEmpty())
                continue;
            QFont f(Report::resolvedFamily(it.font.family));
            f.setPixelSize(std::max(1, int(std::lround(it.font.points * 25.4 / 72.0 * kUnitsPerMm))));
            f.setBold(it.font.bold);
            f.setHintingPreference(QFont::PreferNoHinting);
            if (QFontMetricsF(f).horizontalAdvance(it.text) / kUnitsPerMm > it.rect.width())
                cut << it.text;
        }
    return cut;
}
