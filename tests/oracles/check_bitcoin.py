"""Validates the engine's Bitcoin-style addresses with python-stdnum
(Base58, 25 bytes, the double SHA-256 checksum), their kind (key hash
beginning with "1", script hash with "3") and their length: the settings'
range where it overlaps the 26 to 34 characters valid addresses have, else
the nearer end of that.
Argument: the program that prints them."""
import collections
import sys

from stdnum import bitcoin

from oracle_common import printed_lines, report

SHORTEST, LONGEST = 26, 34


def main():
    lines = printed_lines(sys.argv[1], "bitcoin")
    errors = []
    lengths = collections.Counter()
    kinds = collections.Counter()
    for line in lines:
        _, low, high, address = line.split(" ")
        low, high = sorted((int(low), int(high)))
        low, high = min(max(low, SHORTEST), LONGEST), min(max(high, SHORTEST), LONGEST)
        if not bitcoin.is_valid(address):
            errors.append(f"{line}: stdnum refuses it")
        if address[0] not in "13":
            errors.append(f"{line}: neither a key-hash nor a script-hash address")
        if not low <= len(address) <= high:
            errors.append(f"{line}: {len(address)} characters, wanted {low} to {high}")
        lengths[len(address)] += 1
        kinds[address[0]] += 1
    shown = sorted(lengths)
    if shown != list(range(SHORTEST, LONGEST + 1)):
        errors.append(f"lengths seen: {shown}")
    return report(errors, f"{len(lines)} addresses ({kinds['1']} key hash, {kinds['3']} script hash, "
                          f"lengths {min(shown)} to {max(shown)}), {len(errors)} errors", limit=30)


if __name__ == "__main__":
    sys.exit(main())
