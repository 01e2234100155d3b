// A refused run says why in the interface language, in one whole sentence of
// that language's catalogue: the table's and a column's SQL names, each
// fault, the lists of codes cut after ten.

#include "engine/run/RunChecks.h"
#include "config/ConfigRecord.h"
#include "config/VarLists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// One configuration and the answer expected for it. An empty expected text means that the run is
// not refused.
struct Case
{
    // The name of a catalogue under :/languages/, not a standard language code: Czech is "cz"
    // here.
    const char *language;
    QVector<QPair<QString, QString>> settings; // over Dataset DE, tableName Pelgano, ColumnOrder FL
    QVector<QPair<QString, QString>> headings; // column name, heading
    // Decides which rules apply. The limits on table and column names count for SQL; the same
    // names pass with CSV.
    const char *outputType;
    QString expected; // <dir> stands for the input directory
};

} // namespace

// Each case starts from a configuration that would pass, changes one thing, and compares the whole
// text of the refusal. Parts of a sentence would not do: a translation put together from pieces
// could hold every part and still read wrong.
TEST(RunChecksTest, RefusalsAreWholeSentencesOfTheInterfaceLanguage)
{
    QTemporaryDir input;
    ASSERT_TRUE(input.isValid());
    {
        QFile data(input.filePath(QStringLiteral("DE_Address_Company.enc")));
        // Opening for writing creates an empty file, which is enough for DE to count as a country
        // with data. The inner block closes it before the checks run.
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    }
    const QString key = QStringLiteral("tableName");
    // A name holding a placeholder stays as it is; 64 bytes.
    const QString placeholders = QStringLiteral("%1%2") + QStringLiteral("T").repeated(60);
    // Q1 to Q12 have no data files. That is two codes more than the list shows, so ten are named
    // and the rest appear as the number 2.
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("Q%1").arg(i);
    const QString twelveShown =
        QStringLiteral("\"Q1\", \"Q2\", \"Q3\", \"Q4\", \"Q5\", \"Q6\", \"Q7\", \"Q8\", \"Q9\", \"Q10\"");
    // The placeholder name is 4 + 60 = 64 bytes, one over the limit of 63. Its "%1%2" must come
    // out unchanged, which fails if the sentence is filled by one arg() call after another. "F?L?"
    // names the unknown code once and uses the singular, while "F?L!" names two and uses the
    // plural. Control characters are shown as code points, such as <U+0009> for a tab, so that the
    // message itself stays on one line.
    const Case cases[] = {
        {"de",
         {{key, QString()}},
         {},
         "SQL",
         QStringLiteral("Der Tabellenname \"\" (tableName) ist leer, was PostgreSQL und MariaDB ablehnen")},
        {"de",
         {{key, QStringLiteral("Pelgano ")}},
         {},
         "SQL",
         QStringLiteral("Der Tabellenname \"Pelgano \" (tableName) endet mit einem Leerzeichen, was MariaDB ablehnt")},
        {"de",
         {{key, placeholders}},
         {},
         "SQL",
         QStringLiteral("Der Tabellenname \"") + placeholders
             + QStringLiteral("\" (tableName) ist 64 Bytes lang; die Grenze liegt bei 63 Bytes (PostgreSQL kürzt "
                              "längere Namen, MariaDB lehnt solche mit mehr als 64 Zeichen ab)")},
        {"en",
         {{key, placeholders}},
         {},
         "SQL",
         QStringLiteral("The table name \"") + placeholders
             + QStringLiteral("\" (tableName) is 64 bytes long; the limit is 63 bytes (PostgreSQL cuts longer "
                              "names, MariaDB refuses those of more than 64 characters)")},
        {"de",
         {},
         {{QStringLiteral("Lastname"), QStringLiteral("Name\U0001F600")}},
         "SQL",
         QStringLiteral("Der Spaltenname \"Name\U0001F600\" (die Überschrift von Lastname) enthält ein Zeichen "
                        "außerhalb der Basic Multilingual Plane, was MariaDB ablehnt")},
        {"fr",
         {},
         {{QStringLiteral("Forename"), QStringLiteral("x").repeated(64)}},
         "SQL",
         QStringLiteral("Le nom de colonne \"") + QStringLiteral("x").repeated(64)
             + QStringLiteral("\" (le titre de Forename) fait 64 octets ; la limite est de 63 octets (PostgreSQL "
                              "tronque les noms plus longs, MariaDB refuse ceux de plus de 64 caractères)")},
        {"cz",
         {{key, QStringLiteral(" ")}},
         {},
         "SQL",
         QStringLiteral("Název tabulky \" \" (tableName) končí mezerou, což MariaDB odmítá")},
        // The same names in a format that takes them.
        {"de", {{key, QString()}}, {{QStringLiteral("Lastname"), QStringLiteral("Name ")}}, "CSV", QString()},
        {"de",
         {},
         {{QStringLiteral("Forename"), QStringLiteral("Vor\tname")}},
         "JSON",
         QStringLiteral("Die Überschrift von Forename, \"Vor<U+0009>name\", enthält ein Steuerzeichen; keine "
                        "Überschrift darf eines enthalten")},
        {"fr",
         {{QStringLiteral("XMLRoot"), QStringLiteral("Data\nset")}},
         {},
         "XML",
         QStringLiteral("XMLRoot \"Data<U+000A>set\" contient un caractère de contrôle ; aucun nom ne peut en "
                        "contenir")},
        {"de",
         {{QStringLiteral("Dataset"), QStringLiteral("DE;XX")}},
         {},
         "CSV",
         QStringLiteral("Dataset nennt einen Ländercode ohne Datendateien in <dir>: \"XX\"")},
        {"de",
         {{QStringLiteral("Dataset"), twelve.join(QLatin1Char(';'))}},
         {},
         "CSV",
         QStringLiteral("Dataset nennt Ländercodes ohne Datendateien in <dir>: ") + twelveShown
             + QStringLiteral(", und 2 weitere")},
        {"cz",
         {{QStringLiteral("Dataset"), twelve.join(QLatin1Char(';'))}},
         {},
         "CSV",
         QStringLiteral("Dataset uvádí kódy zemí bez datových souborů v <dir>: ") + twelveShown
             + QStringLiteral(", a ještě 2")},
        {"de",
         {{QStringLiteral("ColumnOrder"), QStringLiteral("F?L?")}},
         {},
         "CSV",
         QStringLiteral("ColumnOrder enthält einen Code, den keine Spalte hat: \"?\"")},
        {"fr",
         {{QStringLiteral("ColumnOrder"), QStringLiteral("F?L!")}},
         {},
         "CSV",
         QStringLiteral("ColumnOrder contient des codes qu’aucune colonne n’a : \"?\", \"!\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.expected.toStdString());
        // Lives for one case only. It is filled from the resources built into the test program, so
        // a catalogue that is not built in ends the test at the next line.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/languages/") + QString::fromLatin1(c.language)));
        // Texts are looked up at the moment Refusal builds them, so the catalogue has to be
        // installed before that call. It is removed right after, because Qt also searches
        // catalogues installed earlier and one case could then answer with the text of another.
        QCoreApplication::installTranslator(&catalogue);
        // A new record for each case, first filled with values that pass. The settings of the case
        // come after them, so they win where a key is given twice.
        ConfigRecord config;
        config.set(QStringLiteral("Dataset"), QStringLiteral("DE"));
        config.set(QStringLiteral("tableName"), QStringLiteral("Pelgano"));
        config.set(QStringLiteral("ColumnOrder"), QStringLiteral("FL"));
        config.set(QStringLiteral("XMLRoot"), QStringLiteral("Dataset"));
        config.set(QStringLiteral("XMLRecord"), QStringLiteral("Record"));
        for (const auto &setting : c.settings)
            config.set(setting.first, setting.second);
        // By default a column's heading is its own name. A case changes only the headings it
        // lists, and the names there must exist in VarLists::names, since the index found is used
        // directly.
        QStringList titles = VarLists::names;
        for (const auto &heading : c.headings)
            titles[VarLists::names.indexOf(heading.first)] = heading.second;
        const QString refusal = RunChecks::Refusal(config, titles, input.path(), QString::fromLatin1(c.outputType));
        QCoreApplication::removeTranslator(&catalogue);
        // The temporary directory has another path on each run, so the expected text carries a
        // mark that is filled in here, with the separators of the platform.
        QString expected = c.expected;
        expected.replace(QStringLiteral("<dir>"), QDir::toNativeSeparators(input.path()));
        EXPECT_EQ(refusal, expected);
    }
}

// A missing input directory is what the refusal names, not each code's files.
TEST(RunChecksTest, AMissingInputDirectoryIsNamedAsMissing)
{
    // Both paths lie inside this temporary directory, so a path called missing cannot exist by
    // chance, and everything is removed at the end.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString empty = home.filePath(QStringLiteral("Empty"));
    // This directory is really created but holds no files. The other path is only a name and is
    // never created.
    ASSERT_TRUE(QDir().mkpath(empty));
    const QString missing = home.filePath(QStringLiteral("Missing"));
    // The same Dataset is refused for two different reasons. If the directory is missing, the
    // sentence names only the directory; if it exists but is empty, the sentence names the code
    // DE.
    const struct
    {
        const char *language;
        QString inputDir;
        QString expected;
    } cases[] = {
        {"en", missing, QStringLiteral("The input directory %1 does not exist").arg(missing)},
        {"cz", missing, QStringLiteral("Vstupní adresář %1 neexistuje").arg(missing)},
        {"en", empty, QStringLiteral("Dataset names a country code without data files in %1: \"DE\"").arg(empty)},
    };
    // One record serves all cases, as only the language and the input directory change between
    // them.
    ConfigRecord config;
    config.set(QStringLiteral("Dataset"), QStringLiteral("DE"));
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("FL"));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.inputDir.toStdString());
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/languages/") + QString::fromLatin1(c.language)));
        // Installed only around the call, so that the English and Czech cases do not mix.
        QCoreApplication::installTranslator(&catalogue);
        const QString refusal = RunChecks::Refusal(config, VarLists::names, c.inputDir, QStringLiteral("CSV"));
        QCoreApplication::removeTranslator(&catalogue);
        EXPECT_EQ(refusal, c.expected);
    }
    // The check may only look for the directory. If it created it, a second attempt would report
    // missing files and no longer the missing directory.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// Settings whose values no reader takes: a workbook cell beyond the format's
// 32,767 characters (a heading, or values that reach their maximum length
// and run past it: long texts, negative values), and Bitcoin-style address lengths wholly outside the 26 to 34
// characters a valid address has (a range that reaches into them keeps to
// the overlap, which the generator's tests show).
TEST(RunChecksTest, WorkbookCellsAndBitcoinLengthsAReaderWouldRefuse)
{
    QTemporaryDir input;
    ASSERT_TRUE(input.isValid());
    {
        // An empty file is enough to make DE a known country, so that no case is refused for its
        // Dataset.
        QFile data(input.filePath(QStringLiteral("DE_Address_Company.enc")));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    }
    // One character more than a cell holds; left(32767) below gives the longest heading that still
    // passes.
    const QString longHeading(32768, QLatin1Char('h'));
    // The two numbers appear as they were set, also when they are reversed: a minimum of 40 and a
    // maximum of 35 reads "MinBitcoin 40 to MaxBitcoin 35".
    const QString bitcoinRefusal = QStringLiteral(
        "MinBitcoin %1 to MaxBitcoin %2 lies outside the lengths a Bitcoin address can have, 26 to 34 characters; "
        "the range must reach into them");
    // Values may run 100 past their maximum, so the highest setting that fits is 32767 - 100 =
    // 32667. With 32668 the longest value would have 32768 characters and is refused.
    const QString maximumRefusal =
        QStringLiteral("%1 is %2; a workbook cell holds at most 32767 characters and values of %3 run up to 100 "
                       "past %1, so with Excel it may be 32667 at most");
    // Puts a new "%1" in the place of the number, so that each case can fill it in later. The
    // three texts have to go into one arg() call: it replaces them together and leaves the
    // inserted "%1" alone.
    const QString longTextRefusal =
        maximumRefusal.arg(QStringLiteral("MaxLongText"), QStringLiteral("%1"), QStringLiteral("LongText"));
    // The cases stand in pairs around each limit. A heading of 32767 emoji passes although it
    // takes 65534 UTF-16 units, so characters are counted and not units. For Bitcoin, 34 to 40
    // passes because 34 itself is a valid length, and 20 to 26 passes because of 26; 36 to 40 has
    // no length in common with 26 to 34 and is refused.
    const struct
    {
        const char *label;
        // A limit counts only if its column is selected: J for the long texts, 1 for the links, K
        // for the Bitcoin addresses. The overlong heading of Forename passes when only L is
        // selected.
        const char *columns;
        // The Neg switches matter in both directions. MaxForename at 40000 is refused only
        // together with NegForename, while NegBitcoin lets a range through that would otherwise be
        // refused.
        QVector<QPair<const char *, ConfigValue>> settings;
        QString heading; // of Forename; empty: the default
        // The cell limits apply to XLSX alone; the Bitcoin range is refused for CSV as well as for
        // XLSX.
        const char *outputType;
        QString expected; // empty: the run goes on
    } cases[] = {
        {"heading one too long",
         "FL",
         {},
         longHeading,
         "XLSX",
         QStringLiteral("The heading of Forename has 32768 characters; a workbook cell holds at most 32767")},
        {"heading at the limit", "FL", {}, longHeading.left(32767), "XLSX", QString()},
        {"heading of pairs at the limit", "FL", {}, QString::fromUtf8("\U0001F600").repeated(32767), "XLSX", QString()},
        {"long heading in a text format", "FL", {}, longHeading, "CSV", QString()},
        {"long heading of an unselected column", "L", {}, longHeading, "XLSX", QString()},
        {"long texts beyond the cell",
         "FLJ",
         {{"MaxLongText", qint64(40000)}},
         QString(),
         "XLSX",
         longTextRefusal.arg(40000)},
        {"long texts one past", "FLJ", {{"MaxLongText", qint64(32668)}}, QString(), "XLSX", longTextRefusal.arg(32668)},
        {"long texts that fit", "FLJ", {{"MaxLongText", qint64(32667)}}, QString(), "XLSX", QString()},
        {"long texts in a text format", "FLJ", {{"MaxLongText", qint64(40000)}}, QString(), "JSON", QString()},
        {"long text not selected", "FL", {{"MaxLongText", qint64(40000)}}, QString(), "XLSX", QString()},
        {"negative forenames beyond the cell",
         "FL",
         {{"MaxForename", qint64(40000)}, {"NegForename", true}},
         QString(),
         "XLSX",
         maximumRefusal.arg(QStringLiteral("MaxForename"), QStringLiteral("40000"), QStringLiteral("Forename"))},
        {"negative links beyond the cell",
         "FL1",
         {{"MaxLinkedin", qint64(32668)}, {"NegLinkedin", true}},
         QString(),
         "XLSX",
         maximumRefusal.arg(QStringLiteral("MaxLinkedin"), QStringLiteral("32668"), QStringLiteral("Linkedin"))},
        {"ordinary forenames of any maximum", "FL", {{"MaxForename", qint64(40000)}}, QString(), "XLSX", QString()},
        {"Bitcoin above",
         "FLK",
         {{"MinBitcoin", qint64(36)}, {"MaxBitcoin", qint64(40)}},
         QString(),
         "CSV",
         bitcoinRefusal.arg(36).arg(40)},
        {"Bitcoin below",
         "FLK",
         {{"MinBitcoin", qint64(10)}, {"MaxBitcoin", qint64(25)}},
         QString(),
         "CSV",
         bitcoinRefusal.arg(10).arg(25)},
        {"Bitcoin reversed above",
         "FLK",
         {{"MinBitcoin", qint64(40)}, {"MaxBitcoin", qint64(35)}},
         QString(),
         "XLSX",
         bitcoinRefusal.arg(40).arg(35)},
        {"Bitcoin shipped",
         "FLK",
         {{"MinBitcoin", qint64(25)}, {"MaxBitcoin", qint64(40)}},
         QString(),
         "CSV",
         QString()},
        {"Bitcoin reaching in from above",
         "FLK",
         {{"MinBitcoin", qint64(34)}, {"MaxBitcoin", qint64(40)}},
         QString(),
         "CSV",
         QString()},
        {"Bitcoin reaching in from below",
         "FLK",
         {{"MinBitcoin", qint64(20)}, {"MaxBitcoin", qint64(26)}},
         QString(),
         "CSV",
         QString()},
        {"Bitcoin negative values",
         "FLK",
         {{"MinBitcoin", qint64(36)}, {"MaxBitcoin", qint64(40)}, {"NegBitcoin", true}},
         QString(),
         "CSV",
         QString()},
        {"Bitcoin not selected",
         "FL",
         {{"MinBitcoin", qint64(36)}, {"MaxBitcoin", qint64(40)}},
         QString(),
         "CSV",
         QString()},
    };
    // No translator is installed here, so the expected sentences are the English source texts and
    // must change along with them.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A new record for each case, so that a Neg switch or maximum set by one case does not
        // decide the next.
        ConfigRecord config;
        config.set(QStringLiteral("Dataset"), QStringLiteral("DE"));
        config.set(QStringLiteral("ColumnOrder"), QString::fromLatin1(c.columns));
        for (const auto &setting : c.settings)
            config.set(QString::fromLatin1(setting.first), setting.second);
        QStringList titles = VarLists::names;
        // An empty heading in a case means that the default stays, so this table cannot express a
        // heading that is really empty.
        if (!c.heading.isEmpty())
            titles[VarLists::names.indexOf(QStringLiteral("Forename"))] = c.heading;
        EXPECT_EQ(RunChecks::Refusal(config, titles, input.path(), QString::fromLatin1(c.outputType)), c.expected);
    }
}
