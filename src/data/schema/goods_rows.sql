-- Rows of the goods tables that ship with a new database. Money values are
-- counts of 1/10000 yuan.

-- Warehouse: the main warehouse, reserved (never changed or deleted)
INSERT INTO [仓库信息] ([仓库编号],[仓库名称]) VALUES ('000','主仓库');

-- Supplier: the generic supplier, default of purchases and returns, reserved (never changed or deleted)
INSERT INTO [供货商] ([单位编号],[单位名称],[联系人],[联系电话],[联系地址],[备注]) VALUES ('000','普通供货商','','','','');
