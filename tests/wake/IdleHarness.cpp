// SPDX-License-Identifier: GPL-3.0-or-later
// The real monitor over the real session events in an otherwise empty event loop, for measuring
// that an idle process sleeps (scripts/measure-idle.sh). Prints each wake it is told about.
#include "memory/Clock.h"
#include "memory/JsonFilePreferenceStore.h"
#include "memory/TimestampStore.h"
#include "platform/SessionEvents.h"
#include "wake/SleepWakeManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    JsonFilePreferenceStore store(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("tetherling")));
    TimestampStore timestamps(store, Clock::system());
    SleepWakeManager monitor(timestamps, Clock::system(), createSessionEvents());
    QObject::connect(&monitor, &SleepWakeManager::wakeAccepted,
        [](SleepWakeManager::WakeSource source, double duration) {
            std::printf("wake %d after %.1f s\n", static_cast<int>(source), duration);
            std::fflush(stdout);
        });
    monitor.startObserving();
    return app.exec();
}
