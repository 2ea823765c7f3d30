// The court pictures of the board, of its legend and of the state window:
// the state word stands below the picture on the plain colour, with a clear
// row between them, so no white bar of the picture runs through the word.
#include "board/forms/tmainform.h"
#include "boardfixture.h"
#include "frontdesk/forms/tspztform.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

bool whiteRow(const QImage &im, int y)
{
    for (int x = 0; x < im.width(); ++x) {
        const QColor c = im.pixelColor(x, y);
        if (c.alpha() > 128 && c.red() > 200 && c.green() > 200 && c.blue() > 200)
            return true;
    }
    return false;
}

// "" when the picture's white stands above the word with a clear row between
// them, else what is wrong
std::string WordStandsClear(const QPixmap &pm)
{
    const QImage im = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    int y = im.height() - 1;
    while (y >= 0 && !whiteRow(im, y))
        --y;
    if (y < 0)
        return "no word";
    const int wordBottom = y;
    while (y >= 0 && whiteRow(im, y))
        --y;
    const int wordTop = y + 1;
    if (wordBottom - wordTop + 1 > im.height() / 3)
        return "the word's rows run " + std::to_string(wordTop) + ".." + std::to_string(wordBottom)
            + " into the picture";
    while (y >= 0 && !whiteRow(im, y))
        --y;
    if (y < 0)
        return "no picture above the word";
    return "";
}
}   // namespace

class CourtIconsTest : public DbTest {};

TEST_F(CourtIconsTest, TheStateWordStandsClearOfThePictureOnTheBoardAndTheLegend)
{
    AddCourtType(db(), S("标准场"));
    const char *states[] = {"可供", "占用", "预订", "停用"};
    for (int i = 0; i < 4; ++i)
        AddCourt(db(), S("A%1").arg(i + 1), S("标准场"), S(states[i]));
    TmainForm *main = Forms::get<TmainForm>();
    main->RebuildCourtBoard();
    main->resize(1366, 768);
    main->show();
    QApplication::processEvents();
    main->grab().save(S("/tmp/h6_board.png"));
    ASSERT_EQ(main->CourtViews.size(), 1);
    QListWidget *view = main->CourtViews.first();
    ASSERT_EQ(view->count(), 4);
    const QSize size = view->iconSize();
    for (int i = 0; i < view->count(); ++i) {
        SCOPED_TRACE(view->item(i)->text().toStdString());
        EXPECT_EQ(WordStandsClear(view->item(i)->icon().pixmap(size)), "");
    }
    auto *legend = main->findChild<QLabel *>(S("Animate1"));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(WordStandsClear(legend->pixmap()), "") << "the legend";
    main->hide();

    auto *stateWindow = Forms::get<TspztForm>();
    for (QToolButton *b :
         {stateWindow->SpeedButton1, stateWindow->SpeedButton2, stateWindow->SpeedButton3, stateWindow->SpeedButton4}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(WordStandsClear(b->icon().pixmap(48, 48)), "");
    }
}
