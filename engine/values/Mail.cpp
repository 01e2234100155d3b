/*
 * Builds one e-mail address per call from a chain of random draws. CreateMail picks the domain,
 * makes a local part from a fantasy word or from the person's names, fits it to the domain and,
 * with NegMail, breaks the result on purpose. Each name word goes through namePart, which lowers
 * and transliterates it before Real_Mail joins the pieces. Two caches keyed by country, one of
 * letter tables and one of qualifying domains, are filled on first use and not refreshed, so the
 * tables must be complete before the first call. They are written without a lock, even from const
 * methods, so threads must not share an object.
 */
#include "engine/values/Mail.h"

#include "config/ConfigRecord.h"
#include "config/HelperClass.h"
#include "engine/DataTables.h"
#include "platform/RandomSource.h"

namespace {

// The words joined by the separator; a single word comes back shared.
QString joined(const QStringList &words, QStringView separator)
{
    // The size test also guards front(): an empty list goes to join() and gives an empty text, so
    // a missing name simply adds nothing.
    return words.size() == 1 ? words.front() : words.join(separator);
}

const QString kMailTable = QStringLiteral("WORLD_Mail");
const QString kFantasyTable = QStringLiteral("WORLD_EmailCreation");
// The per-country table of a script's own transliteration (GR_Translation).
const QString kOwnTable = QStringLiteral("Translation");

// Only fills up, never cuts: "7" becomes "07" at width 2, while a year such as "1987" keeps its
// four digits.
QString padded(const QString &number, int width) { return number.rightJustified(width, QLatin1Char('0')); }

// Characters RFC 5322 allows in an atom besides letters and digits.
bool isAtomSign(QChar c)
{
    static const QString signs = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return signs.contains(c);
}

// Gmail takes letters, digits and dots, 6 to 30 characters.
constexpr int kGmailShortest = 6;
constexpr int kGmailLongest = 30;

bool isGmail(const QString &domain)
{
    return domain == QLatin1String("gmail.com") || domain == QLatin1String("googlemail.com");
}

} // namespace

// The configuration is read here once, so later changes to it have no effect on this object. The
// tables are kept by reference and must outlive it.
Mail::Mail(const DataTables &tables, const ConfigRecord &config)
    : m_tables(tables),
      m_percentageGMail(static_cast<int>(config.integer(QStringLiteral("PercentageGMail")))),
      m_percentageFantasy(static_cast<int>(config.integer(QStringLiteral("PercentageFantasy")))),
      m_mailPrivate(config.boolean(QStringLiteral("MailPrivate"))),
      m_mailUniversity(config.boolean(QStringLiteral("MailUniversity"))),
      m_mailBusiness(config.boolean(QStringLiteral("MailBusiness"))),
      m_negMail(config.boolean(QStringLiteral("NegMail")))
{
}

QString Mail::FreeMailDomain() { return QStringLiteral("gmail.com"); }

QString Mail::ReplaceChars(const QString &name, const QString &countryname)
{
    // A static call has no tables at hand, so the country's own letters are left out and only the
    // HelperClass rules apply.
    return namePart(name, countryname, nullptr);
}

// Tries a plain ASCII pass first and falls back to full Unicode lowering at the first other
// character. The order matters: lowering comes before the country's own letters, whose keys are
// lower case, and the HelperClass rules come last to treat what those letters left over.
QString Mail::namePart(const QString &word, const QString &countryname, const OwnLetters *own)
{
    // Most names are ASCII, where lower case needs no case tables. An
    // apostrophe belongs to the name (O'Grady, D'Angelo) and is left out,
    // as addresses write such names.
    QString lower(word.size(), Qt::Uninitialized);
    // One character is written at most per character read, so a buffer of the word's size is
    // enough.
    QChar *out = lower.data();
    bool ascii = true;
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        // What was written so far is thrown away, as the whole word is lowered again below.
        if (u >= 0x80) {
            ascii = false;
            break;
        }
        if (u != u'\'')
            *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    if (ascii) {
        // Cuts off the unwritten rest of the buffer: "O'Grady" fills six of its seven places.
        lower.resize(out - lower.constData());
    } else {
        lower = word.toLower();
        // Besides the ASCII apostrophe, the typographic forms are removed here; they cannot occur
        // in the ASCII branch.
        lower.remove(QLatin1Char('\''));
        lower.remove(QChar(u'\u2019'));
        lower.remove(QChar(u'\u02BC'));
    }
    if (own && own->longest > 0 && !ascii) {
        QString latin;
        latin.reserve(lower.size() + 4);
        for (qsizetype i = 0; i < lower.size();) {
            // With a longest key of 2, two letters are tried before one, so a pair wins over its
            // first letter. The qMin keeps the slice within the rest of the word.
            qsizetype length = qMin<qsizetype>(own->longest, lower.size() - i);
            for (; length > 0; --length) {
                const auto it = own->letters.constFind(lower.mid(i, length));
                if (it != own->letters.constEnd()) {
                    latin += *it;
                    break;
                }
            }
            // No key fits: the character is copied for the later rules and counted as one,
            // otherwise the loop would never advance.
            if (length == 0) {
                latin += lower.at(i);
                length = 1;
            }
            i += length;
        }
        lower = latin;
    }
    return HelperClass::ReplaceSomeChars(HelperClass::ReplaceChar(lower, countryname), QLatin1Char('_'));
}

const Mail::OwnLetters &Mail::ownLetters(const QString &countryname) const
{
    // The returned reference points into the hash. Finish with it before asking for another
    // country, whose insertion may move the entries.
    auto it = m_ownLetters.constFind(countryname);
    if (it != m_ownLetters.constEnd())
        return *it;
    OwnLetters own;
    const DataTable &table = m_tables.country(countryname, kOwnTable);
    for (int i = 0; i < table.rowCount(); ++i) {
        const QString from = table.field(i, 0).toLower();
        // The first record for a letter wins over later duplicates. An empty key could never
        // match, as the slices looked up hold at least one character.
        if (from.isEmpty() || own.letters.contains(from))
            continue;
        own.letters.insert(from, table.field(i, 1).toLower());
        own.longest = qMax(own.longest, int(from.size()));
    }
    return *m_ownLetters.insert(countryname, own);
}

QStringList Mail::NameWords(const QString &name, const QString &countryname) const
{
    const OwnLetters &own = ownLetters(countryname);
    QStringList words;
    // Most names are one word: that one is taken as it is, without a split.
    if (!name.contains(QLatin1Char(' '))) {
        // An empty name gives an empty list, not a list with one empty word.
        if (!name.isEmpty())
            words << namePart(name, countryname, &own);
        return words;
    }
    // Empty parts are skipped so that doubled blanks do not become empty words, which would double
    // the separators in Real_Mail.
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << namePart(word, countryname, &own);
    return words;
}

QString Mail::AddNumber() { return QLatin1Char('_') + HelperClass::RandomNumber(4); }

QString Mail::AddBirthday(const QString &birthyear, const QString &birthmonth, const QString &birthday)
{
    // For 1987, 3 and 5 the result is "_19870305" or "_05031987". Without the padding, days and
    // months of one digit would run together.
    const QString year = padded(birthyear, 2);
    const QString month = padded(birthmonth, 2);
    const QString day = padded(birthday, 2);
    if (RandomSource::chance(50))
        return QLatin1Char('_') + year + month + day;
    return QLatin1Char('_') + day + month + year;
}

QString Mail::Real_Mail(const QString &forename, const QString &lastname, const QString &countryname) const
{
    const QStringList fw = NameWords(forename, countryname);
    const QStringList lw = NameWords(lastname, countryname);
    const QString f = joined(fw, QStringView());
    const QString l = joined(lw, QStringView());
    const int d = RandomSource::percent();
    // The tens of the draw choose the pattern. With the words anna, maria and lopez, a draw of 12
    // gives "anna.maria.lopez" and 47 gives "alopez". An empty name can leave a separator at
    // either end here; CreateMail has the local part tidied afterwards.
    switch (d / 10) {
    case 0: return f + l;
    case 1: return joined(fw, u".") + QLatin1Char('.') + joined(lw, u".");
    case 2: return joined(fw, u"-") + QLatin1Char('-') + joined(lw, u"-");
    case 3: return joined(fw, u"_") + QLatin1Char('_') + joined(lw, u"_");
    case 4: return f.left(1) + l;
    case 5: return f.left(2) + l;
    case 6: return f.left(2) + l.left(2);
    case 7: return f + l.left(1);
    case 8: return f.left(2) + l.left(2) + AddNumber();
    default: return f.left(2) + QLatin1Char('_') + joined(lw, u"_") + AddNumber();
    }
}

QString Mail::Fantasy_Mail(const QString &birthyear, const QString &birthmonth, const QString &birthday) const
{
    const DataTable &words = m_tables.world(kFantasyTable);
    const int index = words.randomIndex();
    // A negative index means there is no word to draw. CreateMail takes the empty result as the
    // sign to use the names instead.
    if (index < 0)
        return QString();
    QString word = words.line(index);
    word.replace(QLatin1Char(' '), QLatin1Char('_'));
    word = ReplaceChars(word);
    if (RandomSource::chance(50))
        return word + AddNumber();
    return word + AddBirthday(birthyear, birthmonth, birthday);
}

const QVector<Mail::DomainLine> &Mail::domainsFor(const QString &countryname)
{
    // The country alone is a sufficient key, because the allowed kinds are fixed at construction.
    auto it = m_domains.find(countryname);
    if (it != m_domains.end())
        return *it;

    // Drawing lines until one qualifies is the same as drawing uniformly among
    // the qualifying lines; finding them once bounds the search and keeps it cheap.
    QVector<DomainLine> lines;
    const DataTable &table = m_tables.world(kMailTable);
    for (int i = 0; i < table.rowCount(); ++i) {
        const QStringList &row = table.row(i);
        // Column 4 is read below, so shorter rows are passed over.
        if (row.size() < 5)
            continue;
        // WORLD lines count for every country. A domain listed twice for a country is also drawn
        // twice as often.
        if (row.at(0) != countryname && row.at(0) != QLatin1String("WORLD"))
            continue;
        const QString &kind = row.at(2);
        // Each switch blocks only its own letter; a line of another kind passes whatever the
        // switches say.
        if ((kind == QLatin1String("P") && !m_mailPrivate) || (kind == QLatin1String("U") && !m_mailUniversity)
            || (kind == QLatin1String("B") && !m_mailBusiness))
            continue;
        if (row.at(4).isEmpty())
            continue; // no domain to put after "@"
        lines.append({row.at(4), kind == QLatin1String("B") || kind == QLatin1String("U")});
    }
    // An empty list is stored too, so a country without domains is not searched again.
    return *m_domains.insert(countryname, lines);
}

QString Mail::SafeLocalPart(const QString &local)
{
    // The name parts are ASCII already; signs outside the atom set become
    // "_", and dots stand only between atoms.
    QString result(local.size(), Qt::Uninitialized);
    QChar *const begin = result.data();
    QChar *out = begin;
    for (const QChar c : local) {
        if (c.unicode() >= 0x80)
            continue;
        const QChar atom = c.isLetterOrNumber() || isAtomSign(c) || c == QLatin1Char('.') ? c : QChar(u'_');
        // The test against begin comes first, as out[-1] would otherwise read before the buffer.
        // Together with the loop below, ".anna..lopez." becomes "anna.lopez".
        if (atom == QLatin1Char('.') && (out == begin || out[-1] == QLatin1Char('.')))
            continue;
        *out++ = atom;
    }
    while (out != begin && out[-1] == QLatin1Char('.'))
        --out;
    result.resize(out - begin);
    if (result.isEmpty())
        result = QStringLiteral("mail") + AddNumber();
    return result;
}

QString Mail::GmailLocalPart(const QString &local)
{
    // Other signs part the names as a dot does; dots never lead, end or double.
    QString result;
    result.reserve(kGmailLongest + 1);
    bool letter = false;
    for (const QChar c : local) {
        const char16_t u = c.unicode();
        const bool alnum = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (alnum) {
            result += QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
            // Separators do not count as letters, so "1987_05" still gets the prefix below.
            letter = letter || !(u >= u'0' && u <= u'9');
        } else if (!result.isEmpty() && !result.endsWith(QLatin1Char('.'))) {
            result += QLatin1Char('.');
        }
    }
    // A name of digits alone is no Gmail name once it has eight characters.
    if (!letter)
        result.prepend(QStringLiteral("mail"));
    // The prefix is added before this cut so that it counts towards the limit. The cut may end on
    // a dot, which is removed before any digits are appended. "anlo" gets two digits to reach six
    // characters, and an empty input becomes "mail" and two digits.
    result.truncate(kGmailLongest);
    while (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    if (result.size() < kGmailShortest)
        result += HelperClass::RandomNumber(kGmailShortest - int(result.size()));
    return result;
}

QString Mail::CreateMail(const QString &countryname, const QString &forename, const QString &lastname,
                         const QString &birthyear, const QString &birthmonth, const QString &birthday)
{
    // The two shares are drawn independently, so a free-mail address can have a fantasy name.
    const bool freeMail = RandomSource::chance(m_percentageGMail);
    bool fantasy = RandomSource::chance(m_percentageFantasy);

    QString domain = FreeMailDomain();
    if (!freeMail) {
        const QVector<DomainLine> &domains = domainsFor(countryname);
        // No line can qualify: the free-mail domain stands in.
        if (!domains.isEmpty()) {
            const DomainLine &line = domains.at(RandomSource::index(domains.size()));
            domain = line.domain;
            if (line.namesOnly)
                fantasy = false;
        }
    }

    QString local;
    if (fantasy)
        local = Fantasy_Mail(birthyear, birthmonth, birthday);
    if (local.isEmpty())
        local = Real_Mail(forename, lastname, countryname);
    // The domain is tested rather than freeMail, because a Gmail domain may also come from the
    // table.
    local = isGmail(domain) ? GmailLocalPart(local) : SafeLocalPart(local);

    if (!m_negMail)
        return local + QLatin1Char('@') + domain;

    // Five malformed shapes share the range in steps of 20: "(at)" for the sign, a shortened
    // domain, the domain alone, the local part alone, and both run together without "@".
    const int form = RandomSource::percent();
    if (form < 20)
        return local + QStringLiteral("(at)") + domain;
    if (form < 40) {
        // A cut that leaves a dot ("uni.lodz.pl" to "uni.lo") still reads as
        // a domain: it ends before the dot instead.
        QString cut = domain.left(qMax(0, domain.size() - 4));
        // "gmail.com" loses four characters and leaves "gmail", with no dot. "mail.uni.edu" leaves
        // "mail.uni", which is cut again at its first dot to "mail".
        const qsizetype dot = cut.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            cut.truncate(dot);
        return local + QLatin1Char('@') + cut;
    }
    if (form < 60)
        return domain;
    if (form < 80)
        return local;
    return local + domain;
}
