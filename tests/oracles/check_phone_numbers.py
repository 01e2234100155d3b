"""Validates the engine's phone numbers with python3-phonenumbers
(libphonenumber's metadata): of every country at least 99 % of the numbers
must be valid numbers of that country, the numbers for address towns and the
numbers with a mobile prefix alike. Prints the acceptance per country, worst
first. Arguments: the program that prints them, the data-table directory."""
import collections
import sys

import phonenumbers

from oracle_common import printed_lines, report

PER_COUNTRY = 4000
REQUIRED = 0.99


def main():
    program, tables = sys.argv[1], sys.argv[2]
    regions = {}
    with open(f"{tables}/WORLD_CountryCode.txt", encoding="utf-8") as f:
        for line in f.read().splitlines()[1:]:
            fields = line.split(";")
            regions[fields[3]] = fields[1]
    counts = collections.defaultdict(lambda: [0, 0])
    refused = collections.defaultdict(list)
    for line in printed_lines(program, tables, str(PER_COUNTRY)):
        _, kind, country, town, number = line.split(" ")
        key = (country, kind)
        counts[key][0] += 1
        try:
            parsed = phonenumbers.parse(number, None)
            valid = (phonenumbers.is_valid_number(parsed)
                     and phonenumbers.region_code_for_number(parsed) == regions[country])
        except phonenumbers.NumberParseException:
            valid = False
        if valid:
            counts[key][1] += 1
        else:
            refused[key].append(f"{number} ({town})")

    errors, rates = [], []
    for (country, kind), (total, good) in counts.items():
        rate = good / total
        rates.append((rate, country, kind, total))
        if rate < REQUIRED:
            errors.append(f"{country} {kind}: {good} of {total} valid ({rate:.1%}); refused e.g. "
                          + ", ".join(refused[(country, kind)][:8]))
    printed = {c for c, _ in counts}
    if len(printed) != 45:
        errors.append(f"numbers of {len(printed)} countries printed, 45 expected")
    rates.sort()
    summary = "worst acceptance: " + ", ".join(f"{c} {k} {r:.2%}" for r, c, k, _ in rates[:12])
    summary += f"\n{sum(t for _, _, _, t in rates)} numbers of {len(printed)} countries"
    return report(errors, summary)


if __name__ == "__main__":
    sys.exit(main())
