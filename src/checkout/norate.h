#pragma once
// The text shown for "no rate": the cashier's 打折比率 without a rate on the
// whole bill, and the counter sale's rate box without a member rate.
#include <QString>

inline const QString kNoRate = QStringLiteral("无");
