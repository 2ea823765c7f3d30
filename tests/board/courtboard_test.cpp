// What the board reads for the bill grid.
#include "board/courtboard.h"
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "settings/courtsetup.h"

class CourtBoardTest : public DbTest {};

TEST_F(CourtBoardTest, TheBillGridShowsTheLinesOfOneBillAndCourtInTheOrderWritten)
{
    auto u = [](const char *s) { return QString::fromUtf8(s); };
    CourtSetup::SaveCourtType(db(), true, 0, u("标准"), {});
    // The run from 1 to 2 with the prefix A yields courts A1 and A2, which the opening request
    // below names.
    CourtSetup::AddCourtRun(db(), u("1"), u("2"), u("A"), true, u("标准"), {});
    OpeningRequest two;
    two.courts = {{u("A1"), u("标准")}, {u("A2"), u("标准")}};
    two.mainCourt = u("A1");
    const QString bill = OpenCourts(db(), two).billNo;
    // The goods for A1 and A2 go onto one bill in turn, so the two A1 rows are not neighbours. A
    // read that filtered by bill alone would return three rows instead of two.
    AddGoodsLine(db(), bill, u("A1"), u("001"), u("可乐"), Money::fromYuan(3), 2, u("预设单价"));
    AddGoodsLine(db(), bill, u("A2"), u("002"), u("矿泉水"), Money::fromYuan(2), 1, u("预设单价"));
    AddGoodsLine(db(), bill, u("A1"), u("003"), u("球拍"), Money::fromYuan(50), 1, u("预设单价"));

    const RowSet a1 = BoardBillLines(db(), bill, u("A1"));
    EXPECT_EQ(a1.columns,
              (QStringList{u("消费项目"), u("项目单价"), u("打折比例"), u("消费数量"), u("消费金额"), u("消费时间"),
                           u("陪练"), u("记帐人"), u("计费方式")}));
    ASSERT_EQ(a1.size(), 2);
    EXPECT_EQ(a1.text(0, u("消费项目")), u("可乐"));
    // The amount is price times quantity, 3 yuan × 2 = 6 yuan, not the unit price.
    EXPECT_EQ(a1.money(0, u("消费金额")), Money::fromYuan(6));
    EXPECT_EQ(a1.text(1, u("消费项目")), u("球拍"));
    EXPECT_EQ(BoardBillLines(db(), bill, u("A2")).size(), 1);
    EXPECT_EQ(BoardBillLines(db(), kNoMatchKey, u("A1")).size(), 0);   // a court without its bill number
    // With neither key matching, the read still gives an empty row set.
    EXPECT_EQ(BoardBillLines(db(), u("XXXYYYXXX"), kNoMatchKey).size(), 0);
}
