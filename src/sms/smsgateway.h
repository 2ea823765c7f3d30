#pragma once
// The SMS gateway state held for the run: filled at start, changed by the SMS
// window (login, balance, sending settings), read by checkout and recharges
// when they notify a member.
#include "data/database.h"

#include <QString>

struct SmsGatewayState {
    QString loginState;   // "未登录" until the gateway accepts the account
    QString account;
    QString password;          // held for the run only, never stored
    QString balance;           // messages left, as the gateway reports it ("0" at start)
    QString url;               // the gateway address (INI "url")
    QString signature;         // put in front of every message (INI "sign")
    bool onConsume = false;    // a message to the member after a checkout (SMS settings row)
    bool onRecharge = false;   // a message to the member after a recharge (SMS settings row)
};

inline const QString kSmsNotLoggedIn = QStringLiteral("未登录");
inline const QString kDefaultSmsSignature = QStringLiteral("Varnel软件");
inline const QString kDefaultSmsUrl = QStringLiteral("http://sms.varnel.example/smsgbk.aspx");

// The state of the run.
SmsGatewayState &SmsGateway();

// The start state: not logged in, no account, password or balance; the
// signature and address from the INI file; the two switches from the SMS
// settings row (off when there is none).
void LoadSmsGatewayState(Database &db);
