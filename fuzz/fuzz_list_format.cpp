// The older list format: a file of any bytes is read as lines, converted
// into a record, and that record either has no JSON form (a float such as
// "nan") or is stored and read back unchanged.
#include "fuzz/FuzzSupport.h"

#include "config/ConfigClass.h"
#include "config/ConfigJson.h"
#include "config/ConfigMaintenance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzSupport::scratch().path() + QStringLiteral("/Pelgano.config");
    FuzzSupport::writeFile(path, FuzzSupport::bytes(data, size));
    static ConfigClass storage;
    const TextFileResult file = storage.ReadFile(path);
    if (!file.ok)
        return 0;
    for (const QString &line : file.lines) {
        FUZZ_CHECK(!line.isEmpty());
        FUZZ_CHECK(!line.chopped(1).contains(QLatin1Char('\n')));
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')));
    }
    const ConfigRecord record = ConfigMaintenance::Convert_List_To_Dict(file.lines);
    FUZZ_CHECK(record.size() <= file.lines.size());
    const ConfigJson::WriteResult written = ConfigJson::write(record);
    if (!written.ok)
        return 0;
    const ConfigJson::ReadResult again = ConfigJson::read(written.text);
    FUZZ_CHECK(again.ok);
    if (again.object != record)
        std::fprintf(stderr, "converted:\n%s\nread back:\n%s\n", written.text.constData(),
                     ConfigJson::write(again.object).text.constData());
    FUZZ_CHECK(again.object == record);
    return 0;
}
