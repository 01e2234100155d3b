"""Compares the engine's Easter Sundays for 1900 to 2100 with
python-dateutil's Gregorian Easter. Argument: the program that prints them."""
import sys

from dateutil.easter import EASTER_WESTERN, easter

from oracle_common import printed_lines, report


def main():
    lines = printed_lines(sys.argv[1], "easter")
    errors = []
    years = set()
    for line in lines:
        _, year, date = line.split()
        years.add(int(year))
        expected = easter(int(year), EASTER_WESTERN).isoformat()
        if date != expected:
            errors.append(f"{year}: engine {date}, dateutil {expected}")
    if years != set(range(1900, 2101)):
        errors.append("not every year from 1900 to 2100 printed")
    return report(errors, f"{len(years)} years, {len(errors)} errors")


if __name__ == "__main__":
    sys.exit(main())
