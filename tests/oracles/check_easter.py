"""Compares the engine's Easter Sundays for 1900 to 2100 with
python-dateutil's Gregorian Easter. Argument: the program that prints them."""
import subprocess
import sys

from dateutil.easter import EASTER_WESTERN, easter


def main():
    lines = subprocess.run([sys.argv[1], "easter"], check=True, capture_output=True,
                           text=True).stdout.splitlines()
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
    for error in errors:
        print(error)
    print(f"{len(years)} years, {len(errors)} errors")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
