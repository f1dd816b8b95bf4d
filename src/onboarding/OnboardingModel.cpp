// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboarding/OnboardingModel.h"

#include "onboarding/OnboardingPages.h"
#include "splash/OverlayFonts.h"
#include "splash/SplashPalette.h"
#include "style/EmojiNames.h"

#include <QVariantMap>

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
        list.append(QVariantMap {{QStringLiteral("emoji"), page.emoji},
            {QStringLiteral("emojiName"), spokenEmojiName(page.emoji)},
            {QStringLiteral("title"), page.title}, {QStringLiteral("subtitle"), page.subtitle}});
    }
    return list;
}

QColor OnboardingModel::topColor()
{
    return backgroundColors(MessageBracket::timeTravel, Tone::neutral)[0];
}

QColor OnboardingModel::bottomColor()
{
    return backgroundColors(MessageBracket::timeTravel, Tone::neutral)[1];
}

QColor OnboardingModel::glowColor() const
{
    return ::glowColor(Tone::neutral);
}

QColor OnboardingModel::dotColor() const
{
    return currentPageDotColor();
}

QColor OnboardingModel::commitLeadingColor() const
{
    return commitButtonColors()[0];
}

QColor OnboardingModel::commitTrailingColor() const
{
    return commitButtonColors()[1];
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
    if (m_onComplete)
        m_onComplete();
}
