/*
 * Answers HTTP on a loopback port from a background thread that the constructor starts and the
 * destructor joins. The thread takes one connection at a time: it reads a request, records its
 * bytes, sends the next prepared reply and closes. The setters and requests() may be called
 * meanwhile from the test's thread, so replies, requests and the silent flag are guarded by one
 * mutex.
 */
#include "testgateway.h"

#include <QStringEncoder>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TestGateway::TestGateway()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then tells which, for url().
    addr.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    ::listen(m_listen, 8);
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { run(); });
}

TestGateway::~TestGateway()
{
    // Both polling loops wait at most 20 ms before they look at m_stop again. The held connections
    // are closed after the join, as the thread adds to that list.
    m_stop = true;
    m_thread.join();
    for (int fd : m_held)
        ::close(fd);
    ::close(m_listen);
}

QString TestGateway::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void TestGateway::setReplies(std::vector<QByteArray> replies)
{
    std::lock_guard lock(m_mutex);
    m_replies = std::move(replies);
    m_next = 0;
}

void TestGateway::setSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

std::vector<QByteArray> TestGateway::requests()
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QByteArray TestGateway::http(int status, const QByteArray &body, const QByteArray &headerLines)
{
    return "HTTP/1.0 " + QByteArray::number(status) + " X\r\n" + headerLines
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray TestGateway::xml(const QString &message, const QString &overage)
{
    QString doc =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><returnsms><returnstatus>Success</returnstatus>"
                       "<message>%1</message>")
            .arg(message);
    // Null leaves the element out; an empty but non-null string still writes an empty one.
    if (!overage.isNull())
        doc += QStringLiteral("<overage>%1</overage>").arg(overage);
    doc += QStringLiteral("</returnsms>");
    // Encoded before http() is called, so that Content-Length counts GBK bytes, two for a Chinese
    // character.
    QStringEncoder enc("GBK");
    return http(200, enc.encode(doc), "Content-Type: text/xml\r\n");
}

void TestGateway::run()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd >= 0)
            serve(fd);
    }
}

void TestGateway::serve(int fd)
{
    QByteArray got;
    char buf[4096];
    for (;;) {   // the head, then as many body bytes as it announces
        const qsizetype end = got.indexOf("\r\n\r\n");
        if (end >= 0) {
            const qsizetype at = got.toLower().indexOf("content-length:");
            const qsizetype eol = got.indexOf("\r\n", at);
            // 15 is the length of "content-length:". Without that header the length is 0 and the
            // request ends at the blank line; with a head ending at 50 and a length of 12 it is
            // whole at 66 bytes.
            const qsizetype length = at < 0 ? 0 : got.mid(at + 15, eol - at - 15).trimmed().toLongLong();
            if (got.size() >= end + 4 + length)
                break;
        }
        pollfd p{fd, POLLIN, 0};
        if (m_stop)
            break;
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        got.append(buf, n);
    }
    QByteArray reply;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(got);
        if (m_silent) {
            m_held.push_back(fd);
            return;
        }
        if (!m_replies.empty()) {
            // Two replies are used as 0, 1, 1, 1. With none set, the connection closes without a
            // byte sent.
            reply = m_replies[qMin(m_next, m_replies.size() - 1)];
            ++m_next;
        }
    }
    for (qsizetype sent = 0; sent < reply.size();) {
        // MSG_NOSIGNAL makes a client that has gone away an error return here instead of a SIGPIPE
        // that would end the test program.
        const ssize_t n = ::send(fd, reply.constData() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
    ::close(fd);
}
