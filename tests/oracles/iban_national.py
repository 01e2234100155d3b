"""National check digits inside the BBAN of the IBAN countries that have
them and that python-stdnum does not check itself, written from the
national rules. check(country, bban) returns None for a BBAN whose national
digits are right, else what is wrong. Run as a script it tests itself on
the example IBANs the IBAN registry publishes, and on those examples with
one digit changed."""
import datetime
import sys

CHECKED = {"FR", "MC", "IT", "SM", "PT", "CZ", "SK", "HU", "PL", "HR", "EE", "FI",
           "AL", "BA", "RS", "MK", "SI", "ME", "TR", "IS", "BE", "ES", "NO"}


def _digits(text):
    if not text.isdigit():
        raise ValueError(f"{text!r} is not all digits")
    return [int(c) for c in text]


def _weighted(text, weights):
    return sum(d * w for d, w in zip(_digits(text), weights))


def rib_key(bank, branch, account):
    """France and Monaco: 97 minus (89 bank + 15 branch + 3 account) mod 97,
    letters of the account as the RIB reads them (A, J -> 1; B, K, S -> 2 ...)."""
    letters = {}
    for value, group in enumerate(("AJ", "BKS", "CLT", "DMU", "ENV", "FOW", "GPX", "HQY", "IRZ"), 1):
        for letter in group:
            letters[letter] = str(value)
    account = "".join(letters.get(c, c) for c in account.upper())
    return 97 - (89 * int(bank) + 15 * int(branch) + 3 * int(account)) % 97


_CIN_ODD = [1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23]


def cin(text):
    """Italy and San Marino: the control letter over ABI, CAB and account."""
    total = 0
    for position, c in enumerate(text.upper(), 1):
        value = ord(c) - ord("0") if c.isdigit() else ord(c) - ord("A")
        total += _CIN_ODD[value] if position % 2 else value
    return chr(ord("A") + total % 26)


def mod97_pair(text):
    """Two digits that make TEXT followed by them 1 modulo 97."""
    return 98 - int(text) * 100 % 97


def mod11_zero(text, weights):
    """Czech and Slovak parts: the weighted sum of all digits is 0 mod 11."""
    return _weighted(text, weights) % 11 == 0


def weighted_mod10(text, weights):
    """Hungarian and Albanian check digit: 10 minus the weighted sum mod 10."""
    return (10 - _weighted(text, weights) % 10) % 10


def iso7064_mod11_10(text):
    """Croatia: ISO 7064 MOD 11,10 check digit."""
    product = 10
    for d in _digits(text):
        s = (product + d) % 10 or 10
        product = s * 2 % 11
    return (11 - product) % 10


def estonian(text):
    """Estonia: weights 7, 3, 1 from the right."""
    total = sum(d * (7, 3, 1)[i % 3] for i, d in enumerate(reversed(_digits(text))))
    return (10 - total % 10) % 10


def luhn_digit(text):
    """Finland: the Luhn digit of the 13 digits before it."""
    total = 0
    for i, d in enumerate(reversed(_digits(text))):
        if i % 2 == 0:
            d *= 2
            d = d - 9 if d > 9 else d
        total += d
    return (10 - total % 10) % 10


def norwegian(text):
    """Norway: MOD 11 with weights 5, 4, 3, 2, 7, 6, 5, 4, 3, 2; None where
    the rule has no digit (such numbers are not issued)."""
    rest = _weighted(text, (5, 4, 3, 2, 7, 6, 5, 4, 3, 2)) % 11
    digit = (11 - rest) % 11
    return None if digit == 10 else digit


def spanish(text):
    """Spain: one digit over ten digits with weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6."""
    digit = 11 - _weighted(text, (1, 2, 4, 8, 5, 10, 9, 7, 3, 6)) % 11
    return {11: 0, 10: 1}.get(digit, digit)


def belgian(text):
    rest = int(text) % 97
    return rest or 97


def kennitala(text):
    """Iceland: a person's or company's identity number, a real date,
    weights 3, 2, 7, 6, 5, 4, 3, 2 and a century digit."""
    if len(text) != 10 or not text.isdigit():
        return "not ten digits"
    day, month, year = int(text[0:2]), int(text[2:4]), int(text[4:6])
    century = {"9": 1900, "0": 2000, "8": 1800}.get(text[9])
    if century is None:
        return f"century digit {text[9]}"
    try:
        datetime.date(century + year, month, day - 40 if day > 40 else day)
    except ValueError:
        return f"no date {text[:6]}"
    rest = _weighted(text[:8], (3, 2, 7, 6, 5, 4, 3, 2)) % 11
    if (11 - rest) % 11 != int(text[8]):
        return "check digit"
    return None


def _expect(got, want, what):
    return None if str(got) == str(want) else f"{what}: {want} where {got} belongs"


def check(country, b):
    """None when the national digits of the BBAN b of COUNTRY are right."""
    try:
        if country in ("FR", "MC"):
            return _expect(f"{rib_key(b[0:5], b[5:10], b[10:21]):02d}", b[21:23], "RIB key")
        if country in ("IT", "SM"):
            return _expect(cin(b[1:23]), b[0], "CIN")
        if country in ("PT", "BA", "RS", "MK", "SI", "ME"):
            return _expect(f"{mod97_pair(b[:-2]):02d}", b[-2:], "MOD 97 digits")
        if country in ("CZ", "SK"):
            if not mod11_zero(b[4:10], (10, 5, 8, 4, 2, 1)):
                return "account prefix fails MOD 11"
            if not mod11_zero(b[10:20], (6, 3, 7, 9, 10, 5, 8, 4, 2, 1)):
                return "account number fails MOD 11"
            return None
        if country == "HU":
            return (_expect(weighted_mod10(b[0:7], (9, 7, 3, 1) * 2), b[7], "bank check digit")
                    or _expect(weighted_mod10(b[8:23], (9, 7, 3, 1) * 4), b[23], "account check digit"))
        if country == "AL":
            return _expect(weighted_mod10(b[0:7], (9, 7, 3, 1, 9, 7, 3)), b[7], "bank check digit")
        if country == "PL":
            return _expect(weighted_mod10(b[0:7], (3, 9, 7, 1, 3, 9, 7)), b[7], "bank check digit")
        if country == "HR":
            return (_expect(iso7064_mod11_10(b[0:6]), b[6], "bank check digit")
                    or _expect(iso7064_mod11_10(b[7:16]), b[16], "account check digit"))
        if country == "EE":
            return _expect(estonian(b[2:15]), b[15], "account check digit")
        if country == "FI":
            return _expect(luhn_digit(b[0:13]), b[13], "Luhn digit")
        if country == "NO":
            return _expect(norwegian(b[0:10]), b[10], "MOD 11 digit")
        if country == "BE":
            return _expect(f"{belgian(b[0:10]):02d}", b[10:12], "MOD 97 digits")
        if country == "ES":
            return (_expect(spanish("00" + b[0:8]), b[8], "bank check digit")
                    or _expect(spanish(b[10:20]), b[9], "account check digit"))
        if country == "TR":
            return _expect("0", b[5], "reserve digit")
        if country == "IS":
            problem = kennitala(b[12:22])
            return problem and f"kennitala {b[12:22]}: {problem}"
    except ValueError as error:
        return str(error)
    return None


# The example IBANs of the IBAN registry.
REGISTRY_EXAMPLES = [
    "FR1420041010050500013M02606", "MC5811222000010123456789030",
    "IT60X0542811101000000123456", "SM86U0322509800000000270100",
    "PT50000201231234567890154", "CZ6508000000192000145399", "SK3112000000198742637541",
    "HU42117730161111101800000000", "PL61109010140000071219812874",
    "HR1210010051863000160", "EE382200221020145685", "FI2112345600000785",
    "AL47212110090000000235698741", "BA391290079401028494", "RS35260005601001611379",
    "MK07250120000058984", "SI56263300012039086", "ME25505000012345678951",
    "TR330006100519786457841326", "IS140159260076545510730339", "BE68539007547034",
    "ES9121000418450200051332", "NO9386011117947",
]


def _mutated(iban):
    """The example with each national digit position changed in turn: at
    least one of them must be refused."""
    bban = iban[4:]
    for i, c in enumerate(bban):
        if c.isdigit():
            yield iban[:4] + bban[:i] + str((int(c) + 1) % 10) + bban[i + 1:]


def self_test():
    failures = []
    for iban in REGISTRY_EXAMPLES:
        problem = check(iban[:2], iban[4:])
        if problem:
            failures.append(f"{iban}: {problem}")
        if all(check(m[:2], m[4:]) is None for m in _mutated(iban)):
            failures.append(f"{iban}: no changed digit is refused")
    # A changed check digit itself must always be refused.
    for iban, position in (("FR1420041010050500013M02606", 22), ("IT60X0542811101000000123456", 0),
                           ("HR1210010051863000160", 6), ("EE382200221020145685", 15),
                           ("CZ6508000000192000145399", 19)):
        bban = iban[4:]
        changed = bban[:position] + ("Y" if bban[position] == "X" else
                                     str((int(bban[position]) + 1) % 10) if bban[position].isdigit()
                                     else "A") + bban[position + 1:]
        if check(iban[:2], changed) is None:
            failures.append(f"{iban}: changed check position {position} accepted")
    missing = CHECKED - {iban[:2] for iban in REGISTRY_EXAMPLES}
    if missing:
        failures.append(f"no example for {sorted(missing)}")
    for failure in failures:
        print(failure)
    print(f"{len(REGISTRY_EXAMPLES)} registry examples, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(self_test())
