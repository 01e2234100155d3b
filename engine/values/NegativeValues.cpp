/*
 * Grows a text past its maximum, first with ordinary draws, then, if still needed, under an
 * AsideScope that lasts until the function returns.
 */
#include "engine/values/NegativeValues.h"

#include "platform/RandomSource.h"

void NegativeValues::Lengthen(QString &part, qint64 maximum, QChar joiner, const std::function<QString()> &further,
                              Mend mend, bool atLeastOnce)
{
    // Each step adds at least the joiner, so both loops end.
    bool appended = false;
    while (part.size() < maximum - 1) {
        part += joiner + further();
        appended = true;
    }
    // With maximum 10, lengths 9 and 10 still need mending.
    if (part.size() > maximum && (appended || !atLeastOnce))
        return;
    const RandomSource::AsideScope aside(mend);
    do
        part += joiner + further();
    while (part.size() <= maximum);
}
