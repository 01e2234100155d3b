/*
 * Rebuilds, copies and converts configuration directories for a console user. The two converters
 * read older list files through the shared ConfigClass, turn their lines into a record and hand
 * that back to be written as JSON. Run rewrites the template list under a lock, gives the lock up,
 * and only then offers the copies, which go through replaceDirectory to the remove and copy steps.
 * Those two steps expand their patterns with the same helper, so they agree on which files a
 * wildcard covers. Problems are printed to the output stream and reported by a false result or an
 * exit code of 1.
 */
#include "config/ConfigMaintenance.h"

#include "config/ConfigClass.h"
#include "config/ConfigDirLock.h"
#include "config/XX_Files.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// encodeName gives the bytes Qt itself uses for file names, so a name with non-ASCII letters means
// the same file to QFile and to std::filesystem.
fs::path toPath(const QString &path) { return fs::path(QFile::encodeName(path).toStdString()); }

std::ostream &operator<<(std::ostream &out, const QString &text) { return out << text.toStdString(); }

// Takes off every leading and trailing c but none inside the text. A text made only of c becomes
// empty, because the second loop stops at begin.
QString stripBoth(QString text, QChar c)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && text.at(begin) == c)
        ++begin;
    while (end > begin && text.at(end - 1) == c)
        --end;
    return text.mid(begin, end - begin);
}

// Whole numbers and decimals as the older files wrote them: blanks around,
// an optional sign, single underscores between digits.
ConfigValue typedValue(const QString &text)
{
    // Only these spellings count: "TRUE" or a value with blanks around it stays a text.
    if (text == QLatin1String("True") || text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("False") || text == QLatin1String("false"))
        return false;
    // The Qt conversions do not accept underscores, so they get this cleaned copy, while is_int
    // and is_float judge the text as it was written.
    const QString plain = text.trimmed().remove(QLatin1Char('_'));
    // Integers are tried first, so that "5" does not become a float. A whole number too large for
    // qint64, such as 9223372036854775808, fails the conversion and goes on to the float test.
    if (ConfigClass::is_int(text)) {
        bool ok = false;
        const qint64 number = plain.toLongLong(&ok);
        if (ok)
            return number;
    }
    if (ConfigClass::is_float(text)) {
        // Infinity and NaN are recognised by word after the sign is split off: "-Infinity" leaves
        // sign -1.0 and the word "infinity", which gives minus infinity. The sign of a NaN is
        // dropped.
        QString word = plain.toLower();
        double sign = 1.0;
        if (word.startsWith(QLatin1Char('-')) || word.startsWith(QLatin1Char('+'))) {
            sign = word.startsWith(QLatin1Char('-')) ? -1.0 : 1.0;
            word.remove(0, 1);
        }
        if (word == QLatin1String("inf") || word == QLatin1String("infinity"))
            return sign * std::numeric_limits<double>::infinity();
        if (word == QLatin1String("nan"))
            return std::numeric_limits<double>::quiet_NaN();
        bool ok = false;
        // Converts plain and not word, since word has already lost its sign.
        const double number = plain.toDouble(&ok);
        if (ok)
            return number;
    }
    // What no rule could convert is kept exactly as written, with its blanks and underscores.
    return text;
}

// The paths that PATTERN names: wildcards only in its last part; hidden files
// are not matched by a wildcard.
QStringList matchingPaths(const QString &pattern)
{
    const QFileInfo info(pattern);
    const QString name = info.fileName();
    static const QRegularExpression wildcard(QStringLiteral("[*?\\[]"));
    // A name without wildcards yields itself or nothing. The isSymLink test keeps a link whose
    // target is gone, for which exists() is false.
    if (!name.contains(wildcard))
        return info.exists() || info.isSymLink() ? QStringList{pattern} : QStringList{};
    const QDir dir(info.path());
    QStringList paths;
    // Directories are listed too, so the callers must decide what to do with them. QDir::System
    // brings in broken links, and without QDir::Hidden the hidden files stay out.
    const QStringList names = dir.entryList({name}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : names)
        paths.append(dir.filePath(entry));
    return paths;
}

// isDir follows links, so a link to a directory needs the second test; here it does not count as a
// directory.
bool isRealDirectory(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

} // namespace

// The storage and both streams are held by reference and must outlive this object.
ConfigMaintenance::ConfigMaintenance(ConfigClass &storage, std::istream &in, std::ostream &out)
    : m_storage(storage),
      m_in(in),
      m_out(out)
{
}

ConfigRecord ConfigMaintenance::Convert_List_To_Dict(const QStringList &lines)
{
    ConfigRecord record;
    for (const QString &line : lines) {
        if (line.size() <= 2 || line.at(0) == QLatin1Char('#'))
            continue;
        // A '#' in the fifth place also marks a comment, whatever the four characters before it
        // are; an indented "    # note" is skipped this way.
        if (line.size() > 4 && line.at(4) == QLatin1Char('#'))
            continue;
        // The first colon separates, so a value may contain more of them: "InputPath":"C:/data"
        // gives the key InputPath and the value C:/data.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue; // not an entry
        QString key = stripBoth(line.left(colon), QLatin1Char('"'));
        // The list format's LOGFile entry is held in the record under the key LogFileEnding.
        if (key == QLatin1String("LOGFile"))
            key = QStringLiteral("LogFileEnding");
        // The newline has to go first because it stands behind the closing quote; in the other
        // order that quote would stay in the value. Quotes do not force a text: "5" in quotes
        // still becomes the integer 5.
        const QString value = stripBoth(stripBoth(line.mid(colon + 1), QLatin1Char('\n')), QLatin1Char('"'));
        // When a key occurs twice, the later value wins but the entry keeps its first place.
        record.set(key, typedValue(value));
    }
    return record;
}

bool ConfigMaintenance::Convert_Config_to_JSON()
{
    // The list is read before anything is written, so an unreadable one leaves the JSON file
    // untouched.
    const TextFileResult list = m_storage.ReadFile(ConfigClass::GetConfigFileList());
    m_storage.fprint(QStringLiteral("Convert CSV JSON"));
    if (!list.ok) {
        m_storage.fprint(QStringLiteral("Config file not readable"));
        return false;
    }
    m_storage.fprint(QStringLiteral("Config Read OK ad list"));
    m_storage.fprint(QStringLiteral("Convert List to Dictionary"));
    const StorageResult written = m_storage.WriteJSON(m_storage.GetConfigFileJSON(), Convert_List_To_Dict(list.lines));
    if (!written) {
        m_out << written.message << '\n';
        return false;
    }
    m_storage.fprint(QStringLiteral("Write config to JSON File"));
    return true;
}

bool ConfigMaintenance::Convert_Templates_to_JSON()
{
    const JsonFileResult config = m_storage.ReadJSON(m_storage.GetConfigFileJSON());
    if (!config.ok)
        return false;
    m_storage.fprint(QStringLiteral("Config readable as JSON"));
    const TemplateList list = ConfigClass::ReadTemplatesList(config.object);
    m_storage.fprint(QStringLiteral("Reading Templates"));

    // One refused or unwritten template does not stop the others; the failure is only remembered
    // for the result.
    bool allWritten = true;
    // names, fileStems and included are parallel lists: index i means the same template in all
    // three.
    for (int i = 0; i < list.names.size(); ++i) {
        const QString &name = list.names.at(i);
        const QString &stem = list.fileStems.at(i);
        m_storage.fprint(QString::number(i));
        m_storage.fprint(name);
        m_storage.fprint(stem);
        m_storage.fprint(list.included.at(i));
        m_storage.fprint(QStringLiteral("Loading...") + QString::number(i) + QStringLiteral(". ") + stem);
        // The stem comes from the configuration file; it must not lead out of
        // the configuration directory.
        if (!ConfigClass::isSafeFileStem(stem)) {
            m_out << "Template file name refused: " << stem << '\n';
            allWritten = false;
            continue;
        }
        // This entry's own file, also when two entries share a name.
        const TextFileResult older = m_storage.ReadFile(ConfigClass::GetTemplateFileList(stem));
        // An older file that cannot be read is traced and passed over without making the result
        // false.
        if (!older.ok) {
            m_storage.fprint(QStringLiteral("Template not found: ") + name);
            continue;
        }
        const StorageResult written = m_storage.SaveTemplate(stem, Convert_List_To_Dict(older.lines));
        if (!written) {
            m_out << written.message << '\n';
            allWritten = false;
        }
    }
    return allWritten;
}

QString ConfigMaintenance::Config_Dir(int number) const
{
    const Platform &platform = Platform::current();
    QString path;
    QString trace;
    switch (number) {
    case 1:
        path = QDir(platform.homeDir()).filePath(QStringLiteral("Documents/Pelgano/ConfigData"));
        trace = QStringLiteral("CONFIG PROD = ");
        break;
    case 2:
        path = QDir(platform.workingDir()).filePath(QStringLiteral("ConfigData"));
        trace = QStringLiteral("CONFIG SOURCE = ");
        break;
    case 3:
        path = QDir(platform.homeDir()).filePath(QStringLiteral("Pelgano/ConfigData"));
        trace = QStringLiteral("CONFIG ORIG = ");
        break;
    // Leaves before the trace, so an unknown number prints nothing.
    default: return QString();
    }
    m_storage.fprint(trace + path);
    return path;
}

bool ConfigMaintenance::Copy_ConfigDir(const QString &sourcePattern, const QString &destination)
{
    // A pattern that matches nothing runs no step and counts as success.
    for (const QString &path : matchingPaths(sourcePattern)) {
        std::error_code ec;
        // A directory is turned into an ordinary error code, so it takes the same exit as a failed
        // copy. Files copied before it stay in the destination.
        if (isRealDirectory(path)) {
            ec = std::make_error_code(std::errc::is_a_directory);
        } else {
            const fs::path from = toPath(path);
            // Only the file name is carried over, so all matches land directly in the destination,
            // which must already exist.
            const fs::path to = toPath(destination) / from.filename();
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
            // Each step runs only if the one before succeeded, so ec still holds the first error
            // when it is tested below. The time is set last because writing the content gives the
            // new file the current time.
            if (!ec)
                fs::permissions(to, fs::status(from).permissions(), ec);
            if (!ec) {
                const auto stamp = fs::last_write_time(from, ec);
                if (!ec)
                    fs::last_write_time(to, stamp, ec);
            }
        }
        if (ec) {
            m_out << "CONFIG FILES TO COPY IN DIR: " << destination << " PROBLEM: " << ec.message() << '\n';
            return false;
        }
        m_out << "CONFIG File to copy: " << path << '\n';
    }
    return true;
}

bool ConfigMaintenance::Remove_ConfigDir(const QString &pattern)
{
    for (const QString &path : matchingPaths(pattern)) {
        m_out << "CONFIG File to remove " << path << '\n';
        // The list of paths was made before the first removal, so a file may have vanished since.
        // That is reported but is no failure. Testing for a link as well keeps broken links
        // removable.
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) {
            m_out << "CONFIG FILE DOES NOT EXIST: " << path << '\n';
            continue;
        }
        std::error_code ec;
        // Only files: a directory is never removed, let alone its contents.
        if (isRealDirectory(path))
            ec = std::make_error_code(std::errc::is_a_directory);
        else
            fs::remove(toPath(path), ec);
        // For a link, the removal above took away the link itself and not its target.
        if (ec) {
            m_out << "CONFIG FILES TO REMOVE IN DIR: " << pattern << " PROBLEM: " << ec.message() << '\n';
            return false;
        }
    }
    return true;
}

void ConfigMaintenance::replaceDirectory(const QString &source, const QString &destination)
{
    const QString everything = QStringLiteral("/*");
    // Emptying the destination is only worth it when there is something to
    // put in its place, and never when both name the same directory.
    const QString sourceReal = QFileInfo(source).canonicalFilePath();
    // canonicalFilePath resolves links, so two spellings of one directory compare equal. It is
    // empty for a path that does not exist, and without the first test two missing directories
    // would pass for the same one.
    if (!sourceReal.isEmpty() && sourceReal == QFileInfo(destination).canonicalFilePath()) {
        m_out << "CONFIG FILES TO COPY IN DIR: " << destination
              << " PROBLEM: source and destination are the same directory\n";
        return;
    }
    if (matchingPaths(source + everything).isEmpty()) {
        m_out << "CONFIG FILES TO COPY IN DIR: " << destination << " PROBLEM: no files in " << source << '\n';
        return;
    }
    // Removing first gets rid of files that the source no longer has; copying alone would only
    // overwrite names that both hold. Hidden files are left alone on both sides, as the wildcard
    // does not match them.
    Remove_ConfigDir(destination + everything);
    Copy_ConfigDir(source + everything, destination);
}

int ConfigMaintenance::Run()
{
    // Only an N stops here, whereas the copy question further down goes on only for a Y.
    if (XX_Files::Answer(QStringLiteral("RESET CONFIG FILE? (Y/N) >"), m_in, m_out) == QLatin1Char('N')) {
        m_out << "EXIT\n";
        return 0;
    }

    // The list is rebuilt from the directory: no instance may change it in
    // between. The lock goes before the copies, which wait for answers.
    std::optional<ConfigDirLock> lock(std::in_place);
    // The optional allows the lock to be destroyed midway by reset(); an early return before that
    // destroys it too.
    if (!lock->locked()) {
        m_out << lock->message() << '\n';
        return 1;
    }
    const ConfigLoad loaded = m_storage.LoadConfig();
    if (!loaded.message.isEmpty()) {
        m_out << loaded.message << '\n';
        return 1;
    }
    m_storage.fprint(QStringLiteral("LOAD CONFIG DONE"));
    // The changes are made to this copy in memory; the early returns before SaveConfig leave the
    // stored file as it was.
    ConfigRecord record = loaded.record;
    ConfigClass::Delete_Templates_From_Config(record);
    m_storage.fprint(QStringLiteral("TEMPLATES DELETED FROM CONFIG"));

    // The file is written once, with its new list: a stop at any moment
    // leaves the old configuration or the new one, never one without a list.
    const TemplateSearch found = m_storage.Look_For_Templates(record);
    if (!found.ok) {
        m_out << found.message << '\n';
        return 1;
    }
    ConfigClass::Add_Templates_To_Config(record, found.templates.names, found.templates.fileStems,
                                         found.templates.included);
    const StorageResult saved = m_storage.SaveConfig(record);
    if (!saved) {
        m_out << saved.message << '\n';
        return 1;
    }
    m_storage.fprint(QStringLiteral("SAVE CONFIG DONE"));
    lock.reset();

    const QString source = Config_Dir(1);
    // Both destinations are worked out before the first question is asked.
    for (const QString &destination : {Config_Dir(2), Config_Dir(3)}) {
        m_out << "Copying Configuration Files from: " << source << " to: " << destination << '\n';
        // Replacing a directory's files cannot be undone: only an explicit
        // yes goes on, an empty answer is a no.
        if (XX_Files::Answer(QStringLiteral("COPY CONFIG FILES? (Y/N) >"), m_in, m_out) != QLatin1Char('Y')) {
            // Declining the first copy ends the command, so the second is not offered. The status
            // is still 0, since the rebuilt list is already saved.
            m_out << "EXIT\n";
            return 0;
        }
        replaceDirectory(source, destination);
    }
    return 0;
}
