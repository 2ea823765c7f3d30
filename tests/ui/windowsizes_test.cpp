// Windows keep their sizes whatever their lists hold; time fields show the
// whole "hh:nn:ss".
#include "fixture.h"
#include "frontdesk/forms/tgkkdform.h"
#include "frontdesk/forms/tsjcxform.h"
#include "frontdesk/forms/tyddjlrform.h"
#include "settings/courtsetup.h"
#include "settings/forms/tfwbcform.h"
#include "settings/forms/tjspbform.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }

// the widest a time can be drawn, as the field's own font draws it
int TimeTextWidth(const QLineEdit *e)
{
    int w = 0;
    // Digits can differ in width, and an empty mask shows underscores, so the widest of the three
    // texts is taken instead of trusting one of them.
    for (const char *t : {"00:00:00", "23:59:59", "__:__:__"})
        w = qMax(w, e->fontMetrics().horizontalAdvance(QString::fromLatin1(t)));
    return w;
}

// Uses EXPECT, so one narrow field doesn't stop the others from being measured and named in the
// output.
void ExpectWholeTimes(const QList<QLineEdit *> &fields)
{
    for (QLineEdit *e : fields) {
        // the text area inside the frame and the edit's own margins
        const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
        EXPECT_GE(room, TimeTextWidth(e)) << e->objectName().toStdString() << " is " << e->width() << " px";
    }
}
}

class WindowSizeTest : public DbTest {};

TEST_F(WindowSizeTest, TheReservationEntryKeepsItsSizeWithALongCourtTypeName)
{
    // the size the window has with nothing in its lists
    QSize given;
    {
        // The reference size is taken before the long name is saved, and this window is gone
        // before the shared one is fetched.
        TyddjlrForm plain;
        plain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
        given = plain.size();
    }

    using namespace CourtSetup;
    // 22 characters repeated four times make 88, far more than half the window can show.
    const QString longName = u("国际标准比赛用场地（含灯光、空调与专业地胶）").repeated(4);
    SaveCourtType(db(), true, 0, u("大厅"), {});
    AddCourt(db(), u("A1"), u("大厅"), {});
    SaveCourtType(db(), true, 0, longName, {});
    AddCourt(db(), u("L1"), longName, {});
    TyddjlrForm *f = Forms::get<TyddjlrForm>();
    const QList<QLineEdit *> times{f->MaskEdit1, f->MaskEdit2, f->MaskEdit3};
    // The second round shows the same form again after close(), so a size that grew in the first
    // round and stuck is caught too.
    for (int round = 0; round < 2; ++round) {   // and for the rest of the run
        f->PrepareReservationEntry(longName, u("L1"));
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(longName));
        // Called directly because setCurrentIndex signals nothing when that index is already
        // current.
        f->ComboBox1Change();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        EXPECT_EQ(f->size(), given);
        EXPECT_LE(f->ComboBox1->width(), given.width() / 2);
        ExpectWholeTimes(times);

        // the pop-up still shows the long entry whole, within the screen
        f->ComboBox1->showPopup();
        QWidget *popup = f->ComboBox1->view()->window();
        ASSERT_TRUE(popup->isVisible());
        const int longest = f->ComboBox1->view()->fontMetrics().horizontalAdvance(longName);
        const int screen = popup->screen()->availableGeometry().width();
        // The smaller bound applies: a 1500 px name on a 1000 px screen needs a pop-up of 960 to
        // 1000 px, while a 700 px name needs at least 700.
        EXPECT_GE(popup->width(), qMin(longest, screen - 40));
        EXPECT_LE(popup->width(), screen);
        f->ComboBox1->hidePopup();
        f->close();
    }
}

TEST_F(WindowSizeTest, EveryTimeFieldShowsTheWholeTimeEvenInASqueezedWindow)
{
    QWidget *const windows[] = {Forms::get<TyddjlrForm>(), Forms::get<TsjcxForm>(), Forms::get<TgkkdForm>(),
                                Forms::get<TfwbcForm>(), Forms::get<TjspbForm>()};
    for (QWidget *w : windows) {
        SCOPED_TRACE(w->metaObject()->className());
        // Time fields are found by the start of their input mask, so a mask with a blank character
        // appended still counts.
        QList<QLineEdit *> times;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (e->inputMask().startsWith(u("99:99:99")))
                times << e;
        // With an empty list the width checks below would pass without measuring anything.
        EXPECT_FALSE(times.isEmpty());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        ExpectWholeTimes(times);
        // Qt holds the request to the window's minimum size, so this gives the smallest window a
        // user can reach; pending events are then processed so that the fields have their new
        // widths when measured.
        w->resize(10, 10);
        QApplication::processEvents();
        ExpectWholeTimes(times);
        // Date fields are measured while the window is still squeezed; a window without them
        // passes.
        for (DateField *d : w->findChildren<DateField *>())
            EXPECT_GE(d->lineEdit()->contentsRect().width(),
                      d->lineEdit()->fontMetrics().horizontalAdvance(u("0000-00-00")));
        w->close();
    }
}
