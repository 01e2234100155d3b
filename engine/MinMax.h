#pragma once

#include <QPair>

// The bounds routine shared by the birthday and long-text generators: a
// minimum above the maximum becomes the maximum minus 1, then both are
// clamped to the absolute range. The pair can still come out reversed (both
// bounds beyond the same absolute end); SafeMinMax then collapses it onto
// the nearer absolute bound so that a draw never sees an empty range.
QPair<int, int> MinMax(int mymin, int mymax, int absmin, int absmax);
QPair<int, int> SafeMinMax(int mymin, int mymax, int absmin, int absmax);
