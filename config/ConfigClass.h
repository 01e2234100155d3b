#pragma once

#include "config/ConfigRecord.h"
#include "config/ConfigValue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Fernet;
class QDateTime;
class QObject;

// Outcome of a write (configuration, template, language, result or data
// file). A failed write leaves the old file as it was and says why in
// `message`, which the caller shows.
struct StorageResult
{
    bool ok = true;
    QString path;
    QString message;

    explicit operator bool() const { return ok; }
    static StorageResult success(const QString &path) { return {true, path, {}}; }
    static StorageResult failure(const QString &path, const QString &message) { return {false, path, message}; }
};

// Outcome of reading a JSON file that must hold one flat object.
struct JsonFileResult
{
    bool ok = false;
    ConfigRecord object;
    QString message;
};

// Outcome of reading a plain text file (the older list format).
struct TextFileResult
{
    bool ok = false;
    QStringList lines;
};

// Why a data file could not be read; each kind has its own message.
enum class DataFileError {
    None,
    BadName,        // the stem holds a path separator or is ".."
    MissingKeyFile, // the key file is missing or unreadable
    BadKey,         // the key file holds no valid key
    MissingFile,    // the data file is missing, unreadable or a directory
    Refused,        // the data file is no regular file or larger than the limit
    BadToken,       // not a token, wrong key, damaged, bad padding
    NotText,        // the plaintext is not UTF-8
    WriteFailed     // preparation side: the file could not be written
};

struct DataFileResult
{
    QStringList lines;
    DataFileError error = DataFileError::None;
    QString message; // e.g. "Data file DE_Forename could not be decrypted: ..."

    bool ok() const { return error == DataFileError::None; }
};

struct CryptoKeyResult
{
    QByteArray key;
    DataFileError error = DataFileError::None;
    QString message;

    bool ok() const { return error == DataFileError::None; }
};

// The template list of a configuration as three parallel lists.
struct TemplateList
{
    QStringList names;
    QStringList fileStems;
    QStringList included;
};

// Result of the template search over the configuration directory.
struct TemplateSearch
{
    bool ok = false; // false when the directory cannot be listed
    QString message;
    ConfigRecord record; // the record passed in, unchanged
    TemplateList templates;
};

struct TemplateLoad
{
    QString message;
    bool ok = false;
    ConfigRecord templ;
};

struct TemplateChoice
{
    QString message;
    bool ok = false;
    ConfigRecord templ;
    QString fileStem;
    QString name;
    QString included;
    int row = -1;
};

// The two files one generation run writes, resolved from its record.
struct RunFiles
{
    QString outputDir;  // the directory of the run log
    QString logFile;    // the run log
    QString resultFile; // empty for an unknown output format, which the run refuses
    QString message;    // why the run may not write them; empty when it may

    bool ok() const { return message.isEmpty(); }
};

// One change of the configuration file by a window that read it some time
// ago: only what the window changed itself goes onto the file as it is now.
struct ConfigChange
{
    // Set over the file's record (a key it holds keeps its place, a new one
    // is appended before the template list).
    ConfigRecord keys;
    // Changes the template list as the file holds it now; a message refuses
    // the change, and nothing is written.
    std::function<QString(TemplateList &list)> list;
    // When set, TEMPLATE is written to this stem's file before the
    // configuration, and put back as it was when the configuration cannot be
    // written.
    QString templateStem;
    ConfigRecord templ;
    // Runs once the configuration is written, still under the lock, with the
    // list it holds.
    std::function<void(const TemplateList &list)> written;
};

struct ConfigUpdate
{
    bool read = false;    // the file could be read: RECORD and LIST are its content
    bool written = false; // the change is on disk
    QString message;      // why nothing was written
    ConfigRecord record;  // the file's record, after the change when it was written
    TemplateList list;    // the template list RECORD holds
};

struct ConfigLoad
{
    QString message; // empty on success
    ConfigRecord record;
};

// The configuration-storage class: every window, the generation run and the
// completeness check reach the configuration, template, language, data and
// result files through an object of it.
class ConfigClass
{
public:
    explicit ConfigClass(QObject *parent = nullptr);
    ~ConfigClass();
    ConfigClass(const ConfigClass &) = delete;
    ConfigClass &operator=(const ConfigClass &) = delete;

    // The established interface: these names are fixed.

    // ---- constants shared by all objects ----
    static const QString progName;
    static const QString progNameVersion; // the name alone, no version
    static const QString fileend_enc;
    static const QString fileend_dec;
    static const QString fileend_config;
    static const QString fileend_json;
    static const QString fileend_csv;
    static const QString file_JSON;
    static const QString file_config;
    static const QString file_language;
    static const QString configPath;
    static const QString cryptofile;
    static const QString extforward;
    static const QString extback;
    static const QStringList LangList;

    // ---- section key lists and defaults (new lists the caller owns) ----
    static QStringList InputFields();
    static QList<ConfigValue> InputValues();
    static QStringList OutputFields();
    static QList<ConfigValue> OutputValues();
    static QStringList FormatFields();
    static QList<ConfigValue> FormatValues();
    static QStringList ColumnsFields();
    static QList<ConfigValue> ColumnsValues();
    static QStringList CNamesFields();
    static QList<ConfigValue> CNamesValues();
    static QStringList PasswordFields();
    static QList<ConfigValue> PasswordValues();
    static QStringList NegativeFields();
    static QList<ConfigValue> NegativeValues();
    static QStringList ExtraFields();
    static QList<ConfigValue> ExtraValues();

    // ---- column vocabulary (one list for the whole program; never changes) ----
    static const QStringList &ListOfAllColumns();
    static QStringList ListOfAllColumns2();
    static const QStringList &ListOfChars();
    static const QStringList &Integrity_1();
    static const QStringList &Integrity_2();

    // ---- platform directories and paths (ask the platform on every call) ----
    static QString GetArch();
    static QString GetDetailedArch();
    static QString getResourcesPath();
    static QString get_OutputDir();
    static QString get_ConfigDir();
    static QString GetConfigPath();
    static QString GetConfigPath_NEW();
    static QString get_InputDir();
    static QString get_DocDir();
    static QString get_InputPath(const QString &path);
    static QString get_OutputPath(const QString &path);
    static QString GetTestPath(const QString &inputPath);
    static QString GetResultPath(const QString &outputPath);
    static QString GetResultFile(const QString &outputPath, const QString &outputName, const QString &outputType,
                                 const QString &outputEnding);
    static bool create_dir(const QString &path);
    static QString IdentString(const QString &directory, const QString &name);

    // ---- configuration file ----
    void SetConfigFile(const QString &path);
    QString GetConfigFile() const;
    QString GetConfigFileJSON() const;
    static QString GetLanguageFile();
    // Empty for a stem that is not a safe file name.
    static QString GetTemplateFileJSON(const QString &fileStem);
    static QString GetTemplateFileJSON_onlyFile(const QString &fileName);
    static QString GetConfigFileList();
    static QString GetTemplateFileList(const QString &fileStem);

    ConfigLoad LoadConfig() const;
    StorageResult SaveConfig(const ConfigRecord &record) const;
    StorageResult SaveConfigReturn(const ConfigRecord &record) const;
    // Writes a complete default configuration with the template list of the
    // configuration directory to this object's configuration file.
    StorageResult InitConfig() const;

    // ---- JSON and text files ----
    JsonFileResult ReadJSON(const QString &path) const;
    StorageResult WriteJSON(const QString &path, const ConfigRecord &object) const;
    TextFileResult ReadFile(const QString &path) const;
    StorageResult WriteFile(const QString &path, const QStringList &texts) const;
    StorageResult WriteFileLine(const QString &path, const QStringList &texts) const;

    // ---- language file and codes ----
    QString ReadLanguageFile() const;
    StorageResult WriteLanguageFile(const QString &language) const;
    static int ilang(const QString &language);
    static QString get_langname(const QString &language);
    // The catalogue resource to install for RESOURCEPATH (":/languages/de"),
    // or an empty text when it names none; installing it is the caller's
    // (a window's) business, so the storage layer holds no translator.
    static QString set_language(const QString &resourcePath);
    static QString SetLanguage(const QString &resourcePath);

    // ---- record operations ----
    static ConfigRecord &Config_Add(ConfigRecord &record, const QString &key, const ConfigValue &value);
    static bool Config_Del(ConfigRecord &record, const QString &key);
    static void addValue(ConfigRecord &record, const QString &key, const ConfigValue &value);
    static std::optional<ConfigValue> getValue(const ConfigRecord &record, const QString &key);
    static QString repEOL(const QString &text);
    // A null QString counts as an absent value.
    static bool is_int(const QString &value);
    static bool is_float(const QString &value);

    // ---- template storage and template list ----
    static TemplateList ReadTemplatesList(const ConfigRecord &record);
    static ConfigRecord &Delete_Templates_From_Config(ConfigRecord &record);
    static ConfigRecord &Add_Templates_To_Config(ConfigRecord &record, const QStringList &names,
                                                 const QStringList &fileStems, const QStringList &included);
    static void ExchangeTempInConfig(const ConfigRecord &templ, ConfigRecord &record);
    static bool isTemplate(const ConfigRecord &value);

    StorageResult SaveTemplate(const QString &fileStem, const ConfigRecord &templ) const;
    TemplateLoad LoadTemplate(const QString &name, const QStringList &names, const QStringList &fileStems) const;
    TextFileResult LoadTemplateFromLIST(const QString &name, const QStringList &names,
                                        const QStringList &fileStems) const;
    // SELECTEDROWS are the list positions the user selected (duplicates
    // count once); exactly one must be selected. The row's own file is read,
    // so two entries of one display name each load their own template.
    TemplateChoice ChooseOptionLoad(const QList<int> &selectedRows, const QStringList &names,
                                    const QStringList &fileStems, const QStringList &included) const;
    // ok false with an empty message: the template was empty, nothing written;
    // ok false with a message: the configuration file could not be written.
    StorageResult ChooseOptionSave(const ConfigRecord &templ, ConfigRecord &record, const QStringList &names,
                                   const QStringList &fileStems, const QStringList &included) const;
    // Only files named STEM.json with a safe stem count, never the
    // configuration file nor a temporary file of a save.
    TemplateSearch Look_For_Templates(const ConfigRecord &record) const;

    // ---- encrypted data files ----
    CryptoKeyResult CryptoKey_Read(const QString &keyPath);
    // The lines, or an empty list on any failure (ReadTestFileResult tells
    // the failures apart).
    QStringList ReadTestFile(bool encoded, const QString &name, const QString &inputPath, const QString &ending);
    DataFileResult ReadTestFile_EXTRA(bool encoded, const QString &name, const QString &inputPath,
                                      const QString &ending);
    static QString GetTestFile(const QString &name, const QString &inputPath, const QString &ending);
    static QString GetTestFileEncoded(const QString &name, const QString &inputPath);
    static QString GetTestFileDecoded(const QString &name, const QString &inputPath);
    static QString GetTestFile_EXTRA(const QString &name, const QString &inputPath, const QString &ending);
    static QString GetTestFileEncoded_EXTRA(const QString &name, const QString &inputPath);
    static QString GetTestFileDecoded_EXTRA(const QString &name, const QString &inputPath);

    // Preparation side: new key, encrypted data files.
    StorageResult CryptoKey_Create(const QString &keyPath);
    StorageResult WriteTestFile(bool encoded, const QString &name, const QString &inputPath, const QString &ending,
                                const QStringList &lines);
    StorageResult WriteTestFile_EXTRA(bool encoded, const QString &name, const QString &inputPath,
                                      const QString &ending, const QStringList &lines);
    StorageResult WriteTestFile_EXTRA_NE(const QString &name, const QString &inputPath, const QString &ending,
                                         const QStringList &lines);
    StorageResult Encrypt_File(const QString &inputFile, const QString &outputFile);
    StorageResult Decrypt_File(const QString &inputFile, const QString &outputFile);
    // Empty when no key is held.
    QByteArray EncryptLine(const QByteArray &bytes) const;
    // Nothing when no key is held or the token does not open.
    std::optional<QByteArray> DecryptLine(const QByteArray &token) const;
    static QStringList SplitLine(const QString &line);

    // ---- result files and trace ----
    StorageResult WriteResultFile(const QStringList &pieces, const QString &outputPath, const QString &outputName,
                                  const QString &outputType, const QString &outputEnding) const;
    StorageResult AppendResultFile(const QStringList &pieces, const QString &outputPath, const QString &outputName,
                                   const QString &outputType, const QString &outputEnding) const;
    void fprint(const QString &text) const;

    // House names.

    // ---- paths and the run's files ----
    // True when NAME may stand as one file name inside a directory: not
    // empty, no "/" or "\", no "..", no NUL, line break or other control
    // character.
    static bool isSafeFileStem(const QString &name);
    // The run log (Logfile + LogFileEnding in the resolved OutputPath, or
    // LOGFILE when the caller chose one) and the result file of CONFIG,
    // resolved as the run will open them; nothing is created. The message
    // says why the run may not write them: a name that is no plain file
    // name, result and run log being one file, or either being a file of the
    // configuration: CONFIGFILE (the file the record came from, the default
    // configuration file when empty), the default configuration, the
    // language file, the template list's files or any file that exists in
    // the configuration directory. Every caller of a run checks with it
    // before any file is opened.
    static RunFiles GetRunFiles(const ConfigRecord &config, const QString &configFile = QString(),
                                const QString &logFile = QString());
    // Why a run may not write its result file (or, RUNLOG, its run log) at
    // PATH: PATH is a link, dangling or not (a run never writes through
    // one), or an existing file the user protected (not writable, or without
    // any write permission bit, which counts also for the superuser). Empty
    // when it may.
    static QString WriteTargetProblem(const QString &path, bool runLog);

    // ---- configuration file ----
    // SaveConfig for a window that read the file some time ago: when this
    // object's file is the default configuration file, RECORD is written
    // under the directory's lock with the template list that file holds
    // now, which RECORD then takes too, so that no entry another instance
    // wrote meanwhile is lost. Other files are written as SaveConfig does.
    StorageResult SaveConfigKeepingTemplateList(ConfigRecord &record) const;
    // This object's configuration file as it is now with KEYS set over it;
    // nothing is written.
    ConfigUpdate ReadConfigWith(const ConfigRecord &keys) const;
    // Makes CHANGE under the directory's lock to the file as it is now and
    // writes it once. A file that cannot be read is left as it is. A template
    // record that no entry names and that was written after the file (what
    // a change killed between its two writes leaves) is taken into the list.
    ConfigUpdate UpdateConfig(const ConfigChange &change) const;

    // ---- template list ----
    static QString TemplateIndexKey(const QString &prefix, int index);
    // The position of the entry NAME, STEM, INCLUDED in LIST: ROW when the
    // entry stands there, else its first position; -1 when LIST lacks it.
    static int FindTemplateEntry(const TemplateList &list, const QString &name, const QString &stem,
                                 const QString &included, int row);
    // LIST as the record's template list, in place of the one it held.
    static void SetTemplateList(ConfigRecord &record, const TemplateList &list);

    // ---- encrypted data files ----
    // The lines of a data file; `error` tells a missing key file, a bad key,
    // a missing data file and a bad token apart.
    DataFileResult ReadTestFileResult(bool encoded, const QString &name, const QString &inputPath,
                                      const QString &ending);
    // Splits a decoded text at CR LF when it holds one, else at CR, else at LF.
    static QStringList SplitDataText(const QString &text);
    QByteArray heldKey() const { return m_key; }

    // ---- trace ----
    QString traceFile() const { return outputlog; }

private:
    // Where the data and key files lie: below the resolved input directory,
    // which is created when missing, or below the input path as given.
    enum class InputDir { Resolved, AsGiven };
    struct DataFilePaths
    {
        QString key;
        QString data;
    };
    // NAME + ENDING in the input directory; empty for a stem that is not a
    // safe file name, in which case nothing is resolved or created.
    static QString testFile(const QString &name, const QString &inputPath, const QString &ending, InputDir dir);
    // The key file (stem "crypto", ending ENDING) and the data file (".enc"
    // when ENCODED, else ENDING) of one read or write.
    static DataFilePaths dataFilePaths(bool encoded, const QString &name, const QString &inputPath,
                                       const QString &ending, InputDir dir);

    StorageResult writeBytes(const QString &path, const QByteArray &bytes, const QString &trace) const;
    // Appends to LIST the template records of the configuration directory
    // whose stems NAMED lacks and that were written after the configuration
    // file's last write at CONFIGWRITTEN.
    void adoptUnfinished(TemplateList &list, const QStringList &named, const QDateTime &configWritten) const;
    DataFileResult readDataFile(bool encoded, const QString &name, const QString &keyPath, const QString &dataPath);
    StorageResult writeDataFile(bool encoded, const QString &name, const QString &keyPath, const QString &dataPath,
                                const QStringList &lines);

    // The object's configuration and trace files, under their fixed names.
    QString config_File;
    QString outputlog;
    QByteArray m_key;
    std::unique_ptr<Fernet> m_cipher;
};
