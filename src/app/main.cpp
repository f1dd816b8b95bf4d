// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root: every process-wide instance with its standard collaborators is made
// here and nowhere else, and main() wires them: one instance per session, the scene, the wake
// reaction, the launch, the event loop. The libraries only declare the shared()/standard()
// accessors; tests build their own instances over fakes.
#include "app/CommandLine.h"
#include "app/LaunchSequence.h"
#include "app/SingleInstance.h"
#include "app/SplashPresenter.h"
#include "app/TetherlingApp.h"
#include "app/WakeReaction.h"
#include "memory/Clock.h"
#include "memory/DelayedCall.h"
#include "memory/JsonFilePreferenceStore.h"
#include "memory/MessageHistory.h"
#include "memory/PauseSchedule.h"
#include "memory/PreferenceSchema.h"
#include "memory/PreferenceStore.h"
#include "memory/RandomSource.h"
#include "memory/TimestampStore.h"
#include "onboarding/OnboardingModel.h"
#include "platform/DesktopAnimations.h"
#include "platform/DoNotDisturb.h"
#include "platform/FrontmostApplication.h"
#include "platform/IdleInhibitors.h"
#include "platform/LoginItems.h"
#include "platform/OverlayPlatform.h"
#include "platform/OverlayWindow.h"
#include "platform/SessionEvents.h"
#include "platform/TrayHost.h"
#include "platform/UpdateChecker.h"
#include "splash/SplashWindowController.h"
#include "style/DesktopMotion.h"
#include "wake/SleepWakeManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstdio>
#include <malloc.h>

Q_IMPORT_QML_PLUGIN(Tetherling_MenuBarPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_SplashPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_StylePlugin)

// --- The process's shared instances, each created on first use --------------------------------

PreferenceStore& PreferenceStore::standard()
{
    // GenericConfigLocation honours $XDG_CONFIG_HOME and falls back to ~/.config.
    static JsonFilePreferenceStore store(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("tetherling")));
    return store;
}

MessageHistory& MessageHistory::shared()
{
    static MessageHistory history(
        PreferenceStore::standard(), Clock::system(), RandomSource::system());
    return history;
}

TimestampStore& TimestampStore::shared()
{
    static TimestampStore store(PreferenceStore::standard(), Clock::system());
    return store;
}

SleepWakeManager& SleepWakeManager::shared()
{
    // Never destroyed: its D-Bus and X11 connections must not be torn down after the
    // application object is gone.
    static auto* const manager
        = new SleepWakeManager(TimestampStore::shared(), Clock::system(), createSessionEvents());
    return *manager;
}

SplashWindowController& SplashWindowController::shared()
{
    // Never destroyed: it would outlive the application object it draws with.
    static SplashWindowController* const controller
        = new SplashWindowController(*createOverlayWindowing().release(), DelayedCall::mainLoop());
    return *controller;
}

FrontmostApplication& FrontmostApplication::standard()
{
    static const std::unique_ptr<FrontmostApplication> query = createFrontmostApplication();
    return *query;
}

DoNotDisturb& DoNotDisturb::standard()
{
    static const std::unique_ptr<DoNotDisturb> query = createDoNotDisturb();
    return *query;
}

IdleInhibitors& IdleInhibitors::standard()
{
    static const std::unique_ptr<IdleInhibitors> query = createIdleInhibitors();
    return *query;
}

LoginItems& LoginItems::standard()
{
    static const std::unique_ptr<LoginItems> items = createLoginItems();
    return *items;
}

namespace {

// A tray app that sleeps for hours and draws for seconds. Qt's raster painter splits every
// large fill over the global thread pool: one helper thread instead of one per core leaves
// fewer threads and arenas behind, and one malloc arena keeps no per-thread heaps full of the
// overlay's freed memory. A fixed mmap threshold hands a freed image back to the system at
// once; glibc's sliding one would keep the next few megabytes in the heap for good.
void tuneForIdle()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The process's splash window controller behind the seam the launch and the reaction use.
class SharedSplashPresenter final : public SplashPresenter
{
public:
    void showSplash(const QString& message, const QList<DismissButton>& dismissButtons,
        MessageBracket bracket, Tone tone, std::function<void(qint64 delta)> onReply) override
    {
        SplashWindowController::shared().showSplash(
            message, dismissButtons, bracket, tone, std::move(onReply));
    }

    void prepareSplash(const QString& message, const QList<DismissButton>& dismissButtons,
        MessageBracket bracket, Tone tone, std::function<void(qint64 delta)> onReply) override
    {
        SplashWindowController::shared().prepareSplash(
            message, dismissButtons, bracket, tone, std::move(onReply));
    }

    void discardPreparedSplash() override
    {
        SplashWindowController::shared().discardPreparedSplash();
    }

    void showOnboarding(std::function<void()> onComplete) override
    {
        SplashWindowController::shared().showContent(
            onboardingContent(std::move(onComplete)), onboardingBackdrop());
    }

    void dismiss() override { SplashWindowController::shared().dismiss(); }
};

} // namespace

// --- main() ------------------------------------------------------------------------------------

namespace {

// --pause and --resume: to the running instance, or, with none, to the stored pause the next
// start finds. Needs the session bus and the preference file, no display.
int changePause(int argc, char** argv, const CommandLine& commandLine)
{
    const QCoreApplication app(argc, argv);
    const bool pause = commandLine.command == CommandLine::Command::pause;
    const SingleInstance::Delivery delivery = pause
        ? SingleInstance::pauseRunningInstance(commandLine.minutes)
        : SingleInstance::resumeRunningInstance();
    switch (delivery) {
    case SingleInstance::Delivery::delivered:
        return 0;
    case SingleInstance::Delivery::noAnswer:
        print(stderr, QStringLiteral("tetherling: the running Tetherling did not answer.\n"));
        return 1;
    case SingleInstance::Delivery::nobodyRuns:
        break;
    }
    PauseSchedule schedule(PreferenceStore::standard(), Clock::system());
    if (pause)
        schedule.pauseFor(commandLine.minutes);
    else
        schedule.resume();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Before any application object: these answer without a display or a session bus.
    const CommandLine commandLine = CommandLine::parse(argc, argv);
    switch (commandLine.command) {
    case CommandLine::Command::help:
        print(stdout, CommandLine::helpText());
        return 0;
    case CommandLine::Command::version:
        print(stdout, CommandLine::versionText() + u'\n');
        return 0;
    case CommandLine::Command::usageError:
        print(stderr,
            QStringLiteral("tetherling: %1\n\n%2").arg(commandLine.error, CommandLine::helpText()));
        return CommandLine::usageErrorExitCode;
    case CommandLine::Command::quit: {
        const QCoreApplication app(argc, argv);
        return SingleInstance::quitRunningInstance() ? 0 : 1;
    }
    case CommandLine::Command::pause:
    case CommandLine::Command::resume:
        return changePause(argc, argv, commandLine);
    case CommandLine::Command::launch:
    case CommandLine::Command::settings:
        break;
    }

    tuneForIdle();

    const bool choseWindowingSystem = prepareOverlayPlatform();
    QApplication::setApplicationName(QStringLiteral("Tetherling"));
    QApplication::setApplicationVersion(QStringLiteral(TETHERLING_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.tetherling.Tetherling"));
    QApplication app(argc, argv);
    if (choseWindowingSystem)
        qunsetenv("QT_QPA_PLATFORM");
    // A tray app: closing its last window leaves it running.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/org.tetherling.Tetherling.svg")));
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Fusion"));

    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Role::secondary:
        return instance.activatePrimary() ? 0 : 1;
    case SingleInstance::Role::primary:
    case SingleInstance::Role::alone:
        break;
    }

    // A copy moved, upgraded or deleted since launch at login was turned on must not leave the
    // next login starting nothing, or the wrong copy.
    LoginItems::standard().repairRegistration();

    // Every view, and the overlay's fades, follow the desktop's animation setting live.
    const std::unique_ptr<DesktopAnimations> animations = createDesktopAnimations();
    QObject::connect(animations.get(), &DesktopAnimations::animationsEnabledChanged, &app,
        [&animations] { DesktopMotion::shared().setReduced(!animations->animationsEnabled()); });

    PreferenceStore& store = PreferenceStore::standard();
    TetherlingApp scene(store, MessageHistory::shared(), Clock::system(), LoginItems::standard(),
        createUpdateChecker(), createTrayHost());
    SleepWakeManager& monitor = SleepWakeManager::shared();
    QObject::connect(&instance, &SingleInstance::activated, &scene, &TetherlingApp::showSettings);
    QObject::connect(&instance, &SingleInstance::quitRequested, &scene, &TetherlingApp::quit);
    QObject::connect(&instance, &SingleInstance::pauseRequested, &scene,
        [&scene](qint64 minutes) { scene.menuBarModel().pause().pauseFor(minutes); });
    QObject::connect(
        &instance, &SingleInstance::resumeRequested, &scene.menuBarModel(), &MenuBarModel::resume);
    QObject::connect(
        &monitor, &SleepWakeManager::systemWoke, &scene.menuBarModel(), &MenuBarModel::systemWoke);

    SplashWindowController::shared().setDimOtherScreens(
        [] { return PreferenceStore::standard().boolValue(Preferences::dimOtherScreens.name); });
    SharedSplashPresenter splash;
    WakeReaction reaction({store, MessageHistory::shared(), Clock::system(),
        FrontmostApplication::standard(), DoNotDisturb::standard(), IdleInhibitors::standard(),
        DelayedCall::mainLoop(), splash, monitor, {}});
    MenuBarModel& panel = scene.menuBarModel();
    QObject::connect(&reaction, &WakeReaction::stayedQuiet, &panel,
        [&panel](double at, WakeReaction::QuietReason reason) {
            panel.noteQuietWake(at, WakeReaction::quietReasonText(reason));
        });
    QObject::connect(
        &reaction, &WakeReaction::messageRecorded, &panel, &MenuBarModel::clearQuietWake);
    LaunchSequence launch({store, splash, monitor, LoginItems::standard()});
    launch.run();
    if (commandLine.command == CommandLine::Command::settings)
        scene.showSettings();
    return app.exec();
}
