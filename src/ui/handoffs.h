#pragma once
// What one subsystem's windows offer to the windows of the others, reached
// without including them: the offering window's file fills its slot when the
// program starts, the others call it. An empty slot means the offering
// window is not part of the program.
#include <QString>
#include <QStringList>
#include <functional>

namespace HandOffs {
// members: the member password prompt for a card; true when it is accepted
// (a card without a stored password is accepted without the prompt)
inline std::function<bool(const QString &cardNo, const QString &storedPassword)> askMemberPassword;
// sms: the SMS window opened on its typed-numbers page with these numbers
inline std::function<void(const QStringList &phones)> openSmsWindowWithNumbers;
}
