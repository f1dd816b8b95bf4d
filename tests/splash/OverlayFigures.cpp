// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the overlay on a real display: time from showSplash to the first frame on screen,
// the frame rate of the fade-in and the process's memory (PSS) before, during and after.
//   tetherling_overlay_figures [cycles]             measure
//   tetherling_overlay_figures --show SECONDS [bracket tone]   a splash to look at
//   tetherling_overlay_figures --onboarding SECONDS [clicks]   the onboarding to look at
#include "memory/DelayedCall.h"
#include "messages/MessageModel.h"
#include "onboarding/OnboardingModel.h"
#include "platform/OverlayPlatform.h"
#include "platform/OverlayWindow.h"
#include "splash/SplashWindowController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

// Static QML modules are linked in only if the executable refers to their plugin classes. Without
// these two imports the linker can drop them, and the splash and onboarding views would not be
// found at run time.
Q_IMPORT_QML_PLUGIN(Tetherling_SplashPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_OnboardingPlugin)

using namespace Qt::StringLiterals;

namespace {

// Proportional set size in MiB, whole and its anonymous part (heap, stacks, GPU buffers); the
// rest is file pages (libraries, fonts) the kernel can drop at will.
struct Pss
{
    // -1 means not read: the figures stay negative if the file cannot be opened or has no matching
    // line, so a missing value is not mistaken for 0 MiB.
    double total = -1;
    double anonymous = -1;
};

// Reads the kernel's summed-up mappings of this process. A line such as "Pss:   2048 kB" is cut
// after the colon, trimmed and split at blanks, which leaves "2048" and gives 2.0 MiB.
Pss pss()
{
    QFile file(u"/proc/self/smaps_rollup"_s);
    Pss result;
    if (!file.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const double kiB = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
        // The colon belongs to the prefix: without it "Pss_Anon:" and the other Pss_ lines would
        // match here too and overwrite the total.
        if (line.startsWith("Pss:"))
            result.total = kiB / 1024.0;
        else if (line.startsWith("Pss_Anon:"))
            result.anonymous = kiB / 1024.0;
    }
    return result;
}

// Prints the kernel's view next to malloc's. Memory that was freed but is still held by malloc
// counts as free here and may still be part of the PSS, so the two need not fall together.
void printPss(const char* when)
{
    const Pss now = pss();
    const struct mallinfo2 heap = mallinfo2();
    std::printf("PSS %s: %.1f MiB (anonymous %.1f MiB; malloc in use %.1f MiB, free %.1f MiB)\n",
        when, now.total, now.anonymous, heap.uordblks / 1048576.0, heap.fordblks / 1048576.0);
}

// Finds the overlay from outside, by taking the first visible Quick window Qt lists. Returns null
// if there is none, which measure() treats as a failure.
QQuickWindow* overlayWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

const QList<DismissButton> replies
    = {{u"I missed you too"_s, 1}, {u"You'll live"_s, 0}, {u"Please stop"_s, -1}};

void showSplash(SplashWindowController& controller, MessageBracket bracket, Tone tone)
{
    controller.showSplash(u"Four days. I kept your tabs open. All of them. "
                          u"I didn't read them, I just held them."_s,
        replies, bracket, tone,
        [](qint64 delta) { std::printf("reply %lld\n", qlonglong(delta)); });
}

// Shows and dismisses the same splash once per cycle and prints times and memory. The result
// becomes the exit status: 1 as soon as a cycle has no visible window, otherwise 0.
int measure(SplashWindowController& controller, int cycles)
{
    std::printf("platform %s, backend %s\n", qPrintable(QGuiApplication::platformName()),
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
            ? "default"
            : qPrintable(qEnvironmentVariable("QT_QUICK_BACKEND")));
    // The app's tray menu has loaded the font database before any overlay; so does this.
    std::printf("font families: %lld, text width %d\n", qlonglong(QFontDatabase::families().size()),
        QFontMetrics(QApplication::font()).horizontalAdvance(u"Tetherling"_s));
    // Lets the event loop run so that pending start-up work is done before the baseline is taken.
    QTest::qWait(500);
    printPss("before the first overlay");
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QElapsedTimer clock;
        clock.start();
        showSplash(controller, MessageBracket::farewellTour, Tone::warm);
        // This is only the time the call blocks. The first frame is drawn later, once the event
        // loop runs in qWait below.
        const qint64 returned = clock.nsecsElapsed();
        QQuickWindow* window = overlayWindow();
        if (!window)
            return 1;
        qint64 firstFrame = -1;
        QList<qint64> frames;
        // With the window as context the lambda runs in the window's thread, even if a render
        // thread emits the signal, so the local variables need no lock. The stamps therefore
        // include the time until the event loop delivers the signal.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (firstFrame < 0)
                firstFrame = now;
            frames.append(now);
        });
        QTest::qWait(2500);
        // The fade-in is counted from the first frame, not from the call: 48 frames within
        // 800,000,000 ns give 48 / 0.8 = 60 per second. If no frame came, the list is empty and
        // the count is 0.
        const auto inFadeIn = std::count_if(frames.begin(), frames.end(),
            [&](qint64 t) { return t >= firstFrame && t <= firstFrame + 800'000'000; });
        std::printf("cycle %d: showSplash returned after %.1f ms, first frame after %.1f ms, "
                    "%lld frames in the 0.8 s fade-in (%.0f per second), %lld frames in 2.5 s\n",
            cycle, returned / 1e6, firstFrame / 1e6, qlonglong(inFadeIn), inFadeIn / 0.8,
            qlonglong(frames.size()));
        std::printf("cycle %d: ", cycle);
        printPss("while shown");
        controller.dismiss();
        // Leaves the fade-out time to finish and the window time to go before memory is read
        // again.
        QTest::qWait(1500);
        std::printf("cycle %d: ", cycle);
        printPss(controller.isShowing() ? "after closed (still showing!)" : "after closed");
        // allWindows also lists hidden windows, so one that was closed but not deleted shows up as
        // a number that grows from cycle to cycle.
        std::printf("cycle %d: windows left: %lld\n", cycle,
            qlonglong(QGuiApplication::allWindows().size()));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt loads its platform plugin while QApplication is constructed, so this has to come first.
    prepareOverlayPlatform();
    QApplication app(argc, argv);
    // Otherwise dismissing the only window could end a --show or --onboarding run before its
    // seconds are over.
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const auto windowing = createOverlayWindowing();
    // The controller is given a reference to the windowing, so it is declared after it and
    // destroyed before it.
    SplashWindowController controller(*windowing, DelayedCall::mainLoop());

    if (args.value(0) == u"--show") {
        // A missing or unknown bracket name falls back to farewellTour, and a tone other than cold
        // or neutral to warm.
        const auto bracket = bracketFromName(args.value(2)).value_or(MessageBracket::farewellTour);
        const Tone tone = args.value(3) == u"cold" ? Tone::cold
            : args.value(3) == u"neutral"          ? Tone::neutral
                                                   : Tone::warm;
        showSplash(controller, bracket, tone);
        // Seconds may be fractional: 2.5 becomes 2500 ms. A missing or unreadable number becomes 0
        // and quits as soon as the event loop runs.
        QTimer::singleShot(args.value(1).toDouble() * 1000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (args.value(0) == u"--onboarding") {
        controller.showContent(
            onboardingContent([] { std::printf("completed\n"); }), onboardingBackdrop());
        QTimer::singleShot(args.value(1).toDouble() * 1000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    // toInt gives 0 for text that is no number, so "5" runs five cycles while "0", "abc" or no
    // argument runs three.
    return measure(controller, args.value(0).toInt() > 0 ? args.value(0).toInt() : 3);
}
