"""Validates the engine's IBANs with python-stdnum: the registry's length and
character class of every position and ISO 7064 MOD 97-10 (national check
digits are not the engine's business). Countries the registry of this
python-stdnum lacks are checked for length and MOD 97-10 alone.
Arguments: the program that prints them, the data-table directory."""
import sys

from stdnum import iban
from stdnum.exceptions import InvalidComponent
from stdnum.iso7064 import mod_97_10

from oracle_common import printed_lines, report

NO_IBAN = {"US", "CA", "IN", "MX", "AM", "ID", "AU", "JP", "NZ", "ZA", "KG"}


def main():
    program, tables = sys.argv[1], sys.argv[2]
    lengths = {}
    with open(f"{tables}/WORLD_IBAN.txt", encoding="utf-8") as f:
        for line in f.read().splitlines()[1:]:
            fields = line.split(";")
            lengths[fields[0]] = (fields[1], int(fields[2]))
    lines = printed_lines(program, "iban", tables)
    errors, seen = [], set()
    for line in lines:
        _, country, value = line.split(" ", 2)
        seen.add(country)
        code, length = lengths[country]
        compact = value.replace(" ", "")
        if value != " ".join(compact[i:i + 4] for i in range(0, len(compact), 4)) and value != compact:
            errors.append(f"{line}: not grouped in blocks of four")
        if not compact.startswith(code) or len(compact) != length:
            errors.append(f"{line}: expected {code} and {length} characters")
            continue
        try:
            try:
                iban.validate(compact, check_country=False)
            except InvalidComponent:  # a country this registry does not know
                mod_97_10.validate(compact[4:] + compact[:4])
        except Exception as exc:  # stdnum raises ValidationError subclasses
            errors.append(f"{line}: {exc!r}")
    missing = set(lengths) - seen - NO_IBAN
    if missing:
        errors.append(f"no IBANs for {sorted(missing)}")
    return report(errors, f"{len(lines)} IBANs of {len(seen)} countries, {len(errors)} errors",
                  limit=30)


if __name__ == "__main__":
    sys.exit(main())
