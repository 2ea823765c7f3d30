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

inline const QString kSmsLoggedIn = QStringLiteral("已登录");

// Field numbers of the refusals below (the SMS window maps them to its controls).
enum SmsField {
    kSmsAccountField = 1,
    kSmsPasswordField,
    kSmsNumbersField,
    kSmsTextField
};

// What a request to the gateway came to: ok on "操作成功", else the
// gateway's message ("error" when it could not be reached).
struct SmsOutcome {
    bool ok = false;
    QString message;
};

// Logs in with the typed account and password (trimmed): a balance request;
// on success the state becomes "已登录" with the account, the password and
// the reported balance ("0" when the reply holds none). A failure changes
// nothing. Refuses an empty account or password before any request.
SmsOutcome SmsLogin(const QString &account, const QString &password);

// Back to "未登录", no account or password, balance "0"; no request.
void SmsLogout();

// Sends one text to the numbers (one per line, as typed) with the logged-in
// account; on success the balance is asked for again and taken from the
// reply. Refuses before any request when not logged in or when the numbers
// or the text are blank.
SmsOutcome SendSms(const QString &numbers, const QString &text);

// The signature typed in the SMS window (trimmed): kept for the run and
// written to the INI key "sign". Throws a Refusal when the INI file cannot
// take it (the run keeps it all the same).
void SaveSmsSignature(const QString &signature);
