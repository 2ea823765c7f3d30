-- Rows that ship with the database for the member, checkout, goods and finance tables.

-- SmsSettings: the single settings row, both notices off
INSERT INTO [短信设置] ([消费短信],[充值短信]) VALUES (0,0);

-- Warehouse: the main warehouse, reserved (never changed or deleted)
INSERT INTO [仓库信息] ([仓库编号],[仓库名称]) VALUES ('000','主仓库');

-- Supplier: the generic supplier, default of purchases and returns, reserved (never changed or deleted)
INSERT INTO [供货商] ([单位编号],[单位名称],[联系人],[联系电话],[联系地址],[备注]) VALUES ('000','普通供货商','','','','');
