#pragma once
// The member options: points, the stored-value top-up ratio and the birthday
// reminder (the single row of 会员设置).
#include "data/database.h"
#include "data/decimal.h"

struct MemberSettings {
    bool pointsOn = false;
    Fixed4 amountPerPoint = 1;
    bool topUpRatioOn = false;
    Rate topUpRatio = 1;
    bool birthdayReminderOn = false;
    int birthdayDaysAhead = 0;
};

// The page's fields as typed.
struct MemberSettingsInput {
    bool pointsOn = false;
    QString amountPerPoint;   // Edit2
    bool topUpRatioOn = false;
    QString topUpRatio;   // Edit3
    bool birthdayReminderOn = false;
    QString daysAhead;   // Edit9
};

enum MemberSettingsField {
    AmountPerPointField
};

MemberSettings LoadMemberSettings(Database &db);
// Checks and stores all six values in the single row. With points on, an empty
// or zero divisor is refused (on AmountPerPointField); with points off an empty
// divisor is stored as 0. An empty ratio is stored as 1, empty days as 0; the
// value of a field whose box is off is stored as it stands.
MemberSettings SaveMemberSettings(Database &db, const MemberSettingsInput &in);
// Switches the birthday reminder on or off; the other values stay.
void SaveBirthdayReminderOn(Database &db, bool on);
