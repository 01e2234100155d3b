#include "engine/values/SimpleValues.h"

#include "config/ConfigRecord.h"
#include "config/Languages.h"
#include "engine/DataTable.h"
#include "engine/values/BitcoinAddress.h"
#include "engine/values/NegativeValues.h"
#include "engine/values/PassChars.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <iterator>

namespace {

// A length drawn from [low, high]; a reversed range is read the other way
// round and a negative length counts as 0.
int drawLength(qint64 low, qint64 high) { return static_cast<int>(qMax<qint64>(0, RandomSource::uniform(low, high))); }

QString drawString(const QVector<QChar> &chars, int length)
{
    QString result;
    if (chars.isEmpty())
        return result;
    result.reserve(length);
    for (int i = 0; i < length; ++i)
        result += chars.at(RandomSource::index(chars.size()));
    return result;
}

} // namespace

QString SimpleValues::CreatePassword(PassChars &pc, const ConfigRecord &config)
{
    const QVector<QChar> &set = pc.passwordChars;
    if (set.isEmpty())
        return QString();
    const int length =
        drawLength(config.integer(QStringLiteral("PasswordMin")), config.integer(QStringLiteral("PasswordMax")));
    if (length == 0)
        return QString();
    QString password;
    password.reserve(length);
    // Letters and digits stand in front of the set; only when there are none
    // (special characters alone) may the first character be special.
    const int firstRange = pc.passwordNoSpecialCharsMax > 0 ? pc.passwordNoSpecialCharsMax : set.size();
    password += set.at(RandomSource::index(firstRange));
    for (int i = 1; i < length; ++i)
        password += set.at(RandomSource::index(set.size()));
    return password;
}

QString SimpleValues::CreateSeqNumber(qint64 whichline, qint64 startNumber, qint64 numberRecords)
{
    const int width = QString::number(startNumber + numberRecords - 1).size();
    const qint64 value = startNumber + whichline - 1;
    const QString digits = QString::number(qAbs(value));
    if (value < 0)
        return QLatin1Char('-') + digits.rightJustified(width - 1, QLatin1Char('0'));
    return digits.rightJustified(width, QLatin1Char('0'));
}

QString SimpleValues::CreateBitcoin(PassChars &pc, const ConfigRecord &config)
{
    const qint64 minimum = config.integer(QStringLiteral("MinBitcoin"));
    const qint64 maximum = config.integer(QStringLiteral("MaxBitcoin"));
    if (config.boolean(QStringLiteral("NegBitcoin"))) {
        QString text = drawString(pc.bitcoinChars, drawLength(maximum, maximum + 10));
        // The maximum itself is an allowed length.
        if (!pc.bitcoinChars.isEmpty() && text.size() <= maximum) {
            const RandomSource::AsideScope aside(NegativeValues::MendBitcoin);
            text += drawString(pc.bitcoinChars, drawLength(maximum + 1, maximum + 10) - int(text.size()));
        }
        return text;
    }
    // Valid addresses have 26 to 34 characters: the settings' range is met
    // where it overlaps that; a range wholly outside, which the run refuses
    // (RunChecks), gets the nearer end. Drawn among the addresses of the
    // range rather than by a uniform length, so that they look like the
    // addresses in use (34 and 33 characters).
    auto valid = [](qint64 length) {
        return static_cast<int>(qBound(qint64(BitcoinAddress::Shortest), length, qint64(BitcoinAddress::Longest)));
    };
    return BitcoinAddress::Create(valid(minimum), valid(maximum));
}

QString SimpleValues::CreateUUID(PassChars &pc, const ConfigRecord &config)
{
    // 32 hexadecimal digits: the version digit "4" at position 12 and the
    // RFC 4122 variant (8, 9, a or b) at position 16, the first digit of the
    // fourth group.
    int count = 32;
    const bool negative = config.boolean(QStringLiteral("NegUUID"));
    if (negative) {
        const qint64 maximum = config.integer(QStringLiteral("MaxUUID"));
        count = drawLength(maximum, maximum + 5);
    }
    static constexpr char variants[] = "89ab";
    // The four hyphens stand where inserting them one after the other at 8,
    // 13, 18 and 23 would put them; those beyond a short text end it.
    static constexpr int hyphens[] = {8, 13, 18, 23};
    const int digits = qMax(0, count);
    const QVector<QChar> &chars = pc.uuidChars;
    QString text(digits + 4, Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;
    size_t hyphen = 0;
    for (int i = 0; i < digits; ++i) {
        if (hyphen < std::size(hyphens) && out - begin == hyphens[hyphen]) {
            *out++ = QLatin1Char('-');
            ++hyphen;
        }
        if (i == 12)
            *out++ = QLatin1Char('4');
        else if (i == 16)
            *out++ = QLatin1Char(variants[RandomSource::index(4)]);
        else
            *out++ = chars.isEmpty() ? QChar(QLatin1Char('0')) : chars.at(RandomSource::index(int(chars.size())));
    }
    for (; hyphen < std::size(hyphens); ++hyphen)
        *out++ = QLatin1Char('-');
    // Thirty-two digits make a well-formed UUID: a negative one gets a
    // thirty-third.
    if (negative && digits == 32) {
        const RandomSource::AsideScope aside(NegativeValues::MendUUID);
        text += drawString(chars.isEmpty() ? QVector<QChar>{QLatin1Char('0')} : chars, 1);
    }
    return text;
}

QString SimpleValues::CreatePassport(PassChars &pc, const QString &country, const DataTable &WORLD_Passport)
{
    return pc.PassportID(country, WORLD_Passport);
}

void SimpleValues::prepareEye(const DataTable &WORLD_Eye)
{
    if (m_eyeTable == &WORLD_Eye && m_eyeRows == WORLD_Eye.rowCount())
        return;
    m_eyeTable = &WORLD_Eye;
    m_eyeRows = WORLD_Eye.rowCount();
    m_eyeSums.clear();
    int sum = 0;
    for (int i = 0; i < WORLD_Eye.rowCount(); ++i) {
        bool ok = false;
        const int share = WORLD_Eye.field(i, 0).toInt(&ok);
        // A share that is not a whole number gives its colour no draws.
        if (ok && share > 0)
            sum += share;
        m_eyeSums << sum;
    }
}

QString SimpleValues::CreateEyeColour(const DataTable &WORLD_Eye, int outputLanguage)
{
    prepareEye(WORLD_Eye);
    outputLanguage = Languages::outputIndex(outputLanguage);
    const int r = RandomSource::percent();
    // Each colour wins exactly as many of the 100 draws as its share: the
    // first line whose running sum exceeds the draw.
    const auto it = std::upper_bound(m_eyeSums.cbegin(), m_eyeSums.cend(), r);
    if (it == m_eyeSums.cend())
        return QString();
    return WORLD_Eye.field(static_cast<int>(it - m_eyeSums.cbegin()), 1 + outputLanguage);
}
