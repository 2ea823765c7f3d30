-- The tables written by src/settings/: courts and billing types, holidays, partners and shifts, goods and categories, commission rules, operators and rights, the company, member and checkout settings, count cards and discount schemes.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- CourtType: one row per court type (a tab of the court board) with its billing types
CREATE TABLE [包间类型] (
    [场地类型] TEXT COLLATE NOCASE, -- CourtTypeName
    [计费标准] TEXT COLLATE NOCASE, -- NormalBillingType
    [计费2] TEXT COLLATE NOCASE, -- WeekdaySet1BillingType
    [计费3] TEXT COLLATE NOCASE, -- WeekdaySet2BillingType
    [计费4] TEXT COLLATE NOCASE, -- SpecialBillingType
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT -- Id
);

-- CourtInfo: one row per court
CREATE TABLE [包间信息] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- Id
    [场地编号] TEXT COLLATE NOCASE, -- CourtNo
    [名称] TEXT COLLATE NOCASE, -- CourtTypeName
    [状态] TEXT COLLATE NOCASE, -- State
    [所在区域] TEXT -- Area
);

-- CourtBillingType: one row per billing type of time-based charges
CREATE TABLE [包间计费类型] (
    [计费类型] TEXT COLLATE NOCASE, -- BillingTypeName
    [计费单位(小时)] TEXT, -- PeriodSummary
    [计费时间片(分钟)] INTEGER, -- SliceMinutes
    [进店后多久开始计费(分钟)] INTEGER, -- GraceMinutes
    [不足计费单位的计费方法] TEXT COLLATE NOCASE, -- PartialUnitMethod
    [费用封顶] INTEGER NOT NULL DEFAULT 0, -- CapOn
    [封顶金额] INTEGER NOT NULL DEFAULT 0, -- CapAmount
    [费用取整] INTEGER NOT NULL DEFAULT 0, -- TruncateFee
    [四舍五入] INTEGER NOT NULL DEFAULT 0, -- RoundFee
    [全额收取] INTEGER NOT NULL DEFAULT 0, -- FirstUnitInFull
    [半小时收取] INTEGER NOT NULL DEFAULT 0 -- HalfHourRoundUp
);

-- BillingPeriod: day periods of a billing type, kept in the order written
CREATE TABLE [计费时间段] (
    [计费类型] TEXT COLLATE NOCASE, -- BillingTypeName
    [时间1] INTEGER, -- StartHour
    [时间2] INTEGER, -- EndHour
    [小时基数] INTEGER, -- HoursPerUnit
    [小时金额] INTEGER NOT NULL DEFAULT 0 -- PricePerUnit
);

-- Holiday: one row per holiday day (weekday sets pt1/pt2, special dates ts)
CREATE TABLE [节日] (
    [节日类型] TEXT COLLATE NOCASE, -- HolidayKind
    [日期] TEXT COLLATE NOCASE, -- DayKey
    [节日名称] TEXT, -- HolidayName
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT -- Id
);

-- Partner: one row per sparring partner with live state and current shift
CREATE TABLE [技师] (
    [编号] TEXT COLLATE NOCASE, -- PartnerNo
    [姓名] TEXT COLLATE NOCASE, -- PartnerName
    [性别] TEXT, -- Sex
    [陪练等级] TEXT COLLATE NOCASE, -- GradeName
    [联系方式] TEXT, -- Contact
    [身份证号] TEXT, -- IdCardNo
    [描述] TEXT, -- Description
    [当前状态] TEXT COLLATE NOCASE, -- State
    [服务班次] TEXT COLLATE NOCASE, -- ShiftName
    [起始时间] TEXT, -- ShiftStart
    [终止时间] TEXT, -- ShiftEnd
    [当前服务对象] TEXT -- ServingNow
);

-- PartnerGrade: one row per sparring-partner grade
CREATE TABLE [技师类型] (
    [类型编号] TEXT COLLATE NOCASE, -- GradeNo
    [陪练等级] TEXT COLLATE NOCASE -- GradeName
);

-- ServiceShift: one row per service shift
CREATE TABLE [班次] (
    [班次] TEXT COLLATE NOCASE, -- ShiftName
    [上班时间] TEXT, -- ShiftStart
    [下班时间] TEXT, -- ShiftEnd
    [不自动轮班] INTEGER NOT NULL DEFAULT 0 -- NoAutoRotation
);

-- PartnerSchedule: each partner's assigned shift with the date it was set
CREATE TABLE [技师排班] (
    [排班时间] TEXT, -- ScheduledDate
    [陪练编号] TEXT COLLATE NOCASE, -- PartnerNo
    [服务班次] TEXT COLLATE NOCASE, -- ShiftName
    [起始时间] TEXT, -- ShiftStart
    [终止时间] TEXT -- ShiftEnd
);

-- PartnerSettings: single row, partner state tracking and automatic shift rotation
CREATE TABLE [技师状态] (
    [启用状态] INTEGER NOT NULL DEFAULT 0, -- StateTrackingOn
    [自动排班] INTEGER NOT NULL DEFAULT 0 -- AutoRotation
);

-- GoodsCategory: one row per goods category with its commission flag
CREATE TABLE [商品类别] (
    [编号] INTEGER PRIMARY KEY AUTOINCREMENT, -- Id
    [商品类别] TEXT COLLATE NOCASE, -- CategoryName
    [是否需要提成] TEXT COLLATE NOCASE -- Commissioned
);

-- GoodsItem: one row per goods or service item
CREATE TABLE [商品信息] (
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目类别] TEXT COLLATE NOCASE, -- CategoryName
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单位] TEXT, -- Unit
    [单位成本] INTEGER NOT NULL DEFAULT 0, -- UnitCost
    [计费方式] TEXT COLLATE NOCASE, -- BillingMode
    [预设单价] INTEGER NOT NULL DEFAULT 0, -- UnitPrice
    [进货标记] INTEGER NOT NULL DEFAULT 0, -- StockTracked
    [允许兑换] INTEGER NOT NULL DEFAULT 0, -- Redeemable
    [兑换积分] INTEGER, -- PointsPerUnit
    [报警库存] REAL, -- AlarmStock
    [当前库存] REAL, -- Stock
    [销售总数] REAL, -- SoldQuantity
    [不打折] INTEGER NOT NULL DEFAULT 0 -- NoDiscount
);

-- CommissionRule: commission per goods item and partner grade
CREATE TABLE [提成设置] (
    [项目类别] TEXT COLLATE NOCASE, -- CategoryName
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [陪练等级] TEXT COLLATE NOCASE, -- GradeName
    [轮单提成] REAL, -- RotationCommission
    [点单提成] REAL, -- PickedCommission
    [提成类别] INTEGER -- CommissionKind
);

-- TempCommissionRule: work table, commission rows of the item being edited
CREATE TABLE [临时提成设置] (
    [陪练等级] TEXT COLLATE NOCASE, -- GradeName
    [轮单提成] REAL, -- RotationCommission
    [点单提成] REAL, -- PickedCommission
    [提成类别] INTEGER -- CommissionKind
);

-- Operator: operators who can log in
CREATE TABLE [操作人员] (
    [操作人员] TEXT COLLATE NOCASE, -- OperatorName
    [操作密码] TEXT -- Password
);

-- OperatorPermission: each operator's right for each system function
CREATE TABLE [工作人员操作权限] (
    [操作人员] TEXT COLLATE NOCASE, -- OperatorName
    [系统功能类别] TEXT COLLATE NOCASE, -- FunctionCategory
    [系统功能名称] TEXT COLLATE NOCASE, -- FunctionName
    [操作权限] INTEGER NOT NULL DEFAULT 0 -- Allowed
);

-- PermissionCatalog: catalogue of guarded system functions
CREATE TABLE [操作权限集合表] (
    [系统功能类别] TEXT COLLATE NOCASE, -- FunctionCategory
    [系统功能名称] TEXT COLLATE NOCASE -- FunctionName
);

-- CompanyInfo: single row, the venue's name, phone, e-mail, web address and postal address
CREATE TABLE [用户信息] (
    [用户名称] TEXT, -- CompanyName
    [联系电话] TEXT, -- Phone
    [电子邮箱] TEXT, -- Email
    [公司网址] TEXT, -- Website
    [联系地址] TEXT -- Address
);

-- MemberSettings: single row, points, recharge ratio and birthday reminder
CREATE TABLE [会员设置] (
    [启用积分] INTEGER NOT NULL DEFAULT 0, -- PointsOn
    [消费积分] REAL, -- AmountPerPoint
    [启用比例] INTEGER NOT NULL DEFAULT 0, -- TopUpRatioOn
    [折对比例] REAL, -- TopUpRatio
    [启用提醒] INTEGER NOT NULL DEFAULT 0, -- BirthdayReminderOn
    [生日提醒] INTEGER -- BirthdayDaysAhead
);

-- MemberLevel: member levels with initial points, discount rates and a daily use limit
CREATE TABLE [会员等级] (
    [会员等级] TEXT COLLATE NOCASE, -- LevelName
    [初始积分] INTEGER, -- InitialPoints
    [商品打折] REAL, -- GoodsRate
    [场地费打折] REAL, -- CourtFeeRate
    [限制使用] INTEGER NOT NULL DEFAULT 0, -- DailyLimitOn
    [限制次数] INTEGER -- DailyLimit
);

-- CountCardType: count-card types with their opening amount
CREATE TABLE [计次卡类型] (
    [卡编号] TEXT COLLATE NOCASE, -- CardTypeNo
    [卡名称] TEXT COLLATE NOCASE, -- CardTypeName
    [开卡金额] INTEGER NOT NULL DEFAULT 0 -- OpeningAmount
);

-- CountCardItem: items of a count-card type with unit price and uses
CREATE TABLE [计次卡信息] (
    [卡编号] TEXT COLLATE NOCASE, -- CardTypeNo
    [项目编号] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单价] INTEGER, -- UnitPrice
    [刷卡次数] INTEGER -- UsesPerUnit
);

-- TempCountCardItem: work table, items of the count-card type being edited
CREATE TABLE [临时计次卡信息] (
    [项目编号] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [单价] INTEGER, -- UnitPrice
    [刷卡次数] INTEGER -- UsesPerUnit
);

-- CheckoutSettings: single row, checkout rounding and discount modes
CREATE TABLE [消费设置] (
    [结帐取整] INTEGER NOT NULL DEFAULT 0, -- TruncateDue
    [结帐四舍五入] INTEGER NOT NULL DEFAULT 0, -- RoundDue
    [启用全场打折] INTEGER NOT NULL DEFAULT 0, -- WholeVenueDiscountOn
    [全场打折比率] REAL, -- WholeVenueRate
    [启用消费打折] INTEGER NOT NULL DEFAULT 0, -- ConsumeDiscountOn
    [消费打折金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeDiscountThreshold
    [消费打折] REAL, -- ConsumeDiscountRate
    [会员打折] INTEGER NOT NULL DEFAULT 0, -- ConsumeDiscountMembers
    [非会员打折] INTEGER NOT NULL DEFAULT 0, -- ConsumeDiscountNonMembers
    [启用消费优惠] INTEGER NOT NULL DEFAULT 0, -- AmountOffOn
    [消费优惠金额] INTEGER NOT NULL DEFAULT 0, -- AmountOffThreshold
    [优惠金额] INTEGER NOT NULL DEFAULT 0, -- DiscountAmount
    [会员优惠] INTEGER NOT NULL DEFAULT 0, -- AmountOffMembers
    [非会员优惠] INTEGER NOT NULL DEFAULT 0, -- AmountOffNonMembers
    [启用消费打折方案] INTEGER NOT NULL DEFAULT 0, -- DiscountSchemeOn
    [任意打折] INTEGER NOT NULL DEFAULT 0 -- FreeLineDiscount
);

-- DiscountScheme: discount schemes by bill amount, for members and non-members
CREATE TABLE [优惠方案] (
    [方案名称] TEXT COLLATE NOCASE, -- SchemeName
    [消费金额] INTEGER NOT NULL DEFAULT 0, -- ConsumeAmount
    [会员方案] INTEGER NOT NULL DEFAULT 0, -- ForMembers
    [非会员方案] INTEGER NOT NULL DEFAULT 0 -- ForNonMembers
);

-- DiscountSchemeItem: per-item discount rates of a discount scheme
CREATE TABLE [优惠明细] (
    [方案名称] TEXT COLLATE NOCASE, -- SchemeName
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [打折比例] REAL -- DiscountRate
);

-- TempDiscountSchemeItem: work table, items of the discount scheme being created
CREATE TABLE [临时优惠明细] (
    [项目编码] TEXT COLLATE NOCASE, -- ItemCode
    [项目名称] TEXT COLLATE NOCASE, -- ItemName
    [打折比例] REAL -- DiscountRate
);
