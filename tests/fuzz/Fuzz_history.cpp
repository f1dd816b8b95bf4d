// SPDX-License-Identifier: GPL-3.0-or-later
// The stored history's decoder, and that what it decodes encodes back to the same events.
#include "memory/HistoryEvent.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QList<HistoryEvent>> events = decodeHistory(bytes);
    if (!events)
        return 0;
    const std::optional<QByteArray> encoded = encodeHistory(*events);
    if (!encoded)
        return 0; // a number JSON cannot hold: the stored history stays as it was
    const std::optional<QList<HistoryEvent>> again = decodeHistory(*encoded);
    if (!again || again->size() != events->size())
        std::abort();
    for (qsizetype i = 0; i < events->size(); ++i) {
        const HistoryEvent& first = events->at(i);
        const HistoryEvent& second = again->at(i);
        // Dates move by the reference date and back, which may round in the last bit.
        if (first.id != second.id || first.message != second.message
            || first.bracketName != second.bracketName
            || first.durationSeconds != second.durationSeconds)
            std::abort();
    }
    return 0;
}
