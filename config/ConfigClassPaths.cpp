#include "config/ConfigClass.h"

#include "config/ConfigClassInternal.h"
#include "config/Variables.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace ConfigClassDetail;

namespace {

const QString kRegistryKeys[] = {QStringLiteral("SOFTWARE\\Pelgano"), QStringLiteral("SOFTWARE\\WOW6432Node\\Pelgano")};

QChar separator(bool windows) { return windows ? QLatin1Char('\\') : QLatin1Char('/'); }

bool isAbsolutePath(const QString &path)
{
    if (!onWindows())
        return path.startsWith(QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return true;
    return path.size() >= 3 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':') && isSeparator(path.at(2), true);
}

} // namespace

namespace ConfigClassDetail {

bool onWindows() { return ConfigClass::GetArch() == QLatin1String("windows"); }

bool isSeparator(QChar c, bool windows) { return c == QLatin1Char('/') || (windows && c == QLatin1Char('\\')); }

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

// The value under the first registry key that has it; ATTEMPT tells which
// key answered (1 or 2).
std::optional<QString> registryPath(const QString &name, int *attempt)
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

} // namespace ConfigClassDetail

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
        const QString path = Platform::current().linuxConfigBase();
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

// What a refusal says of the run log or the result file; each a whole sentence, so that
// every language can build it in its own order.
enum class RunFile { Log, Result };

// Why STEM, and NAME (the stem with its ending), cannot name one of the
// run's files in the output directory; empty when they can.
QString runNameProblem(RunFile file, const QString &stem, const QString &name)
{
    const bool log = file == RunFile::Log;
    if (stem.isEmpty())
        return log ? QCoreApplication::translate("ConfigClass", "The run-log name is empty")
                   : QCoreApplication::translate("ConfigClass", "The result file name is empty");
    const bool safeStem = ConfigClass::isSafeFileStem(stem);
    if (safeStem && ConfigClass::isSafeFileStem(name))
        return QString();
    // The message quotes what the user wrote: the name itself where it is at
    // fault ("..", not "...csv"), else the name with the ending that is.
    const QString &shown = safeStem ? name : stem;
    // clang-format off
    return (log ? QCoreApplication::translate("ConfigClass", "The run-log name \"%1\" may not hold a path separator or a control character, nor be \".\" or \"..\"")
                : QCoreApplication::translate("ConfigClass", "The result file name \"%1\" may not hold a path separator or a control character, nor be \".\" or \"..\""))
        .arg(shownName(shown));
    // clang-format on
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
    // Without a separator the name is one path part: only "." or ".." whole
    // leave the directory; "Report..2026" is a plain name.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..")
        && std::none_of(name.cbegin(), name.cend(), isControl);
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
        return refuse(QCoreApplication::translate("ConfigClass", "OutputPath may not hold a NUL character"));
    files.outputDir = get_OutputPath(outputPath);
    if (logFile.isEmpty()) {
        const QString stem = config.text(QStringLiteral("Logfile"));
        const QString name = stem + config.text(QStringLiteral("LogFileEnding"));
        if (const QString problem = runNameProblem(RunFile::Log, stem, name); !problem.isEmpty())
            return refuse(problem);
        files.logFile = QDir(files.outputDir).filePath(name);
    } else {
        const QString name = QFileInfo(logFile).fileName();
        // A NUL anywhere in the path cuts it short for the system.
        if (const QString problem = runNameProblem(RunFile::Log, name, logFile.contains(QChar(0)) ? logFile : name);
            !problem.isEmpty())
            return refuse(problem);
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
        if (const QString problem = runNameProblem(RunFile::Result, name, fileName); !problem.isEmpty())
            return refuse(problem);
        files.resultFile = joinPath(resultDirectory(outputPath), fileName);
    }

    const QString logKey = fileKey(files.logFile);
    const QString resultKey = files.resultFile.isEmpty() ? QString() : fileKey(files.resultFile);
    if (!resultKey.isEmpty() && sameKey(resultKey, logKey)) {
        return refuse(
            QCoreApplication::translate("ConfigClass", "The result file and the run log would be one file, %1")
                .arg(QDir::toNativeSeparators(files.resultFile)));
    }
    const QStringList guarded = configurationFiles(config, configFile);
    const QString configDir = fileKey(GetConfigPath());
    const struct
    {
        RunFile what;
        QString path;
        QString key;
    } written[] = {{RunFile::Result, files.resultFile, resultKey}, {RunFile::Log, files.logFile, logKey}};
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
            const QString message = file.what == RunFile::Log
                ? QCoreApplication::translate("ConfigClass",
                                              "The run log would write into %1, a file of the configuration")
                : QCoreApplication::translate("ConfigClass",
                                              "The result file would write into %1, a file of the configuration");
            return refuse(message.arg(QDir::toNativeSeparators(hit)));
        }
    }
    for (const auto &file : written) {
        if (const QString problem = WriteTargetProblem(file.path, file.what == RunFile::Log); !problem.isEmpty())
            return refuse(problem);
    }
    return files;
}
