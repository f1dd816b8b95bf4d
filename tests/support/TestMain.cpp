// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's main with a Qt application around it, so tests can run event loops, timers,
// file watchers and offscreen windows.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
