/*
 * Places the texts of an opening on a small slip.
 */
#include "reports/tkdxxreportform.h"

Report::Layout TkdxxreportForm::layout(const OpeningResult &opening)
{
    using namespace Report;
    const QStringList texts = OpeningSlipLines(opening);
    Layout l;
    l.name = texts.at(0);
    l.page = PageSetup::custom(58, 53, 5);
    l.title.height = 43;
    l.title << Label(0, 2, texts.at(0), Font::pt(11, true)).centred();
    // Texts 1 to 4 run from 10.6 to 25.6; text 5 stands apart at 34, so OpeningSlipLines must
    // return at least six.
    for (int i = 1; i <= 4; ++i)
        l.title << Label(0, 10.6 + 5 * (i - 1), texts.at(i), Font::pt(9));
    l.title << Label(0, 34, texts.at(5), Font::pt(9));
    return l;
}
