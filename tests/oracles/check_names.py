"""Validates mail addresses and social-network handles made from the name
tables of every country: handles are ASCII letters, digits and the
separators of the settings ("-", ".", "_"); addresses are ASCII addr-specs,
and Gmail addresses obey Gmail's rules (small letters, digits and single
dots between them, 6 to 30 characters before "@").
Arguments: the program that prints them, the data-table directory."""
import collections
import re
import sys

from oracle_common import printed_lines, report

HANDLE = re.compile(r"^[a-z0-9._-]+$")
ATOM = r"[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+"
ADDRESS = re.compile(rf"^{ATOM}(\.{ATOM})*@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$")
GMAIL = re.compile(r"^[a-z0-9]+(\.[a-z0-9]+)*$")
PREFIXES = ("https://www.linkedin.com/in/", "https://www.facebook.com/", "https://www.instagram.com/",
            "https://www.pinterest.com/", "https://x.com/")


def main():
    lines = printed_lines(sys.argv[1], "names", sys.argv[2])
    errors = []
    count = collections.Counter()
    for line in lines:
        kind, country, rest = line.split(" ", 2)
        count[kind] += 1
        if kind == "HANDLE":
            service, value = rest.split(" ", 1)
            handle = next((value[len(p):] for p in PREFIXES if value.startswith(p)), value)
            if not HANDLE.match(handle):
                errors.append(f"{line}: handle {handle!r} is not ASCII letters, digits and separators")
        else:
            if not ADDRESS.match(rest):
                errors.append(f"{line}: not an ASCII addr-spec")
            local, _, domain = rest.rpartition("@")
            if domain == "gmail.com" and not (GMAIL.match(local) and 6 <= len(local) <= 30):
                errors.append(f"{line}: Gmail refuses {local!r}")
            if domain == "gmail.com":
                count["gmail"] += 1
    return report(errors, f"{count['MAIL']} addresses ({count['gmail']} at gmail.com), "
                          f"{count['HANDLE']} handles, {len(errors)} errors", limit=30)


if __name__ == "__main__":
    sys.exit(main())
