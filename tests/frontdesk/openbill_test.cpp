/*
 * Recomputes the amount of an open bill from its consumption lines. Bill number and court together
 * select the lines, so courts sharing a bill keep separate sums.
 */
#include "fixture.h"
#include "frontdesk/openbill.h"

class OpenBillTest : public DbTest {};

TEST_F(OpenBillTest, ResumSetsEachCourtToTheSumOfItsOwnLines)
{
    // Both start at a wrong 999, which shows that the sum replaces the old amount.
    db().exec(QStringLiteral("insert into [顾客开单] ([会员编号],[场地号],[押金金额],[消费金额],[帐单号]) values "
                             "('普通宾客','A1',0,999,'KD202612210001'),('普通宾客','A2',0,999,'KD202612210001')"));
    // A1 gets 25000 + 1000 = 26000; the 50000 belongs to another bill on the same court.
    db().exec(QStringLiteral("insert into [顾客消费] ([帐单号],[场地号],[消费金额]) values "
                             "('KD202612210001','A1',25000),('KD202612210001','A1',1000),('KD202612210001','A2',7000),"
                             "('KD202612200001','A1',50000)"));
    ResumOpenBill(db(), QStringLiteral("KD202612210001"), QStringLiteral("A1"));
    ResumOpenBill(db(), QStringLiteral("KD202612210001"), QStringLiteral("A2"));
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客开单] where [场地号]='A1'")).toLongLong(), 26000);
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客开单] where [场地号]='A2'")).toLongLong(), 7000);
    db().exec(QStringLiteral("delete from [顾客消费] where [场地号]='A2'"));
    ResumOpenBill(db(), QStringLiteral("KD202612210001"), QStringLiteral("A2"));
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客开单] where [场地号]='A2'")).toLongLong(), 0);
}
