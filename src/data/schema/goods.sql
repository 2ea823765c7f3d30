-- The tables written by src/goods/: stock documents and their drafts, stock, cost analysis, suppliers and warehouses.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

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
