// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayWindow.h"

#include <QList>

#include <memory>
#include <optional>

// A windowing layer that only records. Windows leave their state behind in a shared record when
// destroyed, and fades end only when the test says so, like a clock moved by hand.
class FakeOverlayWindowing final : public OverlayWindowing
{
public:
    struct Fade
    {
        double target = 0;
        double seconds = 0;
        std::function<void()> completion;
    };

    struct WindowRecord
    {
        OverlayScreen screen; // the one it covers now
        QList<OverlayScreen> covered; // every screen it was moved to after its creation
        QRect geometry;
        QUrl source;
        std::unique_ptr<QObject> model; // kept past the window's end, as a late press would
        QList<double> opacities; // every opacity set directly
        QList<Fade> fades;
        bool shown = false;
        bool destroyed = false;
        double opacity() const
        {
            return fades.isEmpty() ? opacities.value(opacities.size() - 1) : fades.last().target;
        }
    };

    QList<OverlayScreen> screenList {{QStringLiteral("screen"), QRect(0, 0, 1280, 800)}};
    std::optional<QRect> focusedWindow;
    std::optional<QPoint> pointer;
    std::function<void()> screensChanged;
    QList<std::shared_ptr<WindowRecord>> windows;

    QList<OverlayScreen> screens() const override { return screenList; }
    std::optional<QRect> focusedWindowGeometry() const override { return focusedWindow; }
    std::optional<QPoint> pointerPosition() const override { return pointer; }
    void setScreensChangedHandler(std::function<void()> changed) override
    {
        screensChanged = std::move(changed);
    }

    // Replaces the screens, as a hot-plug or a mode change would, and tells the handler.
    void changeScreens(QList<OverlayScreen> screens)
    {
        screenList = std::move(screens);
        if (screensChanged)
            screensChanged();
    }

    // The windows not destroyed yet.
    QList<std::shared_ptr<WindowRecord>> liveWindows() const
    {
        QList<std::shared_ptr<WindowRecord>> live;
        for (const auto& window : windows) {
            if (!window->destroyed)
                live.append(window);
        }
        return live;
    }

    std::unique_ptr<OverlayWindow> createWindow(
        const OverlayScreen& screen, OverlayContent content) override
    {
        auto record = std::make_shared<WindowRecord>();
        record->screen = screen;
        record->geometry = screen.geometry;
        record->source = content.source;
        record->model = std::move(content.model);
        windows.append(record);
        return std::make_unique<Window>(record);
    }

    // Ends the last fade of a window. Runs its completion even if the window is gone, the way a
    // completion that was already queued would.
    static void finishFade(const std::shared_ptr<WindowRecord>& window)
    {
        const auto completion = window->fades.last().completion;
        if (completion)
            completion();
    }

private:
    class Window final : public OverlayWindow
    {
    public:
        explicit Window(std::shared_ptr<WindowRecord> record)
            : m_record(std::move(record))
        {
        }
        ~Window() override { m_record->destroyed = true; }
        void setOpacity(double opacity) override { m_record->opacities.append(opacity); }
        void showWithoutActivating() override { m_record->shown = true; }
        void animateOpacity(
            double target, double seconds, std::function<void()> completion) override
        {
            m_record->fades.append({target, seconds, std::move(completion)});
        }
        void cover(const OverlayScreen& screen) override
        {
            m_record->screen = screen;
            m_record->geometry = screen.geometry;
            m_record->covered.append(screen);
        }

    private:
        std::shared_ptr<WindowRecord> m_record;
    };
};
