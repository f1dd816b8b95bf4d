// SPDX-License-Identifier: GPL-3.0-or-later
// The update check against a small HTTP server on this machine.
#include "platform/linux/AppcastUpdateChecker.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Outcome = UpdateCheckResult::Outcome;

// Answers every request with one fixed response, and keeps what it was sent.
class FeedServer : public QObject
{
public:
    // Listens on a loopback port picked by the system, so url() is usable as soon as the object
    // exists. The server shares the test's thread and answers only while that thread's event loop
    // runs, as it does during the wait in check().
    explicit FeedServer(QByteArray status = "200 OK", QByteArray body = {})
        : m_status(std::move(status))
        , m_body(std::move(body))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    requests += socket->readAll();
                    // A request can arrive in several pieces; the empty line that ends its headers
                    // is the sign to answer.
                    if (!requests.contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: application/rss+xml"
                        + "\r\nConnection: close\r\nContent-Length: "
                        + QByteArray::number(m_body.size()) + "\r\n" + extraHeaders + "\r\n"
                        + m_body);
                    // Closing waits until the queued response has been written, so the body is not
                    // cut off.
                    socket->disconnectFromHost();
                });
                // Each socket removes itself once its connection has ended.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString& path = QStringLiteral("/appcast.xml")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    QByteArray requests;
    // Inserted as raw text right before the empty line that ends the headers, so each header put
    // here must bring its own \r\n. It is read when the response is written, so it can be set
    // after construction.
    QByteArray extraHeaders;

private:
    QTcpServer m_server;
    QByteArray m_status;
    QByteArray m_body;
};

// Builds a feed with a fixed 0.9 item ahead of the release, so taking the first item would give
// the wrong answer. The link is made from the full version and not the short one: "1.2.0" with
// "1.2" gives a page ending in 1.2.0, which lets a test tell the two apart.
QByteArray appcast(const char* version, const char* shortVersion)
{
    return QByteArray(R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><title>Tetherling</title>
<item><title>Old</title><sparkle:version>0.9</sparkle:version><link>https://tetherling.example/0.9</link></item>
<item><title>Release</title><sparkle:version>)")
        + version + "</sparkle:version><sparkle:shortVersionString>" + shortVersion
        + "</sparkle:shortVersionString><link>https://tetherling.example/releases/" + version
        + "</link></item></channel></rss>";
}

// Runs one check and returns its result. The wait only counts signals that arrive while it runs,
// so the checker must report from the event loop and not from inside checkForUpdates(), even when
// it refuses an address without asking. It also has to be idle again by then.
UpdateCheckResult check(AppcastUpdateChecker& checker)
{
    QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
    checker.checkForUpdates();
    EXPECT_TRUE(finished.wait(10'000));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(checker.isChecking());
    // With no signal recorded, value(0) yields defaults instead of reading out of range, so a
    // timeout shows up as failed expectations.
    return finished.value(0).value(0).value<UpdateCheckResult>();
}

TEST(UpdateChecker, NewerVersionOffersItsPage)
{
    FeedServer server("200 OK", appcast("1.2.0", "1.2"));
    AppcastUpdateChecker checker(server.url(), QStringLiteral("1.0.0"));
    const UpdateCheckResult result = check(checker);
    EXPECT_EQ(result.outcome, Outcome::updateAvailable);
    EXPECT_EQ(result.version, u"1.2");
    EXPECT_EQ(result.page, QUrl(QStringLiteral("https://tetherling.example/releases/1.2.0")));

    // The one request, and nothing in it about the user or the machine.
    EXPECT_TRUE(server.requests.startsWith("GET /appcast.xml HTTP/1.1\r\n"));
    // Header names are case-insensitive, hence the conversion to lower case before the search.
    EXPECT_FALSE(server.requests.toLower().contains("cookie"));
    // Each request ends its headers with one empty line, so one match means one request.
    EXPECT_EQ(server.requests.count("\r\n\r\n"), 1);
}

TEST(UpdateChecker, SameOrOlderVersionIsUpToDate)
{
    // "1.0" has fewer parts than the running "1.0.0" but must count as the same version, not as a
    // newer or unreadable one.
    for (const char* version : {"1.0.0", "1.0", "0.9.5"}) {
        FeedServer server("200 OK", appcast(version, version));
        AppcastUpdateChecker checker(server.url(), QStringLiteral("1.0.0"));
        EXPECT_EQ(check(checker).outcome, Outcome::upToDate) << version;
    }
}

TEST(UpdateChecker, MalformedFeedFailsAndSaysSo)
{
    // The title is closed by the wrong tag. The status is 200, so the failure can only come from
    // parsing the body.
    FeedServer server("200 OK", "<rss><channel><item><title>oops</item></rss>");
    AppcastUpdateChecker checker(server.url(), QStringLiteral("1.0.0"));
    const UpdateCheckResult result = check(checker);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.reason.contains(u"not well-formed")) << qPrintable(result.reason);
}

TEST(UpdateChecker, ServerErrorFailsWithItsStatus)
{
    // The body is not XML either, so the reason has to name the status and not a parse error.
    FeedServer server("404 Not Found", "nope");
    AppcastUpdateChecker checker(server.url(), QStringLiteral("1.0.0"));
    const UpdateCheckResult result = check(checker);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.reason.contains(u"404")) << qPrintable(result.reason);
}

TEST(UpdateChecker, UnreachableHostFails)
{
    QUrl closed;
    {
        // Borrows a port from a server that is destroyed at the end of the block, which leaves an
        // address where nothing listens any more.
        FeedServer gone;
        closed = gone.url();
    }
    AppcastUpdateChecker checker(closed, QStringLiteral("1.0.0"));
    const UpdateCheckResult result = check(checker);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.reason.startsWith(u"Could not reach the update server"))
        << qPrintable(result.reason);
}

TEST(UpdateChecker, RedirectToPlainHttpElsewhereIsRefused)
{
    FeedServer server("302 Found", "");
    // The first address is accepted because it is loopback; the target is plain HTTP on another
    // host. Checking the reason tells a refusal from a mere failure to reach that host.
    server.extraHeaders = "Location: http://tetherling.example/appcast.xml\r\n";
    AppcastUpdateChecker checker(server.url(), QStringLiteral("1.0.0"));
    const UpdateCheckResult result = check(checker);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.reason.contains(u"not secure")) << qPrintable(result.reason);
}

TEST(UpdateChecker, OnlyHttpsOrLoopbackIsAsked)
{
    // The address is refused up front, yet the outcome still arrives through checkFinished like
    // any other.
    AppcastUpdateChecker plain(
        QUrl(QStringLiteral("http://tetherling.example/appcast.xml")), QStringLiteral("1.0.0"));
    const UpdateCheckResult result = check(plain);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.reason.contains(u"https")) << qPrintable(result.reason);

    // HTTPS is accepted for a remote host, and plain HTTP for loopback, by name or by IPv6
    // address. Other schemes are turned down, including local files.
    EXPECT_TRUE(
        AppcastUpdateChecker::isAllowedAddress(QUrl(QStringLiteral("https://a.example/f"))));
    EXPECT_TRUE(
        AppcastUpdateChecker::isAllowedAddress(QUrl(QStringLiteral("http://localhost:8/f"))));
    EXPECT_TRUE(AppcastUpdateChecker::isAllowedAddress(QUrl(QStringLiteral("http://[::1]:8/f"))));
    EXPECT_FALSE(AppcastUpdateChecker::isAllowedAddress(QUrl(QStringLiteral("ftp://a.example/f"))));
    EXPECT_FALSE(
        AppcastUpdateChecker::isAllowedAddress(QUrl(QStringLiteral("file:///etc/passwd"))));
}

TEST(UpdateChecker, NoFeedMeansThePackageManagerUpdates)
{
    // An empty address is a valid set-up with an outcome of its own, distinct from a failed check.
    AppcastUpdateChecker checker(QUrl(), QStringLiteral("1.0.0"));
    EXPECT_EQ(check(checker).outcome, Outcome::notConfigured);
}

} // namespace
