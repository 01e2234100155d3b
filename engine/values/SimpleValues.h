#pragma once

#include <QString>
#include <QVector>

class ConfigRecord;
class DataTable;
class PassChars;

// Password, sequence number, eye colour, Bitcoin-style address, UUID and
// passport number of one record.
class SimpleValues
{
public:
    // The established interface: these names are fixed.

    // A password of PasswordMin to PasswordMax characters from the prepared
    // password set; never begins with a special character while the set holds
    // letters or digits. The empty text when the set is empty.
    static QString CreatePassword(PassChars &pc, const ConfigRecord &config);
    // startNumber + whichline - 1, padded with zeros to the width of the
    // run's last number.
    static QString CreateSeqNumber(qint64 whichline, qint64 startNumber, qint64 numberRecords);
    // Ordinary: a valid Base58Check address of MinBitcoin to MaxBitcoin
    // characters, within the 26 to 34 that valid addresses have, drawn
    // uniformly among the addresses of that range; negative:
    // MaxBitcoin to MaxBitcoin + 10 random letters and digits.
    static QString CreateBitcoin(PassChars &pc, const ConfigRecord &config);
    // Ordinary: an RFC 4122 version 4 UUID; negative: MaxUUID + 0..5 digits
    // with the four hyphens.
    static QString CreateUUID(PassChars &pc, const ConfigRecord &config);
    static QString CreatePassport(PassChars &pc, const QString &country, const DataTable &WORLD_Passport);

    // Eye colour in the output language (0 German, 1 English, 2 French,
    // 3 Czech; anything else English), drawn by the shares of WORLD_Eye.
    QString CreateEyeColour(const DataTable &WORLD_Eye, int outputLanguage);

private:
    void prepareEye(const DataTable &WORLD_Eye);

    const DataTable *m_eyeTable = nullptr;
    int m_eyeRows = -1;
    QVector<int> m_eyeSums; // running sums of the shares, one per line
};
