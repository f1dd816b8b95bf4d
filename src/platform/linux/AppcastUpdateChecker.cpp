// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/AppcastUpdateChecker.h"

#include "platform/linux/Appcast.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

using Outcome = UpdateCheckResult::Outcome;

namespace {

// Runs one update check at a time and reports its outcome through checkFinished. checkForUpdates
// sends the request, and handlers on the reply and the deadline timer watch redirects, size and
// time. A handler that stops the reply sets m_abort first, because abort() leads to finish(),
// which reads it. finish() either parses the feed and compares its newest item with the running
// version, or lets failureOf put the failure into words. A non-null m_reply marks a running check;
// m_abort and m_redirects belong to that check and are reset before each request.
UpdateCheckResult failure(const QString& reason)
{
    return {Outcome::failed, {}, {}, reason};
}

} // namespace

AppcastUpdateChecker::AppcastUpdateChecker(
    const QUrl& feed, const QString& currentVersion, QObject* parent, int deadlineMilliseconds)
    : UpdateChecker(parent)
    , m_feed(feed)
    , m_deadlineMilliseconds(deadlineMilliseconds)
    , m_currentVersion(currentVersion)
{
    // One single-shot timer spans the whole check, redirects included, and arriving data does not
    // restart it.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // finish() clears m_reply, so a timeout that comes after the end of a check does nothing.
        if (m_reply) {
            m_abort = Abort::deadline;
            m_reply->abort();
        }
    });
    // Nothing remembered between checks, nothing sent that a previous answer set.
    m_network.setCookieJar(nullptr);
    m_network.setCache(nullptr);
    // Under this policy Qt follows a redirect only once redirectAllowed() is emitted, which the
    // redirect handler in checkForUpdates does for allowed targets.
    m_network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

// Replaces the earlier list and takes effect with the next check; a running request keeps its
// configuration.
void AppcastUpdateChecker::setExtraTrustedCertificates(const QList<QSslCertificate>& certificates)
{
    m_extraCertificates = certificates;
}

// Applied to the feed address and again to each redirect target, so an https feed cannot lead on
// to plain http on another host.
bool AppcastUpdateChecker::isAllowedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QString host = url.host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

void AppcastUpdateChecker::checkForUpdates()
{
    if (isChecking())
        return;
    // Must come before the address test, which an empty address fails too; the build would then
    // report a failure instead of notConfigured.
    if (m_feed.isEmpty()) {
        report({Outcome::notConfigured, {}, {}, {}});
        return;
    }
    if (!isAllowedAddress(m_feed)) {
        report(failure(QStringLiteral("The update address %1 is not a secure (https) address.")
                           .arg(m_feed.toDisplayString())));
        return;
    }

    QNetworkRequest request(m_feed);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tetherling"));
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // We count redirects ourselves, so a loop gets its own message.
    request.setMaximumRedirectsAllowed(maxRedirects + 1);
    if (!m_extraCertificates.isEmpty()) {
        // The certificates go into a copy of the default configuration, so they apply to this
        // request alone.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_extraCertificates);
        request.setSslConfiguration(tls);
    }

    // finish() treats any value but none as a failure, so a value left from the previous check
    // would spoil this one.
    m_abort = Abort::none;
    m_redirects = 0;
    QNetworkReply* reply = m_network.get(request);
    m_reply = reply;
    m_deadline.start(m_deadlineMilliseconds);
    connect(reply, &QNetworkReply::redirected, reply, [this, reply](const QUrl& target) {
        // With maxRedirects at 5 the fifth redirect is still followed and the sixth aborts. Qt's
        // own limit, one higher, does not get in first.
        if (++m_redirects > maxRedirects) {
            m_abort = Abort::tooManyRedirects;
            reply->abort();
        } else if (isAllowedAddress(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            m_abort = Abort::insecureRedirect;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply](qint64 received, qint64) {
        // Stops an oversized feed while it is still arriving; exactly 1 MiB is accepted.
        if (received > maxFeedBytes) {
            m_abort = Abort::tooLarge;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

UpdateCheckResult AppcastUpdateChecker::failureOf(QNetworkReply* reply) const
{
    // Our own aborts are sorted out first, because Qt reports them as a mere
    // OperationCanceledError, which would read below as a server that stopped answering.
    switch (m_abort) {
    case Abort::tooLarge:
        return failure(QStringLiteral("The update feed is larger than 1 MiB."));
    case Abort::insecureRedirect:
        return failure(
            QStringLiteral("The update server redirected to an address that is not secure."));
    case Abort::tooManyRedirects:
        return failure(QStringLiteral("The update server redirected too many times."));
    case Abort::deadline:
        // Dividing by 1000.0 keeps fractions: a deadline of 1500 ms reads as 1.5 seconds.
        return failure(QStringLiteral("The update server did not answer within %1 seconds.")
                           .arg(m_deadlineMilliseconds / 1000.0));
    case Abort::none:
        break;
    }
    // Qt's own error texts may quote the server; keep them short and plain.
    const QString detail = displayableFeedText(reply->errorString(), 200);
    switch (reply->error()) {
    case QNetworkReply::TooManyRedirectsError:
        return failure(QStringLiteral("The update server redirected too many times."));
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError:
        return failure(
            QStringLiteral("The update server redirected to an address that is not secure."));
    case QNetworkReply::SslHandshakeFailedError:
        return failure(
            QStringLiteral("The update server's secure connection could not be trusted: %1.")
                .arg(detail));
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return failure(QStringLiteral("The update server stopped answering."));
    default:
        break;
    }
    // Without any HTTP answer the attribute is unset and converts to 0, which the next test takes
    // as not having reached the server.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Below 200 come the errors of the connection itself; an HTTP status may linger there
    // from a redirect that was answered before the connection failed.
    if (status == 0
        || (reply->error() != QNetworkReply::NoError
            && reply->error() < QNetworkReply::ContentAccessDenied))
        return failure(QStringLiteral("Could not reach the update server: %1.").arg(detail));
    // Qt ends some redirect loops with the last redirect's answer (or an interim one) as if
    // it were final.
    if (m_redirects > 0 && (status < 200 || (status >= 300 && status < 400)))
        return failure(QStringLiteral("The update server redirected without reaching a feed."));
    const QString reason = displayableFeedText(
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), 60);
    return failure(QStringLiteral("The update server answered %1 %2.").arg(status).arg(reason));
}

void AppcastUpdateChecker::finish(QNetworkReply* reply)
{
    // Deletion is deferred because this runs inside a signal of the reply itself, and the reply is
    // still read below.
    reply->deleteLater();
    // From here on isChecking() is false, before the result has been announced.
    m_reply = nullptr;
    m_deadline.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_abort != Abort::none || reply->error() != QNetworkReply::NoError || status < 200
        || status > 299) {
        report(failureOf(reply));
        return;
    }
    // Checked again before the body is read, for data that no progress report has shown to be over
    // the limit.
    if (reply->bytesAvailable() > maxFeedBytes) {
        report(failure(QStringLiteral("The update feed is larger than 1 MiB.")));
        return;
    }
    const QByteArray body = reply->readAll();

    const AppcastParseResult feed = parseAppcast(body);
    const AppcastItem* newest = newestItem(feed.items);
    // Null only when the feed gave no items, and parseAppcast has then set an error. That text can
    // quote the XML parser, so it is cleaned and cut like other foreign text.
    if (!newest) {
        report(failure(displayableFeedText(feed.error, 300)));
        return;
    }
    // The comparable `version` decides, while people are shown `shortVersion` where there is one.
    // A feed whose newest item is older than this build also counts as up to date.
    if (compareVersions(newest->version, m_currentVersion) <= 0) {
        report({Outcome::upToDate, {}, {}, {}});
        return;
    }
    const QString version = newest->shortVersion.isEmpty() ? newest->version : newest->shortVersion;
    report({Outcome::updateAvailable, displayableFeedText(version, AppcastItem::maxVersionLength),
        newest->link, {}});
}

// The result is captured by value, and the timer is bound to this object, so a checker destroyed
// in the meantime emits nothing.
void AppcastUpdateChecker::report(const UpdateCheckResult& result)
{
    // Always from the event loop, so a caller never sees the answer inside its own call.
    QTimer::singleShot(0, this, [this, result] { Q_EMIT checkFinished(result); });
}

// Both macros have to be defined by the build as string literals, since QStringLiteral accepts
// nothing else.
std::unique_ptr<UpdateChecker> createUpdateChecker(QObject* parent)
{
    return std::make_unique<AppcastUpdateChecker>(QUrl(QStringLiteral(TETHERLING_UPDATE_FEED_URL)),
        QStringLiteral(TETHERLING_VERSION), parent);
}
