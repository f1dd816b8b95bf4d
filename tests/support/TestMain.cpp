// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's main with a Qt application around it, so tests can run event loops, timers,
// file watchers and offscreen windows.
#include "support/TestExitCodes.h"

#include <QApplication>

#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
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
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
