// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboarding/OnboardingModel.h"

#include "onboarding/OverlayFonts.h"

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
    if (m_view.onComplete)
        m_view.onComplete();
}
