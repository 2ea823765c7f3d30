-- The tables written by src/sms/: the SMS settings.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- SmsSettings: single row, SMS after checkout and SMS after recharge
CREATE TABLE [短信设置] (
    [消费短信] INTEGER NOT NULL DEFAULT 0, -- SmsOnConsume
    [充值短信] INTEGER NOT NULL DEFAULT 0 -- SmsOnRecharge
);
