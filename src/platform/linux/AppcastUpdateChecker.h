// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UpdateChecker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>

// Reads an appcast over https (plain http only from this machine, for tests and local
// mirrors), takes its newest item and compares it with the running version. The request
// carries no cookies, no cache and nothing about the machine; redirects must stay https; a
// feed beyond 1 MiB or a whole check beyond 20 seconds (however slowly the server drips)
// fails, each failure with its own plain reason. Text taken from the feed or the server is
// bounded and stripped of control and direction characters before it reaches a result. An
// empty feed address means the build has none: the check reports notConfigured.
class AppcastUpdateChecker final : public UpdateChecker
{
    Q_OBJECT

public:
    static constexpr qint64 maxFeedBytes = 1 << 20;
    static constexpr int timeoutMilliseconds = 20'000;
    static constexpr int maxRedirects = 5;

    AppcastUpdateChecker(const QUrl& feed, const QString& currentVersion, QObject* parent = nullptr,
        int deadlineMilliseconds = timeoutMilliseconds);

    // Certificates trusted besides the system's, for a test's own server.
    void setExtraTrustedCertificates(const QList<QSslCertificate>& certificates);

    bool isChecking() const override { return m_reply != nullptr; }
    void checkForUpdates() override;
    QString currentVersion() const override { return m_currentVersion; }

    // Whether the checker would ask `url`: https, or http to a loopback host.
    static bool isAllowedAddress(const QUrl& url);

private:
    // Why we ended a reply ourselves.
    enum class Abort { none, tooLarge, insecureRedirect, tooManyRedirects, deadline };

    void finish(QNetworkReply* reply);
    void report(const UpdateCheckResult& result);
    UpdateCheckResult failureOf(QNetworkReply* reply) const;

    QUrl m_feed;
    int m_deadlineMilliseconds;
    QList<QSslCertificate> m_extraCertificates;
    Abort m_abort = Abort::none;
    int m_redirects = 0;
    QTimer m_deadline;
    QString m_currentVersion;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
};
