#pragma once

#include <QString>
#include <QStringList>

// Builds IBANs from the per-country BBAN layouts, with the national check
// digits of IBANNationalCheck, and computes their check digits (ISO 13616,
// ISO 7064 MOD 97-10). Stateless; the layout table is built once for the
// program.
class IBANGenerator
{
public:
    // Total IBAN length of a layout code; 0 for a code without layout.
    static int ibanLength(const QString &country);
    // True when the layout's bank code is made of letters (GB, NL, ...).
    static bool bankIsAlphabetic(const QString &country);
    // The number of bank (B, A), branch (S) and account (C) positions of a
    // layout; all 0 for a code without layout.
    struct Runs
    {
        int bank = 0;
        int branch = 0;
        int account = 0;
    };
    static Runs runLengths(const QString &country);

    // The established interface: these names are fixed.

    // The IBAN for a layout code, or "N/A" when the code has no layout. The
    // empty text when the filled BBAN holds a character that is neither a
    // letter nor a digit (no check digits can be computed then).
    static QString generate_iban(const QString &country, const QString &bank, const QString &branch,
                                 const QString &account);
    // The filled BBAN, or "N/A" for a code without layout.
    static QString generate_bban(const QString &country, const QString &bank, const QString &branch,
                                 const QString &account);
    // The two check digits; the empty text for a BBAN that is not alphanumeric.
    static QString calculate_iban_checksum(const QString &country, const QString &bban);
    static QString generate_random_string(int length, const QString &allowed = QStringLiteral("0123456789"));

    static bool is_valid_iban(const QString &iban);
    static bool validate_real_iban(const QString &text);
    static QString format_iban(const QString &iban);
    static QStringList get_all_supported_countries();
};
