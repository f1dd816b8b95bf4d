// SPDX-License-Identifier: GPL-3.0-or-later
// The update check against hostile answers from an https server on this machine, whose
// self-signed certificate only this test trusts.
#include "platform/linux/AppcastUpdateChecker.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace {

using Outcome = UpdateCheckResult::Outcome;
using namespace Qt::StringLiterals;

// The update checker is run against a local https server that gives one prepared answer per table
// row, and its outcome and text are compared with what the row expects. makeIdentity creates two
// certificates: one for the server the checker is told to trust, the other for a stranger that a
// redirect leads to. HttpsServer collects a request and passes the socket to its current answer,
// which the loop must set before the check starts. Each row gets a new checker, so nothing carries
// over from the row before.
struct Identity
{
    // Both members default to null. A default Identity is how makeIdentity reports failure, and
    // the test looks for it with certificate.isNull().
    QSslCertificate certificate = QSslCertificate(QByteArray());
    QSslKey key = QSslKey();
};

// A fresh self-signed certificate for 127.0.0.1, made with the openssl tool.
Identity makeIdentity()
{
    // The directory and its files are deleted on return, so both are read into memory before that.
    QTemporaryDir dir;
    const QString key = dir.filePath(u"key.pem"_s);
    const QString certificate = dir.filePath(u"cert.pem"_s);
    QProcess openssl;
    // -nodes leaves the key unencrypted, so it can be loaded without a passphrase. The
    // subjectAltName entry lets the certificate match a URL that names the host by its IP address.
    openssl.start(u"openssl"_s,
        {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s,
            u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s,
            u"-keyout"_s, key, u"-out"_s, certificate});
    // waitForFinished is false when the tool cannot be started as well as when it takes over a
    // minute. The exit code covers a tool that ran but refused the arguments.
    if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0)
        return Identity {};
    QFile keyFile(key);
    QFile certificateFile(certificate);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
        return Identity {};
    return {QSslCertificate(certificateFile.readAll()), QSslKey(keyFile.readAll(), QSsl::Rsa)};
}

// Hands each request to `answer` once its headers are in.
class HttpsServer : public QObject
{
public:
    using Answer = std::function<void(QSslSocket*)>;

    explicit HttpsServer(const Identity& identity)
    {
        // A copy of the default configuration: the certificate and key apply to this server and
        // leave other sockets in the process alone.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(identity.certificate);
        tls.setPrivateKey(identity.key);
        m_server.setSslConfiguration(tls);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection())) {
                // The buffer belongs to its socket: the lambdas share the raw pointer, and it is
                // freed when the socket is destroyed.
                auto* request = new QByteArray;
                connect(socket, &QObject::destroyed, [request] { delete request; });
                connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
                    *request += socket->readAll();
                    // Headers may arrive in several pieces, so the text is collected until the
                    // blank line that ends them. Without an answer set, the request just stays in
                    // the buffer.
                    if (request->contains("\r\n\r\n") && answer) {
                        // Cleared before answering, or the next bytes on this connection would
                        // find the old blank line and set off a second answer.
                        request->clear();
                        answer(socket);
                    }
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one and two servers can run side by side.
        // url() reads the port back and is useful only after this call.
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString& path = u"/appcast.xml"_s) const
    {
        return QUrl(u"https://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path));
    }

    // Looked up when a request is complete, not when the connection opens, so the test can replace
    // it between checks.
    Answer answer;

private:
    QSslServer m_server;
};

// Anything in `extra` must be whole header lines, each with its own line ending, because the line
// break added after it ends the headers.
QByteArray response(const QByteArray& status, const QByteArray& body, const QByteArray& extra = {})
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/rss+xml\r\nConnection: close"
        + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extra + "\r\n" + body;
}

// Both values are pasted in as they are. A row that wants markup in the version must write it as
// entities, or the feed would stop being well-formed XML.
QByteArray appcast(const QByteArray& version, const QByteArray& shortVersion)
{
    return R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><item><sparkle:version>)"
        + version + "</sparkle:version><sparkle:shortVersionString>" + shortVersion
        + "</sparkle:shortVersionString><link>https://tetherling.example/release</link></item>"
          "</channel></rss>";
}

HttpsServer::Answer reply(const QByteArray& bytes)
{
    // The bytes are captured by value because the rows pass temporaries. disconnectFromHost sends
    // what is still waiting to be written before it closes.
    return [bytes](QSslSocket* socket) {
        socket->write(bytes);
        socket->disconnectFromHost();
    };
}

TEST(HostileFeed, EachAnswerEndsInItsOwnPlainResult)
{
    const Identity trusted = makeIdentity();
    const Identity untrusted = makeIdentity();
    if (trusted.certificate.isNull() || untrusted.certificate.isNull())
        GTEST_SKIP() << "the openssl tool could not make a certificate";
    HttpsServer server(trusted);
    HttpsServer stranger(untrusted);
    // The stranger offers a tempting version 9, so a checker that accepted its certificate would
    // report an update and not the expected failure.
    stranger.answer = reply(response("200 OK", appcast("9", "9")));

    struct Row
    {
        const char* name;
        HttpsServer::Answer answer;
        Outcome outcome;
        QString expected; // in the version (updateAvailable) or the reason (failed)
        QString absent = {}; // must not appear there
        int deadlineMilliseconds = AppcastUpdateChecker::timeoutMilliseconds;
    };
    // The port is part of this address, so the server must be listening before the table is built.
    const QByteArray self = server.url().toEncoded();
    // Markup in a version is expected to survive as plain characters, while direction overrides
    // and control characters must vanish: "\aoops\x1b" leaves "oops". The million-digit version
    // keeps its feed under 1 MiB (1,048,576 bytes) and so tests the length of the shown text; the
    // 1,200,000 spaces go over the limit.
    const Row rows[] = {
        {"markupInTheVersion",
            reply(response("200 OK",
                appcast("2.0", R"(&lt;a href="https://elsewhere.example/"&gt;2.0&lt;/a&gt;)"))),
            Outcome::updateAvailable, uR"(<a href="https://elsewhere.example/">2.0</a>)"_s},
        {"rightToLeftOverride", reply(response("200 OK", appcast("2.0", "\u202E2.0 \u2067x"))),
            Outcome::updateAvailable, u"2.0 x"_s, u"\u202E"_s},
        {"overflowingVersion",
            reply(response(
                "200 OK", appcast("99999999999999999999999999.0", "99999999999999999999999999.0"))),
            Outcome::updateAvailable, u"99999999999999999999999999.0"_s},
        {"versionOf200000Characters",
            reply(response("200 OK", appcast(QByteArray(200'000, '7'), "7"))), Outcome::failed,
            u"announces no version"_s},
        {"versionOf1000000Characters",
            reply(response("200 OK", appcast("3", QByteArray(1'000'000, '3')))),
            Outcome::updateAvailable, u"3"_s},
        {"feedOverOneMebibyte",
            reply(response("200 OK", appcast("3", "3") + QByteArray(1'200'000, ' '))),
            Outcome::failed, u"larger than 1 MiB"_s},
        {"dripsOneBytePerStep",
            [](QSslSocket* socket) {
                // Promises 100,000 bytes and sends one every 200 ms, about seven before the 1500
                // ms deadline. Data keeps coming, so the limit has to cover the whole check and
                // not just a silence between bytes.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
                // The timer is a child of the socket and goes away with it.
                auto* drip = new QTimer(socket);
                QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
                drip->start(200);
            },
            Outcome::failed, u"did not answer within"_s, {}, 1500},
        {"redirectLoop", reply(response("302 Found", {}, "Location: " + self + "\r\n")),
            Outcome::failed, u"redirected"_s},
        {"redirectToAFile", reply(response("302 Found", {}, "Location: file:///etc/passwd\r\n")),
            Outcome::failed, u"not secure"_s},
        {"redirectToAnUntrustedHost",
            reply(response("302 Found", {}, "Location: " + stranger.url().toEncoded() + "\r\n")),
            Outcome::failed, u"could not be trusted"_s},
        {"markupInTheStatusLine", reply(response("500 <b>\aoops\x1b</b>", "")), Outcome::failed,
            u"500 <b>oops</b>"_s},
    };
    for (const Row& row : rows) {
        server.answer = row.answer;
        AppcastUpdateChecker checker(server.url(), u"1.0.0"_s, nullptr, row.deadlineMilliseconds);
        checker.setExtraTrustedCertificates({trusted.certificate});
        // The spy must be listening before the check starts.
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.checkForUpdates();
        ASSERT_TRUE(finished.wait(60'000)) << row.name;
        const auto result = finished.value(0).value(0).value<UpdateCheckResult>();
        const QString text = result.outcome == Outcome::failed ? result.reason : result.version;
        // These checks are not fatal, so one bad row does not hide the rows after it. Only a check
        // that never finishes ends the loop.
        EXPECT_EQ(result.outcome, row.outcome) << row.name << ": " << qPrintable(text);
        EXPECT_TRUE(text.contains(row.expected)) << row.name << ": " << qPrintable(text);
        if (!row.absent.isEmpty()) {
            EXPECT_FALSE(text.contains(row.absent)) << row.name;
        }
        // Text from the server must stay short enough to show, even when the feed sent a million
        // characters.
        EXPECT_LE(text.size(), 400) << row.name;
        EXPECT_FALSE(checker.isChecking()) << row.name;
    }
}

} // namespace
