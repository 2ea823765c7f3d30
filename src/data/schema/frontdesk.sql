-- The tables written by src/frontdesk/: open bills and their lines, reminders, reservations, merging, partner commissions and the stored bills.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- OpenBill: one row per occupied court, the running bill header
CREATE TABLE [顾客开单] (
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [押金金额] INTEGER NOT NULL DEFAULT 0, -- Deposit
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [进场时间] TEXT, -- EnterTime
    [预离时间] TEXT, -- PlannedLeaveTime
    [离场时间] TEXT, -- LeaveTime
    [当前状态] TEXT COLLATE NOCASE, -- GuestState
    [结帐单号] TEXT COLLATE NOCASE, -- CheckoutNo
    [计费方式] TEXT COLLATE NOCASE, -- BillingMode
    [开单员工] TEXT COLLATE NOCASE, -- OpenedBy
    [备注] TEXT -- Remark
);

-- OpenBillItem: lines of open bills (court fee, goods, services, partners)
CREATE TABLE [顾客消费] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- Id
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [消费项目] TEXT COLLATE NOCASE, -- ItemName
    [项目单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [打折比例] REAL, -- DiscountRate
    [消费数量] REAL, -- Quantity
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [消费时间] TEXT, -- ConsumeTime
    [陪练] TEXT COLLATE NOCASE, -- PartnerName
    [记帐人] TEXT COLLATE NOCASE, -- EnteredBy
    [计费方式] TEXT COLLATE NOCASE -- BillingMode
);

-- AddedItemSlip: work table, lines just added to an open bill, for the consumption slip
CREATE TABLE [新增消费] (
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [消费项目] TEXT COLLATE NOCASE, -- ItemName
    [单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [数量] REAL, -- Quantity
    [金额] INTEGER NOT NULL DEFAULT 0, -- Amount
    [陪练] TEXT COLLATE NOCASE, -- PartnerName
    [消费时间] TEXT, -- ConsumeTime
    [记帐人] TEXT COLLATE NOCASE -- EnteredBy
);

-- CourtReminder: reminders set when a court is opened
CREATE TABLE [开房提醒] (
    [详细时间] TEXT, -- DueTime
    [提醒时间] TEXT, -- RemindTime
    [提醒内容] TEXT, -- RemindText
    [提醒标志] INTEGER NOT NULL DEFAULT 0 -- Done
);

-- PartnerReminder: reminders at the end of a sparring partner's timed service
CREATE TABLE [技师提醒] (
    [详细时间] TEXT, -- DueTime
    [提醒时间] TEXT, -- RemindTime
    [提醒内容] TEXT, -- RemindText
    [提醒陪练] TEXT COLLATE NOCASE, -- PartnerNo
    [场地名称] TEXT COLLATE NOCASE, -- CourtTypeName
    [场地编号] TEXT COLLATE NOCASE, -- CourtNo
    [消费编号] INTEGER, -- LineId
    [提醒标志] INTEGER NOT NULL DEFAULT 0 -- Done
);

-- CourtReservation: one row per reserved court
CREATE TABLE [预订包间] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- Id
    [预订状态] TEXT COLLATE NOCASE, -- State
    [场地类型] TEXT COLLATE NOCASE, -- CourtTypeName
    [场地编号] TEXT COLLATE NOCASE, -- CourtNo
    [会员编号] TEXT COLLATE NOCASE, -- MemberNo
    [宾客姓名] TEXT, -- GuestName
    [联系电话] TEXT, -- Phone
    [公司名称] TEXT, -- CompanyName
    [预订单号] TEXT COLLATE NOCASE, -- ReservationNo
    [预抵时间] TEXT, -- ArriveTime
    [预离时间] TEXT, -- PlannedLeaveTime
    [保留时间] TEXT, -- HoldUntil
    [预订时间] TEXT, -- BookedTime
    [备注] TEXT -- Remark
);

-- TempReservationPick: work table, courts picked for the reservation being entered
CREATE TABLE [临时预订单] (
    [预订类型] TEXT COLLATE NOCASE, -- CourtTypeName
    [预订场地] TEXT COLLATE NOCASE -- CourtNo
);

-- TempReservedGuestPick: work table, live reservations offered when a reserved court is opened
CREATE TABLE [选择预订宾客] (
    [选中要开单的宾客] INTEGER NOT NULL DEFAULT 0, -- Selected
    [宾客姓名] TEXT, -- GuestName
    [预抵时间] TEXT, -- ArriveTime
    [联系电话] TEXT, -- Phone
    [编号] INTEGER -- ReservationId
);

-- TempMergeLeft: work table, open courts not picked in the merge window
CREATE TABLE [合并区1] (
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [进场时间] TEXT -- EnterTime
);

-- TempMergeRight: work table, courts picked for a merge
CREATE TABLE [合并区2] (
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [进场时间] TEXT -- EnterTime
);

-- PartnerCommission: commission ledger, one row per partner service
CREATE TABLE [员工提成] (
    [陪练编号] TEXT COLLATE NOCASE, -- PartnerNo
    [陪练姓名] TEXT COLLATE NOCASE, -- PartnerName
    [服务项目] TEXT COLLATE NOCASE, -- ItemName
    [提成比例] REAL, -- CommissionRate
    [数量] REAL, -- Quantity
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [打折比例] REAL, -- DiscountRate
    [提成类型] TEXT COLLATE NOCASE, -- AssignMode
    [提成类别] INTEGER, -- CommissionKind
    [场地号] TEXT COLLATE NOCASE, -- CourtNo
    [帐单号] TEXT COLLATE NOCASE, -- BillNo
    [服务时间] TEXT, -- ServiceTime
    [标记编号] INTEGER -- LineId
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
