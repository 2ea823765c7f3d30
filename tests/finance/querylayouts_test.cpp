// The query windows as they are laid out on screen: each caption ending in
// "：" stands right before the box it names.
#include "billedday.h"
#include "finance/forms/tbkxfmxform.h"
#include "finance/forms/tfwstccxform.h"
#include "finance/forms/tjzdcxform.h"
#include "finance/forms/tlbxxcxform.h"
#include "finance/forms/tsymxcxform.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {
// The widget's rectangle in window coordinates, so that captions and boxes with different parents
// can be compared.
QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The captions of the visible page whose nearest box on their row is not
// right after them (more than a small gap away, or none at all).
QStringList DetachedCaptions(QWidget *window)
{
    // Gathers the visible boxes. The line edit inside a DateField is skipped and the DateField
    // taken as one box; widgets on tabs that are not current are not visible and drop out.
    QList<QWidget *> boxes;
    for (QWidget *b : window->findChildren<QWidget *>())
        if ((qobject_cast<QLineEdit *>(b) && !qobject_cast<DateField *>(b->parentWidget()))
            || qobject_cast<QComboBox *>(b) || qobject_cast<DateField *>(b))
            if (b->isVisible())
                boxes << b;
    QStringList detached;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisible() || !l->text().endsWith(QStringLiteral("：")))
            continue;
        const QRect lr = inWindow(l);
        // Stays at INT_MAX when no box shares the caption's row, which reports the caption as
        // detached.
        int gap = INT_MAX;
        for (QWidget *b : boxes) {
            const QRect br = inWindow(b);
            // A box is on the row when its height spans the caption's middle and it starts no
            // further left than the caption. The gap counts from the width the text needs, not the
            // label's own width, since a stretched label would hide the distance. With a caption
            // at 10 needing 60, a box at 80 leaves 10 and passes, while one at 90 leaves 20 and is
            // reported.
            if (br.left() >= lr.left() && br.top() <= lr.center().y() && br.bottom() >= lr.center().y())
                gap = std::min(gap, br.left() - lr.left() - l->sizeHint().width());
        }
        if (gap > 16)
            detached << l->text();
    }
    return detached;
}
}

class QueryLayoutsTest : public BilledDayTest {};

TEST_F(QueryLayoutsTest, EveryCaptionStandsRightBeforeItsBox)
{
    struct Window {
        QWidget *widget;
        std::function<void()> prepare;
    };
    auto *lbxx = Forms::get<TlbxxcxForm>();
    auto *symx = Forms::get<TsymxcxForm>();
    auto *bkxf = Forms::get<TbkxfmxForm>();
    auto *jzdcx = Forms::get<TjzdcxForm>();
    auto *fwstc = Forms::get<TfwstccxForm>();
    const Window windows[] = {
        {lbxx, [lbxx] { lbxx->PrepareForToday(); }},    {symx, [symx] { symx->PrepareForToday(); }},
        {bkxf, [bkxf] { bkxf->PrepareForToday(); }},    {jzdcx, [jzdcx] { jzdcx->PrepareForToday(); }},
        {fwstc, [fwstc] { fwstc->PrepareForToday(); }},
    };
    for (const Window &w : windows) {
        w.prepare();
        w.widget->show();
        QTabWidget *tabs = w.widget->findChild<QTabWidget *>();
        // A window without tabs is checked once, as a single page.
        for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
            if (tabs)
                tabs->setCurrentIndex(t);
            // Lets pending layout work finish, as the positions of a page just shown may not be
            // final before that.
            QApplication::processEvents();
            EXPECT_EQ(DetachedCaptions(w.widget).join(S(" ")).toStdString(), "")
                << w.widget->windowTitle().toStdString() << " tab " << t;
        }
        w.widget->hide();
    }
}
