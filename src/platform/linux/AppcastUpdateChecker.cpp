// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/AppcastUpdateChecker.h"

#include "platform/linux/Appcast.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using Outcome = UpdateCheckResult::Outcome;

namespace {

UpdateCheckResult failure(const QString& reason)
{
    return {Outcome::failed, {}, {}, reason};
}

} // namespace

AppcastUpdateChecker::AppcastUpdateChecker(
    const QUrl& feed, const QString& currentVersion, QObject* parent)
    : UpdateChecker(parent)
    , m_feed(feed)
    , m_currentVersion(currentVersion)
{
    // Nothing remembered between checks, nothing sent that a previous answer set.
    m_network.setCookieJar(nullptr);
    m_network.setCache(nullptr);
    m_network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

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
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(timeoutMilliseconds);

    QNetworkReply* reply = m_network.get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (isAllowedAddress(target))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxFeedBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void AppcastUpdateChecker::finish(QNetworkReply* reply)
{
    reply->deleteLater();
    m_reply = nullptr;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body
        = reply->bytesAvailable() <= maxFeedBytes ? reply->readAll() : QByteArray();
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        report(failure(QStringLiteral("The update server sent a feed that is too large, or "
                                      "redirected to an address that is not secure.")));
        return;
    }
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        report(failure(
            QStringLiteral("Could not reach the update server: %1.").arg(reply->errorString())));
        return;
    }
    if (status < 200 || status > 299) {
        report(failure(
            QStringLiteral("The update server answered %1 %2.")
                .arg(status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                .trimmed()));
        return;
    }

    const AppcastParseResult feed = parseAppcast(body);
    const AppcastItem* newest = newestItem(feed.items);
    if (!newest) {
        report(failure(feed.error));
        return;
    }
    if (compareVersions(newest->version, m_currentVersion) <= 0) {
        report({Outcome::upToDate, {}, {}, {}});
        return;
    }
    report({Outcome::updateAvailable,
        newest->shortVersion.isEmpty() ? newest->version : newest->shortVersion, newest->link, {}});
}

void AppcastUpdateChecker::report(const UpdateCheckResult& result)
{
    // Always from the event loop, so a caller never sees the answer inside its own call.
    QTimer::singleShot(0, this, [this, result] { Q_EMIT checkFinished(result); });
}

std::unique_ptr<UpdateChecker> createUpdateChecker(QObject* parent)
{
    return std::make_unique<AppcastUpdateChecker>(QUrl(QStringLiteral(TETHERLING_UPDATE_FEED_URL)),
        QStringLiteral(TETHERLING_VERSION), parent);
}
