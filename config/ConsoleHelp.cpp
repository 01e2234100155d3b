/*
 * Handles the command line that console programs share: help, usage errors and checks of code
 * arguments. The parse variants all end in parseWith and return an exit status when the program
 * should stop, or nullopt when it should carry on. Usage errors go through refuse, which prints to
 * stderr and supplies the status. The two unknown-code functions only return what they did not
 * recognise and leave the reaction to the caller.
 */
#include "config/ConsoleHelp.h"

#include "config/ConfigRecord.h"
#include "config/VarLists.h"
#include "config/Variables.h"
#include "config/XX_Files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace ConsoleHelp {

namespace {

// The parse behind every variant; `codes` is printed after the help text.
std::optional<int> parseWith(QCommandLineParser &parser, const QString &program, const QString &codes)
{
    const QCommandLineOption help = parser.addHelpOption();
    // parse() reports an error and returns, where process() would end the program itself. As
    // errors are handled first, an unknown option next to --help is refused and no help is shown.
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(program, parser.errorText());
    // addHelpOption also adds help-all, which has to be asked for by name because only the help
    // option is returned.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        std::fputs(codes.toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> parse(QCommandLineParser &parser, const QString &program, const QString &columnsFor,
                         const QString &countriesFor)
{
    return parseWith(parser, program, codesText(columnsFor, countriesFor));
}

std::optional<int> parse(QCommandLineParser &parser, const QString &program)
{
    return parseWith(parser, program, QString());
}

std::optional<int> parse(QCommandLineParser &parser, const QString &program, int maximum)
{
    // The condition tests whether a status is present, not its value, so the 0 after a help text
    // also returns here.
    if (const std::optional<int> status = parse(parser, program))
        return status;
    const QStringList arguments = parser.positionalArguments();
    // Counting from 0, the index maximum is the first argument too many: with a maximum of 1 and
    // the arguments a and b, the message names b.
    if (arguments.size() > maximum)
        return refuse(program, QStringLiteral("unexpected argument \"%1\"").arg(arguments.at(maximum)));
    return std::nullopt;
}

QString codesText(const QString &columnsFor, const QString &countriesFor)
{
    QString text = QStringLiteral("\nColumn codes (%1), one character per column:\n").arg(columnsFor);
    for (int i = 0; i < VarLists::ColumnCount; ++i)
        text += QStringLiteral("  %1  %2\n").arg(VarLists::chars.at(i), VarLists::lists.at(i));
    text += QStringLiteral("\nCountry codes (%1), upper case, separated by \";\":\n").arg(countriesFor);
    // Three countries a line keeps the 45 of them on one screen.
    for (int i = 0; i < XX_Files::Country_Code.size(); ++i) {
        // The last country ends its line even when the row is not full.
        const bool lineEnd = i % 3 == 2 || i + 1 == XX_Files::Country_Code.size();
        const QString entry =
            QStringLiteral("%1  %2").arg(XX_Files::Country_Code.at(i), XX_Files::Country_English.at(i));
        // Padding to 26 characters aligns the columns; leftJustified does not cut a longer entry.
        text += QStringLiteral("  ") + (lineEnd ? entry + QLatin1Char('\n') : entry.leftJustified(26));
    }
    return text;
}

QString unknownColumnCodes(const QString &columnOrder)
{
    QString unknown;
    for (const QChar code : columnOrder) {
        // The match is case-sensitive, and an unknown code that occurs twice is reported twice.
        if (!VarLists::chars.contains(QString(code)))
            unknown += code;
    }
    return unknown;
}

QStringList unknownCountryCodes(const QString &dataset)
{
    QStringList unknown;
    // Empty parts, as in "A;;B;", are ignored. Parts are not trimmed, so a blank beside a code
    // makes it unknown.
    for (const QString &code : dataset.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!XX_Files::Country_Code.contains(code))
            unknown << code;
    }
    return unknown;
}

void useDataBesideProgram(ConfigRecord &config)
{
    const QString key = QStringLiteral("InputPath");
    // Only the built-in relative path is replaced, which makes it independent of the working
    // directory; any other path stays as set.
    if (config.text(key) == Variables::TestData)
        config.set(key, QDir(QCoreApplication::applicationDirPath()).filePath(Variables::TestData));
}

int refuse(const QString &program, const QString &message)
{
    // The temporary byte arrays live until the call has finished, so their pointers stay valid
    // while it prints.
    std::fprintf(stderr, "%s: %s (\"%s --help\" shows the usage)\n", program.toLocal8Bit().constData(),
                 message.toLocal8Bit().constData(), program.toLocal8Bit().constData());
    return UsageStatus;
}

} // namespace ConsoleHelp
