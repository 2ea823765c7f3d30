// The open-bill editor follows changes to the lines it shows while it is
// open, on the row the user stands on, and only those changes.
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/forms/tzjxfform.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/openedcourts.h"

#include <QSignalSpy>
#include <QTableView>

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }
}

class BillEditorFollowTest : public DbTest {};

TEST_F(BillEditorFollowTest, ChangesToTheShownCourtsLinesAreReadAgainOnTheSameRow)
{
    OpenStandardCourts(db(), {u("A1"), u("A2")});
    CourtSetup::AddCourt(db(), u("A3"), u("标准"), {});
    SaveGoodsItem101(db(), u("矿泉水"));
    for (int i = 0; i < 3; ++i)
        AddWaterLine(db(), u("A1"));
    auto *w = Forms::get<TzjxfForm>();
    w->PrepareBillEditor(u("A1"));
    w->show();
    w->DBGrid2->selectRow(2);
    QSignalSpy reads(w->billModel, &QAbstractItemModel::modelReset);

    // another court's bill: nothing read
    AddWaterLine(db(), u("A2"));
    EXPECT_EQ(reads.count(), 0);
    // a line of the shown court: read again, still on the third line
    AddWaterLine(db(), u("A1"));
    EXPECT_EQ(reads.count(), 1);
    EXPECT_EQ(w->billModel->rowCount(), 4);
    EXPECT_EQ(CurrentRow(w->DBGrid2), 2);
    // the guest moved to another court: the lines left with the bill
    ASSERT_TRUE(ChangeCourt(db(), u("A1"), u("A3")));
    EXPECT_EQ(reads.count(), 2);
    EXPECT_EQ(w->billModel->rowCount(), 0);

    // a closed editor reads nothing
    w->PrepareBillEditor(u("A2"));
    w->close();
    reads.clear();
    AddWaterLine(db(), u("A2"));
    EXPECT_EQ(reads.count(), 0);
    EXPECT_TRUE(prompts.messages.empty());
}
