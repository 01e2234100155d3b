#include "config/ConfigClass.h"

#include "config/Clock.h"
#include "config/ConfigJson.h"
#include "config/ConfigKeys.h"
#include "config/Fernet.h"
#include "config/Languages.h"
#include "config/Platform.h"
#include "config/ReadLimits.h"
#include "config/Variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const QString ConfigClass::progName = Variables::progName;
const QString ConfigClass::progNameVersion = Variables::progName;
const QString ConfigClass::fileend_enc = Variables::fileend_enc;
const QString ConfigClass::fileend_dec = Variables::fileend_dec;
const QString ConfigClass::fileend_config = Variables::fileend_config;
const QString ConfigClass::fileend_json = Variables::fileend_json;
const QString ConfigClass::fileend_csv = Variables::CSVEnding;
const QString ConfigClass::file_JSON = Variables::progName + Variables::fileend_json;
const QString ConfigClass::file_config = Variables::progName + Variables::fileend_config;
const QString ConfigClass::file_language = Variables::file_language;
const QString ConfigClass::configPath = Variables::ConfigData;
const QString ConfigClass::cryptofile = Variables::cryptofile;
const QString ConfigClass::extforward = Variables::extforward;
const QString ConfigClass::extback = Variables::extback;
const QStringList ConfigClass::LangList = Variables::LangList;

namespace {

const QString kRegistryKeys[] = {QStringLiteral("SOFTWARE\\Pelgano"), QStringLiteral("SOFTWARE\\WOW6432Node\\Pelgano")};

bool onWindows() { return ConfigClass::GetArch() == QLatin1String("windows"); }

bool isSeparator(QChar c, bool windows) { return c == QLatin1Char('/') || (windows && c == QLatin1Char('\\')); }

QChar separator(bool windows) { return windows ? QLatin1Char('\\') : QLatin1Char('/'); }

// One separator between the parts unless the first already ends in one.
QString joinPath(const QString &head, const QString &tail)
{
    const bool windows = onWindows();
    if (head.isEmpty())
        return tail;
    if (isSeparator(head.back(), windows))
        return head + tail;
    return head + separator(windows) + tail;
}

bool isAbsolutePath(const QString &path)
{
    if (!onWindows())
        return path.startsWith(QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return true;
    return path.size() >= 3 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':') && isSeparator(path.at(2), true);
}

// The value under the first registry key that has it; ATTEMPT tells which
// key answered (1 or 2).
std::optional<QString> registryPath(const QString &name, int *attempt = nullptr)
{
    if (!onWindows())
        return std::nullopt;
    int tried = 0;
    for (const QString &key : kRegistryKeys) {
        ++tried;
        if (const auto value = Platform::current().registryValue(key, name)) {
            if (attempt)
                *attempt = tried;
            return value;
        }
    }
    return std::nullopt;
}

QString homeJoin(const QStringList &parts)
{
    QString path = Platform::current().homeDir();
    for (const QString &part : parts)
        path = joinPath(path, part);
    return path;
}

bool decodeUtf8(const QByteArray &bytes, QString *text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

struct ReadBytes
{
    bool ok = false;
    QByteArray bytes;
    QString error;
    // The file is there but may not be read: not a regular file, or too large.
    bool refused = false;
};

QString sizeLimitText(qint64 limit)
{
    return QStringLiteral("it is larger than %1 bytes, the most such a file may hold").arg(limit);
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
    if (native.isEmpty() || native.contains('\0'))
        return {false, {}, QStringLiteral("No such file or directory")};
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
    if (S_ISDIR(status.st_mode))
        return {false, {}, QStringLiteral("is a directory")};
    if (!S_ISREG(status.st_mode))
        return {false, {}, QStringLiteral("it is not a regular file"), true};
    if (status.st_size > limit)
        return {false, {}, sizeLimitText(limit), true};
#else
    const QFileInfo info(path);
    if (info.isDir())
        return {false, {}, QStringLiteral("is a directory")};
    if (info.exists() && !info.isFile())
        return {false, {}, QStringLiteral("it is not a regular file"), true};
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

bool tracing() { return Variables::printok || Variables::fileprintok; }

void writeTrace(const QString &text, const QString &traceFile)
{
    const QString line = Clock::now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss ")) + text;
    if (Variables::printok) {
        std::fputs(line.toLocal8Bit().constData(), stdout);
        std::fputc('\n', stdout);
    }
    if (Variables::fileprintok && !traceFile.isEmpty()) {
        QFile file(traceFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write((line + QLatin1Char('\n')).toUtf8());
    }
}

// The output directory without tracing it: the trace file lies there.
QString outputDirectory()
{
    if (onWindows()) {
        if (const auto value = registryPath(QStringLiteral("OutputPath")))
            return *value;
        return homeJoin({QStringLiteral("Documents"), Variables::progName, Variables::ResultData});
    }
    // macOS and Linux: the home directory with a trailing separator.
    return joinPath(Platform::current().homeDir(), QString());
}

QString traceFilePath() { return joinPath(outputDirectory(), QStringLiteral("output.log")); }

// A trace line from the path-resolving operations, which need no object.
void note(const QString &text)
{
    if (tracing())
        writeTrace(text, traceFilePath());
}

} // namespace

ConfigClass::ConfigClass(QObject *parent)
    : outputlog(traceFilePath())
{
    (void)parent;
}

ConfigClass::~ConfigClass() = default;

// ---------------------------------------------------------------------------
// Section key lists and the column vocabulary

QStringList ConfigClass::InputFields() { return ConfigKeys::InputFields(); }
QList<ConfigValue> ConfigClass::InputValues() { return ConfigKeys::InputValues(); }
QStringList ConfigClass::OutputFields() { return ConfigKeys::OutputFields(); }
QList<ConfigValue> ConfigClass::OutputValues() { return ConfigKeys::OutputValues(); }
QStringList ConfigClass::FormatFields() { return ConfigKeys::FormatFields(); }
QList<ConfigValue> ConfigClass::FormatValues() { return ConfigKeys::FormatValues(); }
QStringList ConfigClass::ColumnsFields() { return ConfigKeys::ColumnsFields(); }
QList<ConfigValue> ConfigClass::ColumnsValues() { return ConfigKeys::ColumnsValues(); }
QStringList ConfigClass::CNamesFields() { return ConfigKeys::CNamesFields(); }
QList<ConfigValue> ConfigClass::CNamesValues() { return ConfigKeys::CNamesValues(); }
QStringList ConfigClass::PasswordFields() { return ConfigKeys::PasswordFields(); }
QList<ConfigValue> ConfigClass::PasswordValues() { return ConfigKeys::PasswordValues(); }
QStringList ConfigClass::NegativeFields() { return ConfigKeys::NegativeFields(); }
QList<ConfigValue> ConfigClass::NegativeValues() { return ConfigKeys::NegativeValues(); }
QStringList ConfigClass::ExtraFields() { return ConfigKeys::ExtraFields(); }
QList<ConfigValue> ConfigClass::ExtraValues() { return ConfigKeys::ExtraValues(); }

const QStringList &ConfigClass::ListOfAllColumns() { return ConfigKeys::ColumnKeys(); }
QStringList ConfigClass::ListOfAllColumns2() { return ConfigKeys::ColumnKeys(); }
const QStringList &ConfigClass::ListOfChars() { return ConfigKeys::ColumnChars(); }
const QStringList &ConfigClass::Integrity_1() { return ConfigKeys::Integrity_1(); }
const QStringList &ConfigClass::Integrity_2() { return ConfigKeys::Integrity_2(); }

// ---------------------------------------------------------------------------
// Platform directories and paths

QString ConfigClass::GetArch()
{
    const QString description = Platform::current().osDescription();
    if (description.contains(QLatin1String("macOS")))
        return description.contains(QLatin1String("arm")) ? QStringLiteral("macarm") : QStringLiteral("macintel");
    if (description.contains(QLatin1String("Linux")))
        return QStringLiteral("linux");
    return QStringLiteral("windows");
}

QString ConfigClass::GetDetailedArch()
{
    const QString arch = GetArch();
    if (arch != QLatin1String("linux"))
        return arch;
    const QString description = Platform::current().osDescription();
    if (description.contains(QLatin1String("arm")) || description.contains(QLatin1String("aarch64")))
        return QStringLiteral("linuxarm");
    return arch;
}

QString ConfigClass::getResourcesPath()
{
    const QString resource = Platform::current().bundleResourcePath(QStringLiteral("readme"), QStringLiteral("txt"));
    QString directory = resource.isEmpty() ? QString() : QFileInfo(resource).path();
    note(QStringLiteral("RESOURCES MAC DIRECTORY = ") + directory);
    if (!directory.contains(QLatin1String(".app"))) {
        directory = Platform::current().workingDir();
        note(QStringLiteral("START FROM OUTSIDE APP"));
        note(QStringLiteral("NEW RESOURCES PATH = ") + directory);
    }
    return directory;
}

QString ConfigClass::get_OutputDir()
{
    const QString arch = GetArch();
    const QString path = outputDirectory();
    if (arch.startsWith(QLatin1String("mac")))
        note(QStringLiteral("OUTPUT MAC DIRECTORY: ") + path);
    else if (arch == QLatin1String("linux"))
        note(QStringLiteral("OUTPUT LINUX DIRECTORY: ") + path);
    else if (!registryPath(QStringLiteral("OutputPath")))
        note(QStringLiteral("OUTPUT WINDOWS DIRECTORY NO REGPATH = ") + path);
    return path;
}

QString ConfigClass::get_ConfigDir()
{
    const QString arch = GetArch();
    if (arch.startsWith(QLatin1String("mac"))) {
        const QString path = homeJoin({QStringLiteral("Library"), progName, configPath});
        note(QStringLiteral("CONFIG MAC DIRECTORY = ") + path);
        return path;
    }
    if (arch == QLatin1String("linux")) {
        const QString path = QStringLiteral("/var/opt");
        note(QStringLiteral("CONFIG LINUX DIRECTORY = ") + path);
        return path;
    }
    int attempt = 0;
    if (const auto value = registryPath(QStringLiteral("ConfigPath"), &attempt)) {
        note(QStringLiteral("CONFIG WINDOWS DIRECTORY %1. VERSUCH = ").arg(attempt) + *value);
        return *value;
    }
    const QString path = homeJoin({QStringLiteral("Documents"), progName, configPath});
    note(QStringLiteral("CONFIG WINDOWS DIRECTORY NO REGPATH = ") + path);
    return path;
}

QString ConfigClass::GetConfigPath()
{
    const QString path = IdentString(get_ConfigDir(), configPath);
    note(QStringLiteral("GET CONFIG PATH: ") + path);
    return path;
}

QString ConfigClass::GetConfigPath_NEW() { return joinPath(get_ConfigDir(), configPath); }

QString ConfigClass::get_InputDir()
{
    const QString arch = GetArch();
    if (arch.startsWith(QLatin1String("mac"))) {
        const QString path = joinPath(getResourcesPath(), Variables::TestData);
        note(QStringLiteral("INPUT MAC DIRECTORY = ") + path);
        return path;
    }
    const QString fallback = joinPath(Platform::current().workingDir(), Variables::TestData);
    if (arch == QLatin1String("linux")) {
        note(QStringLiteral("INPUT LINUX DIRECTORY = ") + fallback);
        return fallback;
    }
    const auto value = registryPath(QStringLiteral("InputPath"));
    if (!value)
        note(QStringLiteral("INPUT WINDOWS DIRECTORY = NOT IN REGISTRY"));
    const QString path = value.value_or(fallback);
    note(QStringLiteral("REG INPUT WINDOWS DIRECTORY = ") + path);
    return path;
}

QString ConfigClass::get_DocDir()
{
    if (GetArch().startsWith(QLatin1String("mac"))) {
        const QString path = joinPath(getResourcesPath(), QStringLiteral("Documentation"));
        note(QStringLiteral("DOCUMENT MAC DIRECTORY = ") + path);
        return path;
    }
    const QString path = joinPath(Platform::current().workingDir(), QStringLiteral("Documentation"));
    note(QStringLiteral("DOCUMENT LINUX/WINDOWS DIRECTORY = ") + path);
    return path;
}

QString ConfigClass::get_InputPath(const QString &path)
{
    if (isAbsolutePath(path))
        return path;
    note(QStringLiteral("INPUT PATH: IS NOT ABSOLUTE PATH = ") + path);
    const QString dir = get_InputDir();
    note(QStringLiteral("INPUT DIR : ") + dir);
    const QString resolved = IdentString(dir, path);
    note(QStringLiteral("INPUT PATH: ") + resolved);
    return resolved;
}

QString ConfigClass::get_OutputPath(const QString &path)
{
    if (isAbsolutePath(path))
        return path;
    const QString dir = get_OutputDir();
    note(QStringLiteral("OUTPUT DIR (NOT ADSOLUTE): ") + dir);
    note(QStringLiteral("OUTPUT PATH: ") + path);
    const QString resolved = IdentString(dir, path);
    note(QStringLiteral("NEW OUTPUT DIRECTORY: ") + resolved);
    return resolved;
}

QString ConfigClass::GetTestPath(const QString &inputPath)
{
    const QString path = get_InputPath(inputPath);
    create_dir(path);
    return path;
}

namespace {

// The result directory of OUTPUTPATH: absolute unchanged, relative joined
// under the output directory without the comparison of IdentString.
QString resultDirectory(const QString &outputPath)
{
    return isAbsolutePath(outputPath) ? outputPath : joinPath(ConfigClass::get_OutputDir(), outputPath);
}

} // namespace

QString ConfigClass::GetResultPath(const QString &outputPath)
{
    const QString path = resultDirectory(outputPath);
    note((isAbsolutePath(outputPath) ? QStringLiteral("RESULT DIRECTORY ABSOLUTE = ")
                                     : QStringLiteral("RESULT DIRECTORY = "))
         + path);
    create_dir(path);
    return path;
}

QString ConfigClass::GetResultFile(const QString &outputPath, const QString &outputName, const QString &outputType,
                                   const QString &outputEnding)
{
    (void)outputType;
    return joinPath(GetResultPath(outputPath), outputName + outputEnding);
}

bool ConfigClass::create_dir(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path))
        return true;
    return QDir().mkpath(path);
}

QString ConfigClass::IdentString(const QString &directory, const QString &name)
{
    const bool windows = onWindows();
    int cut = -1;
    for (int i = directory.size() - 1; i >= 0; --i) {
        if (isSeparator(directory.at(i), windows)) {
            cut = i;
            break;
        }
    }
    QString last = directory.mid(cut + 1);
    if (last.isEmpty())
        return joinPath(directory, name);
    while (last.endsWith(extforward))
        last.chop(1);
    while (last.endsWith(extback))
        last.chop(1);
    if (last == name)
        return directory;
    return joinPath(directory, name);
}

namespace {

// Control characters, NUL and line breaks: in a file name they cut it short
// for the system or break every line that shows it.
bool isControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

// NAME as a message shows it: control characters as escapes.
QString shownName(const QString &name)
{
    QString shown;
    for (const QChar c : name) {
        if (c == QLatin1Char('\n'))
            shown += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QLatin1String("\\r");
        else if (isControl(c))
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString unsafeName(const char *what, const QString &name)
{
    return QStringLiteral("The %1 name \"%2\" may not hold a path separator, \"..\" or a control character")
        .arg(QLatin1String(what), shownName(name));
}

// What PATH stands for on the disk, to tell whether two paths are one file:
// links and "." or ".." resolved as far as the path exists. Compared without
// letter case, as the file systems of macOS and Windows do.
QString fileKey(const QString &path, int links = 8)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // A dangling link is opened, and its target created, by an append.
    if (info.isSymLink() && links > 0)
        return fileKey(info.symLinkTarget(), links - 1);
    QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (dir.isEmpty())
        dir = QDir::cleanPath(info.absolutePath());
    return QDir::cleanPath(dir + QLatin1Char('/') + info.fileName());
}

bool sameKey(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The files a run may never write: the configuration files, the language
// file and the template list's files, whether they exist or not.
QStringList configurationFiles(const ConfigRecord &config, const QString &configFile)
{
    QStringList files = {configFile, joinPath(ConfigClass::GetConfigPath(), ConfigClass::file_JSON),
                         ConfigClass::GetConfigFileList(), ConfigClass::GetLanguageFile()};
    for (const QString &stem : ConfigClass::ReadTemplatesList(config).fileStems)
        files << ConfigClass::GetTemplateFileJSON(stem) << ConfigClass::GetTemplateFileList(stem);
    files.removeAll(QString());
    return files;
}

} // namespace

bool ConfigClass::isSafeFileStem(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && std::none_of(name.cbegin(), name.cend(), isControl);
}

RunFiles ConfigClass::GetRunFiles(const ConfigRecord &config, const QString &configFile, const QString &logFile)
{
    RunFiles files;
    const auto refuse = [&files](const QString &message) {
        files.message = message;
        return files;
    };
    const QString outputPath = config.text(QStringLiteral("OutputPath"));
    // A NUL ends a path for the system: the files would land elsewhere.
    if (outputPath.contains(QChar(0)))
        return refuse(QStringLiteral("OutputPath may not hold a NUL character"));
    files.outputDir = get_OutputPath(outputPath);
    if (logFile.isEmpty()) {
        const QString stem = config.text(QStringLiteral("Logfile"));
        const QString name = stem + config.text(QStringLiteral("LogFileEnding"));
        if (!isSafeFileStem(stem) || !isSafeFileStem(name))
            return refuse(unsafeName("run-log", name));
        files.logFile = QDir(files.outputDir).filePath(name);
    } else {
        const QString name = QFileInfo(logFile).fileName();
        if (!isSafeFileStem(name) || logFile.contains(QChar(0)))
            return refuse(unsafeName("run-log", name));
        files.logFile = logFile;
    }

    QString type = config.text(QStringLiteral("OutputFormat"));
    if (type == QLatin1String("Excel"))
        type = QStringLiteral("XLSX");
    static const QStringList types = {QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("XML"),
                                      QStringLiteral("SQL"), QStringLiteral("XLSX")};
    if (types.contains(type)) {
        const QString name = config.text(QStringLiteral("Resultfile"));
        const QString fileName = name + config.text(type + QStringLiteral("File"));
        // Name and ending make one file name; they may not lead out of the directory.
        if (!isSafeFileStem(name) || !isSafeFileStem(fileName))
            return refuse(unsafeName("result file", fileName));
        files.resultFile = joinPath(resultDirectory(outputPath), fileName);
    }

    const QString logKey = fileKey(files.logFile);
    const QString resultKey = files.resultFile.isEmpty() ? QString() : fileKey(files.resultFile);
    if (!resultKey.isEmpty() && sameKey(resultKey, logKey)) {
        return refuse(QStringLiteral("The result file and the run log would be one file, %1")
                          .arg(QDir::toNativeSeparators(files.resultFile)));
    }
    const QStringList guarded = configurationFiles(config, configFile);
    const QString configDir = fileKey(GetConfigPath());
    const struct
    {
        const char *what;
        QString path;
        QString key;
    } written[] = {{"result file", files.resultFile, resultKey}, {"run log", files.logFile, logKey}};
    for (const auto &file : written) {
        if (file.path.isEmpty())
            continue;
        QString hit;
        for (const QString &path : guarded) {
            if (sameKey(file.key, fileKey(path)))
                hit = path;
        }
        const QFileInfo info(file.path);
        if (hit.isEmpty() && (info.exists() || info.isSymLink())
            && sameKey(QFileInfo(file.key).absolutePath(), configDir))
            hit = file.key;
        if (!hit.isEmpty()) {
            return refuse(QStringLiteral("The %1 would write into %2, a file of the configuration")
                              .arg(QLatin1String(file.what), QDir::toNativeSeparators(hit)));
        }
    }
    return files;
}

// ---------------------------------------------------------------------------
// Configuration, template and language file names

void ConfigClass::SetConfigFile(const QString &path) { config_File = path; }

QString ConfigClass::GetConfigFile() const
{
    if (!config_File.isEmpty())
        return config_File;
    return joinPath(GetConfigPath(), file_JSON);
}

QString ConfigClass::GetConfigFileJSON() const
{
    if (!config_File.isEmpty())
        return config_File;
    const QString path = joinPath(GetConfigPath(), file_JSON);
    fprint(QStringLiteral("CONFIG WHEN READING JSON: ") + path);
    return path;
}

QString ConfigClass::GetLanguageFile() { return joinPath(GetConfigPath(), file_language); }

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
    JsonFileResult read = ReadJSON(GetConfigFileJSON());
    if (!read.ok)
        return {QStringLiteral("Error in Reading Configuration"), {}};
    return {QString(), read.object};
}

StorageResult ConfigClass::SaveConfig(const ConfigRecord &record) const
{
    return WriteJSON(GetConfigFileJSON(), record);
}

StorageResult ConfigClass::SaveConfigReturn(const ConfigRecord &record) const { return SaveConfig(record); }

StorageResult ConfigClass::InitConfig() const
{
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
        return StorageResult::failure(path, QStringLiteral("No file name given"));
    }
    // The new content goes to a temporary file first and replaces the old
    // file only when it is complete, so a failed write keeps the old one.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return StorageResult::success(path);
    const QString reason = file.errorString();
    file.cancelWriting();
    fprint(traceText + path);
    return StorageResult::failure(
        path, QStringLiteral("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
}

JsonFileResult ConfigClass::ReadJSON(const QString &path) const
{
    const ReadBytes raw = readAll(path, ReadLimits::ConfigFileBytes);
    if (!raw.ok) {
        fprint(QStringLiteral("ERROR IN READING JSON FILE: ") + path);
        return {false, {}, QStringLiteral("The file %1 could not be read: %2").arg(path, raw.error)};
    }
    ConfigJson::ReadResult parsed = ConfigJson::read(raw.bytes);
    if (!parsed.ok) {
        fprint(QStringLiteral("ERROR IN READING JSON FILE: ") + path);
        return {false, {}, QStringLiteral("The file %1 could not be read: %2").arg(path, parsed.message)};
    }
    return {true, parsed.object, {}};
}

StorageResult ConfigClass::WriteJSON(const QString &path, const ConfigRecord &object) const
{
    const ConfigJson::WriteResult json = ConfigJson::write(object);
    if (!json.ok) {
        fprint(QStringLiteral("ERROR IN WRITING JSON FILE: ") + path);
        return StorageResult::failure(path, json.message);
    }
    return writeBytes(path, json.text, QStringLiteral("ERROR IN WRITING JSON FILE: "));
}

TextFileResult ConfigClass::ReadFile(const QString &path) const
{
    const ReadBytes raw = readAll(path, ReadLimits::ListFileBytes);
    QString text;
    if (!raw.ok || !decodeUtf8(raw.bytes, &text)) {
        fprint(QStringLiteral("ERROR IN READING FILE: ") + path);
        return {false, {}};
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    int start = 0;
    while (start < text.size()) {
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
    return Variables::Alanguage.at(index < 0 ? 1 : toAlanguage[index]);
}

QString ConfigClass::set_language(const QString &resourcePath)
{
    return QFileInfo(resourcePath).isFile() ? resourcePath : QString();
}

QString ConfigClass::SetLanguage(const QString &resourcePath) { return set_language(resourcePath); }

// ---------------------------------------------------------------------------
// Record operations

ConfigRecord &ConfigClass::Config_Add(ConfigRecord &record, const QString &key, const ConfigValue &value)
{
    record.set(key, value);
    return record;
}

bool ConfigClass::Config_Del(ConfigRecord &record, const QString &key) { return record.remove(key); }

void ConfigClass::addValue(ConfigRecord &record, const QString &key, const ConfigValue &value)
{
    record.set(key, value);
}

std::optional<ConfigValue> ConfigClass::getValue(const ConfigRecord &record, const QString &key)
{
    if (!record.contains(key))
        return std::nullopt;
    return record.value(key);
}

QString ConfigClass::repEOL(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('\r'));
    result.remove(QLatin1Char('\n'));
    return result;
}

bool ConfigClass::is_int(const QString &value)
{
    if (value.isNull())
        return false;
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?\\d+(_\\d+)*\\s*$"));
    return pattern.match(value).hasMatch();
}

bool ConfigClass::is_float(const QString &value)
{
    if (value.isNull())
        return false;
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*[+-]?(((\\d+(_\\d+)*)(\\.(\\d+(_\\d+)*)?)?|\\.\\d+(_\\d+)*)([eE][+-]?\\d+(_\\d+)*)?"
                       "|inf|infinity|nan)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(value).hasMatch();
}

// ---------------------------------------------------------------------------
// Template list inside the configuration

QString ConfigClass::TemplateIndexKey(const QString &prefix, int index)
{
    return prefix + QStringLiteral("%1").arg(index, 6, 10, QLatin1Char('0'));
}

namespace {
const QString kTemplatePrefix = QStringLiteral("Template_");
const QString kTempFilePrefix = QStringLiteral("TempFile_");
const QString kTempIncludedPrefix = QStringLiteral("TempIncluded_");
const QString kTemplateKey = QStringLiteral("Template");
const QString kTemplateIncludedKey = QStringLiteral("Templateincluded");
} // namespace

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

void ConfigClass::ExchangeTempInConfig(const ConfigRecord &templ, ConfigRecord &record)
{
    for (const auto &entry : templ.entries())
        record.set(entry.key, entry.value);
}

bool ConfigClass::isTemplate(const ConfigRecord &value)
{
    return value.contains(kTemplateKey) && value.contains(kTemplateIncludedKey);
}

StorageResult ConfigClass::SaveTemplate(const QString &fileStem, const ConfigRecord &templ) const
{
    const QString path = GetTemplateFileJSON(fileStem);
    if (path.isEmpty())
        return StorageResult::failure(fileStem,
                                      QStringLiteral("The template file name %1 is not allowed").arg(fileStem));
    return WriteJSON(path, templ);
}

TemplateLoad ConfigClass::LoadTemplate(const QString &name, const QStringList &names,
                                       const QStringList &fileStems) const
{
    fprint(QStringLiteral("ENTERING LOAD TEMPLATE"));
    const int index = names.indexOf(name);
    const QString stem = fileStems.value(index);
    const QString path = index < 0 ? QString() : GetTemplateFileJSON(stem);
    if (path.isEmpty())
        return {QStringLiteral("Template not in templatelist"), false, {}};
    JsonFileResult read = ReadJSON(path);
    if (!read.ok)
        return {QStringLiteral("Templatefile not found"), false, {}};
    return {QString(), true, read.object};
}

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
    QList<int> rows;
    for (const int row : selectedRows) {
        if (!rows.contains(row))
            rows.append(row);
    }
    if (rows.size() != 1 || rows.first() < 0 || rows.first() >= names.size())
        return {QStringLiteral("No template selected"), false, {}, QString(), QString(), QString(), -1};
    const int row = rows.first();
    const QString stem = fileStems.value(row);
    const QString path = GetTemplateFileJSON(stem);
    TemplateChoice choice{QString(), false, {}, stem, names.at(row), included.value(row), row};
    if (path.isEmpty()) {
        choice.message = QStringLiteral("Template not in templatelist");
        return choice;
    }
    JsonFileResult read = ReadJSON(path);
    if (!read.ok) {
        choice.message = QStringLiteral("Templatefile not found");
        return choice;
    }
    choice.ok = true;
    choice.templ = read.object;
    return choice;
}

StorageResult ConfigClass::ChooseOptionSave(const ConfigRecord &templ, ConfigRecord &record, const QStringList &names,
                                            const QStringList &fileStems, const QStringList &included) const
{
    if (templ.isEmpty())
        return {false, GetConfigFileJSON(), QString()};
    ExchangeTempInConfig(templ, record);
    Delete_Templates_From_Config(record);
    Add_Templates_To_Config(record, names, fileStems, included);
    return SaveConfig(record);
}

TemplateSearch ConfigClass::Look_For_Templates(const ConfigRecord &record) const
{
    fprint(QStringLiteral("LOOK FOR TEMPLATES TO CONFIG"));
    TemplateSearch search;
    search.record = record;
    const QString directory = GetConfigPath();
    fprint(QStringLiteral("CONFIG FILES: ") + directory);
    const QDir dir(directory);
    if (!dir.exists() || !dir.isReadable()) {
        search.message =
            QStringLiteral("The configuration directory %1 cannot be listed").arg(QDir::toNativeSeparators(directory));
        return search;
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        const JsonFileResult read = ReadJSON(file.filePath());
        const QString stem = file.completeBaseName();
        fprint(stem + (read.ok ? QStringLiteral(" True") : QStringLiteral(" False")));
        // The default configuration file may hold the template keys after a
        // save from the templates window; it is never a template.
        if (!read.ok || stem == progName || !isTemplate(read.object))
            continue;
        fprint(QStringLiteral("NEW TEMPLATE: ") + read.object.text(kTemplateKey));
        search.templates.names.append(read.object.text(kTemplateKey));
        search.templates.fileStems.append(stem);
        search.templates.included.append(read.object.text(kTemplateIncludedKey));
    }
    search.ok = true;
    return search;
}

// ---------------------------------------------------------------------------
// Encrypted data files

namespace {

QString dataFileMessage(const QString &name, const QString &what)
{
    return QStringLiteral("Data file %1 could not be %2").arg(name, what);
}

} // namespace

CryptoKeyResult ConfigClass::CryptoKey_Read(const QString &keyPath)
{
    m_key.clear();
    m_cipher.reset();
    const ReadBytes raw = readAll(keyPath, ReadLimits::KeyFileBytes);
    if (!raw.ok) {
        fprint(QStringLiteral("ERROR IN CRYPTOMODULE"));
        return {
            {},
            DataFileError::MissingKeyFile,
            QStringLiteral("The key file %1 could not be read: %2").arg(QDir::toNativeSeparators(keyPath), raw.error)};
    }
    auto cipher = std::make_unique<Fernet>(raw.bytes);
    if (!cipher->isValid())
        return {{},
                DataFileError::BadKey,
                QStringLiteral("The key file %1 holds no valid key").arg(QDir::toNativeSeparators(keyPath))};
    m_key = raw.bytes;
    m_cipher = std::move(cipher);
    return {m_key, DataFileError::None, {}};
}

DataFileResult ConfigClass::readDataFile(bool encoded, const QString &name, const QString &keyPath,
                                         const QString &dataPath)
{
    if (!isSafeFileStem(name))
        return {{}, DataFileError::BadName, QStringLiteral("The data file name %1 is not allowed").arg(name)};
    const CryptoKeyResult key = CryptoKey_Read(keyPath);
    if (!key.ok()) {
        if (key.error == DataFileError::BadKey)
            fprint(QStringLiteral("Unexpected type(err)=InvalidKey"));
        return {{}, key.error, dataFileMessage(name, QStringLiteral("read: ")) + key.message};
    }
    const ReadBytes raw = readAll(dataPath, ReadLimits::DataFileBytes);
    if (!raw.ok) {
        fprint(QStringLiteral("FILE: ") + name + QStringLiteral(" --> ") + dataPath + QStringLiteral(" --> ")
               + raw.error);
        return {
            {},
            raw.refused ? DataFileError::Refused : DataFileError::MissingFile,
            dataFileMessage(name, QStringLiteral("read: %1: %2").arg(QDir::toNativeSeparators(dataPath), raw.error))};
    }
    QByteArray plain = raw.bytes;
    if (encoded) {
        const Fernet::Decrypted opened = m_cipher->decrypt(raw.bytes);
        if (!opened.ok()) {
            fprint(QStringLiteral("Unexpected type(err)=InvalidToken"));
            return {
                {},
                DataFileError::BadToken,
                dataFileMessage(
                    name, QStringLiteral("decrypted: %1").arg(QString::fromLatin1(Fernet::errorText(opened.error))))};
        }
        plain = opened.plain;
    }
    QString text;
    if (!decodeUtf8(plain, &text)) {
        fprint(QStringLiteral("Unexpected type(err)=UnicodeDecodeError"));
        return {{}, DataFileError::NotText, dataFileMessage(name, QStringLiteral("read: it is not UTF-8 text"))};
    }
    return {SplitDataText(text), DataFileError::None, {}};
}

DataFileResult ConfigClass::ReadTestFileResult(bool encoded, const QString &name, const QString &inputPath,
                                               const QString &ending)
{
    if (!isSafeFileStem(name))
        return readDataFile(encoded, name, QString(), QString());
    const QString keyPath = GetTestFile(cryptofile, inputPath, ending);
    const QString dataPath = encoded ? GetTestFileEncoded(name, inputPath) : GetTestFile(name, inputPath, ending);
    return readDataFile(encoded, name, keyPath, dataPath);
}

QStringList ConfigClass::ReadTestFile(bool encoded, const QString &name, const QString &inputPath,
                                      const QString &ending)
{
    return ReadTestFileResult(encoded, name, inputPath, ending).lines;
}

DataFileResult ConfigClass::ReadTestFile_EXTRA(bool encoded, const QString &name, const QString &inputPath,
                                               const QString &ending)
{
    const QString keyPath = GetTestFile_EXTRA(cryptofile, inputPath, ending);
    const QString dataPath =
        encoded ? GetTestFileEncoded_EXTRA(name, inputPath) : GetTestFile_EXTRA(name, inputPath, ending);
    DataFileResult result = readDataFile(encoded, name, keyPath, dataPath);
    if (!result.ok()) {
        fprint(QStringLiteral("ERROR IN READING TESTFILE: ") + name);
        result.lines = QStringList{QStringLiteral("NOT READABLE")};
    }
    return result;
}

QString ConfigClass::GetTestFile(const QString &name, const QString &inputPath, const QString &ending)
{
    if (!isSafeFileStem(name))
        return {};
    return joinPath(GetTestPath(inputPath), name + ending);
}

QString ConfigClass::GetTestFileEncoded(const QString &name, const QString &inputPath)
{
    return GetTestFile(name, inputPath, fileend_enc);
}

QString ConfigClass::GetTestFileDecoded(const QString &name, const QString &inputPath)
{
    return GetTestFile(name, inputPath, fileend_dec);
}

QString ConfigClass::GetTestFile_EXTRA(const QString &name, const QString &inputPath, const QString &ending)
{
    if (!isSafeFileStem(name))
        return {};
    return joinPath(inputPath, name + ending);
}

QString ConfigClass::GetTestFileEncoded_EXTRA(const QString &name, const QString &inputPath)
{
    return GetTestFile_EXTRA(name, inputPath, fileend_enc);
}

QString ConfigClass::GetTestFileDecoded_EXTRA(const QString &name, const QString &inputPath)
{
    return GetTestFile_EXTRA(name, inputPath, fileend_dec);
}

StorageResult ConfigClass::CryptoKey_Create(const QString &keyPath)
{
    const QByteArray key = Fernet::generateKey();
    if (key.isEmpty())
        return StorageResult::failure(keyPath, QStringLiteral("No random key could be made"));
    m_key = key;
    m_cipher.reset();
    return writeBytes(keyPath, key, QStringLiteral("ERROR IN WRITING FILE: "));
}

namespace {

QByteArray joinDataLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text.toUtf8();
}

} // namespace

StorageResult ConfigClass::writeDataFile(bool encoded, const QString &name, const QString &keyPath,
                                         const QString &dataPath, const QStringList &lines)
{
    if (!isSafeFileStem(name))
        return StorageResult::failure(name, QStringLiteral("The data file name %1 is not allowed").arg(name));
    const CryptoKeyResult key = CryptoKey_Read(keyPath);
    if (!key.ok())
        return StorageResult::failure(keyPath, key.message);
    const QByteArray plain = joinDataLines(lines);
    const QByteArray content = encoded ? m_cipher->encrypt(plain) : plain;
    if (encoded && content.isEmpty())
        return StorageResult::failure(dataPath, dataFileMessage(name, QStringLiteral("encrypted")));
    return writeBytes(dataPath, content, QStringLiteral("ERROR IN WRITING FILE: ") + name + QLatin1Char(' '));
}

StorageResult ConfigClass::WriteTestFile(bool encoded, const QString &name, const QString &inputPath,
                                         const QString &ending, const QStringList &lines)
{
    const QString keyPath = GetTestFile(cryptofile, inputPath, ending);
    const QString dataPath = encoded ? GetTestFileEncoded(name, inputPath) : GetTestFile(name, inputPath, ending);
    return writeDataFile(encoded, name, keyPath, dataPath, lines);
}

StorageResult ConfigClass::WriteTestFile_EXTRA(bool encoded, const QString &name, const QString &inputPath,
                                               const QString &ending, const QStringList &lines)
{
    const QString keyPath = GetTestFile_EXTRA(cryptofile, inputPath, ending);
    const QString dataPath =
        encoded ? GetTestFileEncoded_EXTRA(name, inputPath) : GetTestFile_EXTRA(name, inputPath, ending);
    return writeDataFile(encoded, name, keyPath, dataPath, lines);
}

StorageResult ConfigClass::WriteTestFile_EXTRA_NE(const QString &name, const QString &inputPath, const QString &ending,
                                                  const QStringList &lines)
{
    const QString dataPath = GetTestFile_EXTRA(name, inputPath, ending);
    if (dataPath.isEmpty())
        return StorageResult::failure(name, QStringLiteral("The data file name %1 is not allowed").arg(name));
    return writeBytes(dataPath, joinDataLines(lines),
                      QStringLiteral("ERROR IN WRITING FILE: ") + name + QLatin1Char(' '));
}

StorageResult ConfigClass::Encrypt_File(const QString &inputFile, const QString &outputFile)
{
    if (!m_cipher)
        return StorageResult::failure(outputFile, QStringLiteral("No key has been read"));
    const ReadBytes raw = readAll(inputFile, ReadLimits::DataFileBytes);
    if (!raw.ok)
        return StorageResult::failure(inputFile,
                                      QStringLiteral("The file %1 could not be read: %2").arg(inputFile, raw.error));
    QByteArray bytes = raw.bytes;
    // Stored tables end their lines in CR LF; a file with one kind of lone
    // line end is brought to that form, mixed files stay as they are.
    if (!bytes.contains("\r\n") && !bytes.contains("\n\r")) {
        const bool hasLf = bytes.contains('\n');
        const bool hasCr = bytes.contains('\r');
        if (hasLf && !hasCr)
            bytes.replace("\n", "\r\n");
        else if (hasCr && !hasLf)
            bytes.replace("\r", "\r\n");
    }
    const QByteArray token = m_cipher->encrypt(bytes);
    if (token.isEmpty())
        return StorageResult::failure(outputFile, QStringLiteral("The file %1 could not be encrypted").arg(inputFile));
    return writeBytes(outputFile, token, QStringLiteral("ERROR IN WRITING FILE: "));
}

StorageResult ConfigClass::Decrypt_File(const QString &inputFile, const QString &outputFile)
{
    const Fernet cipher(m_key);
    if (!cipher.isValid())
        return StorageResult::failure(outputFile, QStringLiteral("No valid key is held"));
    const ReadBytes raw = readAll(inputFile, ReadLimits::DataFileBytes);
    if (!raw.ok)
        return StorageResult::failure(inputFile,
                                      QStringLiteral("The file %1 could not be read: %2").arg(inputFile, raw.error));
    const Fernet::Decrypted opened = cipher.decrypt(raw.bytes);
    if (!opened.ok())
        return StorageResult::failure(inputFile,
                                      QStringLiteral("The file %1 could not be decrypted: %2")
                                          .arg(inputFile, QString::fromLatin1(Fernet::errorText(opened.error))));
    return writeBytes(outputFile, opened.plain, QStringLiteral("ERROR IN WRITING FILE: "));
}

QByteArray ConfigClass::EncryptLine(const QByteArray &bytes) const
{
    return m_cipher ? m_cipher->encrypt(bytes) : QByteArray();
}

std::optional<QByteArray> ConfigClass::DecryptLine(const QByteArray &token) const
{
    if (!m_cipher)
        return std::nullopt;
    const Fernet::Decrypted opened = m_cipher->decrypt(token);
    if (!opened.ok())
        return std::nullopt;
    return opened.plain;
}

QStringList ConfigClass::SplitLine(const QString &line) { return line.split(QLatin1Char(';')); }

QStringList ConfigClass::SplitDataText(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (text.contains(QLatin1String("\r\n")))
        return text.split(QLatin1String("\r\n"));
    if (text.contains(QLatin1Char('\r')))
        return text.split(QLatin1Char('\r'));
    if (text.contains(QLatin1Char('\n')))
        return text.split(QLatin1Char('\n'));
    return {text};
}

// ---------------------------------------------------------------------------
// Result files and trace

namespace {

QByteArray joinPieces(const QStringList &pieces)
{
    QByteArray bytes;
    for (const QString &piece : pieces)
        bytes.append(piece.toUtf8());
    return bytes;
}

} // namespace

StorageResult ConfigClass::WriteResultFile(const QStringList &pieces, const QString &outputPath,
                                           const QString &outputName, const QString &outputType,
                                           const QString &outputEnding) const
{
    const QString path = GetResultFile(outputPath, outputName, outputType, outputEnding);
    return writeBytes(path, joinPieces(pieces), QStringLiteral("ERROR IN WRITING TO FILE: "));
}

StorageResult ConfigClass::AppendResultFile(const QStringList &pieces, const QString &outputPath,
                                            const QString &outputName, const QString &outputType,
                                            const QString &outputEnding) const
{
    const QString path = GetResultFile(outputPath, outputName, outputType, outputEnding);
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        const ReadBytes old = readAll(path, std::numeric_limits<qint64>::max());
        if (!old.ok) {
            fprint(QStringLiteral("ERROR IN APPENDING TO FILE: ") + path);
            return StorageResult::failure(path,
                                          QStringLiteral("The file %1 could not be read: %2").arg(path, old.error));
        }
        bytes = old.bytes;
    }
    bytes.append(joinPieces(pieces));
    return writeBytes(path, bytes, QStringLiteral("ERROR IN APPENDING TO FILE: "));
}

void ConfigClass::fprint(const QString &text) const
{
    if (tracing())
        writeTrace(text, outputlog);
}
