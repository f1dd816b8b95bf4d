// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnimationDriver>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

// The one way the view tests open QML: offscreen, with `model` as the root's required "model"
// property (owned by the test). Shows the view and waits until it is exposed; false, with a
// test failure naming the QML error, when it does not load.
inline bool loadQmlView(QQuickView& view, const QUrl& source, QObject* model)
{
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    view.setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}});
    view.setSource(source);
    if (view.status() != QQuickView::Ready) {
        ADD_FAILURE() << qPrintable(view.errors().value(0).toString());
        return false;
    }
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        ADD_FAILURE() << "the view was never exposed";
        return false;
    }
    return true;
}

// A view of its own size (or `size`), as the panel and the settings window are; null when it
// does not load.
inline std::unique_ptr<QQuickView> openQmlView(
    const QUrl& source, QObject* model, QQuickView::ResizeMode resizeMode, QSize size = {})
{
    auto view = std::make_unique<QQuickView>();
    view->setResizeMode(resizeMode);
    if (size.isValid())
        view->resize(size);
    if (!loadQmlView(*view, source, model))
        return nullptr;
    return view;
}

// The item of that object name under the view's root; a test failure when there is none.
inline QQuickItem* findQmlItem(const QQuickView& view, const char* name)
{
    auto* found = view.rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Animation time moved by hand: QML animations (and the pauses before them) see only the time
// the test advances, so reveals and pulses are checked without waiting.
class ManualAnimationDriver final : public QAnimationDriver
{
public:
    ManualAnimationDriver() { install(); }
    ~ManualAnimationDriver() override { uninstall(); }

    qint64 elapsed() const override { return m_elapsed; }

    // Moves animation time on in frame-sized steps.
    void advanceBy(int milliseconds)
    {
        for (int done = 0; done < milliseconds;) {
            const int step = std::min(16, milliseconds - done);
            // Animations started by the last step begin only from the event loop.
            QCoreApplication::processEvents();
            m_elapsed += step;
            done += step;
            advance();
        }
    }

private:
    qint64 m_elapsed = 0;
};

// A view of the overlay's QML at 1280x800 on the offscreen platform.
class ViewHarness
{
public:
    ViewHarness(const QUrl& source, QObject* model)
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setGeometry(0, 0, width, height);
        loadQmlView(view, source, model);
    }

    QQuickItem* root() const { return view.rootObject(); }

    // The item of that name in the visual tree (delegates of a Repeater included).
    QQuickItem* item(const QString& objectName) const { return find(root(), objectName); }

    // Clicks the centre of an item, as a user would.
    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre
            = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }

    QImage grab() { return view.grabWindow(); }

    static QQuickItem* find(QQuickItem* item, const QString& objectName)
    {
        if (!item || item->objectName() == objectName)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = find(child, objectName))
                return found;
        }
        return nullptr;
    }

    static constexpr int width = 1280;
    static constexpr int height = 800;

    ManualAnimationDriver animations;
    QQuickView view;
};

// sRGB components 0..1 compared with a tolerance of about one 8-bit step.
inline testing::AssertionResult colorNear(
    const QColor& actual, double red, double green, double blue, double tolerance = 1.6 / 255)
{
    if (std::abs(actual.redF() - red) <= tolerance && std::abs(actual.greenF() - green) <= tolerance
        && std::abs(actual.blueF() - blue) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << "got (" << actual.redF() << ", " << actual.greenF() << ", " << actual.blueF()
        << "), want (" << red << ", " << green << ", " << blue << ")";
}
