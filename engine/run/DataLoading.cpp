/*
 * Turns a run's column selection and country codes into a list of data files, and those files into
 * tables held in memory. The constructor lists the input directory once, and later existence tests
 * consult that listing rather than the disk. World and country loading both go through one read
 * step, which separates a missing file from a failure that must end the run. The first failure
 * stops loading and leaves its reason in the shared error text, while tables set before it stay
 * set.
 */
#include "engine/run/DataLoading.h"

#include "config/ConfigClass.h"
#include "config/XX_Files.h"
#include "engine/ColumnCodes.h"
#include "engine/DataTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// One column's need for data: up to two stems, each completed by a country code, so DE and Address
// give DE_Address.
struct StemRule
{
    // Index into the Selection array, which is read without a bounds check, so it must be a valid
    // column index.
    int column;
    // An unused second slot holds nullptr and is skipped.
    const char *stems[2];
    // True drops a stem whose file was not listed; false keeps it, and the read then yields no
    // lines.
    bool conditional;
};

// The data files each selected column needs, in vocabulary order.
const StemRule stemRules[] = {
    {ColumnCodes::Company, {"Address_Company", nullptr}, true},
    {ColumnCodes::Salutation, {"Forename", "Lastname"}, true},
    {ColumnCodes::Forename, {"Forename", nullptr}, true},
    {ColumnCodes::Lastname, {"Lastname", nullptr}, true},
    {ColumnCodes::Address, {"Address", nullptr}, true},
    {ColumnCodes::Zip, {"Address", nullptr}, true},
    {ColumnCodes::Town, {"Address", "WordList"}, true},
    {ColumnCodes::State, {"Address", nullptr}, true},
    {ColumnCodes::Country, {"Address", nullptr}, true},
    {ColumnCodes::Phone, {"AreaCodes", "MobileCodes"}, false},
    {ColumnCodes::Birthname, {"Lastname", nullptr}, true},
    {ColumnCodes::Mail, {"WordList", nullptr}, true},
    {ColumnCodes::Linkedin, {"WordList", nullptr}, true},
    {ColumnCodes::Facebook, {"WordList", nullptr}, true},
    {ColumnCodes::Instagram, {"WordList", nullptr}, true},
    {ColumnCodes::Pinterest, {"WordList", nullptr}, true},
    {ColumnCodes::X, {"WordList", nullptr}, true},
    {ColumnCodes::Telegram, {"WordList", nullptr}, true},
    {ColumnCodes::IBAN, {"BLZ", nullptr}, false},
    {ColumnCodes::LongText, {"WordList", nullptr}, true},
};

// These names are complete, prefix included, and depend on the country alone: neither the selected
// columns nor the directory listing filters them.
QStringList extraFiles(const QString &code)
{
    if (code == QLatin1String("US"))
        return XX_Files::us_files;
    if (code == QLatin1String("DE"))
        return XX_Files::de_files;
    if (code == QLatin1String("IE"))
        return XX_Files::ie_files;
    if (code == QLatin1String("UK"))
        return XX_Files::uk_files;
    // Cyprus writes Greek in Latin letters by the same standard as Greece.
    if (code == QLatin1String("GR") || code == QLatin1String("CY"))
        return XX_Files::gr_files;
    if (code == QLatin1String("IT"))
        return XX_Files::it_files;
    return {};
}

} // namespace

// The storage is held by reference and must outlive this object. The path is kept as given for
// reading and resolved for the listing.
DataLoading::DataLoading(ConfigClass &storage, const QString &inputPath, const QString &keyEnding, LogLine log)
    : m_storage(storage),
      m_inputPath(inputPath),
      m_inputDir(ConfigClass::GetTestPath(inputPath)),
      m_keyEnding(keyEnding),
      m_log(std::move(log))
{
    const QDir dir(m_inputDir);
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.enc")}, QDir::Files);
    for (const QFileInfo &entry : entries)
        m_present.insert(entry.completeBaseName());
}

bool DataLoading::FileExist(const QString &name) const { return m_present.contains(name); }

bool DataLoading::read(const QString &name, QStringList &lines)
{
    const DataFileResult result = m_storage.ReadTestFileResult(true, name, m_inputPath, m_keyEnding);
    // Assigned, not appended: whatever the caller's list held is replaced.
    lines = result.lines;
    switch (result.error) {
    case DataFileError::None:
    case DataFileError::MissingFile: return true;
    // Every error other than a missing file is fatal, including any value added to the enum later.
    default:
        lines.clear();
        m_error = result.message.isEmpty()
            ? QCoreApplication::translate("DataLoading", "Data file %1 could not be read").arg(name)
            : result.message;
        return false;
    }
}

bool DataLoading::ReadWWData(DataTables &tables)
{
    if (m_log)
        m_log(QStringLiteral("READ WORLD DATA - START"));
    for (const QString &name : XX_Files::ww_files) {
        if (m_log)
            m_log(QStringLiteral("READ WW DATA: ") + name);
        QStringList lines;
        if (!read(name, lines))
            return false;
        // The country-name table carries two header lines.
        const int headerLines = name == QLatin1String("Countries") ? 2 : 1;
        tables.setWorld(name, DataTable::fromLines(lines, headerLines));
    }
    if (m_log)
        m_log(QStringLiteral("READ WORLD DATA - END"));
    return true;
}

QStringList DataLoading::CountryFiles(const QString &code, const Selection &selected) const
{
    QStringList stems;
    for (const StemRule &rule : stemRules) {
        if (!selected[size_t(rule.column)])
            continue;
        for (const char *stem : rule.stems) {
            if (!stem)
                continue;
            const QString s = QString::fromLatin1(stem);
            // Several columns share a stem: Zip and Town both need Address, which is listed once,
            // at its first place.
            if (stems.contains(s))
                continue;
            if (rule.conditional && !FileExist(code + QLatin1Char('_') + s))
                continue;
            stems << s;
        }
    }
    QStringList files;
    for (const QString &stem : stems)
        files << code + QLatin1Char('_') + stem;
    return files + extraFiles(code);
}

bool DataLoading::ReadCountryData(const QString &code, const Selection &selected, DataTables &tables)
{
    // Every country of a run stays loaded: the workers that make the
    // records read them all at once.
    if (m_log)
        m_log(QStringLiteral("READ COUNTRY DATA - START"));
    for (const QString &name : CountryFiles(code, selected)) {
        QStringList lines;
        if (!read(name, lines))
            return false;
        // The count covers the base file only, header included, as numbered parts are added below.
        if (m_log)
            m_log(QStringLiteral("READ COUNTRY DATA: %1 (%2)").arg(name).arg(lines.size()));
        if (name.contains(QLatin1String("Address"))) {
            // Parts run from 1 without a gap: with DE_Address_1 and DE_Address_3 present, only the
            // first is read. DE_Address_Company matches the test above too and can have parts of
            // its own.
            for (int n = 1; FileExist(name + QLatin1Char('_') + QString::number(n)); ++n) {
                // A separate list is needed because read replaces its target and would discard the
                // lines gathered so far.
                QStringList more;
                if (!read(name + QLatin1Char('_') + QString::number(n), more))
                    return false;
                lines += more;
            }
        }
        // A file shared with another country goes by its stem too (GR_Translation for CY).
        const QString stem = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        // Only the first underscore cuts, so DE_Address_Company is stored as Address_Company. One
        // header line is counted for the joined lines, that of the base file.
        tables.setCountry(code, stem, DataTable::fromLines(lines, 1));
    }
    if (m_log)
        m_log(QStringLiteral("READ COUNTRY DATA - END"));
    return true;
}
