#pragma once

#include <QChar>
#include <QHash>
#include <QString>
#include <QVector>

class DataTable;

// The character classes that random characters are drawn from, the small
// schema language of passport numbers, and the password, Bitcoin and UUID
// sets that a run prepares for its selected columns.
class PassChars
{
public:
    // The established interface: these names are fixed.

    // Uniform whole number in [beginrandom, endrandom].
    static qint64 getrandom(qint64 beginrandom, qint64 endrandom);

    void SetMeUpChars();
    // One character for a class letter (N L U 1 2 A X M); any other
    // character is returned itself.
    QChar RandomChar(QChar typeChar);
    // Text for a schema: class letters, Y (optional letter or digit),
    // Z (optional digit, ends the schema), S (optional blank), literals.
    QString RandomString(const QString &setChars);

    // specialChars: the special characters to offer; empty takes the built-in set.
    void SetPasswordChars(bool inclPasswordLower, bool inclPasswordUpper, bool inclPasswordNumber,
                          bool inclPasswordSpecial, const QString &specialChars = QString());
    void SetBitcoinChars();
    void SetUUIDChars();

    // The schema of the first line whose code is the country or "XX".
    QString GetPassportSchema(const QString &cCode, const DataTable &WORLD_Passport);
    QString PassportID(const QString &country, const DataTable &WORLD_Passport);

    QVector<QChar> numberChars;
    QVector<QChar> upperChars;
    QVector<QChar> lowerChars;
    QVector<QChar> HEXChars;
    QVector<QChar> passwordSpecialChars;
    QVector<QChar> upperGer1Chars;
    QVector<QChar> upperGer2Chars;
    QVector<QChar> lowerupperChars;
    QVector<QChar> numberupperChars;
    QVector<QChar> mixChars;
    QVector<QChar> passwordChars;
    int passwordNoSpecialCharsMax = 0;
    QVector<QChar> bitcoinChars;
    QVector<QChar> uuidChars;
    bool setMeUp = false;

private:
    static QChar drawFrom(const QVector<QChar> &chars);

    // Schemas per country, for the table they were read from.
    const DataTable *m_schemaTable = nullptr;
    int m_schemaRows = -1;
    QHash<QString, QString> m_schemas;
};
