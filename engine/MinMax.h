#pragma once

#include <QPair>

// MinMax below, for the draws: a pair still reversed (both bounds beyond the
// same absolute end) collapses onto the nearer absolute bound, so that a draw
// never sees an empty range.
QPair<int, int> SafeMinMax(int mymin, int mymax, int absmin, int absmax);

// The established interface: this name is fixed.

// The bounds routine shared by the birthday and long-text generators: a
// minimum above the maximum becomes the maximum minus 1, then both are
// clamped to the absolute range. The pair can still come out reversed.
QPair<int, int> MinMax(int mymin, int mymax, int absmin, int absmax);
