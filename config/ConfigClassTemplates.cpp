/*
 * Keeps the numbered template list inside a configuration record, loads and saves template files,
 * and changes the configuration file under a lock. The list is three parallel lists (names, file
 * stems, included texts), stored as key triples that share an index. UpdateConfig is the full path
 * of a change: lock, read the file afresh, edit the list, adopt templates of an interrupted
 * change, write the template, then the configuration. Look_For_Templates instead builds a list
 * from the directory's files and writes nothing.
 */
#include "config/ConfigClass.h"

#include "config/ConfigClassInternal.h"
#include "config/ConfigDirLock.h"
#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace ConfigClassDetail;

// ---------------------------------------------------------------------------
// Template list inside the configuration

QString ConfigClass::TemplateIndexKey(const QString &prefix, int index)
{
    // Zero-pads the index to six digits: prefix Template_ and index 7 give Template_000007.
    // Reading, deleting and adding all build their keys here, so another width would no longer
    // find lists already stored.
    return prefix + QStringLiteral("%1").arg(index, 6, 10, QLatin1Char('0'));
}

namespace {
const QString kTemplatePrefix = QStringLiteral("Template_");
const QString kTempFilePrefix = QStringLiteral("TempFile_");
const QString kTempIncludedPrefix = QStringLiteral("TempIncluded_");
const QString kTemplateKey = QStringLiteral("Template");
const QString kTemplateIncludedKey = QStringLiteral("Templateincluded");

// A template file as it was before a write, so that a change whose
// configuration cannot be written puts it back.
class FileBackup
{
public:
    // Reads the whole file at construction, so the object must be made before the write it may
    // have to undo. An empty path makes a backup whose restore() does nothing.
    explicit FileBackup(const QString &path)
        : m_path(path)
    {
        if (path.isEmpty())
            return;
        QFile file(path);
        m_existed = file.exists();
        if (m_existed && file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
    }

    void restore() const
    {
        if (m_path.isEmpty())
            return;
        // The write created the file, so undoing it means removing it; writing back empty bytes
        // would leave a file that was not there before.
        if (!m_existed) {
            QFile::remove(m_path);
            return;
        }
        WholeFileWriter::write(m_path, m_bytes);
    }

private:
    QString m_path;
    bool m_existed = false;
    QByteArray m_bytes;
};

// STEM when it may name a template file of the configuration directory
// found there as NAME: STEM.json, never the configuration file itself.
QString templateStemOf(const QString &name)
{
    if (!name.endsWith(ConfigClass::fileend_json))
        return {};
    const QString stem = name.chopped(ConfigClass::fileend_json.size());
    // Case-insensitive file systems see these names as the same file.
    if (!ConfigClass::isSafeFileStem(stem) || stem.compare(ConfigClass::progName, Qt::CaseInsensitive) == 0)
        return {};
    return stem;
}
} // namespace

// Counts up from 0 and ends at the first incomplete triple. With complete triples 0, 1 and 3 the
// result has two entries.
TemplateList ConfigClass::ReadTemplatesList(const ConfigRecord &record)
{
    TemplateList list;
    for (int n = 0;; ++n) {
        const QString name = TemplateIndexKey(kTemplatePrefix, n);
        const QString file = TemplateIndexKey(kTempFilePrefix, n);
        const QString included = TemplateIndexKey(kTempIncludedPrefix, n);
        // Only complete triples count, so the three lists stay in step.
        if (!record.contains(name) || !record.contains(file) || !record.contains(included))
            break;
        list.names.append(record.text(name));
        list.fileStems.append(record.text(file));
        list.included.append(record.text(included));
    }
    return list;
}

// The remove calls are themselves the loop's test: the first one that returns false ends the
// deletion. The caller's record is changed in place and returned.
ConfigRecord &ConfigClass::Delete_Templates_From_Config(ConfigRecord &record)
{
    note(QStringLiteral("DELETE TEMPLATEs FROM CONFIG"));
    for (int n = 0;; ++n) {
        if (!record.remove(TemplateIndexKey(kTemplatePrefix, n)) || !record.remove(TemplateIndexKey(kTempFilePrefix, n))
            || !record.remove(TemplateIndexKey(kTempIncludedPrefix, n)))
            break;
    }
    return record;
}

// The length of names sets the number of entries. Triples with higher numbers already in the
// record are not touched, which is why SetTemplateList deletes before it adds.
ConfigRecord &ConfigClass::Add_Templates_To_Config(ConfigRecord &record, const QStringList &names,
                                                   const QStringList &fileStems, const QStringList &included)
{
    note(QStringLiteral("ADD TEMPLATES TO CONFIG"));
    for (int n = 0; n < names.size(); ++n) {
        note(QStringLiteral("Adding template ") + QString::number(n));
        // A shorter stem or included list reads as empty texts rather than
        // beyond its end.
        Config_Add(record, TemplateIndexKey(kTemplatePrefix, n), names.at(n));
        Config_Add(record, TemplateIndexKey(kTempFilePrefix, n), fileStems.value(n));
        Config_Add(record, TemplateIndexKey(kTempIncludedPrefix, n), included.value(n));
    }
    return record;
}

// Lays templ over the record: its keys win, and keys only the record has stay. An empty templ
// changes nothing.
void ConfigClass::ExchangeTempInConfig(const ConfigRecord &templ, ConfigRecord &record)
{
    for (const auto &entry : templ.entries())
        record.set(entry.key, entry.value);
}

// Tests only that both keys are present, not their values. The configuration file can pass this
// test too, so the directory scans leave it out by its stem first.
bool ConfigClass::isTemplate(const ConfigRecord &value)
{
    return value.contains(kTemplateKey) && value.contains(kTemplateIncludedKey);
}

// An empty path from GetTemplateFileJSON counts as a refused stem: the caller gets a message and
// nothing is written.
StorageResult ConfigClass::SaveTemplate(const QString &fileStem, const ConfigRecord &templ) const
{
    const QString path = GetTemplateFileJSON(fileStem);
    if (path.isEmpty())
        return StorageResult::failure(
            fileStem,
            QCoreApplication::translate("ConfigClass", "The template file name %1 is not allowed").arg(fileStem));
    return WriteJSON(path, templ);
}

// Finds the entry by name, so the first one wins when two templates share a name. ChooseOptionLoad
// goes by row and can tell them apart.
TemplateLoad ConfigClass::LoadTemplate(const QString &name, const QStringList &names,
                                       const QStringList &fileStems) const
{
    fprint(QStringLiteral("ENTERING LOAD TEMPLATE"));
    const int index = names.indexOf(name);
    // An unknown name has index -1, for which value() gives an empty text instead of reading
    // outside the list.
    const QString stem = fileStems.value(index);
    const QString path = index < 0 ? QString() : GetTemplateFileJSON(stem);
    if (path.isEmpty())
        return {QCoreApplication::translate("ConfigClass", "Template not in templatelist"), false, {}};
    JsonFileResult read = ReadJSON(path);
    if (!read.ok)
        return {QCoreApplication::translate("ConfigClass", "Templatefile not found"), false, {}};
    return {QString(), true, read.object};
}

// Same lookup as LoadTemplate, but on the path from GetTemplateFileList and with the text returned
// by ReadFile instead of a parsed record. An unknown name gives a failed result without a message.
TextFileResult ConfigClass::LoadTemplateFromLIST(const QString &name, const QStringList &names,
                                                 const QStringList &fileStems) const
{
    const int index = names.indexOf(name);
    const QString path = index < 0 ? QString() : GetTemplateFileList(fileStems.value(index));
    if (path.isEmpty())
        return {false, {}};
    return ReadFile(path);
}

TemplateChoice ConfigClass::ChooseOptionLoad(const QList<int> &selectedRows, const QStringList &names,
                                             const QStringList &fileStems, const QStringList &included) const
{
    fprint(QStringLiteral("ENTERING CHOOSE OPTION LOAD"));
    // Repeated rows count once: 3, 3, 3 is one choice, while 3, 4 is refused below as no single
    // selection.
    QList<int> rows;
    for (const int row : selectedRows) {
        if (!rows.contains(row))
            rows.append(row);
    }
    if (rows.size() != 1 || rows.first() < 0 || rows.first() >= names.size())
        return {QCoreApplication::translate("ConfigClass", "No template selected"),
                false,
                {},
                QString(),
                QString(),
                QString(),
                -1};
    const int row = rows.first();
    const QString stem = fileStems.value(row);
    const QString path = GetTemplateFileJSON(stem);
    // Stem, name, included text and row are filled in before the file is read, so a failed load
    // still tells which entry was meant. Only the missing selection above reports row -1.
    TemplateChoice choice{QString(), false, {}, stem, names.at(row), included.value(row), row};
    if (path.isEmpty()) {
        choice.message = QCoreApplication::translate("ConfigClass", "Template not in templatelist");
        return choice;
    }
    JsonFileResult read = ReadJSON(path);
    if (!read.ok) {
        choice.message = QCoreApplication::translate("ConfigClass", "Templatefile not found");
        return choice;
    }
    choice.ok = true;
    choice.templ = read.object;
    return choice;
}

// Merges the template, then sets the list, then saves. The list must come second, or list keys
// inside templ would replace the one passed in. The caller's record keeps these changes even when
// the save fails; an empty templ leaves it untouched.
StorageResult ConfigClass::ChooseOptionSave(const ConfigRecord &templ, ConfigRecord &record, const QStringList &names,
                                            const QStringList &fileStems, const QStringList &included) const
{
    if (templ.isEmpty())
        return {false, GetConfigFileJSON(), QString()};
    ExchangeTempInConfig(templ, record);
    SetTemplateList(record, {names, fileStems, included});
    return SaveConfig(record);
}

// Returns the given record unchanged together with the templates found. A directory without
// templates is a success with empty lists; ok stays false only when the directory cannot be
// listed.
TemplateSearch ConfigClass::Look_For_Templates(const ConfigRecord &record) const
{
    fprint(QStringLiteral("LOOK FOR TEMPLATES TO CONFIG"));
    TemplateSearch search;
    search.record = record;
    const QString directory = GetConfigPath();
    fprint(QStringLiteral("CONFIG FILES: ") + directory);
    const QDir dir(directory);
    if (!dir.exists() || !dir.isReadable()) {
        search.message = QCoreApplication::translate("ConfigClass", "The configuration directory %1 cannot be listed")
                             .arg(QDir::toNativeSeparators(directory));
        return search;
    }
    // Unsorted leaves the order to the file system, so callers cannot rely on the order of the
    // entries found.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        // Only what a template's load finds again: STEM.json with a stem the
        // window accepts. A save's temporary file ("Pelgano.json.GrSspF"),
        // a backup or a file of another ending is never a template.
        const QString name = file.fileName();
        if (!name.endsWith(fileend_json))
            continue;
        const QString stem = name.chopped(fileend_json.size());
        // The default configuration file may hold the template keys after a
        // save from the templates window; it is never a template.
        if (!isSafeFileStem(stem) || stem.compare(progName, Qt::CaseInsensitive) == 0)
            continue;
        const JsonFileResult read = ReadJSON(file.filePath());
        fprint(stem + (read.ok ? QStringLiteral(" True") : QStringLiteral(" False")));
        // An unreadable file or other JSON is passed over, so one bad file does not end the
        // search.
        if (!read.ok || !isTemplate(read.object))
            continue;
        fprint(QStringLiteral("NEW TEMPLATE: ") + read.object.text(kTemplateKey));
        search.templates.names.append(read.object.text(kTemplateKey));
        search.templates.fileStems.append(stem);
        search.templates.included.append(read.object.text(kTemplateIncludedKey));
    }
    search.ok = true;
    return search;
}

// Tries the given row first, so that among identical entries the chosen one is found. If entries 1
// and 4 are equal, row 4 gives 4 and row -1 gives 1. Without a match the result is -1.
int ConfigClass::FindTemplateEntry(const TemplateList &list, const QString &name, const QString &stem,
                                   const QString &included, int row)
{
    // value() reads a missing stem or included text as empty, just as Add_Templates_To_Config
    // stores it.
    const auto at = [&](int i) {
        return list.names.value(i) == name && list.fileStems.value(i) == stem && list.included.value(i) == included;
    };
    if (row >= 0 && row < list.names.size() && at(row))
        return row;
    for (int i = 0; i < list.names.size(); ++i) {
        if (at(i))
            return i;
    }
    return -1;
}

// Deleting first matters when the list shrinks: two entries written over three would leave triple
// 2 in place, and ReadTemplatesList would read it as a third template.
void ConfigClass::SetTemplateList(ConfigRecord &record, const TemplateList &list)
{
    Delete_Templates_From_Config(record);
    Add_Templates_To_Config(record, list.names, list.fileStems, list.included);
}

// ---------------------------------------------------------------------------
// Changes of the configuration file by a window that read it some time ago

ConfigUpdate ConfigClass::ReadConfigWith(const ConfigRecord &keys) const
{
    ConfigUpdate update;
    const JsonFileResult onDisk = ReadJSON(GetConfigFileJSON());
    if (!onDisk.ok) {
        update.message = onDisk.message;
        return update;
    }
    update.read = true;
    update.record = onDisk.object;
    // The keys go in before the list is read, so template list keys among them would show in
    // update.list.
    ExchangeTempInConfig(keys, update.record);
    update.list = ReadTemplatesList(update.record);
    return update;
}

ConfigUpdate ConfigClass::UpdateConfig(const ConfigChange &change) const
{
    // Held until the function returns, so change.list and change.written both run under the lock.
    // They must be quick and show no box, as another instance waits only ConfigDirLock::waitMs.
    const ConfigDirLock lock;
    if (!lock.locked()) {
        ConfigUpdate refused;
        refused.message = lock.message();
        return refused;
    }
    // Taken before anything is written: after SaveConfig the configuration would be newer than a
    // template left behind, and adoptUnfinished would pass that template over.
    const QDateTime configWritten = QFileInfo(GetConfigFileJSON()).lastModified();
    // A file that cannot be read now is not replaced: it may be the user's
    // own edit, and what it holds is unknown.
    ConfigUpdate update = ReadConfigWith({});
    if (!update.read)
        return update;
    // A working copy; update.list keeps the state on disk, which is what the caller gets back if
    // the change fails.
    TemplateList list = update.list;
    // The callback edits the list in place. A text it returns refuses the change before any file
    // is touched and becomes the message.
    if (change.list) {
        update.message = change.list(list);
        if (!update.message.isEmpty())
            return update;
    }
    // A file the change took off the list is not taken back.
    adoptUnfinished(list, update.list.fileStems + list.fileStems, configWritten);
    ConfigRecord record = update.record;
    // Keys first, list second, so that list keys among change.keys cannot override the edited
    // list.
    ExchangeTempInConfig(change.keys, record);
    SetTemplateList(record, list);

    // The template goes first: a change killed in between leaves the
    // configuration as it was and a template record that the next change
    // takes into the list.
    const FileBackup backup(change.templateStem.isEmpty() ? QString() : GetTemplateFileJSON(change.templateStem));
    if (!change.templateStem.isEmpty()) {
        const StorageResult templateWritten = SaveTemplate(change.templateStem, change.templ);
        if (!templateWritten) {
            update.message = templateWritten.message;
            return update;
        }
    }
    const StorageResult configWrittenNow = SaveConfig(record);
    if (!configWrittenNow) {
        // Otherwise the template file would hold the new content while the configuration still
        // describes the old state.
        backup.restore();
        update.message = configWrittenNow.message;
        return update;
    }
    // From here record and list describe what was written, no longer what was read.
    update.written = true;
    update.record = record;
    update.list = list;
    if (change.written)
        change.written(list);
    return update;
}

void ConfigClass::adoptUnfinished(TemplateList &list, const QStringList &named, const QDateTime &configWritten) const
{
    // Without a valid time no file can be told to be newer, so nothing is adopted.
    if (!configWritten.isValid())
        return;
    // Grows with each adopted stem, so names that differ only in case are taken once.
    QStringList taken = named;
    const QDir dir(GetConfigPath());
    // Sorted by name, so several adopted templates join the list in a predictable order.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        // Older template records no entry names are the user's: an edit
        // that changed a template's file name leaves the old file so.
        const QString stem = templateStemOf(file.fileName());
        // Only a strictly newer file counts as left behind; one with the same time as the
        // configuration is skipped.
        if (stem.isEmpty() || file.isSymLink() || file.lastModified() <= configWritten)
            continue;
        if (taken.contains(stem, Qt::CaseInsensitive))
            continue;
        const JsonFileResult read = ReadJSON(file.filePath());
        if (!read.ok || !isTemplate(read.object))
            continue;
        list.names.append(read.object.text(kTemplateKey));
        list.fileStems.append(stem);
        list.included.append(read.object.text(kTemplateIncludedKey));
        taken.append(stem);
    }
}
