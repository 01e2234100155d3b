#pragma once

#include <QString>
#include <QStringList>

// Program-wide constants: name and version, language tables, the choice lists
// of the format settings, directory and file names, endings, icon resources
// and the stems of the help documents.
namespace Variables {

inline const QString progName = QStringLiteral("Pelgano");
inline const QString progVersion = QStringLiteral("1.6.0");
inline const QString progNameVersion = progName + QLatin1Char(' ') + progVersion;

// Language words of the column heading keys, in the order of the column-names
// dialog (English first).
inline const QStringList language = {QStringLiteral("english"), QStringLiteral("german"), QStringLiteral("french"),
                                     QStringLiteral("czech")};
inline const QStringList Clanguage = {QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("French"),
                                      QStringLiteral("Czech")};
// Each language's own name, for the window title.
inline const QStringList Alanguage = {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Francais"),
                                      QStringLiteral("Česky")};
// Heading-key suffixes by output language index (0 German ... 3 Czech).
inline const QStringList LangList = {QStringLiteral("_german"), QStringLiteral("_english"), QStringLiteral("_french"),
                                     QStringLiteral("_czech")};

inline const QStringList OFormat = {QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("XML"),
                                    QStringLiteral("SQL"), QStringLiteral("Excel")};
inline const QStringList Delimiter = {QStringLiteral("COMA"), QStringLiteral("SEMICOLON"), QStringLiteral("TAB")};
inline const QStringList Linebreak = {QStringLiteral("CR"), QStringLiteral("LF"), QStringLiteral("CRLF")};
inline const QStringList Quote = {QStringLiteral("No"), QStringLiteral("Single"), QStringLiteral("Double")};
// Gender codes of generated persons: male, female, diverse.
inline const QStringList Genders = {QStringLiteral("m"), QStringLiteral("w"), QStringLiteral("d")};

inline const QString countries_filename = QStringLiteral("Countries");
inline const QString TestDataDir = QStringLiteral("TestData");
inline const QString TestData = QStringLiteral("TestData");
inline const QString ConfigData = QStringLiteral("ConfigData");
inline const QString ResultData = QStringLiteral("ResultData");
inline const QString cryptofile = QStringLiteral("crypto");
inline const QString CSVEnding = QStringLiteral(".csv");
inline const QString PDFEnding = QStringLiteral(".pdf");
inline const QString extforward = QStringLiteral("/");
inline const QString extback = QStringLiteral("\\");
inline const QString fileend_enc = QStringLiteral(".enc");
inline const QString fileend_dec = QStringLiteral(".dec");
inline const QString fileend_config = QStringLiteral(".config");
inline const QString fileend_json = QStringLiteral(".json");
inline const QString file_language = QStringLiteral("language.txt");

inline const QString icons_de = QStringLiteral(":/icons/de.svg");
inline const QString icons_en = QStringLiteral(":/icons/en.svg");
inline const QString icons_fr = QStringLiteral(":/icons/fr.svg");
inline const QString icons_cz = QStringLiteral(":/icons/cz.svg");

// Stems of the documents of the About box and of the help menu.
inline const QString eula = QStringLiteral("eula");
inline const QString gdpr = QStringLiteral("privacypolicy");
inline const QString imprint = QStringLiteral("imprint");
inline const QString installation = QStringLiteral("install") + progName.toLower();
inline const QString configuration = QStringLiteral("configuration");
inline const QString documentation = QStringLiteral("documentation");

// Switches of the diagnostic trace: print each line, append it to the trace
// file. Both stay off in the shipped program; a developer may turn them on.
inline bool printok = false;
inline bool fileprintok = false;

} // namespace Variables
