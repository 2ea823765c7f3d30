-- Database structure: members and SMS, checkout and payment, goods and inventory,
-- finance, queries and reports.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd'.
-- Tables refer to one another by stored values only; there are no foreign keys.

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

-- SmsSettings: single row, SMS after checkout and SMS after recharge
CREATE TABLE [短信设置] (
    [消费短信] INTEGER NOT NULL DEFAULT 0, -- SmsOnConsume
    [充值短信] INTEGER NOT NULL DEFAULT 0 -- SmsOnRecharge
);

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

-- CheckoutBill: settled, on-account, free or cancelled bill header with its payment split; also counter sales and recharges
CREATE TABLE [结帐单] (
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [押金] INTEGER NOT NULL DEFAULT 0, -- Deposit
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [优惠金额] INTEGER NOT NULL DEFAULT 0, -- DiscountAmount
    [实收金额] INTEGER NOT NULL DEFAULT 0, -- PaidAmount
    [签单/抹零] INTEGER NOT NULL DEFAULT 0, -- SignedOff
    [签单人] TEXT COLLATE NOCASE, -- Signer
    [收款方式] TEXT COLLATE NOCASE, -- PayMethod
    [现金] INTEGER NOT NULL DEFAULT 0, -- Cash
    [储值卡] INTEGER NOT NULL DEFAULT 0, -- StoredValue
    [代金券] INTEGER NOT NULL DEFAULT 0, -- Voucher
    [信用卡] INTEGER NOT NULL DEFAULT 0, -- CreditCard
    [计次卡] INTEGER NOT NULL DEFAULT 0, -- CountCard
    [收款时间] TEXT, -- PayTime
    [进场时间] TEXT, -- EnterTime
    [收款人] TEXT COLLATE NOCASE, -- Cashier
    [结帐状态] TEXT COLLATE NOCASE, -- SettlementState
    [当前状态] TEXT COLLATE NOCASE, -- GuestState
    [信用卡号] TEXT, -- CreditCardNo
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [会员姓名] TEXT, -- MemberName
    [结帐备注] TEXT -- Remark
);

-- CheckoutBillItem: lines of settled bills
CREATE TABLE [结帐清单] (
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [消费项目] TEXT COLLATE NOCASE, -- ItemName
    [项目单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [打折比例] REAL, -- DiscountRate
    [消费数量] REAL, -- Quantity
    [应收金额] INTEGER NOT NULL DEFAULT 0, -- DueAmount
    [入帐时间] TEXT, -- ConsumeTime
    [消费结束时间] TEXT, -- EndTime
    [记帐人] TEXT COLLATE NOCASE, -- EnteredBy
    [陪练] TEXT COLLATE NOCASE -- PartnerName
);

-- CheckoutBillNumber: issued "ZD" checkout numbers, one row per number
CREATE TABLE [结帐单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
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

-- SaleNumber: issued "PK" counter-sale numbers, one row per booked sale
CREATE TABLE [销售单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
);

-- StockDocument: stock document headers with payables and receivables
CREATE TABLE [单据汇总] (
    [日期] TEXT, -- BizDate
    [单号] TEXT COLLATE NOCASE, -- DocNo
    [类型] TEXT COLLATE NOCASE, -- DocKind
    [单位名称] TEXT COLLATE NOCASE, -- SupplierName
    [经手员工] TEXT COLLATE NOCASE, -- HandledBy
    [应付帐款] INTEGER NOT NULL DEFAULT 0, -- Payable
    [已付帐款] INTEGER NOT NULL DEFAULT 0, -- Paid
    [应收帐款] INTEGER NOT NULL DEFAULT 0, -- Receivable
    [已收帐款] INTEGER NOT NULL DEFAULT 0, -- Received
    [记录人] TEXT COLLATE NOCASE, -- EnteredBy
    [登记时间] TEXT, -- RecordedTime
    [备注] TEXT -- Remark
);

-- StockDocumentItem: lines of stock documents, in the order of the draft lines
CREATE TABLE [单据明细] (
    [货单编号] TEXT COLLATE NOCASE, -- DocNo
    [单据类型] TEXT COLLATE NOCASE, -- DocKind
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单位] TEXT, -- Unit
    [单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [数量] REAL, -- Quantity
    [金额] INTEGER NOT NULL DEFAULT 0, -- Amount
    [时间] TEXT, -- EntryTime
    [单位名称] TEXT COLLATE NOCASE -- SupplierName
);

-- PurchaseNumber: issued "JH" purchase document numbers
CREATE TABLE [进货单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
);

-- ReturnNumber: issued "TH" purchase-return document numbers
CREATE TABLE [退货单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
);

-- TransferNumber: issued "DB" stock-transfer document numbers
CREATE TABLE [调拨单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
);

-- LossGainNumber: issued "SY" loss and overage document numbers (one sequence for both)
CREATE TABLE [损溢单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
);

-- TempStockDocItem: work table, draft lines of the stock document being edited
CREATE TABLE [临时货单] (
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单位] TEXT, -- Unit
    [单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [数量] REAL, -- Quantity
    [金额] INTEGER NOT NULL DEFAULT 0, -- Amount
    [当前时间] TEXT -- EntryTime
);

-- TempStockPickItem: work table, goods picked in the add-goods dialog (same columns as the draft lines)
CREATE TABLE [临时新增货单] (
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单位] TEXT, -- Unit
    [单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [数量] REAL, -- Quantity
    [金额] INTEGER NOT NULL DEFAULT 0, -- Amount
    [当前时间] TEXT -- EntryTime
);

-- GoodsStock: stock of an item per warehouse (by warehouse name)
CREATE TABLE [商品库存] (
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [仓库名称] TEXT COLLATE NOCASE, -- WarehouseName
    [数量] REAL -- Quantity
);

-- TempCostAnalysis: work table, cost and margin per item for a period
CREATE TABLE [成本分析] (
    [项目类别] TEXT COLLATE NOCASE, -- CategoryName
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单位] TEXT, -- Unit
    [单位成本] INTEGER NOT NULL DEFAULT 0, -- UnitCost
    [平均售价] INTEGER NOT NULL DEFAULT 0, -- AvgPrice
    [销售数量] REAL, -- SoldQuantity
    [销售成本] INTEGER NOT NULL DEFAULT 0, -- SalesCost
    [销售金额] INTEGER NOT NULL DEFAULT 0, -- SalesAmount
    [毛利] INTEGER NOT NULL DEFAULT 0, -- GrossProfit
    [进货标记] INTEGER NOT NULL DEFAULT 0 -- StockTracked
);

-- Supplier: suppliers and customers of stock documents
CREATE TABLE [供货商] (
    [单位编号] TEXT COLLATE NOCASE, -- SupplierNo
    [单位名称] TEXT COLLATE NOCASE, -- SupplierName
    [联系人] TEXT, -- ContactPerson
    [联系电话] TEXT, -- Phone
    [联系地址] TEXT, -- Address
    [备注] TEXT -- Remark
);

-- Warehouse: warehouses
CREATE TABLE [仓库信息] (
    [仓库编号] TEXT COLLATE NOCASE, -- WarehouseNo
    [仓库名称] TEXT COLLATE NOCASE -- WarehouseName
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
