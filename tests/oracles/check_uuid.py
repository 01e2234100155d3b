"""Validates the engine's UUIDs with Python's uuid module: 36 characters,
version 4, RFC 4122 variant. Argument: the program that prints them."""
import sys
import uuid

from oracle_common import printed_lines, report


def main():
    lines = printed_lines(sys.argv[1], "uuid")
    errors = []
    for line in lines:
        value = line.split(" ", 1)[1]
        try:
            parsed = uuid.UUID(value)
        except ValueError as exc:
            errors.append(f"{value}: {exc}")
            continue
        if len(value) != 36 or str(parsed) != value:
            errors.append(f"{value}: not the canonical 36-character form")
        if parsed.version != 4 or parsed.variant != uuid.RFC_4122:
            errors.append(f"{value}: version {parsed.version}, variant {parsed.variant}")
    if len(set(lines)) != len(lines):
        errors.append("repeated UUIDs")
    return report(errors, f"{len(lines)} UUIDs, {len(errors)} errors", limit=30)


if __name__ == "__main__":
    sys.exit(main())
