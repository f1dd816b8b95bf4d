// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: one instance per session, the scene, the wake reaction, the launch, the
// event loop.
#include "app/CommandLine.h"
#include "app/DelayedCall.h"
#include "app/LaunchSequence.h"
#include "app/SingleInstance.h"
#include "app/SplashPresenter.h"
#include "app/TetherlingApp.h"
#include "app/WakeReaction.h"
#include "memory/Clock.h"
#include "memory/MessageHistory.h"
#include "memory/PreferenceStore.h"
#include "onboarding/OnboardingView.h"
#include "platform/FrontmostApplication.h"
#include "platform/LoginItems.h"
#include "platform/OverlayPlatform.h"
#include "platform/UpdateChecker.h"
#include "splash/SplashWindowController.h"
#include "wake/SleepWakeManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tetherling_MenuBarPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_SplashPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_OnboardingPlugin)

namespace {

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

    void showOnboarding(std::function<void()> onComplete) override
    {
        SplashWindowController::shared().showOnboarding(OnboardingView {std::move(onComplete)});
    }

    void dismiss() override { SplashWindowController::shared().dismiss(); }
};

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
    case CommandLine::Command::launch:
    case CommandLine::Command::settings:
        break;
    }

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

    TetherlingApp scene(PreferenceStore::standard(), MessageHistory::shared(), Clock::system(),
        createUpdateChecker());
    QObject::connect(&instance, &SingleInstance::activated, &scene, &TetherlingApp::showSettings);
    QObject::connect(&instance, &SingleInstance::quitRequested, &scene, &TetherlingApp::quit);
    QObject::connect(&SleepWakeManager::shared(), &SleepWakeManager::systemWoke,
        &scene.menuBarModel(), &MenuBarModel::systemWoke);

    SharedSplashPresenter splash;
    SleepWakeManager& monitor = SleepWakeManager::shared();
    WakeReaction reaction({PreferenceStore::standard(), MessageHistory::shared(), Clock::system(),
        FrontmostApplication::standard(), DelayedCall::mainLoop(), splash, monitor, {}});
    LaunchSequence launch({PreferenceStore::standard(), splash, monitor, LoginItems::standard()});
    launch.run();
    if (commandLine.command == CommandLine::Command::settings)
        scene.showSettings();
    return app.exec();
}
