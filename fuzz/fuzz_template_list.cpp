// The template list of a configuration: the triples read from any record
// written back give the same list, deleting them leaves no complete first
// triple, and no file stem names a file outside the configuration directory.
#include "fuzz/FuzzSupport.h"

#include "config/ConfigClass.h"
#include "config/ConfigJson.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ConfigJson::ReadResult read = ConfigJson::read(FuzzSupport::bytes(data, size));
    if (!read.ok)
        return 0;
    const TemplateList list = ConfigClass::ReadTemplatesList(read.object);
    FUZZ_CHECK(list.names.size() == list.fileStems.size());
    FUZZ_CHECK(list.names.size() == list.included.size());
    (void)ConfigClass::isTemplate(read.object);

    static const QString configDir = QDir::cleanPath(ConfigClass::GetConfigPath());
    for (const QString &stem : list.fileStems) {
        const QString file = ConfigClass::GetTemplateFileJSON(stem);
        if (file.isEmpty()) {
            FUZZ_CHECK(!ConfigClass::isSafeFileStem(stem));
            continue;
        }
        FUZZ_CHECK(QDir::cleanPath(QFileInfo(file).absolutePath()) == configDir);
        const QString listFile = ConfigClass::GetTemplateFileList(stem);
        FUZZ_CHECK(listFile.isEmpty() || QDir::cleanPath(QFileInfo(listFile).absolutePath()) == configDir);
    }

    ConfigRecord record = read.object;
    ConfigClass::Delete_Templates_From_Config(record);
    FUZZ_CHECK(!record.contains(ConfigClass::TemplateIndexKey(QStringLiteral("Template_"), 0))
               || !record.contains(ConfigClass::TemplateIndexKey(QStringLiteral("TempFile_"), 0))
               || !record.contains(ConfigClass::TemplateIndexKey(QStringLiteral("TempIncluded_"), 0)));
    ConfigClass::Add_Templates_To_Config(record, list.names, list.fileStems, list.included);
    const TemplateList again = ConfigClass::ReadTemplatesList(record);
    // Triples behind a gap survive the deletion but stay behind it.
    FUZZ_CHECK(again.names == list.names);
    FUZZ_CHECK(again.fileStems == list.fileStems);
    FUZZ_CHECK(again.included == list.included);
    return 0;
}
