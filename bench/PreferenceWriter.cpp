// SPDX-License-Identifier: GPL-3.0-or-later
// A process that does nothing but write the preference file, for kill_writes.py to kill at
// random points: the store over the folder given, ten keys of the app's kinds, then one key
// rewritten as fast as it goes. Prints each round once its write has returned.
#include "memory/JsonFilePreferenceStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    JsonFilePreferenceStore store(QString::fromLocal8Bit(argv[1]));
    const qint64 first = store.integerValue(QStringLiteral("round")) + 1;
    store.setBool(QStringLiteral("onboardingCompleted"), true);
    store.setInteger(QStringLiteral("warmthScore"), 7);
    store.setStringArray(QStringLiteral("seenMessages_gettingNeedy"),
        {QStringLiteral("one"), QStringLiteral("two")});
    store.setData(QStringLiteral("relationshipHistory"), QByteArray(2000, '['));
    for (qint64 round = first;; ++round) {
        store.setInteger(QStringLiteral("round"), round);
        std::printf("%lld\n", static_cast<long long>(round));
        std::fflush(stdout);
    }
}
