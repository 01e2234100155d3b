/*
 * Checks Fernet against tokens stored as JSON in the source tree and against tokens it makes
 * itself. The stored cases cover decrypting, and the first one also pins encrypting byte for byte
 * once time and IV are fixed. The remaining tests make fresh keys to cover round trips, refusal of
 * altered tokens and the rules a key must meet.
 */
#include "platform/Fernet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace {

QJsonObject vectors()
{
    // The macro has to be a string literal, since it is joined to the path at compile time.
    QFile file(QStringLiteral(PELGANO_SOURCE_DIR "/tests/platform/data/fernet.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing file or broken JSON both end as an empty object, which the caller has to check
    // for.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray bytesOf(const QJsonValue &value) { return value.toString().toUtf8(); }

} // namespace

TEST(FernetTest, PublishedAndInteroperableVectors)
{
    const QJsonObject data = vectors();
    ASSERT_FALSE(data.isEmpty());
    const Fernet fernet(bytesOf(data.value(QStringLiteral("secret"))));
    ASSERT_TRUE(fernet.isValid());
    const QJsonArray cases = data.value(QStringLiteral("cases")).toArray();
    ASSERT_FALSE(cases.isEmpty());
    // One key serves all cases; each names its outcome in "expect", and a value other than the two
    // tested here means that the token must be refused.
    for (const QJsonValue &item : cases) {
        const QJsonObject c = item.toObject();
        const QString desc = c.value(QStringLiteral("desc")).toString();
        const QString expect = c.value(QStringLiteral("expect")).toString();
        const Fernet::Decrypted opened = fernet.decrypt(bytesOf(c.value(QStringLiteral("token"))));
        if (expect == QLatin1String("ok")) {
            ASSERT_TRUE(opened.ok()) << desc.toStdString() << ": " << Fernet::errorText(opened.error);
            EXPECT_EQ(opened.plain, bytesOf(c.value(QStringLiteral("src")))) << desc.toStdString();
        } else if (expect == QLatin1String("reject-as-text")) {
            ASSERT_TRUE(opened.ok()) << desc.toStdString();
            // Stateless makes a sequence cut off at the end an error too, instead of keeping it
            // for a next call.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // decode() converts only when its result is turned into a QString, so this assignment
            // must come before hasError() is asked.
            const QString text = decoder.decode(opened.plain);
            (void)text;
            EXPECT_TRUE(decoder.hasError()) << desc.toStdString();
        } else {
            EXPECT_FALSE(opened.ok()) << desc.toStdString();
        }
    }
}

TEST(FernetTest, EncryptWithFixedTimeAndIvGivesThePublishedToken)
{
    const QJsonObject data = vectors();
    const Fernet fernet(bytesOf(data.value(QStringLiteral("secret"))));
    // The published token has to stay the first case in the JSON file.
    const QJsonObject published = data.value(QStringLiteral("cases")).toArray().at(0).toObject();
    QByteArray iv;
    for (int i = 0; i < 16; ++i)
        iv.append(static_cast<char>(i));
    // 1985-10-26T01:20:00-07:00, the time stamp of the published token.
    EXPECT_EQ(fernet.encrypt("hello", 499162800, iv), bytesOf(published.value(QStringLiteral("token"))));
}

TEST(FernetTest, RoundTripWithFreshKeysAndIvs)
{
    const QByteArray key = Fernet::generateKey();
    // 32 bytes in base64: ten groups of three and one of two give 11 * 4 = 44 characters, the last
    // a '='.
    ASSERT_EQ(key.size(), 44);
    EXPECT_TRUE(key.endsWith('='));
    const Fernet fernet(key);
    ASSERT_TRUE(fernet.isValid());
    const QByteArray plain = QStringLiteral("Name;Gender\r\nJörg;m\r\n").toUtf8();
    const QByteArray first = fernet.encrypt(plain);
    const QByteArray second = fernet.encrypt(plain);
    EXPECT_NE(first, second); // a fresh IV per token
    EXPECT_EQ(fernet.decrypt(first).plain, plain);
    EXPECT_EQ(fernet.decrypt(second).plain, plain);
    EXPECT_NE(Fernet::generateKey(), key);
}

TEST(FernetTest, WrongKeyAndTamperingAreRejectedBeforeDecrypting)
{
    const Fernet fernet(Fernet::generateKey());
    const Fernet other(Fernet::generateKey());
    const QByteArray token = fernet.encrypt("secret table");
    EXPECT_EQ(other.decrypt(token).error, Fernet::Error::BadSignature);

    auto raw = Fernet::base64UrlDecode(token);
    ASSERT_TRUE(raw.has_value());
    // The 12 bytes of text are padded to 16, so the raw token has 1 + 8 + 16 + 16 + 32 = 73 bytes.
    // The positions hit the version (0), the time (5), the ciphertext (30 and 33) and the
    // signature (72).
    for (const int position : {0, 5, 30, int(raw->size()) - 40, int(raw->size()) - 1}) {
        QByteArray damaged = *raw;
        // One bit is flipped in the raw bytes and the result encoded again, so the token stays
        // valid base64 and is refused for its content.
        damaged[position] = static_cast<char>(damaged.at(position) ^ 0x01);
        EXPECT_FALSE(fernet.decrypt(Fernet::base64UrlEncode(damaged)).ok()) << position;
    }
}

TEST(FernetTest, KeysThatAreNotThirtyTwoBytesAreInvalid)
{
    const struct
    {
        const char *key;
        bool valid;
    } cases[] = {
        {"cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=", true},
        {"cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=\r\n", true}, // line end skipped
        {"cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4", true},      // padding left out
        {"cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4", false},       // 30 bytes
        {"", false},
        {"not a key at all", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fernet(c.key).isValid(), c.valid) << c.key;
    // The token is itself too short, so InvalidKey shows that the key is judged first.
    EXPECT_EQ(Fernet("").decrypt("gAAAAA").error, Fernet::Error::InvalidKey);
    EXPECT_TRUE(Fernet("").encrypt("x").isEmpty());
}
