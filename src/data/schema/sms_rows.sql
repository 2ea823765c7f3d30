-- Rows of the sms tables that ship with a new database. Money values are
-- counts of 1/10000 yuan.

-- SmsSettings: the single settings row, both notices off
INSERT INTO [短信设置] ([消费短信],[充值短信]) VALUES (0,0);
