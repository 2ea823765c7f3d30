-- The tables written by src/checkout/: the checkout work tables, vouchers and the counter sale.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- TempCheckoutItem: work table, lines of the bill being checked out (values kept with two decimals)
CREATE TABLE [临时结帐单] (
    [编号] INTEGER, -- LineId
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [消费项目] TEXT COLLATE NOCASE, -- ItemName
    [项目单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [打折比例] REAL, -- DiscountRate
    [消费数量] REAL, -- Quantity
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [陪练] TEXT COLLATE NOCASE, -- PartnerName
    [消费时间] TEXT, -- ConsumeTime
    [记帐人] TEXT COLLATE NOCASE -- EnteredBy
);

-- TempCountCardCheckoutItem: work table, lines of that bill a count card can pay (column names are its grid titles)
CREATE TABLE [临时计次结帐单] (
    [选中] INTEGER NOT NULL DEFAULT 0, -- Selected
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [消费项目] TEXT COLLATE NOCASE, -- ItemName
    [项目单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [折后单价] INTEGER NOT NULL DEFAULT 0, -- DiscountedPrice
    [消费数量] REAL, -- Quantity
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [编号] INTEGER -- LineId
);

-- Voucher: issued vouchers, number, face value, validity
CREATE TABLE [代金券] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- Id
    [代金券编号] INTEGER, -- VoucherNo
    [票面金额] INTEGER NOT NULL DEFAULT 0, -- FaceValue
    [发放时间] TEXT, -- IssueTime
    [是否有效] TEXT COLLATE NOCASE, -- Valid
    [说明] TEXT -- Note
);

-- TempSaleItem: work table, lines of the counter sale being rung up
CREATE TABLE [临时销售单] (
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [打折比例] REAL, -- DiscountRate
    [数量] REAL, -- Quantity
    [金额] INTEGER NOT NULL DEFAULT 0, -- Amount
    [记帐人] TEXT COLLATE NOCASE, -- EnteredBy
    [消费时间] TEXT -- ConsumeTime
);
