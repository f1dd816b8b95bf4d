// SPDX-License-Identifier: GPL-3.0-or-later
// The panel and the settings window as people with larger fonts, a dark palette or a scaled
// screen see them: laid out from the item geometry, read from the colours the views use.
#include "fakes/FakeClock.h"
#include "fakes/FakeLoginItems.h"
#include "fakes/FakeRandomSource.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "memory/MessageHistory.h"
#include "menubar/MenuBarModel.h"
#include "menubar/MenuBarPanel.h"
#include "settings/LoginItemManager.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsWindow.h"
#include "support/QmlView.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>

#include <gtest/gtest.h>
#include <memory>

// Opens the menu bar panel and the settings form for a table of font sizes, palettes and screen
// sizes. Each case first sets the application's font and palette, then opens a view on its model,
// copies the palette into the root item and resizes the window by the fitting function passed in;
// only then does checkLook() walk the item tree. Controls are tested for bounds and overlap, texts
// for width and contrast. Font and palette belong to the whole application, so the fixture saves
// them before a case and restores them after it.
Q_IMPORT_QML_PLUGIN(Tetherling_MenuBarPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tetherling_StylePlugin)

using namespace Qt::StringLiterals;

namespace {

const QUrl panelUrl(u"qrc:/qt/qml/Tetherling/MenuBar/MenuBarView.qml"_s);
const QUrl settingsUrl(u"qrc:/qt/qml/Tetherling/Settings/SettingsView.qml"_s);

// Sets each role for all colour groups at once, so disabled items get the same colours as active
// ones. Roles not named here keep their defaults.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, window);
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::AlternateBase, window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
             QPalette::BrightText, QPalette::HighlightedText})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    return palette;
}

// WCAG relative luminance and contrast ratio.
double luminance(const QColor& colour)
{
    // Undoes the sRGB transfer curve, since luminance adds up only in linear light. The window
    // grey 0x35 is 0.208 and becomes about 0.036.
    auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the argument order doesn't matter and the ratio runs from
    // 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(const QColor& top, double opacity, const QColor& below)
{
    // The colour's own alpha and the item opacity multiply. Black at 0.6 over white mixes to 0 *
    // 0.6 + 1 * 0.4 = 0.4 in each channel. The result is opaque, with `below` taken as opaque too.
    const double alpha = top.alphaF() * opacity;
    auto mix = [alpha](double t, double b) { return t * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(float(mix(top.redF(), below.redF())),
        float(mix(top.greenF(), below.greenF())), float(mix(top.blueF(), below.blueF())));
}

double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    // Opacity multiplies down the tree: an item at 0.5 in a parent at 0.8 is drawn at 0.4.
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

bool shown(const QQuickItem* item)
{
    return item->isVisible() && effectiveOpacity(item) > 0.01 && item->width() > 0
        && item->height() > 0;
}

void collect(QQuickItem* item, QList<QQuickItem*>& controls, QList<QQuickItem*>& texts)
{
    // An item that isn't shown ends the walk here, so nothing below it is gathered either.
    if (!shown(item))
        return;
    // Matching by class name reaches subclasses without Qt's private headers. The walk goes on
    // inside a control, so a button's label is also gathered as a text.
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider"))
        controls.append(item);
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, controls, texts);
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What lies behind a text: the nearest filled rectangle it sits in, over the window colour.
QColor backgroundOf(const QQuickItem* text, const QColor& window)
{
    for (const QQuickItem* item = text->parentItem(); item; item = item->parentItem()) {
        if (!item->inherits("QQuickRectangle"))
            continue;
        const QColor fill = item->property("color").value<QColor>();
        if (fill.alphaF() > 0.01)
            return over(fill, 1.0, window);
    }
    return window;
}

bool isEmojiOnly(const QString& text)
{
    // Goes by UTF-16 unit. The surrogate halves of an emoji aren't letters or digits, and neither
    // is punctuation, so an arrow or a dash on its own counts here as well.
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return false;
    }
    return true;
}

struct LookCase
{
    const char* name;
    double pointSize;
    bool dark;
    // The screen's room in logical pixels: 1280x800 at scale 1, or at scale 2 (640x400).
    QSize screen;
};

// GoogleTest appends this to the test name, so names must be unique and hold only letters, digits
// and underscores.
std::string caseName(const testing::TestParamInfo<LookCase>& info)
{
    return info.param.name;
}

const LookCase cases[] = {
    {"Light9pt", 9, false, {1280, 800}},
    {"Light11pt", 11, false, {1280, 800}},
    {"Light13pt", 13, false, {1280, 800}},
    {"Light14pt", 14, false, {1280, 800}},
    {"Dark9pt", 9, true, {1280, 800}},
    {"Dark11pt", 11, true, {1280, 800}},
    {"Dark13pt", 13, true, {1280, 800}},
    {"Dark14pt", 14, true, {1280, 800}},
    {"Scale2Light10pt", 10, false, {640, 400}},
    {"Scale2Dark14pt", 14, true, {640, 400}},
};

class Look : public testing::TestWithParam<LookCase>
{
protected:
    // The style has to be chosen before the first QML file that imports Qt Quick Controls is
    // loaded.
    static void SetUpTestSuite() { QQuickStyle::setStyle(u"Fusion"_s); }

    void SetUp() override
    {
        savedFont = QGuiApplication::font();
        savedPalette = QGuiApplication::palette();
        QFont font = savedFont;
        font.setPointSizeF(GetParam().pointSize);
        QGuiApplication::setFont(font);
        QGuiApplication::setPalette(GetParam().dark ? darkPalette() : QPalette());
    }

    void TearDown() override
    {
        view.reset();
        QGuiApplication::setFont(savedFont);
        QGuiApplication::setPalette(savedPalette);
    }

    // Opens `url` at the size its window would take on this screen.
    QQuickView* open(const QUrl& url, QObject* model, QSize (*fit)(const QSizeF&, const QSize&))
    {
        view = openQmlView(url, model, QQuickView::SizeRootObjectToView, QSize(100, 100));
        if (!view)
            return nullptr;
        QQuickItem* root = view->rootObject();
        // Qt Quick Controls take their palette from the platform theme, as the desktop sets
        // it; hand the views the same palette the application has.
        if (auto* palette = root->property("palette").value<QObject*>()) {
            const QPalette application = QGuiApplication::palette();
            const std::pair<const char*, QPalette::ColorRole> roles[]
                = {{"window", QPalette::Window}, {"windowText", QPalette::WindowText},
                    {"base", QPalette::Base}, {"alternateBase", QPalette::AlternateBase},
                    {"text", QPalette::Text}, {"button", QPalette::Button},
                    {"buttonText", QPalette::ButtonText}, {"brightText", QPalette::BrightText},
                    {"highlight", QPalette::Highlight},
                    {"highlightedText", QPalette::HighlightedText}, {"link", QPalette::Link}};
            for (const auto& [name, role] : roles)
                palette->setProperty(name, application.color(role));
        }
        QCoreApplication::processEvents();
        // The implicit size is read after events have run, so it reflects the font and palette.
        // The second round lets the layout follow the new size before anything is measured.
        view->resize(fit(QSizeF(root->implicitWidth(), root->implicitHeight()), GetParam().screen));
        QCoreApplication::processEvents();
        return view.get();
    }

    // Every control lies inside the window (or inside what the window scrolls through) and
    // overlaps no other; every text lies inside the window's width and reads against what is
    // behind it at 4.5:1 (3:1 for large text).
    void checkLook(QQuickView& window, qreal scrollHeight)
    {
        QList<QQuickItem*> controls;
        QList<QQuickItem*> texts;
        collect(window.contentItem(), controls, texts);
        // Without a control the loops below would pass with nothing checked.
        ASSERT_FALSE(controls.isEmpty());
        // A caller that passes 0 gets the window itself as the limit. A form 900 high in a window
        // 400 high may place controls down to 900.
        const QRectF bounds(0, 0, window.width(), std::max<qreal>(window.height(), scrollHeight));
        const QRectF inside = bounds.adjusted(-0.5, -0.5, 0.5, 0.5);
        const QString where = u" at %1 pt on %2x%3"_s.arg(GetParam().pointSize)
                                  .arg(GetParam().screen.width())
                                  .arg(GetParam().screen.height());

        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRectF rect = sceneRect(controls[i]);
            const QString name
                = controls[i]->objectName() + u" "_s + controls[i]->property("text").toString();
            EXPECT_TRUE(inside.contains(rect))
                << qPrintable(name + where) << " at " << rect.x() << "," << rect.y() << " size "
                << rect.width() << "x" << rect.height() << " in " << bounds.width() << "x"
                << bounds.height();
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRectF other = sceneRect(controls[j]);
                // A control directly inside another is bound to overlap it and isn't compared.
                if (controls[j]->parentItem() == controls[i]
                    || controls[i]->parentItem() == controls[j])
                    continue;
                // Shrinking by half a pixel lets neighbours touch and absorbs rounding: with an
                // edge at 100, a neighbour starting at 99.6 passes and one at 99.4 fails.
                EXPECT_FALSE(rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(other))
                    << qPrintable(name + u" overlaps "_s + controls[j]->objectName() + u" "_s
                           + controls[j]->property("text").toString() + where);
            }
        }

        const QColor windowColour = QGuiApplication::palette().color(QPalette::Window);
        for (QQuickItem* text : texts) {
            const QString content = text->property("text").toString();
            const QRectF rect = sceneRect(text);
            const qreal drawnWidth = text->property("contentWidth").toReal();
            // The item may be wider than its text. At x 20 with a width of 400 and 90 drawn, the
            // right edge counts as 110.
            EXPECT_LE(rect.x() + std::min(drawnWidth, rect.width()), window.width() + 0.5)
                << qPrintable(content + where) << " runs past the right edge";
            EXPECT_GE(rect.x(), -0.5) << qPrintable(content + where);
            // Emoji bring their own colours and disabled text is exempt from the contrast rule;
            // both have been through the width checks above.
            if (isEmojiOnly(content) || !text->isEnabled())
                continue;
            const QFont font = text->property("font").value<QFont>();
            // At 14 pt the text counts as large only when bold; regular weight needs 18 pt.
            const bool large = font.pointSizeF() >= 18
                || (font.pointSizeF() >= 14 && font.weight() >= QFont::Bold);
            const QColor behind = backgroundOf(text, windowColour);
            // Fading pulls text towards its background: black at half opacity on white becomes mid
            // grey with a contrast of about 4.0, enough for large text but short of 4.5.
            const QColor drawn
                = over(text->property("color").value<QColor>(), effectiveOpacity(text), behind);
            EXPECT_GE(contrast(drawn, behind), large ? 3.0 : 4.5)
                << qPrintable(content + where) << " drawn " << qPrintable(drawn.name()) << " on "
                << qPrintable(behind.name());
        }
    }

    QFont savedFont;
    QPalette savedPalette;
    std::unique_ptr<QQuickView> view;
};

TEST_P(Look, PanelAtItsLongestFitsAndReads)
{
    InMemoryPreferenceStore store;
    FakeClock clock;
    FakeRandomSource random;
    MessageHistory history(store, clock, random);
    const double now = 1'700'000'000;
    clock.setWall(now);
    for (int i = 0; i < 10; ++i)
        history.recordEvent(u"Four days. I rehearsed a whole speech about abandonment and "
                            u"then forgot it, which is somehow worse."_s,
            MessageBracket::farewellTour, 4 * 86400.0 + i);
    store.setDouble(u"lastWakeTimestamp"_s, now - 4 * 86400.0); // "Seeing other people"
    store.setInteger(u"warmthScore"_s, -10);
    store.setBool(u"tetherlingEnabled"_s, false); // the paused line too
    MenuBarModel model(store, history, clock);
    model.panelOpened();

    QQuickView* window = open(panelUrl, &model, &MenuBarPanel::fittedSize);
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->width(), 320);
    EXPECT_LE(window->width(), GetParam().screen.width());
    EXPECT_LE(window->height(), GetParam().screen.height());
    checkLook(*window, 0);
}

TEST_P(Look, PanelWithNoHistoryFitsAndReads)
{
    InMemoryPreferenceStore store;
    FakeClock clock;
    FakeRandomSource random;
    MessageHistory history(store, clock, random);
    MenuBarModel model(store, history, clock);
    model.panelOpened();

    QQuickView* window = open(panelUrl, &model, &MenuBarPanel::fittedSize);
    ASSERT_NE(window, nullptr);
    checkLook(*window, 0);
}

TEST_P(Look, SettingsFitOrScrollAndRead)
{
    InMemoryPreferenceStore store;
    FakeLoginItems loginItems;
    LoginItemManager manager {loginItems};
    SettingsModel model {store, manager,
        {QUrl(u"https://tetherling.example/"_s), QUrl(u"file:///privacy.html"_s),
            QUrl(u"mailto:support@tetherling.example"_s)},
        u"1.0"_s};
    store.setInteger(u"gracePeriodMinutes"_s, 15);

    QQuickView* window = open(settingsUrl, &model, &SettingsWindow::fittedSize);
    ASSERT_NE(window, nullptr);
    const QQuickItem* root = window->rootObject();
    EXPECT_GE(window->width(), 400);
    EXPECT_LE(window->width(), GetParam().screen.width());
    EXPECT_LE(window->height(), GetParam().screen.height());
    // With the quiet-time switches the form outgrows 1280x800 from 11 pt on; there it scrolls,
    // which checkLook covers. At the usual desktop sizes it fits whole.
    if (GetParam().screen.height() >= 800 && GetParam().pointSize <= 10) {
        // Of the table only the two 9 pt cases get here, as the 10 pt one has a screen 400 high.
        // Window heights are whole pixels, so an implicit height of 612.4 asks for 612.
        EXPECT_GE(window->height(), qFloor(root->implicitHeight()))
            << "on a large screen at a usual font nothing needs scrolling";
    }
    // The form's full height is the limit, so controls below the window's edge are accepted as
    // long as they lie within the form.
    checkLook(*window, root->implicitHeight());
}

// Runs each of the three tests above once per table row, which gives 30.
INSTANTIATE_TEST_SUITE_P(Table, Look, testing::ValuesIn(cases), caseName);

} // namespace
