-- The tables written by src/data/: the daily numbers of bills, sales and stock documents.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- CheckoutBillNumber: issued "ZD" checkout numbers, one row per number
CREATE TABLE [结帐单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
);

-- SaleNumber: issued "PK" counter-sale numbers, one row per booked sale
CREATE TABLE [销售单号] (
    [开单日期] TEXT, -- IssueDate
    [单据号] TEXT COLLATE NOCASE -- DocNo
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
