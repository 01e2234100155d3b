"""Validates the engine's IBANs: python-stdnum with its national checks
(check_country=True) where its registry has the country, else length and
ISO 7064 MOD 97-10; the national check digits inside the BBAN by our own
iban_national oracle; British and Irish sort codes with the bank code of
their bank (UK_SORTCODES and UK_BLZ, IE_SORTCODES and IE_BLZ).
Arguments: the program that prints them, the data-table directory."""
import collections
import sys

from stdnum import iban
from stdnum.iso7064 import mod_97_10

import iban_national
from oracle_common import printed_lines, report

NO_IBAN = {"US", "CA", "IN", "MX", "AM", "ID", "AU", "JP", "NZ", "ZA", "KG"}


def table(tables, name):
    with open(f"{tables}/{name}.txt", encoding="utf-8") as f:
        return [line.split(";") for line in f.read().splitlines()[1:]]


def sort_code_pairs(tables, country):
    """(bank code, sort code) pairs where the sort code's bank has that code."""
    codes = {}
    for fields in table(tables, f"{country}_BLZ"):
        codes.setdefault(fields[2], set()).add(fields[0][:4])
        codes.setdefault(("branch", fields[1]), set()).add(fields[0][:4])
    pairs = set()
    for sort_code, bank, *_ in table(tables, f"{country}_SORTCODES"):
        for code in codes.get(("branch", sort_code), set()) | codes.get(bank, set()):
            pairs.add((code, sort_code))
    return pairs


def main():
    program, tables = sys.argv[1], sys.argv[2]
    lengths = {fields[0]: (fields[1], int(fields[2])) for fields in table(tables, "WORLD_IBAN")}
    pairs = {"UK": sort_code_pairs(tables, "UK"), "IE": sort_code_pairs(tables, "IE")}
    lines = printed_lines(program, "iban", tables)
    errors = []
    seen = collections.Counter()
    tally = collections.defaultdict(lambda: [0, 0])  # oracle -> [accepted, asked]

    def judge(oracle, problem, line):
        tally[oracle][1] += 1
        if problem:
            errors.append(f"{line}: {oracle}: {problem}")
        else:
            tally[oracle][0] += 1

    for line in lines:
        _, country, value = line.split(" ", 2)
        seen[country] += 1
        code, length = lengths[country]
        compact = value.replace(" ", "")
        if value != " ".join(compact[i:i + 4] for i in range(0, len(compact), 4)) and value != compact:
            errors.append(f"{line}: not grouped in blocks of four")
        if not compact.startswith(code) or len(compact) != length:
            errors.append(f"{line}: expected {code} and {length} characters")
            continue
        if iban._ibandb.info(compact)[0][1]:
            try:
                iban.validate(compact, check_country=True)
                judge("stdnum", None, line)
            except Exception as exc:  # stdnum raises ValidationError subclasses
                judge("stdnum", repr(exc), line)
        else:  # a country this registry does not know
            try:
                mod_97_10.validate(compact[4:] + compact[:4])
                judge("MOD 97-10", None, line)
            except Exception as exc:
                judge("MOD 97-10", repr(exc), line)
        if code in iban_national.CHECKED:
            judge("national digits", iban_national.check(code, compact[4:]), line)
        if country in pairs:
            pair = (compact[4:8], compact[8:14])
            judge("sort-code bank", None if pair in pairs[country] else f"{pair} not a bank and its sort code",
                  line)
    missing = set(lengths) - set(seen) - NO_IBAN
    if missing:
        errors.append(f"no IBANs for {sorted(missing)}")
    figures = ", ".join(f"{oracle} accepted {ok} of {asked}" for oracle, (ok, asked) in sorted(tally.items()))
    return report(errors, f"{len(lines)} IBANs of {len(seen)} countries ({min(seen.values())} or more each): "
                          f"{figures}; {len(errors)} errors", limit=30)


if __name__ == "__main__":
    sys.exit(main())
