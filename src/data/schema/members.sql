-- The tables written by src/members/: members, their count cards, recharges, transfers and exchanges, birthdays.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- BirthdayReminder: work table, members whose birthday falls in the reminder window
CREATE TABLE [生日提醒] (
    [会员生日] TEXT, -- Birthday
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [会员姓名] TEXT, -- MemberName
    [会员电话] TEXT, -- Phone
    [会员等级] TEXT COLLATE NOCASE -- LevelName
);

-- Member: members with card type, balance, points, level and card state
CREATE TABLE [会员信息] (
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [会员姓名] TEXT, -- MemberName
    [性别] TEXT, -- Sex
    [会员卡类型] TEXT COLLATE NOCASE, -- CardType
    [储值卡余额] INTEGER NOT NULL DEFAULT 0, -- Balance
    [储值卡打折] INTEGER NOT NULL DEFAULT 0, -- LevelDiscountOn
    [会员等级] TEXT COLLATE NOCASE, -- LevelName
    [当前积分] INTEGER, -- Points
    [消费积分] INTEGER NOT NULL DEFAULT 0, -- EarnPoints
    [累计消费金额] INTEGER NOT NULL DEFAULT 0, -- TotalConsumed
    [密码] TEXT, -- Password
    [生日] TEXT, -- Birthday
    [生日格式] TEXT, -- BirthdayMMDD
    [电话] TEXT, -- Phone
    [登记日期] TEXT, -- RegisterDate
    [当前状态] TEXT COLLATE NOCASE, -- State
    [永久会员] INTEGER NOT NULL DEFAULT 0, -- Permanent
    [有效日期] TEXT, -- ExpiryDate
    [备注] TEXT, -- Remark
    [照片] TEXT -- PhotoPath
);

-- MemberCountBalance: remaining uses of a count-card member per item
CREATE TABLE [会员计次信息] (
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [项目编号] TEXT COLLATE NOCASE, -- ItemCode
    [充值项目] TEXT COLLATE NOCASE, -- ItemName
    [当前可用次数] INTEGER, -- UsesLeft
    [最后一次充值次数] INTEGER -- LastTopUpUses
);

-- MemberTopUp: log of recharges, stored-value and count-card
CREATE TABLE [会员充值] (
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [会员姓名] TEXT, -- MemberName
    [充值时间] TEXT, -- TopUpTime
    [本次充值金额] INTEGER NOT NULL DEFAULT 0, -- TopUpAmount
    [折兑后金额] INTEGER NOT NULL DEFAULT 0, -- CreditedAmount
    [收款人] TEXT COLLATE NOCASE -- Cashier
);

-- MemberCountTopUp: log of count-card recharges
CREATE TABLE [会员计次充值] (
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [会员姓名] TEXT, -- MemberName
    [本次开卡次数] INTEGER, -- Units
    [本次充值金额] INTEGER NOT NULL DEFAULT 0, -- TopUpAmount
    [充值员工] TEXT COLLATE NOCASE, -- Cashier
    [充值时间] TEXT -- TopUpTime
);

-- MemberTransfer: log of stored-value transfers, one row per side
CREATE TABLE [会员转帐] (
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [会员姓名] TEXT, -- MemberName
    [转帐类型] TEXT COLLATE NOCASE, -- Direction
    [转帐金额] INTEGER NOT NULL DEFAULT 0, -- Amount
    [转帐时间] TEXT, -- TransferTime
    [经手人] TEXT COLLATE NOCASE -- HandledBy
);

-- PointsRedemption: log of goods redeemed with member points, one row per item
CREATE TABLE [兑换商品记录] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- RecordId
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [会员姓名] TEXT, -- MemberName
    [兑换时间] TEXT, -- RedeemTime
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [兑换数量] REAL, -- Quantity
    [兑换分数] INTEGER, -- PointsSpent
    [剩余积分] INTEGER -- PointsLeft
);

-- TempRedemptionItem: work table, goods picked for the points redemption being prepared
CREATE TABLE [临时兑换商品] (
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [数量] REAL, -- Quantity
    [兑换积分] INTEGER -- PointsSpent
);
