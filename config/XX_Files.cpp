/*
 * Composes per-country file names and asks the console questions; the yes/no functions differ only
 * in their question and in how they judge the character from Answer.
 */
#include "config/XX_Files.h"

#include <string>

namespace XX_Files {

QStringList CountryFileNames(const QStringList &codes)
{
    QStringList files;
    files.reserve(codes.size() * cc_files.size());
    for (const QString &code : codes) {
        for (const QString &stem : cc_files)
            files.append(code + QLatin1Char('_') + stem);
    }
    return files;
}

QChar Answer(const QString &question, std::istream &in, std::ostream &out)
{
    // Flushed because the question has no line end and could otherwise stay in the buffer while
    // the program waits.
    out << question.toStdString() << std::flush;
    std::string line;
    if (!std::getline(in, line))
        line.clear();
    const QString answer = QString::fromStdString(line);
    return answer.isEmpty() ? QChar() : answer.at(0).toUpper();
}

bool OKYS(const QString &text, std::istream &in, std::ostream &out)
{
    // An empty answer or the end of input gives a null character, which is not N and so counts as
    // yes.
    return Answer(text + QStringLiteral(" OK? (Y/N) >"), in, out) != QLatin1Char('N');
}

bool OKY(std::istream &in, std::ostream &out)
{
    return Answer(QStringLiteral("OK? (Y/N) >"), in, out) != QLatin1Char('N');
}

bool OKN(std::istream &in, std::ostream &out)
{
    // Here the null character counts as no.
    return Answer(QStringLiteral("OK? (Y/N) >"), in, out) == QLatin1Char('Y');
}

} // namespace XX_Files
