/*
 * Orders and limits integer ranges; SafeMinMax runs MinMax first and then repairs a pair that is
 * still reversed.
 */
#include "engine/MinMax.h"

#include <QtGlobal>

#include <climits>

QPair<int, int> MinMax(int mymin, int mymax, int absmin, int absmax)
{
    // Wide arithmetic: the maximum minus 1 must not overflow.
    qint64 low = mymin;
    const qint64 high = qMin<qint64>(mymax, absmax);
    if (low > mymax)
        low = qint64(mymax) - 1;
    if (low < absmin)
        low = absmin;
    return {int(qMin<qint64>(low, INT_MAX)), int(high)};
}

QPair<int, int> SafeMinMax(int mymin, int mymax, int absmin, int absmax)
{
    QPair<int, int> bounds = MinMax(mymin, mymax, absmin, absmax);
    if (bounds.first > bounds.second) {
        // For 50 to 60 within 0 to 40, MinMax gives 50 and 40, so both bounds become 40.
        const int edge = qBound(absmin, bounds.second, absmax);
        bounds = {edge, edge};
    }
    return bounds;
}
