/*
 * Locates, reads and writes the configuration record, the template lists and the language file.
 * Reads go through readAll, which enforces a size limit per kind of file, and writes end in
 * writeBytes, which replaces a file as a whole. Failures are traced with fprint and returned as
 * result values. config_File is the shared override for the configuration path, and the two
 * methods that rebuild or merge the template list hold a ConfigDirLock while they do so.
 */
#include "config/ConfigClass.h"

#include "config/ConfigClassInternal.h"
#include "config/ConfigDirLock.h"
#include "config/ConfigJson.h"
#include "config/ConfigKeys.h"
#include "config/Languages.h"
#include "config/ReadLimits.h"
#include "config/Variables.h"
#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace ConfigClassDetail;

namespace {

QString sizeLimitText(qint64 limit)
{
    return QCoreApplication::translate("ConfigClass", "it is larger than %1 bytes, the most such a file may hold")
        .arg(limit);
}

} // namespace

namespace ConfigClassDetail {

// Returns false for malformed input. Stateless mode also counts a sequence cut off at the end as
// an error, such as a lone C3 byte. The text is assigned in either case, so callers must check the
// result before using it.
bool decodeUtf8(const QByteArray &bytes, QString *text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    // The decoder does its work when its result is converted to the QString above, so the error
    // state is only meaningful after that assignment.
    return !decoder.hasError();
}

// The whole content of a regular file of at most LIMIT bytes. The file is
// opened without blocking, so a FIFO never stalls the open, and its type is
// taken from the opened handle, so nothing can swap the file in between:
// FIFOs, devices (a link to /dev/zero) and directories are refused, and so is
// a file that is, or grows, larger than LIMIT.
ReadBytes readAll(const QString &path, qint64 limit)
{
    QFile file;
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // A path with an embedded NUL would be cut short by open(), which could then open a different
    // file than the one named.
    if (native.isEmpty() || native.contains('\0'))
        return {false, {}, QCoreApplication::translate("ConfigClass", "No such file or directory")};
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal, and O_CLOEXEC keeps
    // child programs from inheriting the handle.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {false, {}, QString::fromLocal8Bit(std::strerror(errno))};
    // From here on the QFile owns the handle and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {false, {}, file.errorString()};
    }
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return {false, {}, QString::fromLocal8Bit(std::strerror(errno))};
    // Directories are reported without the refused flag, so readDataFile counts them as
    // MissingFile, while the special files below become Refused.
    if (S_ISDIR(status.st_mode))
        return {false, {}, QCoreApplication::translate("ConfigClass", "is a directory")};
    if (!S_ISREG(status.st_mode))
        return {false, {}, QCoreApplication::translate("ConfigClass", "it is not a regular file"), true};
    // A file of exactly LIMIT bytes passes. This is an early exit; the loop below enforces the
    // limit on what is really read.
    if (status.st_size > limit)
        return {false, {}, sizeLimitText(limit), true};
#else
    const QFileInfo info(path);
    if (info.isDir())
        return {false, {}, QCoreApplication::translate("ConfigClass", "is a directory")};
    if (info.exists() && !info.isFile())
        return {false, {}, QCoreApplication::translate("ConfigClass", "it is not a regular file"), true};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    if (file.size() > limit)
        return {false, {}, sizeLimitText(limit), true};
#endif
    // Read in pieces up to one byte beyond the limit, which tells a file
    // that grew since it was opened; no buffer of the limit's size is taken.
    ReadBytes result{true, {}, {}};
    char piece[64 * 1024];
    for (;;) {
        const qint64 room = limit - result.bytes.size();
        // With a limit of 100 the first read asks for 101 bytes, and getting all of them proves
        // the file too large. The extra byte is added only when room is below the buffer size, so
        // want never exceeds the buffer. With exactly 65536 bytes of room, the read takes 65536
        // and the next round asks for 1.
        const qint64 want = room < qint64(sizeof piece) ? room + 1 : qint64(sizeof piece);
        const qint64 got = file.read(piece, want);
        if (got < 0)
            return {false, {}, file.errorString()};
        if (got == 0)
            break;
        result.bytes.append(piece, qsizetype(got));
        if (result.bytes.size() > limit)
            return {false, {}, sizeLimitText(limit), true};
    }
    return result;
}

} // namespace ConfigClassDetail

// ---------------------------------------------------------------------------
// Configuration, template and language file names

void ConfigClass::SetConfigFile(const QString &path) { config_File = path; }

QString ConfigClass::GetConfigFile() const
{
    if (!config_File.isEmpty())
        return config_File;
    return joinPath(GetConfigPath(), file_JSON);
}

// Gives the same path as GetConfigFile, but traces it when the default is used.
QString ConfigClass::GetConfigFileJSON() const
{
    if (!config_File.isEmpty())
        return config_File;
    const QString path = joinPath(GetConfigPath(), file_JSON);
    fprint(QStringLiteral("CONFIG WHEN READING JSON: ") + path);
    return path;
}

QString ConfigClass::GetLanguageFile() { return joinPath(GetConfigPath(), file_language); }

// An unsafe stem gives an empty path. writeBytes reports that as a missing file name, so nothing
// is written.
QString ConfigClass::GetTemplateFileJSON(const QString &fileStem)
{
    if (!isSafeFileStem(fileStem))
        return {};
    return joinPath(GetConfigPath(), fileStem + fileend_json);
}

QString ConfigClass::GetTemplateFileJSON_onlyFile(const QString &fileName) { return fileName; }

QString ConfigClass::GetConfigFileList() { return joinPath(GetConfigPath(), file_config); }

QString ConfigClass::GetTemplateFileList(const QString &fileStem)
{
    if (!isSafeFileStem(fileStem))
        return {};
    return joinPath(GetConfigPath(), fileStem + fileend_config);
}

// ---------------------------------------------------------------------------
// Configuration file

ConfigLoad ConfigClass::LoadConfig() const
{
    // The detailed reason from ReadJSON is replaced by one general message; on success the message
    // is empty.
    JsonFileResult read = ReadJSON(GetConfigFileJSON());
    if (!read.ok)
        return {QCoreApplication::translate("ConfigClass", "Error in Reading Configuration"), {}};
    return {QString(), read.object};
}

StorageResult ConfigClass::SaveConfig(const ConfigRecord &record) const
{
    return WriteJSON(GetConfigFileJSON(), record);
}

StorageResult ConfigClass::SaveConfigReturn(const ConfigRecord &record) const { return SaveConfig(record); }

// Saves the record but takes the template list from the file on disk, so entries written there
// since this record was loaded are kept. The record is in/out: it receives the merged list, but
// only once the write has succeeded.
StorageResult ConfigClass::SaveConfigKeepingTemplateList(ConfigRecord &record) const
{
    const QString file = GetConfigFileJSON();
    const QString defaultFile = joinPath(GetConfigPath(), file_JSON);
    // Only the default file gets the merge; another file set through SetConfigFile is saved as it
    // is. Comparing absolute paths lets a relative spelling of the default match too.
    if (QFileInfo(file).absoluteFilePath() != QFileInfo(defaultFile).absoluteFilePath())
        return SaveConfig(record);
    // Held until return, so that reading, merging and writing form one step for all holders of
    // this lock.
    const ConfigDirLock lock;
    if (!lock.locked())
        return StorageResult::failure(file, lock.message());
    // Must be taken before SaveConfig, which changes the file's modification time.
    const QDateTime lastWrite = QFileInfo(file).lastModified();
    // A file that cannot be read now has no list to keep.
    const JsonFileResult onDisk = ReadJSON(file);
    ConfigRecord next = record;
    if (onDisk.ok) {
        TemplateList list = ReadTemplatesList(onDisk.object);
        adoptUnfinished(list, list.fileStems, lastWrite);
        SetTemplateList(next, list);
    }
    const StorageResult written = SaveConfig(next);
    if (written)
        record = next;
    return written;
}

// Starts from the default record and does not read the existing file, so settings stored there are
// replaced. A failed template search returns before anything is written.
StorageResult ConfigClass::InitConfig() const
{
    // The list is rebuilt from the directory: no instance may change it in between.
    const ConfigDirLock lock;
    if (!lock.locked())
        return StorageResult::failure(GetConfigFileJSON(), lock.message());
    ConfigRecord record = ConfigKeys::DefaultRecord();
    const TemplateSearch search = Look_For_Templates(record);
    if (!search.ok)
        return StorageResult::failure(GetConfigFileJSON(), search.message);
    Add_Templates_To_Config(record, search.templates.names, search.templates.fileStems, search.templates.included);
    return SaveConfig(record);
}

// ---------------------------------------------------------------------------
// JSON and text files

StorageResult ConfigClass::writeBytes(const QString &path, const QByteArray &bytes, const QString &traceText) const
{
    if (path.isEmpty()) {
        fprint(traceText + path);
        return StorageResult::failure(path, QCoreApplication::translate("ConfigClass", "No file name given"));
    }
    // The old file stays until the new content is complete, and a killed
    // write leaves nothing behind that a scan could take for a template.
    const QString reason = WholeFileWriter::write(path, bytes);
    if (reason.isEmpty())
        return StorageResult::success(path);
    fprint(traceText + path);
    return StorageResult::failure(path,
                                  QCoreApplication::translate("ConfigClass", "The file %1 could not be written: %2")
                                      .arg(QDir::toNativeSeparators(path), reason));
}

// Reading and parsing failures give the same trace and message form, and object is empty in both
// cases.
JsonFileResult ConfigClass::ReadJSON(const QString &path) const
{
    const ReadBytes raw = readAll(path, ReadLimits::ConfigFileBytes);
    if (!raw.ok) {
        fprint(QStringLiteral("ERROR IN READING JSON FILE: ") + path);
        return {false,
                {},
                QCoreApplication::translate("ConfigClass", "The file %1 could not be read: %2").arg(path, raw.error)};
    }
    ConfigJson::ReadResult parsed = ConfigJson::read(raw.bytes);
    if (!parsed.ok) {
        fprint(QStringLiteral("ERROR IN READING JSON FILE: ") + path);
        return {
            false,
            {},
            QCoreApplication::translate("ConfigClass", "The file %1 could not be read: %2").arg(path, parsed.message)};
    }
    return {true, parsed.object, {}};
}

StorageResult ConfigClass::WriteJSON(const QString &path, const ConfigRecord &object) const
{
    // The record is turned into text before the file is touched, so one that cannot be expressed
    // as JSON leaves the old file in place.
    const ConfigJson::WriteResult json = ConfigJson::write(object);
    if (!json.ok) {
        fprint(QStringLiteral("ERROR IN WRITING JSON FILE: ") + path);
        return StorageResult::failure(path, json.message);
    }
    return writeBytes(path, json.text, QStringLiteral("ERROR IN WRITING JSON FILE: "));
}

// Returns lines with their "\n" kept, so WriteFile can join them again without adding anything. An
// empty file succeeds with an empty list.
TextFileResult ConfigClass::ReadFile(const QString &path) const
{
    const ReadBytes raw = readAll(path, ReadLimits::ListFileBytes);
    QString text;
    if (!raw.ok || !decodeUtf8(raw.bytes, &text)) {
        fprint(QStringLiteral("ERROR IN READING FILE: ") + path);
        return {false, {}};
    }
    // CR LF must be replaced before the lone CR, or each pair would turn into two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    int start = 0;
    while (start < text.size()) {
        // "a\r\nb" has become "a\nb" by now: the first pass takes "a\n" and moves start to 2, the
        // second finds no line end and adds "b". Text that ends in "\n" adds no empty last entry.
        const int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        lines.append(text.mid(start, end - start + 1));
        start = end + 1;
    }
    return {true, lines};
}

// Joins the texts as they are, so they must bring their own line ends; WriteFileLine adds one to
// each.
StorageResult ConfigClass::WriteFile(const QString &path, const QStringList &texts) const
{
    return writeBytes(path, texts.join(QString()).toUtf8(), QStringLiteral("ERROR IN WRITING TO FILE: "));
}

StorageResult ConfigClass::WriteFileLine(const QString &path, const QStringList &texts) const
{
    QString all;
    for (const QString &text : texts)
        all += text + QLatin1Char('\n');
    return writeBytes(path, all.toUtf8(), QStringLiteral("ERROR IN WRITING TO FILE: "));
}

// ---------------------------------------------------------------------------
// Language file and codes

QString ConfigClass::ReadLanguageFile() const
{
    const QString path = GetLanguageFile();
    const ReadBytes raw = readAll(path, ReadLimits::LanguageFileBytes);
    QString text;
    // The text becomes a resource path: only the four catalogues pass.
    if (!raw.ok || !decodeUtf8(raw.bytes, &text) || Languages::catalogueIndex(text) < 0) {
        fprint(QStringLiteral("ERROR IN LANGUAGE FILE: ") + path);
        return QStringLiteral(":/languages/en");
    }
    return text;
}

// Stores the text without checking it. ReadLanguageFile does the checking and falls back to
// English for an unknown value.
StorageResult ConfigClass::WriteLanguageFile(const QString &language) const
{
    return writeBytes(GetLanguageFile(), language.toUtf8(), QStringLiteral("ERROR IN LANGUAGE FILE: "));
}

namespace {

// Position of the language code (last two characters) in de, en, fr, cz.
int languageCodeIndex(const QString &language)
{
    if (language.size() < 2)
        return -1;
    return Languages::codes().indexOf(language.right(2));
}

} // namespace

// Unknown or too short input gives 0, the German position, so the result can be used as an index
// without a further check.
int ConfigClass::ilang(const QString &language)
{
    const int index = languageCodeIndex(language);
    return index < 0 ? 0 : index;
}

QString ConfigClass::get_langname(const QString &language)
{
    // Alanguage is ordered English, Deutsch, Francais, Česky.
    static const int toAlanguage[] = {1, 0, 2, 3};
    const int index = languageCodeIndex(language);
    // ":/languages/en" has code index 1, which maps to 0, English. The fallback 1 is already an
    // Alanguage position, Deutsch, and agrees with the fallback of ilang.
    return Variables::Alanguage.at(index < 0 ? 1 : toAlanguage[index]);
}

// Returns the path only if it names an existing file, and an empty string otherwise. It changes no
// state, so the caller has to apply the result.
QString ConfigClass::set_language(const QString &resourcePath)
{
    return QFileInfo(resourcePath).isFile() ? resourcePath : QString();
}

QString ConfigClass::SetLanguage(const QString &resourcePath) { return set_language(resourcePath); }
