#pragma once
// The stored-value transfer: an amount moved from one stored-value card to
// another, logged in 会员转帐 with one row per side. The checks before the
// confirmation are one call, the booking another; the booking reads both
// balances again inside its unit of work, checks the amount again and moves
// each balance by the amount. It announces membersChanged after it commits.
#include "data/database.h"
#include "data/errors.h"
#include "data/money.h"

#include <optional>

inline const QString kTransferOut = QStringLiteral("转出");
inline const QString kTransferIn = QStringLiteral("转入");
inline const QString kTransferWrongPassword = QStringLiteral("转帐密码不正确，请重新输入！");
inline const QString kTransferNoAmount = QStringLiteral("请输入转帐金额！");
inline const QString kTransferOverBalance = QStringLiteral("转帐金额不能大于转帐余额！");
inline const QString kTransferNoReceiver = QStringLiteral("请输入接收转帐的编号！");
inline const QString kTransferSameReceiver = QStringLiteral("接收转帐的编号不能和转帐编号相同！");
inline const QString kTransferReceiverNotStoredValue = QStringLiteral("接收编号非储值卡，不能接收转帐！");
inline const QString kTransferGiverNotStoredValue = QStringLiteral("非储值卡不能进行转帐！");

// The field a refusal points at, mapped by the window to its control.
enum TransferField {
    TransferPasswordField,
    TransferAmountField,
    TransferReceiverField
};

struct TransferRequest {
    QString fromNo;     // the giving member
    QString password;   // typed for the giving card
    Money amount;
    QString toNo;   // the receiving member, trimmed by the rule
};

struct TransferResult {
    QString time;   // "yyyy-MM-dd HH:mm:ss", the same on both log rows
    Money fromBalance;
    Money toBalance;
};

// The receiving member's name, empty when no member has the trimmed number.
QString TransferReceiverName(Database &db, const QString &toNo);

// The checks before the confirmation, in the order the operator corrects
// them: a giving card that is not a stored-value card (no field), password,
// amount (0 or less, more than the giving balance), receiving number (empty,
// the giving number). nullopt when the giving member is gone
// (nothing is to happen) or all checks pass — see TransferReady.
std::optional<Refusal> CheckTransfer(Database &db, const TransferRequest &request);
// True when the giving member exists, i.e. the checks had something to check.
bool TransferReady(Database &db, const TransferRequest &request);

// Books the transfer after the confirmation. nullopt, writing nothing, when
// either member no longer exists; refuses, writing nothing, a receiving card
// that is not a stored-value card and every check of CheckTransfer (the
// balance read again inside the booking).
std::optional<TransferResult> BookStoredValueTransfer(Database &db, const TransferRequest &request);
