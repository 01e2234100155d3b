"""Validates the engine's Czech/Slovak birth numbers and German/Belgian VAT
numbers with python-stdnum. Argument: the program that prints them."""
import datetime
import sys

from stdnum.be import vat as be_vat
from stdnum.cz import rc as cz_rc
from stdnum.de import vat as de_vat
from stdnum.sk import rc as sk_rc

from oracle_common import printed_lines, report


def main():
    lines = printed_lines(sys.argv[1])
    errors = []
    checked = 0
    for line in lines:
        fields = line.split()
        if fields[0] == "RC":
            country, gender, year, month, day, number = fields[1:]
            module = cz_rc if country == "CZ" else sk_rc
            try:
                module.validate(number)
                # Slovakia uses the Czech rule; only the Czech module decodes dates.
                born = cz_rc.get_birth_date(number)
            except Exception as exc:  # stdnum raises ValidationError subclasses
                errors.append(f"{line}: {exc!r}")
                continue
            if born != datetime.date(int(year), int(month), int(day)):
                errors.append(f"{line}: birth date read as {born}")
            woman = int(number[2:4]) > 50
            if woman != (gender.lower() == "w"):
                errors.append(f"{line}: month part does not fit the gender")
        elif fields[0] == "VAT":
            country, number = fields[1:]
            module = de_vat if country == "DE" else be_vat
            if not module.is_valid(number):
                errors.append(f"{line}: not a valid VAT number")
        else:
            errors.append(f"unexpected line {line!r}")
        checked += 1
    if not checked:
        errors.append("no values printed")
    return report(errors, limit=20)


if __name__ == "__main__":
    sys.exit(main())
