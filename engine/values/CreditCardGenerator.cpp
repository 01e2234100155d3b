#include "engine/values/CreditCardGenerator.h"

#include "config/ConfigRecord.h"
#include "config/HelperClass.h"
#include "engine/DataTable.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"

namespace {

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (ch.unicode() < '0' || ch.unicode() > '9')
            return false;
    }
    return true;
}

// Luhn total of the digits, doubling every second digit from the right;
// the rightmost digit is doubled when doubleRightmost is set.
int luhnTotal(QStringView digits, bool doubleRightmost)
{
    int total = 0;
    bool doubled = doubleRightmost;
    for (int i = digits.size() - 1; i >= 0; --i) {
        int digit = digits.at(i).unicode() - '0';
        if (doubled) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        total += digit;
        doubled = !doubled;
    }
    return total;
}

QString zeroPadded(qint64 value, int width)
{
    if (value < 0)
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    QChar buffer[24];
    QChar *const end = buffer + 24;
    QChar *p = end;
    do {
        *--p = QChar(u'0' + int(value % 10));
        value /= 10;
    } while (value != 0 && p > buffer);
    while (end - p < width && p > buffer)
        *--p = QLatin1Char('0');
    return QString(p, end - p);
}

} // namespace

const QVector<CreditCardGenerator::Provider> &CreditCardGenerator::CARD_PREFIXES()
{
    // American Express numbers have 15 digits and Diners Club numbers 14, as
    // their schemes issue them; the others 16. JCB owns 3528 to 3589 of the
    // numbers beginning with 35, and brand checks refuse the rest.
    static const QVector<Provider> providers{
        {"Visa", "4", 16},
        {"MasterCard", "5", 16},
        {"American Express", "34", 15},
        {"American Express 2", "37", 15},
        {"Discover", "6011", 16},
        {"Diners Club", "36", 14},
        {"JCB", "35", 16, 3528, 3589},
        {"UnionPay", "62", 16},
        {"Maestro", "50", 16},
    };
    return providers;
}

int CreditCardGenerator::luhn_checksum(QStringView digits) { return luhnTotal(digits, false) % 10; }

int CreditCardGenerator::get_check_digit(QStringView digits) { return (luhnTotal(digits, true) * 9) % 10; }

bool CreditCardGenerator::is_validCC(const QString &number)
{
    if (!allDigits(number))
        return false;
    return number.back().unicode() - '0' == get_check_digit(QStringView(number).chopped(1));
}

QString CreditCardGenerator::generate_valid_credit_card(const QString &provider, int length, QString *error)
{
    const Provider *found = nullptr;
    for (const Provider &p : CARD_PREFIXES()) {
        if (provider == QLatin1String(p.name))
            found = &p;
    }
    if (!found) {
        if (error) {
            QStringList names;
            for (const Provider &p : CARD_PREFIXES())
                names << QString::fromLatin1(p.name);
            *error = QStringLiteral("Unsupported provider. Choose from: ") + names.join(QStringLiteral(", "));
        }
        return QString();
    }
    return validNumber(*found, length);
}

QString CreditCardGenerator::validNumber(const Provider &provider, int length)
{
    if (length <= 0)
        length = provider.length;
    QString number = provider.firstFourLow > 0
        ? QString::number(RandomSource::uniform(provider.firstFourLow, provider.firstFourHigh))
        : QString::fromLatin1(provider.prefix);
    number.reserve(qMax(0, length));
    HelperClass::AppendRandomNumber(number, length - 1 - int(number.size()));
    number.truncate(qMax(0, length - 1));
    number += QChar(static_cast<ushort>('0' + get_check_digit(number)));
    return number;
}

QString CreditCardGenerator::generate_formatted_card_number()
{
    const auto &providers = CARD_PREFIXES();
    const Provider &p = providers.at(RandomSource::index(providers.size()));
    return GroupAsPrinted(validNumber(p, 0));
}

QString CreditCardGenerator::groupInFours(const QString &digits)
{
    if (digits.isEmpty())
        return QString();
    const qsizetype size = digits.size();
    QString grouped(size + (size - 1) / 4, Qt::Uninitialized);
    QChar *out = grouped.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (i > 0 && i % 4 == 0)
            *out++ = QLatin1Char(' ');
        *out++ = digits.at(i);
    }
    return grouped;
}

namespace {

bool isAmex(const QString &digits)
{
    return digits.size() == 15 && (digits.startsWith(QLatin1String("34")) || digits.startsWith(QLatin1String("37")));
}

bool isDiners(const QString &digits)
{
    static const char *const prefixes[] = {"30", "36", "38", "39"};
    if (digits.size() != 14)
        return false;
    for (const char *prefix : prefixes) {
        if (digits.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

} // namespace

QString CreditCardGenerator::GroupAsPrinted(const QString &digits)
{
    if (isAmex(digits) || isDiners(digits))
        return digits.left(4) + QLatin1Char(' ') + digits.mid(4, 6) + QLatin1Char(' ') + digits.mid(10);
    return groupInFours(digits);
}

int CreditCardGenerator::CvvLength(QStringView digits)
{
    return digits.startsWith(QLatin1String("34")) || digits.startsWith(QLatin1String("37")) ? 4 : 3;
}

QString CreditCardGenerator::FourBlocks(const QString &digits)
{
    return digits.mid(0, 4) + QLatin1Char(' ') + digits.mid(4, 4) + QLatin1Char(' ') + digits.mid(8, 4)
        + QLatin1Char(' ') + digits.mid(12, 4);
}

CreditCardGenerator::Settings CreditCardGenerator::Settings::fromConfig(const ConfigRecord &config)
{
    Settings s;
    s.negCreditCard = config.boolean(QStringLiteral("NegCreditCard"));
    s.maxCreditCard = config.integer(QStringLiteral("MaxCreditCard"));
    s.negExpirationDate = config.boolean(QStringLiteral("NegExpirationDate"));
    s.negCVV = config.boolean(QStringLiteral("NegCVV"));
    return s;
}

CardTriple CreditCardGenerator::GetCreditCard(const DataTable &cards, const ConfigRecord &config, int percentageFakeCC)
{
    return GetCreditCard(cards, Settings::fromConfig(config), percentageFakeCC);
}

QString CreditCardGenerator::CardNumber(const QStringList &line, const Settings &settings, int percentageFakeCC,
                                        bool &isListed)
{
    const QString listed = line.value(1).remove(QLatin1Char(' '));
    // The percentage is drawn for a valid listed number only.
    isListed = is_validCC(listed) && RandomSource::percent() < percentageFakeCC;
    // A documented test number stays whole, whatever its length.
    QString number = isListed ? GroupAsPrinted(listed) : generate_formatted_card_number();
    if (settings.negCreditCard) {
        const qint64 count = settings.maxCreditCard - 4 + RandomSource::uniform(0, 9);
        // Only the first sixteen digits can show.
        QString digits = HelperClass::RandomNumber(static_cast<int>(qMin<qint64>(count, 16)));
        // Card validators take UnionPay's numbers (62 and 81, 14 to 19
        // digits) without a Luhn check: such a prefix is moved on to 72 or
        // 91, which no scheme issues.
        if (digits.size() >= 14 && (digits.startsWith(QLatin1String("62")) || digits.startsWith(QLatin1String("81"))))
            digits.front() = QChar(digits.front().unicode() + 1);
        // One in ten strings of digits passes the Luhn check: its last digit
        // is then moved on by one, which changes the sum by one.
        if (!digits.isEmpty() && luhn_checksum(digits) == 0)
            digits.back() = QChar(u'0' + (digits.back().unicode() - u'0' + 1) % 10);
        number = FourBlocks(digits);
    }
    return number;
}

QString CreditCardGenerator::ExpiryDate(const QStringList &line, bool isListed, const Settings &settings)
{
    if (settings.negExpirationDate) {
        // One draw after the other: the operands of + have no fixed order of
        // evaluation, and the year was drawn first where the results began.
        const qint64 year = RandomSource::uniform(17, 35);
        const qint64 month = RandomSource::uniform(13, 20);
        return QString::number(month) + QLatin1Char('/') + QString::number(year);
    }
    const QString rule = isListed ? line.value(2) : QString();
    if (!rule.isEmpty() && rule != QLatin1String("> today"))
        return rule;
    const QDate date = Clock::today().addDays(RandomSource::uniform(0, 500));
    int year = 0;
    int month = 0;
    date.getDate(&year, &month, nullptr);
    // MM/YY in one piece: a card is drawn for every record.
    const int yy = year % 100;
    const QChar text[5] = {QChar(u'0' + month / 10), QChar(u'0' + month % 10), QLatin1Char('/'), QChar(u'0' + yy / 10),
                           QChar(u'0' + yy % 10)};
    return QString(text, 5);
}

QString CreditCardGenerator::CardCVV(const QStringList &line, bool isListed, const QString &number,
                                     const Settings &settings)
{
    if (settings.negCVV)
        return HelperClass::RandomNumber(5);
    const QString rule = isListed ? line.value(3) : QString();
    // "Any 3 digits" and no rule give as many digits as the brand prints.
    // The brand from the first two digits, the blanks between groups skipped.
    char16_t first[2] = {};
    qsizetype found = 0;
    for (qsizetype i = 0; i < number.size() && found < 2; ++i) {
        if (number.at(i) != QLatin1Char(' '))
            first[found++] = number.at(i).unicode();
    }
    int digits = CvvLength(QStringView(first, found));
    if (rule == QLatin1String("Any 4 digits"))
        digits = 4;
    else if (!rule.isEmpty() && rule != QLatin1String("Any 3 digits"))
        return rule;
    return zeroPadded(RandomSource::uniform(0, digits == 4 ? 9999 : 999), digits);
}

CardTriple CreditCardGenerator::GetCreditCard(const DataTable &cards, const Settings &settings, int percentageFakeCC)
{
    const QStringList line = cards.isEmpty() ? QStringList() : cards.row(cards.randomIndex());
    CardTriple triple;
    bool isListed = false;
    triple.number = CardNumber(line, settings, percentageFakeCC, isListed);
    triple.expiry = ExpiryDate(line, isListed, settings);
    triple.cvv = CardCVV(line, isListed, triple.number, settings);
    return triple;
}
