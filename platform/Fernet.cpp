/*
 * Builds and opens Fernet tokens with OpenSSL. The constructor splits the decoded key into a
 * signing half and an encryption half, which stay unchanged afterwards. Encryption runs AES first,
 * then signs header and cipher text together and encodes the result. Decryption goes the other way
 * and returns at the first check that fails, so no cipher text is decrypted before its signature
 * matches.
 */
#include "platform/Fernet.h"

#include "platform/Clock.h"
#include "platform/OpenSslHandles.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace {

constexpr int kKeyBytes = 32;
constexpr int kHalfKey = 16;
constexpr int kBlock = 16;
constexpr int kMacBytes = 32;
constexpr int kHeaderBytes = 1 + 8 + kBlock; // version, time stamp, IV
constexpr unsigned char kVersion = 0x80;

const unsigned char *bytes(const QByteArray &data) { return reinterpret_cast<const unsigned char *>(data.constData()); }

std::optional<QByteArray> hmacSha256(const QByteArray &key, const QByteArray &data)
{
    OpenSsl::Mac mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    if (!mac)
        return std::nullopt;
    OpenSsl::MacCtx ctx(EVP_MAC_CTX_new(mac.get()));
    if (!ctx)
        return std::nullopt;
    // A writable array because the OSSL_PARAM constructor takes a non-const pointer; length 0
    // makes OpenSSL measure the string itself.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    if (EVP_MAC_init(ctx.get(), bytes(key), static_cast<size_t>(key.size()), params) != 1)
        return std::nullopt;
    if (EVP_MAC_update(ctx.get(), bytes(data), static_cast<size_t>(data.size())) != 1)
        return std::nullopt;
    QByteArray out(kMacBytes, '\0');
    size_t outLength = 0;
    if (EVP_MAC_final(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &outLength,
                      static_cast<size_t>(out.size()))
            != 1
        || outLength != static_cast<size_t>(kMacBytes))
        return std::nullopt;
    return out;
}

// AES-128-CBC with PKCS#7 padding in one direction; nothing on failure.
std::optional<QByteArray> aes128Cbc(bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &input)
{
    OpenSsl::CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    // OpenSSL reads 16 bytes from both key and iv without being told their lengths, so callers
    // must pass exactly that many.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of input become 32, 20
    // also become 32.
    QByteArray out(input.size() + kBlock, '\0');
    int written = 0;
    int finalWritten = 0;
    auto *dest = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dest, &written, bytes(input), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // When decrypting, this is the step that checks the padding and fails if it is malformed.
    if (EVP_CipherFinal_ex(ctx.get(), dest + written, &finalWritten) != 1)
        return std::nullopt;
    out.resize(written + finalWritten);
    return out;
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '+' || c == '/';
}

} // namespace

QByteArray Fernet::base64UrlEncode(const QByteArray &data) { return data.toBase64(QByteArray::Base64UrlEncoding); }

std::optional<QByteArray> Fernet::base64UrlDecode(const QByteArray &text)
{
    QByteArray clean;
    clean.reserve(text.size());
    for (const char c : text) {
        // Both alphabets are folded into the URL-safe one. Any '=' is dropped here too, which is
        // why the decoder below is told to expect no padding.
        if (isBase64Char(c))
            clean.append(c == '+' ? '-' : c == '/' ? '_' : c);
    }
    // Four characters carry three bytes; a single one left over holds 6 bits, too few for a byte.
    if (clean.size() % 4 == 1)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(clean,
                                                  QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals
                                                      | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

QByteArray Fernet::generateKey()
{
    QByteArray key(kKeyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), kKeyBytes) != 1)
        return {};
    return base64UrlEncode(key);
}

Fernet::Fernet(const QByteArray &keyText)
{
    const auto raw = base64UrlDecode(keyText);
    if (!raw || raw->size() != kKeyBytes)
        return;
    // Bytes 0 to 15 sign and 16 to 31 encrypt; swapping them would make existing tokens fail their
    // signature check.
    m_signingKey = raw->left(kHalfKey);
    m_encryptionKey = raw->mid(kHalfKey);
    m_valid = true;
}

QByteArray Fernet::encrypt(const QByteArray &plain) const
{
    QByteArray iv(kBlock, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), kBlock) != 1)
        return {};
    // A pinned Clock fixes the time stamp but not the random IV. A time before 1970 becomes 0, as
    // a negative value would wrap to a huge unsigned one.
    const qint64 now = Clock::now().toSecsSinceEpoch();
    return encrypt(plain, static_cast<quint64>(now < 0 ? 0 : now), iv);
}

QByteArray Fernet::encrypt(const QByteArray &plain, quint64 timestamp, const QByteArray &iv) const
{
    if (!m_valid || iv.size() != kBlock)
        return {};
    const auto cipherText = aes128Cbc(true, m_encryptionKey, iv, plain);
    if (!cipherText)
        return {};
    QByteArray body;
    body.reserve(kHeaderBytes + cipherText->size() + kMacBytes);
    body.append(static_cast<char>(kVersion));
    // Most significant byte first: a time stamp of 258 ends in the bytes 1 and 2.
    for (int shift = 56; shift >= 0; shift -= 8)
        body.append(static_cast<char>((timestamp >> shift) & 0xFF));
    body.append(iv);
    body.append(*cipherText);
    // The signature covers version, time stamp, IV and cipher text, so it must be computed after
    // all of them are appended.
    const auto mac = hmacSha256(m_signingKey, body);
    if (!mac)
        return {};
    body.append(*mac);
    return base64UrlEncode(body);
}

Fernet::Decrypted Fernet::decrypt(const QByteArray &token) const
{
    if (!m_valid)
        return {{}, Error::InvalidKey};
    const auto data = base64UrlDecode(token);
    if (!data || data->isEmpty())
        return {{}, Error::NotBase64};
    // Checked before the length, so a short text with a wrong first byte reports BadVersion, not
    // TooShort.
    if (static_cast<unsigned char>(data->at(0)) != kVersion)
        return {{}, Error::BadVersion};
    // At least 25 + 32 = 57 bytes, which keeps the slices below within the data.
    if (data->size() < kHeaderBytes + kMacBytes)
        return {{}, Error::TooShort};
    const QByteArray body = data->left(data->size() - kMacBytes);
    const QByteArray mac = data->right(kMacBytes);
    const auto expected = hmacSha256(m_signingKey, body);
    if (!expected)
        return {{}, Error::Crypto};
    if (CRYPTO_memcmp(expected->constData(), mac.constData(), kMacBytes) != 0)
        return {{}, Error::BadSignature};
    // The IV follows the version byte and the 8 bytes of time stamp.
    const QByteArray iv = body.mid(9, kBlock);
    const QByteArray cipherText = body.mid(kHeaderBytes);
    // A token of exactly 57 bytes passes the length check with no cipher text and ends here;
    // padding always yields at least one whole block.
    if (cipherText.isEmpty() || cipherText.size() % kBlock != 0)
        return {{}, Error::BadPadding};
    const auto plain = aes128Cbc(false, m_encryptionKey, iv, cipherText);
    if (!plain)
        return {{}, Error::BadPadding};
    return {*plain, Error::None};
}

const char *Fernet::errorText(Error error)
{
    switch (error) {
    case Error::None: return "no error";
    case Error::InvalidKey: return "the key is not a valid Fernet key";
    case Error::NotBase64: return "the token is not Base64 text";
    case Error::BadVersion: return "the token has an unknown version";
    case Error::TooShort: return "the token is too short";
    case Error::BadSignature: return "the token's signature does not match (wrong key or damaged file)";
    case Error::BadPadding: return "the token's content is damaged";
    case Error::Crypto: return "the cryptographic library failed";
    }
    return "unknown error";
}
