// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboarding/OnboardingModel.h"

#include "onboarding/OnboardingPages.h"
#include "splash/OverlayFonts.h"

#include <QVariantMap>

// Packages the first-run view for the overlay window by pairing the QML address with a newly made
// model held in a unique_ptr. The view reads its pages and fonts from that model, and the user's
// confirmation comes back through complete() to the callback moved in here.
OverlayContent onboardingContent(std::function<void()> onComplete)
{
    return {QUrl(QStringLiteral("qrc:/qt/qml/Tetherling/Onboarding/OnboardingView.qml")),
        std::make_unique<OnboardingModel>(std::move(onComplete))};
}

OnboardingModel::OnboardingModel(std::function<void()> onComplete, QObject* parent)
    : QObject(parent)
    , m_onComplete(std::move(onComplete))
{
}

QVariantList OnboardingModel::pages() const
{
    QVariantList list;
    for (const OnboardingPage& page : onboardingPages()) {
        // QML looks values up by these string keys, so a renamed key is not caught when the C++
        // compiles.
        list.append(QVariantMap {{QStringLiteral("emoji"), page.emoji},
            {QStringLiteral("title"), page.title}, {QStringLiteral("subtitle"), page.subtitle}});
    }
    return list;
}

QString OnboardingModel::serifFamily() const
{
    return overlaySerifFamily();
}

QString OnboardingModel::emojiFamily() const
{
    return overlayEmojiFamily();
}

void OnboardingModel::complete()
{
    // Calling an empty std::function would throw, so a model built without a callback ignores the
    // confirmation.
    if (m_onComplete)
        m_onComplete();
}
