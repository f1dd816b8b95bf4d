// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: one instance per session, the scene, the wake reaction, the launch, the
// event loop.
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
#include "platform/DoNotDisturb.h"
#include "platform/FrontmostApplication.h"
#include "platform/IdleInhibitors.h"
#include "platform/LoginItems.h"
#include "platform/OverlayPlatform.h"
#include "platform/UpdateChecker.h"
#include "splash/SplashWindowController.h"
#include "wake/SleepWakeManager.h"

#include <QApplication>
#include <QIcon>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(Tetherling_MenuBarPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_SplashPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_OnboardingPlugin)

namespace {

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

    TetherlingApp scene(PreferenceStore::standard(), MessageHistory::shared(), Clock::system(),
        createUpdateChecker());
    QObject::connect(&instance, &SingleInstance::activated, &scene, &TetherlingApp::showSettings);
    QObject::connect(&instance, &SingleInstance::quitRequested, &scene, &TetherlingApp::quit);
    QObject::connect(&instance, &SingleInstance::pauseRequested, &scene,
        [&scene](qint64 minutes) { scene.menuBarModel().pause().pauseFor(minutes); });
    QObject::connect(
        &instance, &SingleInstance::resumeRequested, &scene.menuBarModel(), &MenuBarModel::resume);
    QObject::connect(&SleepWakeManager::shared(), &SleepWakeManager::systemWoke,
        &scene.menuBarModel(), &MenuBarModel::systemWoke);

    SharedSplashPresenter splash;
    SleepWakeManager& monitor = SleepWakeManager::shared();
    WakeReaction reaction({PreferenceStore::standard(), MessageHistory::shared(), Clock::system(),
        FrontmostApplication::standard(), DoNotDisturb::standard(), IdleInhibitors::standard(),
        DelayedCall::mainLoop(), splash, monitor, {}});
    MenuBarModel& panel = scene.menuBarModel();
    QObject::connect(&reaction, &WakeReaction::stayedQuiet, &panel,
        [&panel](double at, WakeReaction::QuietReason reason) {
            panel.noteQuietWake(at, WakeReaction::quietReasonText(reason));
        });
    QObject::connect(
        &reaction, &WakeReaction::messageRecorded, &panel, &MenuBarModel::clearQuietWake);
    LaunchSequence launch({PreferenceStore::standard(), splash, monitor, LoginItems::standard()});
    launch.run();
    return app.exec();
}
