#pragma once

#include <QString>

#include <functional>

// What the negative test values of several fields share: lengthening beyond
// the maximum, and the salts of the side streams (RandomSource::AsideScope)
// that mend a drawn value without moving the record's stream: a negative
// value that would pass its field's check, or a woman's birth name drawn
// in the male form.
class NegativeValues
{
public:
    // One salt per place that mends, so that two mends in a row draw apart.
    enum Mend : quint64 {
        MendForename = 1,
        MendLastname,
        MendLastnameDigits,
        MendBirthname,
        MendCompany,
        MendStreet,
        MendZip,
        MendTown,
        MendLongText,
        MendSocial,
        MendBitcoin,
        MendUUID,
    };

    // Appends joiner and a further part while the part is shorter than the
    // maximum minus 1, as the draws have always gone; then, on a side
    // stream, until the part is longer than the maximum, and has taken one
    // append at least where atLeastOnce asks for it (a part as the table
    // holds it may well pass its field's checks, whatever its length).
    static void Lengthen(QString &part, qint64 maximum, QChar joiner, const std::function<QString()> &further,
                         Mend mend, bool atLeastOnce = false);
};
