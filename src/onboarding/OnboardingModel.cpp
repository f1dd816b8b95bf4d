// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboarding/OnboardingModel.h"

#include "style/EmojiNames.h"
#include "style/OverlayFonts.h"
#include "style/SplashPalette.h"

#include <QVariantMap>

OnboardingModel::OnboardingModel(OnboardingView view, QObject* parent)
    : QObject(parent)
    , m_view(std::move(view))
{
}

QVariantList OnboardingModel::pages() const
{
    QVariantList list;
    for (const OnboardingPage& page : OnboardingView::pages()) {
        list.append(QVariantMap {{QStringLiteral("emoji"), page.emoji},
            {QStringLiteral("emojiName"), spokenEmojiName(page.emoji)},
            {QStringLiteral("title"), page.title}, {QStringLiteral("subtitle"), page.subtitle}});
    }
    return list;
}

QColor OnboardingModel::topColor() const
{
    return backgroundColors(MessageBracket::timeTravel, Tone::neutral)[0];
}

QColor OnboardingModel::bottomColor() const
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
    if (m_view.onComplete)
        m_view.onComplete();
}
