// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/MainScreen.h"

namespace {

// Picks one screen by trying the focused window, then the pointer, then list order. Each step
// falls through when it finds no match, so a non-empty list always gives a result.
qint64 area(const QRect& rect)
{
    // Disjoint rectangles intersect to an empty one, which counts as 0. Widening before the
    // multiplication keeps large areas from overflowing int.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

std::optional<OverlayScreen> chooseMainScreen(const QList<OverlayScreen>& screens,
    const std::optional<QRect>& focusedWindow, const std::optional<QPoint>& pointer)
{
    if (screens.isEmpty())
        return std::nullopt;
    if (focusedWindow) {
        const OverlayScreen* best = nullptr;
        qint64 bestArea = 0;
        for (const OverlayScreen& screen : screens) {
            // Strictly larger: on a tie the screen listed first, the primary one, wins.
            const qint64 shared = area(screen.geometry.intersected(*focusedWindow));
            // A window 1000 by 500 with 420 columns on the first screen and 580 on the second
            // shares 210000 and 290000 pixels, so the second wins.
            if (shared > bestArea) {
                best = &screen;
                bestArea = shared;
            }
        }
        if (best)
            return *best;
    }
    if (pointer) {
        for (const OverlayScreen& screen : screens) {
            if (screen.geometry.contains(*pointer))
                return screen;
        }
    }
    return screens.first();
}
