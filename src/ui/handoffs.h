#pragma once
// What one subsystem's windows offer to the windows of the others, reached
// without including them: the offering window's file fills its slot when the
// program starts, the others call it. An empty slot means the offering
// window is not part of the program.
#include "data/money.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace HandOffs {
// members: the member password prompt for a card; true when it is accepted
// (a card without a stored password is accepted without the prompt)
inline std::function<bool(const QString &cardNo, const QString &storedPassword)> askMemberPassword;
// members: the stored-value recharge opened from a checkout short of stored
// value, for the member number and the member caption and balance text the
// checkout shows; the new balance when a recharge was booked, else nothing
// (the checkout that asked is then settled again)
inline std::function<std::optional<Money>(const QString &memberNo, const QString &memberCaption,
                                          const QString &balanceText)>
    rechargeFromCheckout;
// settings: the system settings window on its goods page "商品项目设置",
// after its own rights check "商品设置"
inline std::function<void()> openGoodsSettings;
// sms: the SMS window opened on its typed-numbers page with these numbers
inline std::function<void(const QStringList &phones)> openSmsWindowWithNumbers;
// checkout: the on-account bills window, prepared for today and shown with
// the caption "挂帐单查询" (the query hub's "挂帐单查询")
inline std::function<void()> openOnAccountBills;
}
