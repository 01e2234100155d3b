#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class ConfigRecord;
class DataTable;

// Card number, expiry date and CVV of one record.
struct CardTriple
{
    QString number;
    QString expiry;
    QString cvv;
};

// Luhn-valid card numbers with a provider's prefix and length, and the card
// triple of a record (listed test numbers or generated ones).
class CreditCardGenerator
{
public:
    struct Provider
    {
        const char *name;
        const char *prefix;
        int length;
        // Where the scheme owns only part of its prefix's range: the lowest
        // and highest issuer number of the first four digits (0: the whole).
        int firstFourLow = 0;
        int firstFourHigh = 0;
    };

    // The settings a card reads; a run reads them once.
    struct Settings
    {
        bool negCreditCard = false;
        qint64 maxCreditCard = 0;
        bool negExpirationDate = false;
        bool negCVV = false;

        static Settings fromConfig(const ConfigRecord &config);
    };

    // The digits in blocks of four joined by blanks, all digits kept.
    static QString groupInFours(const QString &digits);
    // The digits grouped as the brand prints them: American Express 4-6-5,
    // Diners Club 4-6-4, every other number in blocks of four.
    static QString GroupAsPrinted(const QString &digits);
    // The digits of the brand's security code: 4 for American Express, else 3.
    static int CvvLength(QStringView digits);
    // The malformed negative form: characters 1-4, 5-8, 9-12 and 13-16 joined
    // by three blanks, whatever the length.
    static QString FourBlocks(const QString &digits);

    // The established interface: these names are fixed.
    static const QVector<Provider> &CARD_PREFIXES();

    // Luhn sum of the whole string modulo 10 (0 for a valid number).
    static int luhn_checksum(QStringView digits);
    // Luhn check digit for a digit string that does not carry one yet.
    static int get_check_digit(QStringView digits);
    // True for a non-empty all-digit text whose last digit is its Luhn check digit.
    static bool is_validCC(const QString &number);

    // A Luhn-valid number with the provider's prefix; length 0 takes the
    // provider's own length. An unknown provider yields the empty text and,
    // when error is given, "Unsupported provider. Choose from: ...".
    static QString generate_valid_credit_card(const QString &provider = QStringLiteral("Visa"), int length = 0,
                                              QString *error = nullptr);
    // A number of a uniformly drawn provider, grouped as its brand prints it.
    static QString generate_formatted_card_number();

    // One card for a record. cards: the WORLD_CreditCard table;
    // percentageFakeCC: the chance in percent that a valid listed number is used.
    static CardTriple GetCreditCard(const DataTable &cards, const ConfigRecord &config, int percentageFakeCC);
    static CardTriple GetCreditCard(const DataTable &cards, const Settings &settings, int percentageFakeCC);

private:
    // The number of a known provider; length 0 takes the provider's own.
    static QString validNumber(const Provider &provider, int length);

    // The three values of a triple. line: the drawn card-list line; a listed
    // triple takes its number and rules from it.
    static QString CardNumber(const QStringList &line, const Settings &settings, int percentageFakeCC, bool &isListed);
    static QString ExpiryDate(const QStringList &line, bool isListed, const Settings &settings);
    static QString CardCVV(const QStringList &line, bool isListed, const QString &number, const Settings &settings);
};
