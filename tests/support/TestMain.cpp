// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's main with a Qt application around it, so tests can run event loops, timers and
// file watchers; view tests (TETHERLING_TEST_GUI) get a QApplication for offscreen windows.
#include "support/TestExitCodes.h"

#ifdef TETHERLING_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifdef TETHERLING_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without an X server the xcb platform aborts inside QApplication; a test that needs one
    // reports itself skipped instead (listing its cases still works, for ctest's discovery).
    const bool listing = argc > 1 && qstrcmp(argv[1], "--gtest_list_tests") == 0;
    if (!listing && qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("skipped: needs an X display (run under scripts/test-session.sh)\n", stderr);
        return skippedExitCode;
    }
    if (listing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
