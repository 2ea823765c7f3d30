#pragma once
// A small SMS gateway on 127.0.0.1 for the tests: it records every request
// as the bytes it received and answers with the replies it was given, in
// order (the last one for every request after). A silent gateway accepts
// and reads but never answers.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class TestGateway {
public:
    TestGateway();
    ~TestGateway();

    quint16 port() const { return m_port; }
    QString url(const QString &path = QStringLiteral("/smsgbk.aspx")) const;

    void setReplies(std::vector<QByteArray> replies);
    void setSilent(bool silent);
    std::vector<QByteArray> requests();

    // A whole HTTP reply: status line, the given header lines, Content-Length, body.
    static QByteArray http(int status, const QByteArray &body, const QByteArray &headerLines = {});
    // A 200 reply of a GBK XML document with "message" and, when given, "overage".
    static QByteArray xml(const QString &message, const QString &overage = {});

private:
    void run();
    void serve(int fd);

    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<QByteArray> m_replies;
    std::vector<QByteArray> m_requests;
    size_t m_next = 0;
    bool m_silent = false;
    std::vector<int> m_held;   // connections a silent gateway keeps open
    std::thread m_thread;
};
