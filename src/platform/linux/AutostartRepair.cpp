// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/AutostartRepair.h"

#include "platform/linux/LinuxLog.h"
#include "platform/linux/XdgAutostartLoginItems.h"

#include <QFile>

// Compares the program the existing entry starts with the right one for these paths, and registers
// the item again when AutostartCommand calls it stale. Each early exit returns false, so true
// means a rewrite that succeeded.
bool repairAutostartEntry(const QString& autostartDirectory, const AutostartCommand::Paths& paths)
{
    XdgAutostartLoginItems items(autostartDirectory, AutostartCommand::program(paths));
    if (items.status() != LoginItems::Status::enabled)
        return false;
    QFile entry(items.entryPath());
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    const QString started = AutostartCommand::execProgram(entry.readAll());
    entry.close();
    // An entry without an Exec key gives an empty program, which counts as stale too.
    if (!AutostartCommand::isStale(started, paths))
        return false;
    const LoginItems::Result result = items.registerItem();
    qCDebug(lcDesktop) << "entry started" << started << "- rewritten:" << result.ok()
                       << result.error;
    return result.ok();
}
