// A generation run over the shipped, encrypted data set: every one of the 45
// countries yields records without a placeholder value, with the country's
// dialling code and, where the country has IBANs, IBANs that python-stdnum
// accepts.

#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "config/Log.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kTestData = QStringLiteral(PELGANO_RUNTIME_DIR "/TestData");
// The order matters: the checks take the records to come in blocks, one for each country, in the
// order of this list.
const QStringList kCountries =
    QStringLiteral("DE US UK FR IT BE CZ NL LU AT CH ES PT PL SK SI HR HU NO SE DK FI RO BG LI MC SM AD GR CY MT IE "
                   "LV LT EE IS BA RS MK ME AL IN CA TR MX")
        .split(QLatin1Char(' '));
// With 45 countries this makes a run of 30 * 45 = 1350 records.
constexpr int kPerCountry = 30;

// Plain source table lines, split at ";" (header lines dropped).
QList<QStringList> sourceRows(const QString &name, int headerLines = 1)
{
    QFile file(QStringLiteral(PELGANO_SOURCE_DIR "/data/tables/") + name + QStringLiteral(".txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QList<QStringList> rows;
    // SkipEmptyParts drops the empty piece after a final line end. The split into fields keeps
    // empty ones, so a field number means the same column in every row.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = headerLines; i < lines.size(); ++i)
        rows.append(lines.at(i).split(QLatin1Char(';')));
    return rows;
}

// The column number is the position in the full vocabulary, not in the ColumnOrder of the run. A
// name that is not in the vocabulary gives -1.
int column(const QString &name) { return ConfigClass::ListOfAllColumns().indexOf(name); }

// These are searched for inside a value, so one that ends up in the middle of a longer text is
// found too.
const QStringList kPlaceholders = {"No Company", "No Address",  "No Zip",      "No Town",
                                   "No State",   "No Forename", "No Lastname", "No Country"};

// A default configuration for a run over every shipped country.
ConfigRecord runConfig(const QString &outputPath, const QString &format, int language, int perCountry,
                       const QString &columnOrder)
{
    ConfigRecord config = ConfigKeys::DefaultRecord();
    config.set(QStringLiteral("InputPath"), kTestData);
    config.set(QStringLiteral("OutputPath"), outputPath);
    config.set(QStringLiteral("OutputFormat"), format);
    config.set(QStringLiteral("Language"), language);
    config.set(QStringLiteral("Dataset"), kCountries.join(QLatin1Char(';')));
    // The count is for the whole run, not for one country: 30 for each country gives 1350, 6 gives
    // 270.
    config.set(QStringLiteral("NumberRecords"), perCountry * kCountries.size());
    config.set(QStringLiteral("ColumnOrder"), columnOrder);
    return config;
}

// No value of any column holds a placeholder.
void expectNoPlaceholder(const RecordStore &values, qint64 row)
{
    for (const QString &name : ConfigClass::ListOfAllColumns()) {
        const QString value = values.value(column(name), row);
        for (const QString &placeholder : kPlaceholders)
            EXPECT_FALSE(value.contains(placeholder)) << name.toStdString() << ": " << value.toStdString();
    }
}

// One run over every country with the columns of COLUMNORDER; with
// the Company column the place comes from the company file, else from the
// person-address file.
void checkRun(const QString &columnOrder)
{
    SCOPED_TRACE(columnOrder.toStdString());
    const QStringList &countries = kCountries;
    QTemporaryDir output;
    // A fatal assertion leaves only checkRun, not the test that called it, so the second column
    // order is still tried when the first one stops here.
    ASSERT_TRUE(output.isValid());

    ConfigRecord config = runConfig(output.path(), QStringLiteral("CSV"), 1, kPerCountry, columnOrder);
    config.set(QStringLiteral("MaxLongText"), 40);
    // A fixed seed makes the draws repeatable, so a failing value shows up again on the next run.
    RandomSource::seed(2024);

    Log log;
    GenerationRun run(config, log, QDir(output.path()).filePath(QStringLiteral("run.log")));
    ASSERT_FALSE(run.Run({}).isEmpty()) << run.errorString().toStdString();
    // The values come from the run's own store and are not parsed back from the CSV file, so the
    // checks do not depend on the output format. They can be read only once Run has finished.
    const RecordStore &values = run.values();

    QMap<QString, QString> english, dialling;
    // Field 0 of a row is the country code. The run uses language 1, and the names start at field
    // 1, so the expected name is in field 1 + 1 = 2.
    for (const QStringList &row : sourceRows(QStringLiteral("Countries"), 2))
        english.insert(row.value(0), row.value(2));
    // Field 3 is the country code and field 5 the dialling code. If field 5 is 49, each phone
    // number of that country must start with "+49-".
    for (const QStringList &row : sourceRows(QStringLiteral("WORLD_CountryCode")))
        dialling.insert(row.value(3), row.value(5));

    // These columns must hold a value in every record. Company joins them only when the column
    // order contains M, since an order without it does not ask for a company.
    QStringList real = {"Forename", "Address", "Zip", "Town", "Mail", "Passport", "Eye", "LongText"};
    if (columnOrder.contains(QLatin1Char('M')))
        real.append(QStringLiteral("Company"));
    QStringList ibans;
    for (int c = 0; c < countries.size(); ++c) {
        const QString &code = countries.at(c);
        SCOPED_TRACE(code.toStdString());
        // Country c owns one block of rows: for UK, c = 2, these are rows 60 to 89. A run that
        // mixed the countries or gave one of them fewer records would fail on the country name
        // below.
        for (qint64 row = qint64(c) * kPerCountry; row < qint64(c + 1) * kPerCountry; ++row) {
            expectNoPlaceholder(values, row);
            for (const QString &name : real)
                EXPECT_FALSE(values.value(column(name), row).isEmpty()) << name.toStdString();
            EXPECT_EQ(values.value(column(QStringLiteral("Country")), row), english.value(code));
            EXPECT_TRUE(values.value(column(QStringLiteral("Phone")), row)
                            .startsWith(QLatin1Char('+') + dialling.value(code) + QLatin1Char('-')))
                << values.value(column(QStringLiteral("Phone")), row).toStdString();
            const QString iban = values.value(column(QStringLiteral("IBAN")), row);
            // "N/A" stands for a country without IBANs. It must stay out of the list, because the
            // checker would report it as invalid.
            if (iban != QLatin1String("N/A"))
                ibans.append(iban);
        }
    }

    // python-stdnum checks length, layout and check digits of every IBAN (the
    // national check digits inside the BBAN are random by design).
    ASSERT_FALSE(ibans.isEmpty());
    QProcess python;
    // The script prints the rejected lines and exits with 1 if there are any. With no input it
    // would find nothing wrong and exit with 0, which is why the list must not be empty.
    python.start(QStringLiteral(PELGANO_PYTHON),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import sys\nfrom stdnum import iban\n"
                      "bad = [l for l in sys.stdin.read().splitlines() if not iban.is_valid(l, check_country=False)]\n"
                      "print('\\n'.join(bad))\nsys.exit(1 if bad else 0)\n")});
    ASSERT_TRUE(python.waitForStarted());
    python.write(ibans.join(QLatin1Char('\n')).toUtf8());
    // The script reads its input to the end before it checks anything. Without this close it would
    // never see that end, and the wait below would run into its limit of 60 seconds.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << "invalid IBANs:\n"
                                    << python.readAllStandardOutput().toStdString()
                                    << python.readAllStandardError().toStdString();
}

} // namespace

TEST(ShippedDataRun, EveryCountryGivesRealValues)
{
    // The first order contains M and so covers the company file; the second leaves it out, which
    // makes the place come from the other source.
    checkRun(QStringLiteral("MSFLAZTCOIXDYJ"));
    checkRun(QStringLiteral("SFLRAZTCOIXDYJ"));
}

// Every column of the vocabulary for every country, in each output language:
// no placeholder, no empty value where the column always has one, and the
// country named in the output language.
TEST(ShippedDataRun, AllColumnsInEveryOutputLanguage)
{
    const QString allColumns = QStringLiteral("MSFLAZTECOBRUINXV89WHY123456D7QGJK0");
    QMap<QString, QStringList> names;
    for (const QStringList &row : sourceRows(QStringLiteral("Countries"), 2))
        names.insert(row.value(0), row);
    // Columns missing from this list may be empty for some countries; they are still searched for
    // placeholders. IBAN can be listed because a country without one gives "N/A", which is not
    // empty.
    const QStringList always = {"Company",  "Salutation",  "Forename",  "Address",    "Zip",
                                "Town",     "Country",     "Phone",     "Birthday",   "MaritalStatus",
                                "Mail",     "SeqNumber",   "Passport",  "CreditCard", "CC Expiration Date",
                                "CC CVV",   "Password",    "AnyNumber", "Eye",        "Linkedin",
                                "Facebook", "Instagram",   "Pinterest", "X",          "Telegram",
                                "IBAN",     "DeliveryDay", "LongText",  "Bitcoin",    "UUID"};
    // Kept smaller than kPerCountry because the run is repeated for each language: 6 * 45 = 270
    // records, four times over.
    constexpr int perCountry = 6;
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        QTemporaryDir output;
        ASSERT_TRUE(output.isValid());
        const ConfigRecord config = runConfig(output.path(), QStringLiteral("JSON"), language, perCountry, allColumns);
        // Each language gets its own repeatable draws, with the seeds 77 to 80.
        RandomSource::seed(77 + language);

        Log log;
        GenerationRun run(config, log, QDir(output.path()).filePath(QStringLiteral("run.log")));
        ASSERT_FALSE(run.Run({}).isEmpty()) << run.errorString().toStdString();
        const RecordStore &values = run.values();
        for (int c = 0; c < kCountries.size(); ++c) {
            const QString &code = kCountries.at(c);
            SCOPED_TRACE(code.toStdString());
            for (qint64 row = qint64(c) * perCountry; row < qint64(c + 1) * perCountry; ++row) {
                expectNoPlaceholder(values, row);
                for (const QString &name : always)
                    EXPECT_FALSE(values.value(column(name), row).isEmpty()) << name.toStdString();
                // Field 0 is the code and the four names follow in the order of the language
                // numbers: language 0 reads field 1, language 3 reads field 4.
                EXPECT_EQ(values.value(column(QStringLiteral("Country")), row), names.value(code).value(1 + language));
            }
        }
    }
}
