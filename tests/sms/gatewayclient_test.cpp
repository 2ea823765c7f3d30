/*
 * Posts to the SMS gateway over real sockets, with a local TestGateway recording the raw bytes of
 * each request and playing back the replies queued by setReplies. The tests compare the recorded
 * bytes, or the text that PostToGateway returns, where a failed exchange shows as kGatewayError.
 * Replies have to be queued before the post, since the post waits for its answer. GatewayRequest
 * and ReadGatewayReply, which build a request and interpret a reply, are also called on their own
 * without a server.
 */
#include "sms/gatewayclient.h"
#include "testgateway.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringEncoder>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <zlib.h>

namespace {
// Compresses in a single deflate call. deflateBound sizes the buffer for the worst case, so
// Z_FINISH can complete in one pass, and total_out then trims the unused tail that would otherwise
// follow the gzip trailer.
QByteArray gzip(const QByteArray &data)
{
    z_stream zs{};
    // Adding 16 to MAX_WBITS makes zlib write a gzip header and trailer instead of its own zlib
    // wrapper, which is the format that "Content-Encoding: gzip" announces.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&zs, data.size())), '\0');
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.truncate(static_cast<qsizetype>(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QByteArray gbk(const QString &s)
{
    // GBK is not among the encodings built into QStringConverter, so the encoder is looked up by
    // name and depends on what the Qt build supports.
    QStringEncoder enc("GBK");
    return enc.encode(s);
}

// Two seconds for both limits, well under the defaults of 10 and 30 seconds, so a case that stalls
// fails quickly.
const GatewayTimeouts kShort{2000, 2000};
}

// The whole request is compared as bytes, which pins the order and spelling of the headers as well
// as the encoding of the values.
TEST(GatewayClientTest, SendRequestGoesOutByteForByteWithEveryValueEncodedFromGbk)
{
    TestGateway gw;
    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功"))});
    // The values hold characters that would break a form body if sent raw: a space, "&" and "=", a
    // CR LF between two numbers, "+" and "%".
    const QString body = SendRequestBody(QStringLiteral("acc 1"), QStringLiteral("p&w=1"),
                                         QStringLiteral("13800000000\r\n13900000000"), QStringLiteral("你好 张三+%"));
    PostToGateway(gw.url(QStringLiteral("/smsgbk.aspx?x=1")), body, kShort);

    // The escapes are of GBK bytes, two for each Chinese character: 你 becomes %C4%E3 and 好 becomes
    // %BA%C3. A space is %20 and not "+", while a typed "+" is %2B. The body closes with "&" and a
    // CR LF.
    const QByteArray line = "action=send&userid=%22%22&account=acc%201&password=p%26w%3D1"
                            "&mobile=13800000000%0D%0A13900000000&content=%C4%E3%BA%C3%20%D5%C5%C8%FD%2B%25&\r\n";
    // Content-Length is taken from the line with its closing CR LF, so those two bytes count as
    // body. The query of the address stays in the request path.
    const QByteArray expected = "POST /smsgbk.aspx?x=1 HTTP/1.0\r\n"
                                "Host: 127.0.0.1:"
        + QByteArray::number(gw.port())
        + "\r\n"
          "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"
          "Accept-Charset: gb2312,utf-8;q=0.7,*;q=0.7\r\n"
          "Accept-Encoding: gzip\r\n"
          "User-Agent: Mozilla/5.0 (Windows; U; Windows NT 5.1; zh-CN; rv:1.9.0.1) Gecko/2008070208 Firefox/3.0.1\r\n"
          "Connection: keep-alive\r\n"
          "Content-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: "
        + QByteArray::number(line.size())
        + "\r\n"
          "\r\n"
        + line;
    const auto got = gw.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].toStdString(), expected.toStdString());
    // The body as built has no CR LF yet; it is added when the request is put together.
    EXPECT_EQ(BalanceRequestBody(QStringLiteral("a"), QStringLiteral("=")),
              QStringLiteral("action=overage&userid=%22%22&account=a&password=%3D&"));
}

TEST(GatewayClientTest, ReplyPathsGiveTheBodyAsTextOrError)
{
    const QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><r><message>余额不足</message></r>");
    const QString bare = QStringLiteral("<r><message>余额不足</message></r>");
    // The same text as doc, but sent below as UTF-8 while it still declares gb2312. Were the
    // declaration to win over the header, the Chinese text would come out garbled.
    const QString utf8Doc =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><r><message>余额不足</message></r>");
    const QString wide = QStringLiteral("<r><message>账戶余额不足</message></r>");   // 戶 is GBK, not GB2312
    const QString wideDoc = QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?>") + wide;
    const QString wideXgbk = QStringLiteral("<?xml version=\"1.0\" encoding=\"x-gbk\"?>") + wide;
    // The chunked case cuts the body after its first five bytes, "<r><m", and gives the size of
    // the remainder in hexadecimal, as chunk sizes are written.
    const struct {
        const char *what;
        QByteArray reply;
        QString expected;   // kGatewayError for a failure
    } cases[] = {
        {"GBK by its declaration", TestGateway::http(200, gbk(doc)), doc},
        {"GBK when nothing names a charset", TestGateway::http(200, gbk(bare)), bare},
        {"the header's charset over the declaration",
         TestGateway::http(200, utf8Doc.toUtf8(), "Content-Type: text/xml; charset=utf-8\r\n"), utf8Doc},
        {"gzip inflated first", TestGateway::http(200, gzip(gbk(doc)), "Content-Encoding: gzip\r\n"), doc},
        {"any 2xx", TestGateway::http(201, gbk(doc)), doc},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n<r><m\r\n"
             + QByteArray::number(gbk(bare).size() - 5, 16) + "\r\n" + gbk(bare).mid(5) + "\r\n0\r\n\r\n",
         bare},
        {"no length: up to the close", "HTTP/1.0 200 OK\r\n\r\n" + gbk(bare), bare},
        {"a redirect is not followed", TestGateway::http(302, "", "Location: /smsgbk.aspx\r\n"), kGatewayError},
        {"a server error", TestGateway::http(500, gbk(doc)), kGatewayError},
        {"not found", TestGateway::http(404, gbk(doc)), kGatewayError},
        {"no HTTP status line", "hello\r\n\r\n" + gbk(doc), kGatewayError},
        {"a gzip body that is not gzip", TestGateway::http(200, gbk(doc), "Content-Encoding: gzip\r\n"), kGatewayError},
        {"cut short of its length", "HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\n" + gbk(doc), kGatewayError},
        {"closed without a reply", QByteArray(), kGatewayError},
        // the gateway writes GBK whatever it calls it: a character outside
        // GB2312 comes through under every GBK label, as a browser reads it
        {"GBK labelled gb2312 in the header",
         TestGateway::http(200, gbk(wide), "Content-Type: text/xml; charset=gb2312\r\n"), wide},
        {"GBK labelled GB2312 in the header",
         TestGateway::http(200, gbk(wide), "Content-Type: text/xml; charset=GB2312\r\n"), wide},
        {"GBK labelled x-gbk in the header",
         TestGateway::http(200, gbk(wide), "Content-Type: text/xml; charset=x-gbk\r\n"), wide},
        {"GBK declared gb2312", TestGateway::http(200, gbk(wideDoc)), wideDoc},
        {"GBK declared x-gbk", TestGateway::http(200, gbk(wideXgbk)), wideXgbk},
    };
    // A new gateway for each case keeps the recorded requests and queued replies of one case out
    // of the next.
    for (const auto &c : cases) {
        TestGateway gw;
        gw.setReplies({c.reply});
        EXPECT_EQ(PostToGateway(gw.url(), BalanceRequestBody(QStringLiteral("a"), QStringLiteral("b")), kShort),
                  c.expected)
            << c.what;
        // Exactly one request, for failures too: an error is not retried, and the 302 does not
        // lead to a second request.
        EXPECT_EQ(gw.requests().size(), 1u) << c.what;
    }
}

TEST(GatewayClientTest, AddressesThatAreNotPlainHttpOrNotReachableGiveError)
{
    TestGateway gw;
    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功"))});
    const QString port = QString::number(gw.port());
    // The port is noted and its gateway destroyed at the end of the block, to get an address where
    // nobody listens any more.
    int closedPort;
    {
        TestGateway gone;
        closedPort = gone.port();
    }
    // The first four addresses carry the port of the live gateway, so if a wrong scheme, a missing
    // scheme or the space after the port were let through, the request could arrive there and be
    // counted. Then come an address without a host, a null string and the closed port.
    const QString urls[] = {
        QStringLiteral("https://127.0.0.1:%1/smsgbk.aspx").arg(port),
        QStringLiteral("ftp://127.0.0.1:%1/smsgbk.aspx").arg(port),
        QStringLiteral("127.0.0.1:%1/smsgbk.aspx").arg(port),
        QStringLiteral("http://127.0.0.1:%1 /smsgbk.aspx").arg(port),
        QStringLiteral("http:///smsgbk.aspx"),
        QString(),
        QStringLiteral("http://127.0.0.1:%1/smsgbk.aspx").arg(closedPort),
    };
    for (const QString &url : urls)
        EXPECT_EQ(PostToGateway(url, QStringLiteral("action=overage&"), kShort), kGatewayError) << url.toStdString();
    EXPECT_TRUE(gw.requests().empty());
}

TEST(GatewayClientTest, AGatewayThatNeverAnswersGivesErrorAtTheTimeout)
{
    // The limits a caller gets without naming any; the other tests pass their own and would not
    // notice a change here.
    EXPECT_EQ(GatewayTimeouts{}.connectMs, 10000);
    EXPECT_EQ(GatewayTimeouts{}.totalMs, 30000);
    TestGateway gw;
    gw.setSilent(true);
    EXPECT_EQ(PostToGateway(gw.url(), QStringLiteral("action=overage&"), {300, 300}), kGatewayError);
    // The request did arrive, so it was the wait for the answer that ran out, not the connecting.
    EXPECT_EQ(gw.requests().size(), 1u);
}

// While the gateway keeps its silence the window still paints, under the
// busy cursor, and the cursor is back once the request gives up.
TEST(GatewayClientTest, AWaitingWindowKeepsPaintingUnderTheBusyCursor)
{
    // Counts its paint events, which are delivered only while an event loop runs.
    struct Painted : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent *) override { ++paints; }
    } window;
    window.resize(100, 60);
    window.show();
    // Lets the first paints happen now, so that they are not mistaken for one during the wait.
    QCoreApplication::processEvents();
    int paintsBefore = 0;
    // Stays empty if the timer never fires, which is what a wait that blocks the event loop would
    // cause; the assertion after the post catches that.
    std::optional<Qt::CursorShape> cursorWhileWaiting;
    // Fires 100 ms in, well inside the 600 ms limit. update() only queues a repaint, so the count
    // can rise above paintsBefore only if events are still handled during the rest of the wait.
    QTimer::singleShot(100, &window, [&] {
        paintsBefore = window.paints;
        cursorWhileWaiting =
            QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        window.update();
    });
    TestGateway gw;
    gw.setSilent(true);
    EXPECT_EQ(PostToGateway(gw.url(), QStringLiteral("action=overage&"), {2000, 600}), kGatewayError);
    ASSERT_TRUE(cursorWhileWaiting.has_value());
    EXPECT_EQ(*cursorWhileWaiting, Qt::WaitCursor);
    EXPECT_GT(window.paints, paintsBefore);
    // No override cursor may be left, because one that stays would keep the whole application
    // looking busy.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // a refused connection still fails at once, not at the time-out
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(PostToGateway(QStringLiteral("http://127.0.0.1:1/smsgbk.aspx"), QStringLiteral("action=overage&"),
                            {5000, 5000}),
              kGatewayError);
    // The limit for this call is five seconds, so finishing within two shows that the refusal
    // itself ended it.
    EXPECT_LT(t.elapsed(), 2000);
}

// A reply succeeds only when a message directly under the root reads 操作成功; the same text one level
// deeper does not count and gives an empty message. Text that does not parse as XML, a missing end
// tag included, becomes the message unchanged, spaces and all.
TEST(GatewayClientTest, RepliesAreReadByTheRootsMessageAndOverage)
{
    const struct {
        QString text;
        bool ok;
        QString message, overage;
    } cases[] = {
        {QStringLiteral("<r><message>操作成功</message><overage>20</overage></r>"), true, QStringLiteral("操作成功"),
         QStringLiteral("20")},
        {QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><r><message>密码错误</message></r>"),
         false,
         QStringLiteral("密码错误"),
         {}},
        {QStringLiteral("<r><a><message>操作成功</message></a></r>"), false, {}, {}},
        {QStringLiteral("<r><overage>3</overage></r>"), false, {}, {}},
        {QStringLiteral(" 操作成功 "), false, QStringLiteral(" 操作成功 "), {}},
        {QStringLiteral("error"), false, QStringLiteral("error"), {}},
        {QStringLiteral("<r><message>操作成功</message>"), false, QStringLiteral("<r><message>操作成功</message>"), {}},
    };
    for (const auto &c : cases) {
        const GatewayReply r = ReadGatewayReply(c.text);
        EXPECT_EQ(r.ok, c.ok) << c.text.toStdString();
        EXPECT_EQ(r.message, c.message) << c.text.toStdString();
        // The overage is compared for successful replies only, so its value in a failed one is
        // left open.
        if (c.ok) {
            EXPECT_EQ(r.overage, c.overage) << c.text.toStdString();
        }
    }
}

TEST(GatewayClientTest, TheHostHeaderNamesThePortOnlyWhenItIsNotEighty)
{
    const struct {
        const char *url, *start;
    } cases[] = {
        {"http://sms.example/smsgbk.aspx", "POST /smsgbk.aspx HTTP/1.0\r\nHost: sms.example\r\n"},
        {"http://sms.example:80/smsgbk.aspx", "POST /smsgbk.aspx HTTP/1.0\r\nHost: sms.example\r\n"},
        {"http://sms.example:8080/a/smsgbk.aspx?k=v", "POST /a/smsgbk.aspx?k=v HTTP/1.0\r\nHost: sms.example:8080\r\n"},
        {"http://sms.example", "POST / HTTP/1.0\r\nHost: sms.example\r\n"},
    };
    for (const auto &c : cases) {
        const auto request = GatewayRequest(QString::fromUtf8(c.url), QStringLiteral("action=overage&"));
        ASSERT_TRUE(request.has_value()) << c.url;
        EXPECT_TRUE(request->startsWith(c.start)) << c.url;
        // "action=overage&" is 15 bytes and the CR LF adds 2, hence 17.
        EXPECT_TRUE(request->endsWith("Content-Length: 17\r\n\r\naction=overage&\r\n")) << c.url;
    }
    // An address that is not plain http gives no request at all, so callers must test the result
    // before using it.
    EXPECT_FALSE(GatewayRequest(QStringLiteral("https://sms.example/smsgbk.aspx"), QString()).has_value());
}
