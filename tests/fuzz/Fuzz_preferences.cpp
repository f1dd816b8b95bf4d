// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file's decoder and every typed read over whatever it decodes.
#include "memory/HistoryEvent.h"
#include "memory/JsonFilePreferenceStore.h"

#include <QJsonObject>

#include <cstdlib>

namespace {

// Puts a decoded object behind PreferenceStore's typed reads, so their conversions run on fuzzed
// values without a file. Every write is refused and reported as no change.
class DecodedStore final : public PreferenceStore
{
public:
    explicit DecodedStore(QJsonObject values)
        : m_values(std::move(values))
    {
    }

protected:
    QJsonValue rawValue(const QString& key) const override { return m_values.value(key); }
    bool writeRaw(const QString&, const QJsonValue&) override { return false; }

private:
    QJsonObject m_values;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QJsonObject> values = decodePreferenceFile(bytes);
    // Input the decoder rejects is a normal outcome, so the run ends without an abort.
    if (!values)
        return 0;
    const DecodedStore store(*values);
    for (auto it = values->constBegin(); it != values->constEnd(); ++it) {
        const QString key = it.key();
        const bool flag = store.boolValue(key);
        const qint64 integer = store.integerValue(key);
        const double real = store.doubleValue(key);
        // A value the store holds reads back as held.
        if (!store.value(key) && !it.value().isNull())
            std::abort();
        // A stored boolean must also read as an integer: true has to give 1 and false 0.
        if (it.value().isBool() && (flag != it.value().toBool() || integer != (flag ? 1 : 0)))
            std::abort();
        (void)real;
        (void)store.stringArrayValue(key);
        // Any key's bytes go to the history decoder, whatever the key is called. The result is
        // dropped, since this only checks that decoding survives them.
        if (const std::optional<QByteArray> bytesValue = store.dataValue(key))
            (void)decodeHistory(*bytesValue);
    }
    return 0;
}
