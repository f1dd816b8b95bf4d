// SPDX-License-Identifier: GPL-3.0-or-later
// The work one wake does in the memory: choosing a message and recording the event.
#include "fakes/FakeClock.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "memory/JsonFilePreferenceStore.h"
#include "memory/MessageHistory.h"
#include "memory/RandomSource.h"
#include "messages/Selection.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Times, with Google Benchmark, the history work of one wake: one benchmark filters a bracket and
// picks a message, two others record an event, into an in-memory store and into a JSON file. Each
// builds its store, clock and history before its state loop, so the setup is not measured. The two
// recording benchmarks share the same filling and the same event, which leaves the store as the
// difference in the work they do.
QList<TaggedMessage> fortyEntryBracket()
{
    QList<TaggedMessage> messages;
    for (int i = 0; i < 40; ++i) {
        TaggedMessage message;
        message.text = u"A message of ordinary length, number %1, about being away."_s.arg(i);
        message.tone = static_cast<Tone>(i % 3);
        // Every fourth entry, 10 of the 40, carries a range of seconds that contains the 3700
        // passed by BM_SelectAndPick.
        if (i % 4 == 0) {
            message.minSeconds = 3000;
            message.maxSeconds = 4800;
        }
        message.dismissButtons = {{u"Aww"_s, 1}, {u"Fair"_s, 0}, {u"Whatever"_s, -1}};
        messages.append(message);
    }
    return messages;
}

void fillHistory(MessageHistory& history)
{
    // With maxEvents events recorded up front, the timed calls meet a long history from the first
    // iteration.
    for (int i = 0; i < MessageHistory::maxEvents; ++i)
        history.recordEvent(u"An earlier message that greeted the user after a while away."_s,
            MessageBracket::gettingNeedy, 10800);
}

void BM_SelectAndPick(benchmark::State& state)
{
    InMemoryPreferenceStore store;
    const FakeClock clock;
    MessageHistory history(store, clock, RandomSource::system());
    const QList<TaggedMessage> bracket = fortyEntryBracket();
    // Ten of the forty texts are marked seen, so the pick runs against a partly used bracket.
    for (int i = 0; i < 10; ++i)
        history.markSeen(bracket.at(i).text, MessageBracket::casuallyBothered);
    for (auto _ : state) {
        const QList<TaggedMessage> candidates
            = candidateMessages(bracket, Device::desktop, 0, 3700);
        benchmark::DoNotOptimize(history.pickMessage(candidates, MessageBracket::casuallyBothered));
    }
}
BENCHMARK(BM_SelectAndPick);

void BM_RecordEventInMemory(benchmark::State& state)
{
    InMemoryPreferenceStore store;
    const FakeClock clock;
    MessageHistory history(store, clock, RandomSource::system());
    fillHistory(history);
    for (auto _ : state)
        history.recordEvent(
            u"Welcome back. I kept your tabs warm."_s, MessageBracket::gettingNeedy, 10800);
}
BENCHMARK(BM_RecordEventInMemory);

// Includes the durable write: encode the whole file, write a temporary, flush to disk, rename.
void BM_RecordEventToFile(benchmark::State& state)
{
    // Declared before the store, so the folder is removed only after the store is gone.
    QTemporaryDir dir;
    JsonFilePreferenceStore store(dir.path());
    const FakeClock clock;
    MessageHistory history(store, clock, RandomSource::system());
    fillHistory(history);
    for (auto _ : state)
        history.recordEvent(
            u"Welcome back. I kept your tabs warm."_s, MessageBracket::gettingNeedy, 10800);
}
// Wall-clock time, since CPU time would leave out the waiting for the disk.
BENCHMARK(BM_RecordEventToFile)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
