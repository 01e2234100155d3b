"""Compares the engine's public holidays of 2024 to 2030 with the public
holidays of the npm package date-holidays, country by country, and checks
that no delivery day of those years falls on one of them; Orthodox Easter
of every year python-dateutil knows (1583 to 4099) is compared with its.

  check_holidays.py --install DIR NPM     installs the pinned package in DIR
  check_holidays.py PRINTER DIR ORACLE    the comparison
  check_holidays.py --self-test

Only weekdays are compared: a holiday on a weekend changes no working day.
Where the two calendars differ on purpose, KNOWN_DIFFERENCES says why."""
import datetime
import hashlib
import os
import re
import shutil
import subprocess
import sys

from dateutil.easter import EASTER_ORTHODOX, easter

from oracle_common import printed_lines, report

FIRST_YEAR, LAST_YEAR = 2024, 2030

# Every country of the data set.
COUNTRIES = ("AD AL AT BA BE BG CA CH CY CZ DE DK EE ES FI FR GR HR HU IE IN IS "
             "IT LI LT LU LV MC ME MK MT MX NL NO PL PT RO RS SE SI SK SM TR UK US").split()

# (country, side, names, reason). side "ours": days of these names that the
# engine keeps and the oracle does not list as public; "oracle": days of
# these names (or ISO dates) of the oracle that the engine does not keep.
ISLAMIC = ["Eid al-Fitr", "Eid al-Adha", "Islamic New Year", "Mawlid", "Eid al-Fitr (substitute)"]
ISLAMIC_REASON = ("the arithmetic Islamic calendar, with the day before: the observed month can begin "
                  "a day earlier, so a feast can last a day longer than the oracle's")
KNOWN_DIFFERENCES = [
    ("DE", "ours", ["Epiphany", "Reformation Day", "All Saints' Day", "Corpus Christi",
                    "Day of Repentance and Prayer"], "regional holidays of some federal states, kept"),
    ("CH", "ours", ["Berchtold's Day", "Epiphany", "St Joseph's Day", "Labour Day", "Corpus Christi",
                    "Reformation Day", "All Saints' Day", "Immaculate Conception"], "cantonal holidays, kept"),
    ("FR", "ours", ["Good Friday", "St Stephen's Day"], "holidays of Alsace and Moselle, kept"),
    ("FR", "ours", ["Corpus Christi"], "always kept by the calendar"),
    ("UK", "ours", ["Summer Bank Holiday"],
     "bank holiday of England, Wales and Northern Ireland; the oracle lists it per region"),
    ("BE", "ours", ["Corpus Christi", "St Stephen's Day"], "always kept by the calendar"),
    ("NL", "ours", ["Good Friday", "Labour Day"], "always kept by the calendar"),
    ("PL", "ours", ["Ascension Day", "Whit Monday"], "always kept by the calendar"),
    ("SI", "ours", ["Good Friday"], "always kept by the calendar"),
    ("IN", "ours", ["New Year's Day"], "always kept by the calendar"),
    ("TR", "ours", ["Christmas Day"], "always kept by the calendar"),
    ("MK", "ours", ["Christmas Day"], "always kept by the calendar; the oracle lists it as optional"),
    ("RS", "ours", ["Christmas Day"], "always kept by the calendar; the oracle lists it as optional"),
    ("HR", "ours", ["Former Statehood Day", "Former Independence Day"], "holidays until 2019, kept"),
    ("SK", "ours", ["Victory Day", "Our Lady of Sorrows", "Freedom and Democracy Day", "Constitution Day",
                    "Independence Day"], "days off of older laws or memorial days, kept"),
    ("HU", "ours", ["Christmas Eve"], "kept as a day off; the oracle lists it as optional"),
    ("BG", "ours", ["Second Day of Christmas"], "a public holiday by the labour code the oracle misses"),
    ("BG", "ours", [n + " (substitute)" for n in ("New Year's Day", "Liberation Day", "Labour Day",
                                                  "St George's Day", "Culture and Literacy Day",
                                                  "Unification Day", "Independence Day", "Christmas Eve",
                                                  "Christmas Day", "Second Day of Christmas")],
     "the labour code gives the next working days for a holiday on a weekend"),
    ("CA", "ours", ["Victoria Day", "Truth and Reconciliation Day", "Thanksgiving", "Remembrance Day",
                    "Boxing Day", "Boxing Day (substitute)", "Christmas Day (substitute)",
                    "New Year's Day (substitute)", "Canada Day (substitute)"],
     "holidays of the federal labour code; the oracle lists those every province keeps"),
    ("IE", "ours", ["St Patrick's Day (substitute)", "St Stephen's Day (substitute)",
                    "Christmas Day (substitute)", "New Year's Day (substitute)"],
     "the day off the law gives for a holiday on a weekend; the oracle types it as a bank holiday"),
    ("US", "ours", ["Veterans Day (substitute)"],
     "federal law moves it like the other holidays; the oracle types it as a bank holiday"),
    ("LI", "ours", ["Candlemas", "St Joseph's Day", "National Day", "All Saints' Day"],
     "holidays of the labour law the oracle misses"),
    ("ME", "ours", ["Orthodox Easter Monday"], "an Orthodox Easter day of the law the oracle misses"),
    ("ME", "ours", ["Labour Day (substitute)"], "2 May 2027 on Orthodox Easter Sunday: Monday is taken"),
    ("RS", "ours", ["Labour Day (substitute)"], "2 May 2027 on Orthodox Easter Sunday: Monday is taken"),
    ("IS", "ours", ["First Day of Summer"], "the first Thursday after 18 April (25 April 2024)"),
    ("IS", "oracle", ["2024-04-18"], "the oracle takes 18 April itself as the Thursday after it"),
] + [(c, "ours", ISLAMIC, ISLAMIC_REASON) for c in ("AL", "BA", "ME", "MK", "TR")]


def known(country, side, names):
    """True when one of the names is a listed difference of the side."""
    for c, s, listed, _ in KNOWN_DIFFERENCES:
        if c == country and s == side and any(n in listed for n in names):
            return True
    return False


def weekday(iso):
    return datetime.date.fromisoformat(iso).weekday() < 5


def compare(ours, oracle):
    """ours, oracle: {country: {iso date: [names]}}. The errors."""
    errors = []
    for country in COUNTRIES:
        mine = ours.get(country, {})
        theirs = oracle.get(country, {})
        for day in sorted(set(theirs) - set(mine)):
            if weekday(day) and not known(country, "oracle", theirs[day] + [day]):
                errors.append(f"{country} {day}: the oracle's {'; '.join(theirs[day])} is missing")
        for day in sorted(set(mine) - set(theirs)):
            if weekday(day) and not known(country, "ours", mine[day] + [day]):
                errors.append(f"{country} {day}: {'; '.join(mine[day])} is no public holiday of the oracle")
    return errors


DATE_FORMATS = {"DE": r"(\d\d)\.(\d\d)\.(\d{4})", "CZ": r"(\d\d)\.(\d\d)\.(\d{4})",
                "US": r"(\d\d)/(\d\d)/(\d{4})"}


def parse_delivery(country, text):
    match = re.fullmatch(DATE_FORMATS.get(country, r"(\d\d)/(\d\d)/(\d{4})"), text)
    if not match:
        return None
    a, b, year = (int(g) for g in match.groups())
    month, day = (a, b) if country == "US" else (b, a)
    return datetime.date(year, month, day)


def check_deliveries(lines, oracle):
    """Each delivery day is a weekday after its start that is no public
    holiday of the oracle (listed differences apart)."""
    errors = []
    last = datetime.date(LAST_YEAR, 12, 31)
    for line in lines:
        _, country, start, days, text = line.split(" ", 4)
        date = parse_delivery(country, text)
        begin = datetime.date.fromisoformat(start)
        if date is None or date <= begin:
            errors.append(f"{country} from {start}, {days} days: {text!r} is no later date in the country's format")
            continue
        if date > last:
            continue
        names = oracle.get(country, {}).get(date.isoformat())
        if date.weekday() >= 5:
            errors.append(f"{country} from {start}, {days} days: {text} is a weekend day")
        elif names and not known(country, "oracle", names + [date.isoformat()]):
            errors.append(f"{country} from {start}, {days} days: {text} is {'; '.join(names)}")
    return errors


def calendar(lines, tag):
    """{country: {iso: [names]}} of lines "TAG CODE ISO NAME..."."""
    result = {}
    for line in lines:
        parts = line.split(" ", 3)
        if parts[0] != tag:
            continue
        names = parts[3].split("; ") if len(parts) > 3 else []
        result.setdefault(parts[1], {}).setdefault(parts[2], []).extend(names)
    return result


def install(directory, npm):
    """npm ci of the pinned lock file, once per lock file."""
    with open(os.path.join(directory, "package-lock.json"), "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    stamp = os.path.join(directory, "node_modules", ".pelgano-lock-sha256")
    try:
        with open(stamp, encoding="ascii") as f:
            if f.read() == digest:
                return 0
    except OSError:
        pass
    if not npm or not os.path.exists(npm):
        print("npm is missing: scripts/install-deps.sh test installs it")
        return 1
    done = subprocess.run([npm, "ci", "--prefer-offline", "--no-audit", "--no-fund", "--loglevel=error"],
                          cwd=directory)
    if done.returncode != 0:
        print("npm ci of the holiday oracle failed")
        return 1
    with open(stamp, "w", encoding="ascii") as f:
        f.write(digest)
    return 0


def self_test():
    """The comparison must see a missing and a moved holiday, and let the
    listed differences pass."""
    failures = 0
    oracle = {"HU": {"2026-08-20": ["St Stephen"], "2026-12-26": ["Christmas"]}}
    cases = [
        ("equal", {"HU": {"2026-08-20": ["a"], "2026-12-26": ["b"]}}, 0),
        ("missing", {"HU": {}}, 1),  # 26 Dec 2026 is a Saturday
        ("moved", {"HU": {"2026-08-21": ["a"]}}, 2),
    ]
    for label, ours, count in cases:
        got = len(compare(ours, oracle))
        if got != count:
            print(f"self-test {label}: {got} errors, expected {count}")
            failures += 1
    lines = ["DELIVERY HU 2026-08-19 1 20/08/2026", "DELIVERY HU 2026-08-19 1 21/08/2026",
             "DELIVERY HU 2026-08-19 3 22/08/2026", "DELIVERY HU 2026-08-19 1 2026-08-21",
             "DELIVERY US 2026-08-19 1 08/20/2026"]
    got = len(check_deliveries(lines, oracle))
    if got != 3:
        print(f"self-test deliveries: {got} errors, expected 3")
        failures += 1
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if sys.argv[1:2] == ["--install"]:
        return install(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "")
    printer, directory, script = sys.argv[1:4]
    years = [str(FIRST_YEAR), str(LAST_YEAR)]
    ours = calendar(printed_lines(printer, "days", *years), "DAY")
    if not shutil.which("node"):
        print("node is missing: scripts/install-deps.sh test installs it")
        return 1
    env = dict(os.environ, NODE_PATH=os.path.join(directory, "node_modules"))
    node = subprocess.run(["node", script, *years, *COUNTRIES], check=True, capture_output=True, text=True,
                          env=env)
    oracle = {}
    for line in node.stdout.splitlines():
        country, day, name = line.split(" ", 2)
        oracle.setdefault(country, {}).setdefault(day, []).append(name)
    errors = []
    if sorted(ours) != sorted(COUNTRIES):
        errors.append(f"calendars for {sorted(ours)}, expected every country of the data set")
    errors += compare(ours, oracle)
    for line in printed_lines(printer, "orthodox", "1583", "4099"):
        _, year, date = line.split()
        expected = easter(int(year), EASTER_ORTHODOX).isoformat()
        if date != expected:
            errors.append(f"Orthodox Easter {year}: engine {date}, dateutil {expected}")
    errors += check_deliveries(printed_lines(printer, "deliveries", *years, "1", "10"), oracle)
    return report(errors, f"{len(COUNTRIES)} countries, {FIRST_YEAR} to {LAST_YEAR}: {len(errors)} errors")


if __name__ == "__main__":
    sys.exit(main())
