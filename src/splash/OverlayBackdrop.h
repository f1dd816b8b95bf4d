// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The background gradient of what the overlay shows, top colour first: what the screens it is
// not on show while they are dimmed.
struct OverlayBackdrop
{
    QColor top;
    QColor bottom;
};
