// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/linux/AutostartCommand.h"

#include <QString>

// At start-up: rewrites an entry of ours in `autostartDirectory` that is switched on but starts
// a program that is gone, or another copy than the installed one now running, so that it
// starts AutostartCommand::program(paths). A missing or switched-off entry stays as it is (the
// user's choice). Whether it rewrote the entry.
bool repairAutostartEntry(const QString& autostartDirectory, const AutostartCommand::Paths& paths);
