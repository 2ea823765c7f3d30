-- The tables written by src/finance/: handovers, commission roll-ups, revenue, goods sales, income and expenses, the business statement.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- ShiftHandover: log of cashier shift handovers
CREATE TABLE [交班信息] (
    [交班时间] TEXT, -- HandoverTime
    [交班员工] TEXT COLLATE NOCASE, -- OutgoingOperator
    [接班员工] TEXT COLLATE NOCASE, -- IncomingOperator
    [交接金额] INTEGER NOT NULL DEFAULT 0, -- HandoverAmount
    [本班收款金额] INTEGER NOT NULL DEFAULT 0, -- ShiftTakings
    [上交营业款] INTEGER NOT NULL DEFAULT 0, -- CashHandedIn
    [下放营业款] INTEGER NOT NULL DEFAULT 0, -- FloatPassedOn
    [签单金额] INTEGER NOT NULL DEFAULT 0 -- SignedOffTotal
);

-- TempCommissionSummary: work table, commission totals per partner
CREATE TABLE [员工提成汇总] (
    [陪练编号] TEXT COLLATE NOCASE, -- PartnerNo
    [陪练姓名] TEXT COLLATE NOCASE, -- PartnerName
    [提成金额] INTEGER NOT NULL DEFAULT 0 -- CommissionAmount
);

-- TempCommissionDetail: work table, commission detail of one partner
CREATE TABLE [员工提成明细] (
    [服务时间] TEXT, -- ServiceTime
    [服务项目] TEXT COLLATE NOCASE, -- ItemName
    [提成类型] TEXT COLLATE NOCASE, -- KindText
    [消费总额] INTEGER NOT NULL DEFAULT 0, -- ConsumeTotal
    [提成比例] REAL, -- CommissionRate
    [提成金额] INTEGER NOT NULL DEFAULT 0 -- CommissionAmount
);

-- TempDailyRevenue: work table, revenue per settlement day for the monthly report
CREATE TABLE [月营业报表] (
    [结算日期] TEXT, -- SettleDate
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [优惠金额] INTEGER NOT NULL DEFAULT 0, -- DiscountAmount
    [实收金额] INTEGER NOT NULL DEFAULT 0, -- PaidAmount
    [签单/抹零] INTEGER NOT NULL DEFAULT 0, -- SignedOff
    [现金] INTEGER NOT NULL DEFAULT 0, -- Cash
    [储值卡] INTEGER NOT NULL DEFAULT 0, -- StoredValue
    [代金券] INTEGER NOT NULL DEFAULT 0, -- Voucher
    [信用卡] INTEGER NOT NULL DEFAULT 0, -- CreditCard
    [计次卡] INTEGER NOT NULL DEFAULT 0 -- CountCard
);

-- TempGoodsSalesSummary: work table, goods sales totals per item name for a period
CREATE TABLE [商品消费汇总] (
    [消费项目] TEXT COLLATE NOCASE, -- ItemName
    [销售数量] REAL, -- SoldQuantity
    [销售单价] INTEGER NOT NULL DEFAULT 0, -- AvgPrice
    [销售金额] INTEGER NOT NULL DEFAULT 0 -- SalesAmount
);

-- ExpenseIncome: expense and other-income entries (expenses stored negative)
CREATE TABLE [费用收入] (
    [日期] TEXT, -- BizDate
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [项目类型] TEXT COLLATE NOCASE, -- ItemKind
    [金额] INTEGER NOT NULL DEFAULT 0, -- Amount
    [经办人] TEXT COLLATE NOCASE, -- HandledBy
    [操作员] TEXT COLLATE NOCASE, -- EnteredBy
    [备注] TEXT -- Remark
);

-- IncomeType: other-income item types
CREATE TABLE [收入项目] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- Id
    [类型名称] TEXT COLLATE NOCASE, -- TypeName
    [附加说明] TEXT -- Note
);

-- ExpenseType: expense item types
CREATE TABLE [费用项目] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- Id
    [类型名称] TEXT COLLATE NOCASE, -- TypeName
    [附加说明] TEXT -- Note
);

-- TempExpenseIncomeSummary: work table, expense and income totals per item name
CREATE TABLE [费用收入汇总] (
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [总金额] INTEGER NOT NULL DEFAULT 0, -- TotalAmount
    [项目类型] TEXT COLLATE NOCASE, -- ItemKind
    [附加说明] TEXT -- Note
);

-- TempBusinessStatement: work table, business statement of a period (amounts as formatted texts, rows in insertion order)
CREATE TABLE [经营情况] (
    [项目名称] TEXT, -- ItemName
    [发生金额(元)] TEXT, -- PeriodAmount
    [累计金额(元)] TEXT -- CumulativeAmount
);
