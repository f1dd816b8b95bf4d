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

namespace {

// Objects handed to deleteLater() or to a queued delete while a test ends (a closed overlay's
// view, a view's textures, a finished network reply) are deleted before the next test, and
// before the leak check at exit.
class DeleteLaterAtTestEnd final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { flushDeferredDeletes(); }

public:
    static void flushDeferredDeletes()
    {
        // Deleting may hand more objects to deleteLater(); a few rounds settle it.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

} // namespace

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
    testing::UnitTest::GetInstance()->listeners().Append(new DeleteLaterAtTestEnd);
    const int result = RUN_ALL_TESTS();
    DeleteLaterAtTestEnd::flushDeferredDeletes();
    return result;
}
