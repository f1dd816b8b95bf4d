// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UpdateChecker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

// Reads an appcast over https (plain http only from this machine, for tests and local
// mirrors), takes its newest item and compares it with the running version. The request
// carries no cookies, no cache and nothing about the machine; redirects must stay https; a
// feed beyond 1 MiB or a check beyond 20 seconds fails. An empty feed address means the build
// has none: the check reports notConfigured.
class AppcastUpdateChecker final : public UpdateChecker
{
    Q_OBJECT

public:
    static constexpr qint64 maxFeedBytes = 1 << 20;
    static constexpr int timeoutMilliseconds = 20'000;

    AppcastUpdateChecker(
        const QUrl& feed, const QString& currentVersion, QObject* parent = nullptr);

    bool isChecking() const override { return m_reply != nullptr; }
    void checkForUpdates() override;
    QString currentVersion() const override { return m_currentVersion; }

    // Whether the checker would ask `url`: https, or http to a loopback host.
    static bool isAllowedAddress(const QUrl& url);

private:
    void finish(QNetworkReply* reply);
    void report(const UpdateCheckResult& result);

    QUrl m_feed;
    QString m_currentVersion;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
};
