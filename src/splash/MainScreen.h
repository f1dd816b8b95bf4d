// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayWindow.h"

#include <optional>

// The screen the user is on, where the overlay goes: the one holding the larger part of the
// focused window, else the one under the pointer, else the primary one (the first). A focused
// window or a pointer outside every screen counts as unknown. None without screens.
std::optional<OverlayScreen> chooseMainScreen(const QList<OverlayScreen>& screens,
    const std::optional<QRect>& focusedWindow, const std::optional<QPoint>& pointer);
