// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's main with a Qt application around it, so tests can run event loops, timers and
// file watchers; view tests (TETHERLING_TEST_GUI) get a QApplication for offscreen windows.
#ifdef TETHERLING_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifdef TETHERLING_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
