// The court board's share of the main window on a new database and after
// courts are added.
#include "board/forms/tmainform.h"
#include "fixture.h"
#include "settings/courtsetup.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

class BoardLayoutTest : public DbTest {};

TEST_F(BoardLayoutTest, TheBoardKeepsMostOfTheWindowOnANewDatabaseAndAfterCourtsAreAdded)
{
    TmainForm *main = Forms::get<TmainForm>();
    main->RebuildCourtBoard();   // a new database: no court type
    ASSERT_EQ(main->TabCount, 0);
    main->resize(1024, 700);
    main->show();
    QApplication::processEvents();
    auto shares = [main] {
        const int board = main->PageControl1->height();
        const int grid = main->DBGrid1->height();
        return std::pair{board, grid};
    };
    const auto [board0, grid0] = shares();
    EXPECT_GT(board0, 2 * grid0) << board0 << " / " << grid0;
    EXPECT_GE(grid0, 80);   // the bill lines keep a few rows

    CourtSetup::SaveCourtType(db(), true, 0, QStringLiteral("标准场"), {});
    CourtSetup::AddCourtRun(db(), QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("A"), true,
                            QStringLiteral("标准场"), {});
    CourtSetup::SaveCourtType(db(), true, 0, QStringLiteral("贵宾场"), {});
    QApplication::processEvents();
    ASSERT_EQ(main->TabCount, 2);
    const auto [board1, grid1] = shares();
    EXPECT_EQ(board1, board0);   // the splitter stays where it was
    EXPECT_EQ(grid1, grid0);
    main->hide();
}
