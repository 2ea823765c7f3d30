#pragma once
// The client of the SMS gateway: one HTTP/1.0 POST per request, a form line
// for a body and a small XML document for a reply.
#include <QByteArray>
#include <QString>
#include <optional>

// How long a request may take before it gives up with "error".
struct GatewayTimeouts {
    int connectMs = 10000;   // until the connection stands
    int totalMs = 30000;     // for the whole request and reply
};

inline const QString kGatewayError = QStringLiteral("error");
inline const QString kGatewaySuccess = QStringLiteral("操作成功");

// Posts one body line to the gateway and returns the reply body as text, or
// "error" when anything fails (an address that is not plain http, no or a
// broken connection, a status other than 2xx, a redirect, a time-out, a
// reply that cannot be inflated). Never throws.
QString PostToGateway(const QString &url, const QString &bodyLine, const GatewayTimeouts &timeouts = {});

// The bytes of the request PostToGateway sends (request line, headers in
// their fixed order, the GBK body and its CR LF); nullopt for an address
// that is not plain http with a host.
std::optional<QByteArray> GatewayRequest(const QString &url, const QString &bodyLine);

// The request lines. Every value is percent-encoded from its GBK bytes, so an
// "&" or "=" in a password or a message cannot rewrite the request.
QString BalanceRequestBody(const QString &account, const QString &password);
QString SendRequestBody(const QString &account, const QString &password, const QString &mobile, const QString &content);

// A reply as every caller reads it: the text of the root's children
// "message" and "overage". A reply that is no XML document fails with the
// reply text as its message; one without "message" fails with an empty one.
struct GatewayReply {
    bool ok = false;   // "message" is exactly "操作成功"
    QString message;
    QString overage;
};
GatewayReply ReadGatewayReply(const QString &replyText);
