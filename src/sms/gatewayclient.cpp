/*
 * Talks to the SMS gateway over plain HTTP: builds the form bodies, posts them and reads the XML
 * answers. A body from BalanceRequestBody or SendRequestBody goes to PostToGateway, whose result
 * text ReadGatewayReply turns into a GatewayReply. Inside, post lets GatewayRequest build the
 * bytes, sends them over a socket of its own, collects the reply, undoes chunking and gzip and
 * decodes the characters. Failures on the way become the text kGatewayError, not an exception, so
 * callers have to look at the text they get.
 */
#include "sms/gatewayclient.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpSocket>
#include <QUrl>
#include <QXmlStreamReader>
#include <optional>
#include <zlib.h>

namespace {

QByteArray gbk(const QString &text)
{
    QStringEncoder enc("GBK");
    return enc.encode(text);
}

// Percent-encodes the GBK bytes, not the Unicode characters: "中" is D6 D0 in GBK and becomes
// "%D6%D0". Letters, digits and "-._~" stay as they are; a space becomes "%20", not "+".
QString formValue(const QString &value)
{
    QString out;
    for (const char ch : gbk(value)) {
        // char may be signed. Without the cast the byte D6 would be a negative number and would
        // not print as two hex digits.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~')
            out += QLatin1Char(static_cast<char>(c));
        else
            out += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString formLine(const QList<std::pair<const char *, QString>> &fields)
{
    QString line;
    // Fields keep the order of the list, and each ends in "&", the last one too: "a=1&b=2&". Names
    // go out unencoded, so they must be plain ASCII without special characters.
    for (const auto &[name, value] : fields)
        line += QLatin1String(name) + QLatin1Char('=') + formValue(value) + QLatin1Char('&');
    return line;
}

struct HttpReply {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;   // names in lower case
    QByteArray body;

    // Gives the first header of that name, or an empty value if there is none. The comparison is
    // exact, so `name` has to be written in lower case.
    QByteArray header(const char *name) const
    {
        for (const auto &[n, v] : headers)
            if (n == name)
                return v;
        return {};
    }
};

// Where the header block ends (the index after its blank line), or -1.
qsizetype headerEnd(const QByteArray &data)
{
    // The four bytes of the mark belong to the head: found at 40, the head is the first 44 bytes
    // and the body starts at index 44.
    const qsizetype i = data.indexOf("\r\n\r\n");
    return i < 0 ? -1 : i + 4;
}

// Expects a first line such as "HTTP/1.1 200 OK" and takes its second word as the status. Without
// the "HTTP/" start or with a status that is no number there is no reply at all. Splitting at LF
// leaves a CR on each line, which trimmed removes.
std::optional<HttpReply> parseHead(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return std::nullopt;
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/"))
        return std::nullopt;
    bool ok = false;
    HttpReply r;
    r.status = status[1].toInt(&ok);
    if (!ok)
        return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Skips the blank closing lines and lines without a name before the colon. Only the first
        // colon splits, so a value may hold more of them.
        if (colon > 0)
            r.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return r;
}

// A chunked body once all of it is there; nullopt while it is incomplete.
std::optional<QByteArray> dechunk(const QByteArray &data, bool *broken)
{
    // Keeps nothing between calls: post passes the whole body so far each time, and decoding
    // starts again from its first chunk. In "4\r\nabcd\r\n0\r\n" the first size line ends at 1,
    // the data is the 4 bytes from 3, and the next chunk starts at 9; its size 0 ends the body.
    QByteArray out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype eol = data.indexOf("\r\n", pos);
        if (eol < 0)
            return std::nullopt;
        QByteArray sizeText = data.mid(pos, eol - pos);
        // A chunk's size line may carry extensions after ";", which are not part of the hex
        // number.
        if (const qsizetype semi = sizeText.indexOf(';'); semi >= 0)
            sizeText.truncate(semi);
        bool ok = false;
        const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
        // A size that cannot be read will not improve with more data; `broken` tells the caller to
        // give up instead of waiting. It is only ever set to true here, so the caller must start
        // it as false.
        if (!ok || size < 0) {
            *broken = true;
            return std::nullopt;
        }
        if (size == 0)
            return out;
        // The two extra pairs of bytes are the CR LF after the size and the one after the data. A
        // chunk is taken only once both are there.
        if (data.size() < eol + 2 + size + 2)
            return std::nullopt;
        out += data.mid(eol + 2, size);
        pos = eol + 2 + size + 2;
    }
}

std::optional<QByteArray> gunzip(const QByteArray &data)
{
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    char buf[16384];
    int rc = Z_OK;
    // Unpacks in pieces of up to 16384 bytes until zlib reports the end of the stream. Z_OK means
    // there is more to do; another code besides the end leaves the loop. The exits all pass
    // inflateEnd, which frees zlib's state.
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef *>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        out.append(buf, static_cast<qsizetype>(sizeof buf - zs.avail_out));
        // A full output buffer may hide more output, so used-up input alone is no reason to stop.
        // With room left over as well, rc stays Z_OK and the result below is nullopt, not a
        // cut-off text.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            break;   // the stream stops short of its end
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// The labels a browser reads as GBK: the gateway names its GBK replies
// gb2312 although they hold characters outside it.
bool isGbkLabel(const QByteArray &charset)
{
    static const QByteArrayList labels{"chinese",    "csgb2312", "csiso58gb231280", "gb2312", "gb_2312",
                                       "gb_2312-80", "gbk",      "iso-ir-58",       "x-gbk"};
    return labels.contains(charset.toLower());
}

std::optional<QString> decodeAs(const QByteArray &charset, const QByteArray &bytes)
{
    // An unknown charset name makes the decoder invalid; nullopt then lets decodeBody try its next
    // source.
    QStringDecoder dec(isGbkLabel(charset) ? "GBK" : charset.constData());
    if (!dec.isValid())
        return std::nullopt;
    return QString(dec.decode(bytes));
}

// By the Content-Type charset, else the XML declaration's encoding, else GBK.
QString decodeBody(const HttpReply &r)
{
    static const QRegularExpression charsetRe(QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9_.:-]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression declRe(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9_.:-]+)"));
    const auto m = charsetRe.match(QString::fromLatin1(r.header("content-type")));
    if (m.hasMatch())
        if (auto text = decodeAs(m.captured(1).toLatin1(), r.body))
            return *text;
    // The encoding is not known yet at this point, but the declaration itself is ASCII, so reading
    // the first 200 bytes as Latin-1 is enough to find it.
    const auto d = declRe.match(QString::fromLatin1(r.body.left(200)));
    if (d.hasMatch())
        if (auto text = decodeAs(d.captured(1).toLatin1(), r.body))
            return *text;
    return *decodeAs("GBK", r.body);
}

// While a request waits for the gateway (up to its time-out) the windows
// keep painting under a busy cursor; input stays blocked until the reply, so
// nothing the operator does comes in between.
class Waiting {
public:
    Waiting()
    {
        // Without a GUI application there is no cursor to set. The destructor makes the same test,
        // so that each override is matched by one restore.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Waiting()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;

    // `waitFor` (a socket's blocking wait, given its milliseconds) in short
    // slices until it holds, the socket is past hoping or `limit` runs out;
    // the pending paints and timers are handled between the slices.
    template <class Wait, class Hoping>
    static bool until(Wait waitFor, Hoping hoping, const QDeadlineTimer &limit)
    {
        for (;;) {
            const qint64 left = limit.remainingTime();
            // With 120 ms left the waits last 50, 50 and up to 20 ms. The lower bound of 0 also
            // keeps out a negative value, which the socket would take as waiting without limit.
            // The wait comes before the limit is tested, so even an expired limit gets one look at
            // the socket.
            if (waitFor(static_cast<int>(qBound<qint64>(0, left, qint64(50)))))
                return true;
            if (limit.hasExpired() || !hoping())
                return false;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
};

QString post(const QString &urlText, const QString &bodyLine, const GatewayTimeouts &timeouts)
{
    const Waiting waiting;
    // Built before the socket exists, so an unusable URL ends here without a connection.
    const std::optional<QByteArray> request = GatewayRequest(urlText, bodyLine);
    if (!request)
        return kGatewayError;
    const QUrl url(urlText, QUrl::StrictMode);
    const int port = url.port(80);
    // One limit for the whole exchange: connecting, writing and reading draw on the same time. The
    // connection has its own limit too, and the smaller counts: 5000 ms to connect with 3000 ms in
    // total gives 3000.
    QDeadlineTimer deadline(timeouts.totalMs);
    QTcpSocket socket;   // one connection per request, closed when it ends
    socket.connectToHost(url.host(), static_cast<quint16>(port));
    const QDeadlineTimer connectDeadline(qMin<qint64>(timeouts.connectMs, deadline.remainingTime()));
    // a refused or failed connection falls back to unconnected; a connected
    // one that drops stops waiting at once
    const auto connecting = [&socket] { return socket.state() != QAbstractSocket::UnconnectedState; };
    const auto connected = [&socket] { return socket.state() == QAbstractSocket::ConnectedState; };
    if (!Waiting::until([&socket](int ms) { return socket.waitForConnected(ms); }, connecting, connectDeadline))
        return kGatewayError;
    socket.write(*request);
    // One wait may write only part of the request, so this goes on until the socket's buffer is
    // empty.
    while (socket.bytesToWrite() > 0)
        if (deadline.hasExpired()
            || !Waiting::until([&socket](int ms) { return socket.waitForBytesWritten(ms); }, connected, deadline))
            return kGatewayError;

    QByteArray data;
    std::optional<HttpReply> reply;
    qsizetype bodyStart = -1;
    for (;;) {
        bool closed = false;
        if (socket.bytesAvailable() == 0
            && (deadline.hasExpired()
                || !Waiting::until(
                    [&socket](int ms) { return socket.bytesAvailable() > 0 || socket.waitForReadyRead(ms); }, connected,
                    deadline))) {
            // A wait that failed on a live connection is a time-out. If the other side closed,
            // what has arrived is looked at once more below, since the closing may be what ends
            // the body.
            if (socket.state() == QAbstractSocket::ConnectedState)
                return kGatewayError;   // timed out
            closed = true;
        }
        data += socket.readAll();
        if (!reply) {
            bodyStart = headerEnd(data);
            if (bodyStart < 0) {
                if (closed)
                    return kGatewayError;
                continue;
            }
            // The head is parsed once; in later rounds bodyStart stays fixed and only the body
            // grows.
            reply = parseHead(data.left(bodyStart));
            if (!reply || reply->status < 200 || reply->status > 299)
                return kGatewayError;   // redirects included: they are not followed
        }
        const QByteArray rest = data.mid(bodyStart);
        // Chunking is tested before the length, so a Content-Length beside it is ignored.
        if (reply->header("transfer-encoding").toLower().contains("chunked")) {
            bool broken = false;
            if (auto whole = dechunk(rest, &broken)) {
                reply->body = *whole;
                break;
            }
            if (broken || closed)
                return kGatewayError;
            continue;
        }
        const QByteArray lengthText = reply->header("content-length");
        if (!lengthText.isEmpty()) {
            bool ok = false;
            const qlonglong length = lengthText.toLongLong(&ok);
            if (!ok || length < 0)
                return kGatewayError;
            // Bytes beyond the announced length are cut off, and a length of 0 ends at once with
            // an empty body.
            if (rest.size() >= length) {
                reply->body = rest.left(length);
                break;
            }
            if (closed)
                return kGatewayError;
            continue;
        }
        // Without a length, only the close marks the end. If the gateway keeps such a connection
        // open, the loop runs to the deadline and gives kGatewayError.
        if (closed) {   // no length: the body runs to the end of the connection
            reply->body = rest;
            break;
        }
    }
    socket.abort();

    // Comes after the chunks are joined, because gzip packs the content and chunking only cuts up
    // the packed bytes for the transfer.
    if (reply->header("content-encoding").trimmed().toLower().contains("gzip")) {
        auto inflated = gunzip(reply->body);
        if (!inflated)
            return kGatewayError;
        reply->body = *inflated;
    }
    return decodeBody(*reply);
}

}

// Gives the complete request as bytes, or nullopt unless the URL is valid, has a host and uses
// http; https is turned down, as post speaks over a bare socket.
std::optional<QByteArray> GatewayRequest(const QString &urlText, const QString &bodyLine)
{
    const QUrl url(urlText, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return std::nullopt;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // The Host line names the port only if it is not the default: 8080 is added as ":8080", 80 is
    // left out.
    if (url.port() != -1 && url.port() != 80)
        host += ':' + QByteArray::number(url.port());

    // The closing CR LF is part of the body and is counted in Content-Length: "a=1&" makes 6
    // bytes.
    const QByteArray body = gbk(bodyLine) + "\r\n";
    QByteArray request = "POST " + target + " HTTP/1.0\r\n";
    request += "Host: " + host + "\r\n";
    request += "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n";
    request += "Accept-Charset: gb2312,utf-8;q=0.7,*;q=0.7\r\n";
    // gzip is the one packing offered because it is the one post can undo.
    request += "Accept-Encoding: gzip\r\n";
    request += "User-Agent: Mozilla/5.0 (Windows; U; Windows NT 5.1; zh-CN; rv:1.9.0.1) Gecko/2008070208 "
               "Firefox/3.0.1\r\n";
    request += "Connection: keep-alive\r\n";
    request += "Content-Type: application/x-www-form-urlencoded\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n";
    request += body;
    return request;
}

QString PostToGateway(const QString &url, const QString &bodyLine, const GatewayTimeouts &timeouts)
{
    // Turns exceptions into the same text as other failures, so a caller has one kind of error to
    // handle.
    try {
        return post(url, bodyLine, timeouts);
    } catch (...) {
        return kGatewayError;
    }
}

QString BalanceRequestBody(const QString &account, const QString &password)
{
    return formLine({{"action", QStringLiteral("overage")},
                     {"userid", QStringLiteral("\"\"")},
                     {"account", account},
                     {"password", password}});
}

// Differs from the balance request in its action and the two added fields. Line breaks in the
// content are encoded like other bytes, CR LF as "%0D%0A", so they do not break up the form line.
QString SendRequestBody(const QString &account, const QString &password, const QString &mobile, const QString &content)
{
    return formLine({{"action", QStringLiteral("send")},
                     {"userid", QStringLiteral("\"\"")},
                     {"account", account},
                     {"password", password},
                     {"mobile", mobile},
                     {"content", content}});
}

GatewayReply ReadGatewayReply(const QString &replyText)
{
    GatewayReply r;
    QXmlStreamReader xml(replyText);
    int depth = 0;
    bool sawRoot = false, sawMessage = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            sawRoot = true;
            // Only direct children of the root count, whatever the root is called: it has depth 1
            // and they have depth 2. A message element nested deeper is passed over; if there are
            // several at this level, the last one stays.
            if (depth == 2 && xml.name() == QLatin1String("message")) {
                r.message = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                sawMessage = true;
                // readElementText also consumes the closing tag, so the EndElement branch does not
                // see it and the depth is lowered by hand. Without this, the next sibling would
                // count as depth 3 and be missed.
                --depth;
            } else if (depth == 2 && xml.name() == QLatin1String("overage")) {
                r.overage = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // Text that is not well-formed XML becomes the message as a whole, so the caller still has
    // something to show. Values read before the error are dropped.
    if (xml.hasError() || !sawRoot) {
        GatewayReply failed;
        failed.message = replyText;
        return failed;
    }
    // XML without a message counts as no answer: the result is a default GatewayReply, and an
    // overage already read is not kept.
    if (!sawMessage)
        return GatewayReply{};
    // Success is the exact text kGatewaySuccess; different case or added blanks do not count as
    // success.
    r.ok = r.message == kGatewaySuccess;
    return r;
}
