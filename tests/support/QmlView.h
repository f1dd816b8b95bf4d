// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "style/StyleImports.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

// A view's QML loaded with `model` as its required "model" property and shown on the offscreen
// platform; null, with a test failure naming the QML error, when it does not load.
inline std::unique_ptr<QQuickView> openQmlView(
    const QUrl& source, QObject* model, QQuickView::ResizeMode resizeMode, QSize size = {})
{
    auto view = std::make_unique<QQuickView>();
    addAppQmlImportPath(*view->engine());
    view->setResizeMode(resizeMode);
    if (size.isValid())
        view->resize(size);
    view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}});
    view->setSource(source);
    if (view->status() != QQuickView::Ready) {
        ADD_FAILURE() << qPrintable(view->errors().value(0).toString());
        return nullptr;
    }
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) {
        ADD_FAILURE() << "the view was never exposed";
        return nullptr;
    }
    return view;
}

// The item of that object name under the view's root; a test failure when there is none.
inline QQuickItem* findQmlItem(const QQuickView& view, const char* name)
{
    auto* found = view.rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
