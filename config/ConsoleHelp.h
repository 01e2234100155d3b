#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ConfigRecord;
class QCommandLineParser;

// What the console programs share: parsing their command line, a --help that
// lists the column and country codes a run takes, and refusing a wrong one.
namespace ConsoleHelp {

// Exit status of a command line that names an unknown option or code.
inline constexpr int UsageStatus = 2;

// Parses the process's arguments with the parser's options. Returns the exit
// status when the program ends here: 0 after printing --help (the parser's
// text, then the codes), UsageStatus after refusing an unknown option.
// `columnsFor` and `countriesFor` say where the codes are given, as in
// "--columns".
std::optional<int> parse(QCommandLineParser &parser, const QString &program, const QString &columnsFor,
                         const QString &countriesFor);
// As above, for a program that takes no codes: --help prints the parser's
// text alone.
std::optional<int> parse(QCommandLineParser &parser, const QString &program);
// As parse, and refuses positional arguments beyond MAXIMUM (a stray one).
std::optional<int> parse(QCommandLineParser &parser, const QString &program, int maximum);

// The listing of every column code with its name and every country code with
// its English name.
QString codesText(const QString &columnsFor, const QString &countriesFor);

// The characters of `columnOrder` that are no column code, in their order.
QString unknownColumnCodes(const QString &columnOrder);
// The ";"-separated codes of `dataset` that are no country code (case counts).
QStringList unknownCountryCodes(const QString &dataset);

// The shipped data set lies beside the console programs: a configuration
// whose InputPath is the shipped relative one ("TestData") is pointed there,
// so a program started from any directory finds it. Other paths stay.
void useDataBesideProgram(ConfigRecord &config);

// Prints "program: message" with a hint to --help, one line, on standard
// error and returns UsageStatus.
int refuse(const QString &program, const QString &message);

} // namespace ConsoleHelp
