"""Checks the engine's random draws for uniformity with a chi-square test:
bounded draws over small bounds and over bounds where a plain remainder
would favour the low values, ranges across zero, reversed and the whole
64-bit range; draws of [0, 1); and the first draws of neighbouring streams
of one run, alone and in pairs. Arguments: the program that prints them,
and optionally a seed."""
import math
import sys
from collections import defaultdict

from oracle_common import printed_lines, report

BINS = 16


def chi_square_z(counts, expected):
    """Wilson-Hilferty: the chi-square statistic of the counts against
    equal expectations, as a standard normal deviate."""
    k = len(counts) - 1
    x = sum((c - e) ** 2 / e for c, e in zip(counts, expected))
    return ((x / k) ** (1 / 3) - (1 - 2 / (9 * k))) / math.sqrt(2 / (9 * k))


def binned(values, low, high, bins=BINS):
    """Counts of the values in BINS equal parts of [low, high] (the last
    part takes the rest), with the expected counts of a uniform draw."""
    width = high - low + 1
    if width <= bins:
        counts = [0] * width
        for v in values:
            counts[v - low] += 1
        return counts, [len(values) / width] * width
    counts = [0] * bins
    for v in values:
        counts[min(bins - 1, (v - low) * bins // width)] += 1
    # Bin i holds the values from the ceiling of i * width / bins on.
    edges = [low + (i * width + bins - 1) // bins for i in range(bins)] + [high + 1]
    expected = [len(values) * (edges[i + 1] - edges[i]) / width for i in range(bins)]
    return counts, expected


def judge(label, counts, expected, errors, limit=4.5):
    z = chi_square_z(counts, expected)
    if z > limit or z < -limit:
        errors.append(f"{label}: chi-square deviate {z:.2f}, counts {counts}")


def main():
    command = [sys.argv[1], "draws"] + sys.argv[2:3]
    draws = defaultdict(list)
    units = []
    streams = []
    for line in printed_lines(*command):
        kind, *fields = line.split()
        if kind == "DRAW":
            draws[(int(fields[0]), int(fields[1]))].append(int(fields[2]))
        elif kind == "UNIT":
            units.append(float(fields[0]))
        elif kind == "STREAM":
            streams.append(int(fields[1]))
    errors = []
    if len(draws) < 11 or not units or not streams:
        errors.append("the program printed too few draws")
    for (low, high), values in sorted(draws.items()):
        lo, hi = min(low, high), max(low, high)
        outside = [v for v in values if v < lo or v > hi]
        if outside:
            errors.append(f"[{low}, {high}]: {outside[:5]} outside the range")
            continue
        judge(f"[{low}, {high}]", *binned(values, lo, hi), errors)
        if hi - lo + 1 <= 1001:
            missing = set(range(lo, hi + 1)) - set(values)
            if hi - lo + 1 <= 100 and missing:
                errors.append(f"[{low}, {high}]: never drew {sorted(missing)[:5]}")
    if any(u < 0 or u >= 1 for u in units):
        errors.append("a unit draw outside [0, 1)")
    judge("unit", *binned([int(u * 2**53) for u in units], 0, 2**53 - 1), errors)
    judge("first draws of the streams", *binned(streams, 0, 2**64 - 1), errors)
    # Neighbouring streams must not follow each other: the top four bits of
    # one stream's first draw and of the next one's, as pairs.
    pairs = [0] * (BINS * BINS)
    for a, b in zip(streams, streams[1:]):
        pairs[(a >> 60) * BINS + (b >> 60)] += 1
    judge("pairs of neighbouring streams", pairs, [(len(streams) - 1) / len(pairs)] * len(pairs), errors)
    if len(set(streams)) != len(streams):
        errors.append("two streams began with the same draw")
    total = sum(len(v) for v in draws.values()) + len(units) + len(streams)
    return report(errors, f"{total} draws, {len(errors)} errors")


if __name__ == "__main__":
    sys.exit(main())
