// The completeness check on whatever the configuration reader accepts: the
// verdict agrees with the record, missing keys come in the required order,
// and the settings a run reads from the record never fail on odd values.
#include "fuzz/FuzzSupport.h"

#include "config/CheckConfig.h"
#include "config/ConfigJson.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ConfigJson::ReadResult read = ConfigJson::read(FuzzSupport::bytes(data, size));
    if (!read.ok)
        return 0;
    static const QStringList required = CheckConfig::All_Config();
    const auto [complete, missing] = CheckConfig::CheckRecord(read.object);
    FUZZ_CHECK(complete == missing.isEmpty());
    int position = -1;
    for (const QString &key : missing) {
        FUZZ_CHECK(!read.object.contains(key));
        const int at = int(required.indexOf(key, position + 1));
        FUZZ_CHECK(at > position);
        position = at;
    }
    int present = 0;
    for (const QString &key : required) {
        if (read.object.contains(key))
            ++present;
    }
    FUZZ_CHECK(present + missing.size() == required.size());
    // What the settings flows and the run take from a record: every value
    // reads as text, number and flag whatever its stored type.
    for (const ConfigRecord::Entry &entry : read.object.entries()) {
        (void)read.object.text(entry.key);
        (void)read.object.integer(entry.key);
        (void)read.object.boolean(entry.key);
    }
    return 0;
}
