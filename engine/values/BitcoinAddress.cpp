#include "engine/values/BitcoinAddress.h"

#include "platform/OpenSslHandles.h"
#include "platform/RandomSource.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr char kKeyHash = 0x00;
constexpr char kScriptHash = 0x05;
constexpr int kHashBytes = 20;

// One way to reach a length: a key-hash address whose hash begins with
// `zeros` zero bytes followed by two bytes from `low` to `high` (as one
// 16-bit number), or the script-hash address (zeros < 0).
struct Option
{
    int length;
    int zeros;
    int low;
    int high;
    double weight; // the number of addresses this way gives
};

// Adds the ways to an address of `length` characters. The text is "1" for the
// version byte and for each zero byte, then the Base58 digits of the number
// N that the remaining bytes (hash and checksum) spell: m digits exactly
// when 58^(m-1) <= N < 58^m. The first two bytes after the zeros decide
// that whatever the rest holds, except near the bounds, which are left out.
void addOptions(int length, QVarLengthArray<Option, 64> &options)
{
    for (int zeros = 0; zeros + 2 <= kHashBytes; ++zeros) {
        const int digits = length - 1 - zeros;
        if (digits < 1)
            break;
        // The unit of the two leading bytes within N (N has 24 - zeros bytes).
        const double unit = std::pow(256.0, 22 - zeros);
        const double low = std::max(256.0, std::ceil(std::pow(58.0, digits - 1) / unit));
        const double high = std::min(65535.0, std::floor(std::pow(58.0, digits) / unit) - 1);
        // Compared before the conversion: for many leading zeros the bound
        // lies far beyond what an int holds.
        if (low > high)
            continue;
        const int first = static_cast<int>(low);
        const int last = static_cast<int>(high);
        options.append({length, zeros, first, last, (last - first + 1) * std::pow(256.0, kHashBytes - zeros - 2)});
    }
    if (length == BitcoinAddress::Longest)
        options.append({length, -1, 0, 0, std::pow(256.0, kHashBytes)});
}

using Options = QVarLengthArray<Option, 64>;

// The ways to every length, worked out once: the powers took a fifth of a run
// of all columns when each address recomputed them.
const Options &optionsOf(int length)
{
    static const auto table = [] {
        std::array<Options, BitcoinAddress::Longest - BitcoinAddress::Shortest + 1> all;
        for (int n = BitcoinAddress::Shortest; n <= BitcoinAddress::Longest; ++n)
            addOptions(n, all[size_t(n - BitcoinAddress::Shortest)]);
        return all;
    }();
    return table[size_t(length - BitcoinAddress::Shortest)];
}

char randomByte() { return static_cast<char>(RandomSource::uniform(0, 255)); }

const EVP_MD *sha256()
{
    static const OpenSsl::Md md(EVP_MD_fetch(nullptr, "SHA256", nullptr));
    if (!md)
        throw std::runtime_error("SHA-256 is not available");
    return md.get();
}

} // namespace

QByteArray BitcoinAddress::DoubleSha256(const QByteArray &data)
{
    // One context per thread, kept: a new one takes a reference to the
    // shared method each time, a count that every core would write at once.
    static thread_local const OpenSsl::MdCtx ctx(EVP_MD_CTX_new());
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    auto hash = [&](const char *bytes, size_t count) {
        if (!ctx || EVP_DigestInit_ex(ctx.get(), sha256(), nullptr) != 1
            || EVP_DigestUpdate(ctx.get(), bytes, count) != 1
            || EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(digest.data()), &size) != 1)
            throw std::runtime_error("SHA-256 failed");
    };
    hash(data.constData(), size_t(data.size()));
    hash(digest.constData(), size);
    digest.resize(int(size));
    return digest;
}

QString BitcoinAddress::Base58(const QByteArray &bytes)
{
    static const char alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    qsizetype zeros = 0;
    while (zeros < bytes.size() && bytes.at(zeros) == 0)
        ++zeros;
    // The number in limbs of five Base58 digits (58^5 < 2^32), least
    // significant first: a fifth of the divisions of one digit at a time.
    constexpr quint64 limbBase = 58ULL * 58 * 58 * 58 * 58;
    QVarLengthArray<quint32, 16> limbs;
    for (qsizetype i = zeros; i < bytes.size(); ++i) {
        quint64 carry = static_cast<unsigned char>(bytes.at(i));
        for (quint32 &limb : limbs) {
            const quint64 value = quint64(limb) * 256 + carry;
            limb = quint32(value % limbBase);
            carry = value / limbBase;
        }
        while (carry != 0) {
            limbs.append(quint32(carry % limbBase));
            carry /= limbBase;
        }
    }
    QString text(zeros + limbs.size() * 5, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype z = 0; z < zeros; ++z)
        *out++ = QLatin1Char('1');
    bool leading = true; // the leading zero digits of the number are not written
    for (qsizetype k = limbs.size() - 1; k >= 0; --k) {
        char limbDigits[5];
        quint32 limb = limbs[k];
        for (int d = 4; d >= 0; --d) {
            limbDigits[d] = alphabet[limb % 58];
            limb /= 58;
        }
        for (const char digit : limbDigits) {
            if (leading && digit == '1')
                continue;
            leading = false;
            *out++ = QLatin1Char(digit);
        }
    }
    text.resize(out - text.constData());
    return text;
}

QString BitcoinAddress::Base58Check(char version, const QByteArray &payload)
{
    QByteArray bytes = version + payload;
    bytes += DoubleSha256(bytes).left(4);
    return Base58(bytes);
}

QString BitcoinAddress::Create(int length) { return Create(length, length); }

QString BitcoinAddress::Create(int shortest, int longest)
{
    shortest = qBound(Shortest, shortest, Longest);
    longest = qBound(Shortest, longest, Longest);
    if (shortest > longest)
        std::swap(shortest, longest);
    Options options;
    for (int length = shortest; length <= longest; ++length)
        options.append(optionsOf(length).constData(), optionsOf(length).size());
    double total = 0;
    for (const Option &o : options)
        total += o.weight;

    QString address;
    // The leading bytes fix the length; the bounds left out make a miss
    // rare, and a miss draws again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        double pick = RandomSource::unit() * total;
        const Option *option = &options.back();
        for (const Option &o : options) {
            if (pick < o.weight) {
                option = &o;
                break;
            }
            pick -= o.weight;
        }
        QByteArray hash(kHashBytes, '\0');
        int next = 0;
        if (option->zeros >= 0) {
            const int top = static_cast<int>(RandomSource::uniform(option->low, option->high));
            hash[option->zeros] = static_cast<char>(top >> 8);
            hash[option->zeros + 1] = static_cast<char>(top & 0xff);
            next = option->zeros + 2;
        }
        for (int i = next; i < kHashBytes; ++i)
            hash[i] = randomByte();
        address = Base58Check(option->zeros >= 0 ? kKeyHash : kScriptHash, hash);
        if (address.size() == option->length)
            break;
    }
    return address;
}
