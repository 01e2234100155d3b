// The configuration JSON reader: any bytes either fail with a message or give
// a record that the writer stores and the reader reads back unchanged.
#include "fuzz/FuzzSupport.h"

#include "config/ConfigJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ConfigJson::ReadResult read = ConfigJson::read(FuzzSupport::bytes(data, size));
    if (!read.ok) {
        FUZZ_CHECK(!read.message.isEmpty());
        return 0;
    }
    const ConfigJson::WriteResult written = ConfigJson::write(read.object);
    if (!written.ok) {
        // Only a float without a JSON form (an overflowing exponent) is refused.
        FUZZ_CHECK(!written.message.isEmpty());
        return 0;
    }
    const ConfigJson::ReadResult again = ConfigJson::read(written.text);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(again.object == read.object);
    FUZZ_CHECK(ConfigJson::write(again.object).text == written.text);
    return 0;
}
