"""Validates the engine's VAT numbers with python-stdnum: every number of a
country with a national rule must pass vatin under the prefix the country
is quoted with (EL for Greece, GB for the United Kingdom, FR for Monaco),
which hands it to that country's module. The countries that keep the code
and 12 random digits are listed; Liechtenstein's digits must still pass its
tax-number module. Arguments: the program that prints them, the data-table
directory, the number per country."""
import re
import sys

from stdnum import vatin
from stdnum.li import peid
from stdnum.mc import tva as mc_tva

from oracle_common import printed_lines, report

# Countries without a national rule that stdnum checks: US (no VAT),
# BA (no module), CA, IN, MX (tax numbers of another kind), LI.
OLD_FORM = {"US", "BA", "CA", "IN", "MX", "LI"}
PREFIX = {"GR": "EL", "UK": "GB", "MC": "FR"}
# What the country's own module must accept besides vatin.
OWN_CHECK = {"MC": mc_tva.is_valid, "LI": lambda number: peid.is_valid(number[2:])}


def main():
    program, tables, per_country = sys.argv[1:4]
    with open(f"{tables}/Countries.txt", encoding="utf-8") as f:
        countries = [line.split(";")[0] for line in f.read().splitlines()[2:] if line]
    errors = []
    seen = {}
    for line in printed_lines(program, tables, per_country):
        _, country, number = line.split(" ")
        seen.setdefault(country, set()).add(number)
        if country in OLD_FORM:
            if not re.fullmatch(country + "[0-9]{12}", number):
                errors.append(f"{line}: not the code and 12 digits")
        else:
            prefix = PREFIX.get(country, country)
            if not number.startswith(prefix):
                errors.append(f"{line}: prefix is not {prefix}")
            try:
                vatin.validate(number)
            except Exception as exc:  # stdnum raises ValidationError subclasses
                errors.append(f"{line}: {exc!r}")
        own = OWN_CHECK.get(country)
        if own and not own(number):
            errors.append(f"{line}: refused by the country's own module")
    for country in countries:
        if len(seen.get(country, ())) < 2:
            errors.append(f"{country}: no varied numbers printed")
    return report(errors, f"{sum(map(len, seen.values()))} distinct VAT numbers of "
                  f"{len(seen)} countries, {len(errors)} errors", limit=40)


if __name__ == "__main__":
    sys.exit(main())
