#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Fernet tokens: AES-128-CBC with PKCS#7 padding, authenticated by
// HMAC-SHA256, in URL-safe Base64. The key is 32 bytes (signing key, then
// encryption key), itself written as 44 characters of URL-safe Base64.
class Fernet
{
public:
    enum class Error { None, InvalidKey, NotBase64, BadVersion, TooShort, BadSignature, BadPadding, Crypto };

    struct Decrypted
    {
        QByteArray plain;
        Error error = Error::None;
        bool ok() const { return error == Error::None; }
    };

    // A new random key as its 44 Base64 characters; empty if the system's
    // random source fails.
    static QByteArray generateKey();

    // Builds the cipher from a key text; characters outside the Base64
    // alphabets (a trailing line end, say) are skipped.
    explicit Fernet(const QByteArray &keyText);

    bool isValid() const { return m_valid; }

    // A token with the current time and a fresh initialisation vector; empty
    // when the key is invalid or the random source fails.
    QByteArray encrypt(const QByteArray &plain) const;
    // The same with a given time stamp and initialisation vector (16 bytes),
    // for reproducible tokens.
    QByteArray encrypt(const QByteArray &plain, quint64 timestamp, const QByteArray &iv) const;

    // Checks the signature (in constant time) before decrypting; the time
    // stamp is not checked, so a token of any age opens.
    Decrypted decrypt(const QByteArray &token) const;

    static const char *errorText(Error error);

    // URL-safe Base64 with padding; the decoder accepts both alphabets, skips
    // other characters and fails on impossible lengths.
    static QByteArray base64UrlEncode(const QByteArray &bytes);
    static std::optional<QByteArray> base64UrlDecode(const QByteArray &text);

private:
    QByteArray m_signingKey;
    QByteArray m_encryptionKey;
    bool m_valid = false;
};
