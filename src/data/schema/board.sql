-- The tables written by src/board/: the reminders raised on the board.
-- Money columns hold counts of 1/10000 yuan; booleans hold 0/1; quantities and rates are REAL;
-- date-times are texts 'yyyy-MM-dd HH:mm:ss', dates 'yyyy-MM-dd', times 'HH:mm:ss'.
-- Tables refer to one another by stored values only; there are no foreign keys.

-- InstantReminder: work table, reminders shown in the reminder window (column names are its grid titles)
CREATE TABLE [即时提醒] (
    [序号] INTEGER, -- SeqNo
    [提醒时间] TEXT, -- RemindTime
    [提醒内容] TEXT -- RemindText
);
