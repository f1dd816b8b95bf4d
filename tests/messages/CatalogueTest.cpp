// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/Catalogue.h"

#include "messages/Selection.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Checks the message catalogue as data (size, tones, windows, texts and reply labels) and then
// which entries candidateMessages offers for a device, warmth and duration. Two tables hold the
// expected shape, one by bracket and one by window, and the first tests count the catalogue
// against them. Totals are also written as plain numbers, so adding or removing an entry means
// changing the tables and the totals together.
constexpr char32_t emDash = U'\u2014';

// Counts are given in the order warm, cold, neutral, so {12, 13, 15} is 40 entries. The defaulted
// comparison lets a test check all three at once.
struct ToneCounts
{
    int warm = 0;
    int cold = 0;
    int neutral = 0;

    void add(Tone tone)
    {
        // Without a default label, a compiler that checks enum switches can warn when a new tone
        // is not counted.
        switch (tone) {
        case Tone::warm:
            ++warm;
            break;
        case Tone::cold:
            ++cold;
            break;
        case Tone::neutral:
            ++neutral;
            break;
        }
    }
    int total() const { return warm + cold + neutral; }
    bool operator==(const ToneCounts&) const = default;
};

// Makes a failed comparison print the three counts in words; it must stay in the namespace of
// ToneCounts to be found.
void PrintTo(const ToneCounts& counts, std::ostream* out)
{
    *out << "{warm " << counts.warm << ", cold " << counts.cold << ", neutral " << counts.neutral
         << "}";
}

// The windowed count and desktopOnly are subsets of entries, not additions to it: mildlyClingy has
// 40 entries, of which 4 have a window and 2 neutral ones are for the desktop.
struct BracketShape
{
    MessageBracket bracket;
    ToneCounts entries;
    int windowed;
    ToneCounts desktopOnly;
};

// Entries per bracket and tone, how many carry a window, and which are for the desktop alone.
const BracketShape bracketShapes[] = {
    {MessageBracket::timeTravel, {0, 0, 1}, 0, {0, 0, 0}},
    {MessageBracket::mildlyClingy, {12, 13, 15}, 4, {0, 0, 2}},
    {MessageBracket::casuallyBothered, {11, 15, 14}, 15, {0, 1, 4}},
    {MessageBracket::gettingNeedy, {12, 12, 16}, 14, {1, 0, 2}},
    {MessageBracket::fullDramaMode, {11, 11, 18}, 8, {0, 2, 4}},
    {MessageBracket::relationshipCrisis, {11, 14, 15}, 19, {0, 2, 3}},
    {MessageBracket::existential, {10, 11, 19}, 29, {2, 2, 3}},
    {MessageBracket::farewellTour, {10, 13, 17}, 19, {1, 2, 3}},
    {MessageBracket::dramaticReturn, {11, 11, 17}, 15, {0, 0, 2}},
};

// One row for each distinct bracket and pair of bounds, in seconds: 780 to 1080 is 13 to 18
// minutes. Within a bracket the entries add up to its windowed count, such as 3 + 1 = 4 for
// mildlyClingy.
struct WindowShape
{
    MessageBracket bracket;
    double minSeconds;
    double maxSeconds;
    ToneCounts entries;
    // A plain count, not split by tone; across the table it adds up to 20.
    int desktopOnly;
};

// Every window in the catalogue, with the entries that carry it.
const WindowShape windowShapes[] = {
    {MessageBracket::mildlyClingy, 780, 1080, {1, 1, 1}, 0},
    {MessageBracket::mildlyClingy, 1200, 1800, {0, 0, 1}, 0},
    {MessageBracket::casuallyBothered, 3000, 4800, {2, 4, 3}, 1},
    {MessageBracket::casuallyBothered, 3600, 5400, {0, 0, 1}, 0},
    {MessageBracket::casuallyBothered, 6000, 7200, {1, 2, 2}, 1},
    {MessageBracket::gettingNeedy, 9000, 12600, {1, 1, 1}, 0},
    {MessageBracket::gettingNeedy, 12600, 18000, {1, 2, 1}, 0},
    {MessageBracket::gettingNeedy, 14400, 21600, {1, 1, 1}, 0},
    {MessageBracket::gettingNeedy, 16200, 21600, {1, 1, 1}, 0},
    {MessageBracket::gettingNeedy, 19800, 25200, {0, 0, 1}, 0},
    {MessageBracket::fullDramaMode, 39600, 46800, {1, 0, 2}, 0},
    {MessageBracket::fullDramaMode, 72000, 86400, {1, 2, 2}, 2},
    {MessageBracket::relationshipCrisis, 129600, 216000, {4, 3, 4}, 1},
    {MessageBracket::relationshipCrisis, 216000, 259200, {3, 2, 3}, 2},
    {MessageBracket::existential, 302400, 388800, {0, 0, 2}, 0},
    {MessageBracket::existential, 388800, 475200, {2, 2, 4}, 6},
    {MessageBracket::existential, 475200, 561600, {2, 1, 3}, 0},
    {MessageBracket::existential, 561600, 604800, {4, 4, 5}, 0},
    {MessageBracket::farewellTour, 777600, 950400, {1, 1, 1}, 0},
    {MessageBracket::farewellTour, 1123200, 1296000, {2, 2, 3}, 3},
    {MessageBracket::farewellTour, 1209600, 1382400, {1, 1, 1}, 0},
    {MessageBracket::farewellTour, 1641600, 1814400, {1, 0, 1}, 1},
    {MessageBracket::farewellTour, 1728000, 1900800, {1, 1, 2}, 2},
    {MessageBracket::dramaticReturn, 2592000, 3456000, {2, 5, 5}, 1},
    {MessageBracket::dramaticReturn, 2678400, 2851200, {1, 1, 1}, 0},
};

struct Example
{
    MessageBracket bracket;
    Tone tone;
    // Empty for an entry without a window, otherwise its lower and upper bound in seconds.
    std::optional<std::pair<double, double>> window;
    const char* text;
    // In the catalogue's own button order, since the test compares them by index.
    std::array<const char*, 3> replies;
};

const Example examples[] = {
    {MessageBracket::timeTravel, Tone::neutral, {},
        "You somehow came back before you left. I have questions.",
        {"I have answers (I don't)", "That's... not how time works", "Don't ask"}},
    {MessageBracket::mildlyClingy, Tone::warm, {}, "Welcome back. I kept your tabs warm.",
        {"That's actually sweet", "I see that", "They were fine on their own"}},
    {MessageBracket::mildlyClingy, Tone::warm, std::pair {780.0, 1080.0},
        "That was the longest fifteen minutes of my life. And I have a very precise clock.",
        {"Felt long for me too", "It was exactly fifteen minutes", "You'll survive"}},
    {MessageBracket::mildlyClingy, Tone::neutral, {}, "Back so soon? Miss me?",
        {"Obviously I missed you", "I was getting coffee", "Don't flatter yourself"}},
};

// Accepts 0x20 to 0x7e, so tabs, line breaks and curly quotes fail. An empty text passes, and the
// length checks have to catch that.
bool isPlainAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
        [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Words are the whitespace-separated pieces that hold a letter or a digit, so a free-standing
// dash or ellipsis is not one.
qsizetype wordCount(const QString& text)
{
    static const QRegularExpression letterOrDigit(u"[\\p{L}\\p{N}]"_s);
    const QStringList pieces = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    // "wait - what" splits into three pieces but counts as two words, because the lone dash holds
    // no letter or digit.
    return std::count_if(pieces.cbegin(), pieces.cend(),
        [](const QString& piece) { return piece.contains(letterOrDigit); });
}

// Names the entry in failure messages, as the loops would otherwise not show which text failed.
std::string describe(MessageBracket bracket, const TaggedMessage& message)
{
    return bracketName(bracket).toStdString() + ": " + message.text.toStdString();
}

TEST(Catalogue, EachBracketHasItsCountsInWarmColdNeutralOrder)
{
    int total = 0;
    int windowed = 0;
    int desktop = 0;
    for (const BracketShape& shape : bracketShapes) {
        SCOPED_TRACE(bracketName(shape.bracket).toStdString());
        const QList<TaggedMessage>& messages = catalogueMessages(shape.bracket);

        // Builds the full expected sequence, one run for each tone. Comparing lists also checks
        // the order, so a warm entry placed after a cold one fails even if the counts are right.
        QList<Tone> expectedTones;
        expectedTones.insert(0, shape.entries.warm, Tone::warm);
        expectedTones.insert(expectedTones.size(), shape.entries.cold, Tone::cold);
        expectedTones.insert(expectedTones.size(), shape.entries.neutral, Tone::neutral);
        QList<Tone> tones;
        ToneCounts desktopTones;
        int windows = 0;
        for (const TaggedMessage& message : messages) {
            tones.append(message.tone);
            if (message.reach == Reach::desktopOnly)
                desktopTones.add(message.tone);
            windows += message.hasWindow() ? 1 : 0;
        }
        EXPECT_EQ(tones, expectedTones);
        EXPECT_EQ(windows, shape.windowed);
        EXPECT_EQ(desktopTones, shape.desktopOnly);
        // size() is a qsizetype, so the narrowing to int is made explicit.
        total += static_cast<int>(messages.size());
        windowed += windows;
        desktop += desktopTones.total();
    }
    // The rows give 1 + 7 * 40 + 39 = 320. The literal catches a table row that was changed along
    // with the catalogue but not meant to alter the total.
    EXPECT_EQ(total, 320);
    EXPECT_EQ(windowed, 123);
    EXPECT_EQ(desktop, 36);
}

TEST(Catalogue, EveryWindowIsListedAndLiesInsideItsBracket)
{
    using Key = std::tuple<MessageBracket, double, double>;
    // Maps each window to its tone counts and its number of desktop-only entries. Bounds are
    // compared exactly, so a window off by one second becomes a separate key and fails as
    // unlisted.
    std::map<Key, std::pair<ToneCounts, int>> found;
    for (MessageBracket bracket : allBrackets) {
        for (const TaggedMessage& message : catalogueMessages(bracket)) {
            // Both bounds are set or neither is; the dereferences below rely on that.
            EXPECT_EQ(message.minSeconds.has_value(), message.maxSeconds.has_value())
                << describe(bracket, message);
            if (!message.hasWindow())
                continue;
            const double min = *message.minSeconds;
            const double max = *message.maxSeconds;
            // A window may end exactly at its bracket's (excluded) upper bound.
            EXPECT_LE(min, max) << describe(bracket, message);
            EXPECT_EQ(bracketForDuration(min), bracket) << describe(bracket, message);
            // nextafter gives the largest double below max. For the window 6000 to 7200 it probes
            // just under 7200, since 7200 itself may already belong to the next bracket.
            EXPECT_EQ(bracketForDuration(std::nextafter(max, 0.0)), bracket)
                << describe(bracket, message);
            // The subscript creates an entry with zero counts the first time a window is seen, and
            // the reference then updates it in place.
            auto& [tones, desktop] = found[{bracket, min, max}];
            tones.add(message.tone);
            desktop += message.reach == Reach::desktopOnly ? 1 : 0;
        }
    }

    int desktopWindowed = 0;
    for (const WindowShape& shape : windowShapes) {
        const Key key {shape.bracket, shape.minSeconds, shape.maxSeconds};
        SCOPED_TRACE(bracketName(shape.bracket).toStdString() + " "
            + std::to_string(shape.minSeconds) + "-" + std::to_string(shape.maxSeconds));
        // Has to stop the test, because found[key] below would quietly insert an empty entry for a
        // missing window.
        ASSERT_TRUE(found.contains(key));
        EXPECT_EQ(found[key].first, shape.entries);
        EXPECT_EQ(found[key].second, shape.desktopOnly);
        desktopWindowed += found[key].second;
        // Matched windows are removed, so whatever is left after the loop is in the catalogue but
        // not in the table. A row listed twice would fail the assertion above.
        found.erase(key);
    }
    EXPECT_TRUE(found.empty()) << found.size() << " windows not in the table";
    // So 20 of the 36 desktop-only entries have a window and 16 do not.
    EXPECT_EQ(desktopWindowed, 20);
}

TEST(Catalogue, TextsAreUniqueSizedAndPlainApartFromSevenDashes)
{
    // Declared outside both loops, so a text repeated in another bracket is caught too.
    QSet<QString> texts;
    int withDash = 0;
    for (MessageBracket bracket : allBrackets) {
        for (const TaggedMessage& message : catalogueMessages(bracket)) {
            const std::string where = describe(bracket, message);
            EXPECT_FALSE(texts.contains(message.text)) << "twice: " << where;
            texts.insert(message.text);

            // Code points are counted, not UTF-16 units, so a character outside the basic plane
            // would count once.
            const QList<uint> codePoints = message.text.toUcs4();
            EXPECT_GE(codePoints.size(), 22) << where;
            EXPECT_LE(codePoints.size(), 149) << where;
            EXPECT_GE(wordCount(message.text), 5) << where;
            EXPECT_LE(wordCount(message.text), 29) << where;

            const bool hasDash = codePoints.contains(emDash);
            // Counts texts, not dashes: two dashes in one text add only 1.
            withDash += hasDash ? 1 : 0;
            QString rest = message.text;
            // The em dash is the one character allowed beyond plain ASCII, so it is taken out
            // before the check.
            rest.remove(QChar(emDash));
            EXPECT_TRUE(isPlainAscii(rest)) << where;
        }
    }
    EXPECT_EQ(texts.size(), 320);
    EXPECT_EQ(withDash, 7);
}

TEST(Catalogue, EveryEntryOffersThreeRepliesWarmingNeutralCooling)
{
    // Counts uses of each label over the whole catalogue. The sum of the counts gives all buttons,
    // and the number of keys gives the distinct labels.
    QHash<QString, int> labels;
    for (MessageBracket bracket : allBrackets) {
        for (const TaggedMessage& message : catalogueMessages(bracket)) {
            const std::string where = describe(bracket, message);
            ASSERT_EQ(message.dismissButtons.size(), 3) << where;
            QList<qint64> deltas;
            for (const DismissButton& button : message.dismissButtons) {
                deltas.append(button.delta);
                ++labels[button.text];
                EXPECT_TRUE(isPlainAscii(button.text))
                    << where << " / " << button.text.toStdString();
                EXPECT_GE(button.text.size(), 5) << where << " / " << button.text.toStdString();
                EXPECT_LE(button.text.size(), 42) << where << " / " << button.text.toStdString();
                EXPECT_GE(wordCount(button.text), 1) << where << " / " << button.text.toStdString();
                EXPECT_LE(wordCount(button.text), 9) << where << " / " << button.text.toStdString();
            }
            // The position carries the meaning: the first reply raises warmth by 1, the second
            // leaves it, and the third lowers it by 1.
            EXPECT_EQ(deltas, (QList<qint64> {1, 0, -1})) << where;
        }
    }
    int total = 0;
    for (int count : std::as_const(labels))
        total += count;
    EXPECT_EQ(total, 960);
    // 320 entries with three replies make 960 buttons. With 933 distinct labels there are 27
    // repeats, and as no label may be used more than twice, that means 27 labels used twice.
    EXPECT_EQ(labels.size(), 933);
}

// The mechanical part of a repeated joke: the same long run of words in two texts, or the same
// label on many buttons.
TEST(Catalogue, NoTwoTextsShareARunOfEightWords)
{
    constexpr qsizetype runLength = 8;
    // The apostrophe is kept as part of a word, so "don't" stays whole. Other punctuation
    // separates words, so two texts that differ only in commas or capitals still share a run.
    static const QRegularExpression notAWord(u"[^\\p{L}\\p{N}']+"_s);
    // Holds the first text in which each run was found. A run repeated within one text passes,
    // since the text is then compared with itself.
    QHash<QString, QString> firstTextWithRun;
    for (MessageBracket bracket : allBrackets) {
        for (const TaggedMessage& message : catalogueMessages(bracket)) {
            const QStringList words = message.text.toLower().split(notAWord, Qt::SkipEmptyParts);
            // A text of 10 words gives three runs, starting at words 0, 1 and 2; one with fewer
            // than 8 words gives none.
            for (qsizetype start = 0; start + runLength <= words.size(); ++start) {
                const QString run = words.sliced(start, runLength).join(u' ');
                const auto found = firstTextWithRun.constFind(run);
                if (found == firstTextWithRun.cend())
                    firstTextWithRun.insert(run, message.text);
                else
                    EXPECT_EQ(*found, message.text) << "both say \"" << run.toStdString() << '"';
            }
        }
    }
}

TEST(Catalogue, NoLabelIsUsedMoreThanTwice)
{
    QHash<QString, int> uses;
    for (MessageBracket bracket : allBrackets) {
        for (const TaggedMessage& message : catalogueMessages(bracket)) {
            for (const DismissButton& button : message.dismissButtons)
                ++uses[button.text];
        }
    }
    // Checked after all brackets are counted, so each label that is used too often is reported
    // once with its final count.
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        EXPECT_LE(it.value(), 2) << it.key().toStdString();
}

TEST(Catalogue, HoldsTheFourExamplesVerbatim)
{
    for (const Example& example : examples) {
        SCOPED_TRACE(example.text);
        const QList<TaggedMessage>& messages = catalogueMessages(example.bracket);
        const auto found = std::find_if(messages.cbegin(), messages.cend(),
            [&](const TaggedMessage& m) { return m.text == QString::fromUtf8(example.text); });
        // Stops the test before the iterator is used; a changed letter in the text is enough to
        // end up here.
        ASSERT_NE(found, messages.cend());
        EXPECT_EQ(found->tone, example.tone);
        EXPECT_EQ(found->reach, Reach::everywhere);
        // Compares two optionals, so an example without a window needs the entry's bound to be
        // absent, not zero.
        EXPECT_EQ(found->minSeconds,
            example.window ? std::optional(example.window->first) : std::nullopt);
        EXPECT_EQ(found->maxSeconds,
            example.window ? std::optional(example.window->second) : std::nullopt);
        // Asserted before the loop because the replies are then read by index.
        ASSERT_EQ(found->dismissButtons.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(found->dismissButtons[i].text, QString::fromUtf8(example.replies[i]));
    }
}

TEST(CatalogueSelection, AnHourAndAFewMinutesOffersTheFittingEntriesOfTheWantedTone)
{
    // 35 entries fit 3700 s: 25 without a window, 9 of 3000-4800 and one of 3600-5400.
    const std::tuple<qint64, Tone, int> cases[]
        = {{5, Tone::warm, 10}, {0, Tone::neutral, 12}, {-4, Tone::cold, 13}};
    // The bracket holds 11 warm, 15 cold and 14 neutral entries. Those of 6000 to 7200 do not fit
    // 3700 s, which removes 1, 2 and 2 and leaves 10, 13 and 12. Positive warmth asks for warm,
    // zero for neutral and negative for cold.
    for (const auto& [warmth, tone, count] : cases) {
        const QList<TaggedMessage> candidates
            = candidateMessages(Device::desktop, warmth, MessageBracket::casuallyBothered, 3700);
        EXPECT_EQ(candidates.size(), count) << "warmth " << warmth;
        for (const TaggedMessage& message : candidates) {
            EXPECT_EQ(message.tone, tone) << message.text.toStdString();
            if (message.hasWindow()) {
                EXPECT_LE(*message.minSeconds, 3700) << message.text.toStdString();
                EXPECT_GE(*message.maxSeconds, 3700) << message.text.toStdString();
            }
        }
    }
}

TEST(CatalogueSelection, TimeTravelAlwaysOffersItsOneEntry)
{
    // The bracket's one entry is neutral, so for warmth 7 and -5 the wanted tone has no entry and
    // the neutral one has to be offered anyway.
    for (qint64 warmth : {7, 0, -5}) {
        const QList<TaggedMessage> candidates
            = candidateMessages(Device::desktop, warmth, MessageBracket::timeTravel, -1.0);
        ASSERT_EQ(candidates.size(), 1) << "warmth " << warmth;
        EXPECT_EQ(
            candidates[0].text, u"You somehow came back before you left. I have questions."_s);
        EXPECT_EQ(candidates[0].tone, Tone::neutral);
    }
}

TEST(CatalogueSelection, ThePhoneNeverGetsDesktopOnlyEntries)
{
    // Probe every bracket at its windows' bounds and at one unwindowed duration, for each tone.
    std::map<MessageBracket, QList<double>> durations = {{MessageBracket::timeTravel, {-1.0}},
        {MessageBracket::mildlyClingy, {60}}, {MessageBracket::casuallyBothered, {1800}},
        {MessageBracket::gettingNeedy, {7200}}, {MessageBracket::fullDramaMode, {28800}},
        {MessageBracket::relationshipCrisis, {86400}}, {MessageBracket::existential, {259200}},
        {MessageBracket::farewellTour, {604800}}, {MessageBracket::dramaticReturn, {2592000}}};
    // Adds both ends of each window to its bracket's starting duration. The upper end may already
    // lie outside the bracket, but the bracket is passed on explicitly, so its entries are still
    // the ones asked for.
    for (const WindowShape& shape : windowShapes)
        durations[shape.bracket] << shape.minSeconds << shape.maxSeconds;

    int desktopOnlyOnDesktop = 0;
    for (const auto& [bracket, seconds] : durations) {
        for (double duration : seconds) {
            // One warmth for each tone, since a single value would leave entries of the other
            // tones untested.
            for (qint64 warmth : {7, 0, -5}) {
                for (const TaggedMessage& message :
                    candidateMessages(Device::phone, warmth, bracket, duration)) {
                    EXPECT_EQ(message.reach, Reach::everywhere) << describe(bracket, message);
                }
                for (const TaggedMessage& message :
                    candidateMessages(Device::desktop, warmth, bracket, duration))
                    desktopOnlyOnDesktop += message.reach == Reach::desktopOnly ? 1 : 0;
            }
        }
    }
    // The same probes do reach desktop-only entries on the desktop.
    EXPECT_GT(desktopOnlyOnDesktop, 0);
}

} // namespace
