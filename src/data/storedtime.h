#pragma once
// Reading stored date-time texts where many are read at once (the minute
// tick walks every open line): the stored form "yyyy-MM-dd HH:mm:ss" is read
// digit by digit; any other text is left to parseDateTime, so the answer is
// always the one parseDateTime gives.
#include <QDateTime>
#include <QStringView>

QDateTime parseStoredDateTime(QStringView text);
