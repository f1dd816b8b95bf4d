// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UpdateChecker.h"

class QMessageBox;

// The window that tells the user what an update check found. Everything in it is plain text,
// so nothing a feed sends is rendered or followed as a link; the feed's version stands in a
// direction isolate inside our sentences. The only address it opens is the release page, and
// only when the user presses "Open Release Page". The caller owns the box (it deletes itself
// on close).
QMessageBox* makeUpdateDialog(const UpdateCheckResult& result, const QString& currentVersion);
