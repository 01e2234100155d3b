#pragma once

#include <QString>

// The VAT numbers of the countries whose numbers (or the tax numbers that
// stand in for them) have a national layout and check characters, one table
// of rules: for each data-set country the prefix the number is quoted with
// and the rule that draws the national part in its layout. Validators refuse
// random digits of a fixed length, so every rule writes the real check
// characters; where a country publishes none, the layout alone is followed.
class VATNationalForm
{
public:
    // The VAT number of the data-set country `country` (UK for the United
    // Kingdom), prefix included; the empty text for a country without a rule.
    static QString create(const QString &country);
    // True when the country has a rule.
    static bool hasRule(const QString &country);
};
