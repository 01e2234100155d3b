"""Checks the negative test values of seeded runs over the shipped data set
of every country: each must be refused by the check its field stands for,
or a tester who loads it learns nothing. With every Neg key true:
- forename, last name, street, town and company are longer than their
  maximum (a last name may instead end in digits);
- a zip code is longer than its maximum and no postcode of its country;
- a mail address is refused by email_validator;
- a birthday, an expiry date and a CVV are no date, month or CVV;
- a card number fails the Luhn check and is no UnionPay number (which card
  validators take without one), an IBAN fails python-stdnum's check;
- social handles, Bitcoin addresses and UUIDs are longer than their maximum,
  a UUID is no UUID, a long text lies outside MinLongText to MaxLongText.
A run without negative values first shows that the checks accept the
ordinary values (every zip code matches its country's pattern, every card
and IBAN passes), and that a woman's birth name is never a male form.
Arguments: the run printer, the encrypted data directory and the data-table
directory."""
import collections
import datetime
import re
import sys
import uuid

from email_validator import EmailNotValidError, validate_email
from stdnum import iban, luhn

from oracle_common import printed_lines, report

# The postcode of each country as its post office writes it.
POSTCODE = {
    "AD": r"AD\d{3}", "AL": r"\d{4}", "AT": r"\d{4}", "BA": r"\d{5}", "BE": r"\d{4}", "BG": r"\d{4}",
    "CA": r"[ABCEGHJ-NPRSTVXY]\d[ABCEGHJ-NPRSTV-Z] \d[ABCEGHJ-NPRSTV-Z]\d", "CH": r"\d{4}", "CY": r"\d{4}",
    "CZ": r"\d{3} \d{2}", "DE": r"\d{5}", "DK": r"\d{4}", "EE": r"\d{5}", "ES": r"(0[1-9]|[1-4]\d|5[0-2])\d{3}",
    "FI": r"\d{5}", "FR": r"\d{5}", "GR": r"\d{3} \d{2}", "HR": r"\d{5}", "HU": r"\d{4}",
    "IE": r"([AC-FHKNPRTV-Y]\d{2}|D6W) [0-9AC-FHKNPRTV-Y]{4}", "IN": r"[1-9]\d{5}", "IS": r"\d{3}",
    "IT": r"\d{5}", "LI": r"94(8[5-9]|9[0-8])", "LT": r"LT-\d{5}", "LU": r"\d{4}", "LV": r"LV-\d{4}",
    "MC": r"980\d{2}", "ME": r"\d{5}", "MK": r"\d{4}", "MT": r"[A-Z]{3} \d{4}", "MX": r"\d{5}",
    "NL": r"[1-9]\d{3} [A-Z]{2}", "NO": r"\d{4}", "PL": r"\d{2}-\d{3}", "PT": r"\d{4}-\d{3}", "RO": r"\d{6}",
    "RS": r"\d{5}", "SE": r"\d{3} \d{2}", "SI": r"\d{4}", "SK": r"\d{3} \d{2}", "SM": r"4789\d",
    "TR": r"\d{5}",
    "UK": r"([A-PR-UWYZ]\d{1,2}|[A-PR-UWYZ][A-HK-Y]\d{1,2}|[A-PR-UWYZ]\d[A-HJKPSTUW]|[A-PR-UWYZ][A-HK-Y]\d[ABEHMNPRVWXY])"
          r" \d[ABD-HJLNP-UW-Z]{2}",
    "US": r"\d{5}(-\d{4})?",
}
SOCIAL = {"Linkedin": "https://www.linkedin.com/in/", "Facebook": "https://www.facebook.com/",
          "Instagram": "https://www.instagram.com/", "Pinterest": "https://www.pinterest.com/",
          "X": "https://x.com/", "Telegram": ""}
PERSON = "SFLAZTBRIV89123456DJK0"
COMPANY = "MAZT"
STEMS = ("Company Forename Lastname Address Town Mail Linkedin Facebook Instagram Pinterest X Telegram LongText "
         "Zip Birthday CreditCard ExpirationDate CVV IBAN Bitcoin UUID").split()
DEFAULTS = {"MaxCompany": 30, "MaxForename": 30, "MaxLastname": 30, "MaxAddress": 30, "MaxTown": 30, "MaxZip": 7,
            "MaxLinkedin": 100, "MaxFacebook": 30, "MaxInstagram": 30, "MaxPinterest": 30, "MaxX": 50,
            "MaxTelegram": 100, "MinLongText": 1, "MaxLongText": 500, "MaxCreditCard": 17, "MinIBAN": 12,
            "MaxIBAN": 24, "MinBitcoin": 25, "MaxBitcoin": 40, "MaxUUID": 35}
# Bounds that reach what the defaults do not: a minimum the clamped draw
# passes, a maximum beyond its clamp, digits enough for a whole IBAN.
OTHER = dict(DEFAULTS, MaxZip=11, MaxForename=12, MaxLastname=45, MaxTown=9, MaxAddress=55, MaxCompany=44,
             MaxX=20, MaxFacebook=12, MaxInstagram=40, MinLongText=40, MaxLongText=800, MaxCreditCard=19,
             MinIBAN=4, MaxIBAN=32, MinBitcoin=20, MaxBitcoin=30, MaxUUID=32)
BIRTHDAY = re.compile(r"(\d{2})/(\d{2})/(\d{4})")
EXPIRY = re.compile(r"(\d{2})/(\d{2})")
CANONICAL_UUID = re.compile(r"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")


def run(printer, testdata, columns, count, seed, settings, codes):
    lines = printed_lines(printer, testdata, str(count), str(seed), columns,
                          *(f"{k}={v}" for k, v in settings.items()), *codes)
    heading = lines[0].split("\t")
    return [dict(zip(heading, line.split("\t"))) for line in lines[1:]]


def mail_valid(address):
    try:
        validate_email(address, check_deliverability=False)
        return True
    except EmailNotValidError:
        return False


def card_digits(number):
    return number.replace(" ", "")


# The UnionPay ranges of the card-validator library (its "unionpay" type), which
# it accepts at 14 to 19 digits without a Luhn check.
UNIONPAY = [(620, 620), (624, 626), (62100, 62182), (62184, 62187), (62185, 62197), (62200, 62205),
            (622010, 622999), (622018, 622018), (622019, 622999), (62207, 62209), (623, 626), (6270, 6270),
            (6272, 6272), (6276, 6276), (627700, 627779), (627781, 627799), (6282, 6289), (6291, 6291),
            (6292, 6292), (810, 810), (8110, 8131), (8132, 8151), (8152, 8163), (8164, 8171)]


def unionpay_without_luhn(digits):
    """Whether a card validator takes the digits as a UnionPay number."""
    if not 14 <= len(digits) <= 19:
        return False
    return any(low <= int(digits[:len(str(low))]) <= high for low, high in UNIONPAY)


def allowed_long_text(bounds):
    """The range MinLongText to MaxLongText allows, ordered as the settings
    dialog's bounds are: a minimum above the maximum is the maximum minus 1."""
    low, high = bounds["MinLongText"], bounds["MaxLongText"]
    return (high - 1 if low > high else low), high


def negative_fault(column, value, code, bounds):
    """Why the negative value of the column would pass its field's check;
    None when it would be refused."""
    def longer(stem):
        return None if len(value) > bounds["Max" + stem] else f"{len(value)} characters, Max{stem} {bounds['Max' + stem]}"
    if column in ("Company", "Forename", "Address", "Town"):
        return longer(column)
    if column == "Lastname":
        return None if re.search(r"\d\Z", value) else longer("Lastname")
    if column == "Zip":
        if re.fullmatch(POSTCODE[code], value):
            return "a valid postcode"
        return longer("Zip") or (None if "_" in value else "not joined")
    if column == "Mail":
        return "a valid address" if mail_valid(value) else None
    if column == "Birthday":
        m = BIRTHDAY.fullmatch(value)
        if not m:
            return "not day/month/year"
        try:
            datetime.date(int(m.group(3)), int(m.group(2)), int(m.group(1)))
            return "a possible date"
        except ValueError:
            return None
    if column == "CC Expiration Date":
        m = EXPIRY.fullmatch(value)
        return None if m and int(m.group(1)) > 12 else "a possible month"
    if column == "CC CVV":
        return None if len(value) not in (3, 4) else "a CVV's length"
    if column == "CreditCard":
        digits = card_digits(value)
        if value.count(" ") != 3:
            return "not four blocks"
        if digits and unionpay_without_luhn(digits):
            return "a UnionPay number, taken without a Luhn check"
        return "passes the Luhn check" if digits and luhn.is_valid(digits) else None
    if column == "IBAN":
        return "a valid IBAN" if iban.is_valid(value) else None
    if column in SOCIAL:
        handle = value[len(SOCIAL[column]):]
        if not value.startswith(SOCIAL[column]):
            return "without the service's prefix"
        return None if len(handle) > bounds["Max" + column] else f"handle of {len(handle)} characters"
    if column == "LongText":
        # An ordinary long text runs past the maximum by less than a word;
        # a negative one by 5 characters at least.
        low, high = allowed_long_text(bounds)
        return f"{len(value)} characters, within {low} to {high} + 4" if low <= len(value) < high + 5 else None
    if column == "Bitcoin":
        return longer("Bitcoin")
    if column == "UUID":
        if CANONICAL_UUID.fullmatch(value):
            return "a valid UUID"
        return None if len(value) > bounds["MaxUUID"] else f"{len(value)} characters"
    raise ValueError(column)


CHECKED = {"Company", "Forename", "Lastname", "Address", "Zip", "Town", "Mail", "Birthday", "CreditCard",
           "CC Expiration Date", "CC CVV", "IBAN", "LongText", "Bitcoin", "UUID", *SOCIAL}


def check_negative(records, bounds, label, errors, tally):
    for record in records:
        code = record["CODE"]
        for column, value in record.items():
            if column not in CHECKED:
                continue
            tally[column] += 1
            fault = negative_fault(column, value, code, bounds)
            if fault:
                errors.append(f"{label} {code} {column} {value!r}: {fault}")


def male_forms(tables, code):
    """Surnames the table gives only as a male form."""
    genders = collections.defaultdict(set)
    with open(f"{tables}/{code}_Lastname.txt", encoding="utf-8") as f:
        for line in f.read().split("\n")[1:]:
            if ";" in line:
                name, gender = line.split(";")[:2]
                genders[name].add(gender)
    return {name for name, g in genders.items() if g == {"m"}}


def check_ordinary(records, tables, errors, tally):
    male = {}
    for record in records:
        code = record["CODE"]
        zip_code = record.get("Zip")
        if zip_code is not None and not re.fullmatch(POSTCODE[code], zip_code):
            errors.append(f"ordinary {code} zip {zip_code!r} does not match {POSTCODE[code]}: the pattern is wrong")
        card = record.get("CreditCard")
        if card is not None and not luhn.is_valid(card_digits(card)):
            errors.append(f"ordinary {code} card {card!r} fails the Luhn check")
        account = record.get("IBAN")
        if account not in (None, "N/A") and not iban.is_valid(account):
            errors.append(f"ordinary {code} IBAN {account!r} fails python-stdnum")
        mail = record.get("Mail")
        if mail is not None and not mail_valid(mail):
            errors.append(f"ordinary {code} mail {mail!r} refused by email_validator")
        if record.get("Salutation") == "w" and record.get("Birthname", "-") != "-":
            if code not in male:
                male[code] = male_forms(tables, code)
            tally["birth names"] += 1
            if record["Birthname"] in male[code]:
                errors.append(f"ordinary {code} woman {record['Forename']} {record['Lastname']}"
                              f" born {record['Birthname']!r}, a male form")


def main():
    printer, testdata, tables = sys.argv[1:4]
    with open(f"{tables}/Countries.txt", encoding="utf-8") as f:
        codes = [line.split(";")[0] for line in f.read().split("\n")[2:] if line]
    codes = [c for c in codes if c in POSTCODE]
    if len(codes) != len(POSTCODE):
        return report([f"the Countries table names {len(codes)} of the {len(POSTCODE)} countries"])
    errors = []
    tally = collections.Counter()
    # Many women, so that the birth-name fallback after ten male lines shows.
    check_ordinary(run(printer, testdata, "SFLRZIVD", 400, 31, {}, codes), tables, errors, tally)
    check_ordinary(run(printer, testdata, "MZ", 100, 32, {}, codes), tables, errors, tally)
    negative = {"Neg" + stem: "true" for stem in STEMS}
    for label, bounds, seed in (("defaults", DEFAULTS, 33), ("other bounds", OTHER, 34)):
        settings = dict(negative, **bounds)
        for columns in (PERSON, COMPANY):
            check_negative(run(printer, testdata, columns, 120, seed, settings, codes), bounds, label, errors, tally)
    # Values mended after they were drawn are the same on any number of threads.
    settings = dict(negative, **OTHER)
    one, many = (run(printer, testdata, PERSON, 40, 35, dict(settings, threads=n, chunk=7), codes) for n in (1, 4))
    if one != many:
        errors.append("negative values differ between one thread and four")
    summary = ", ".join(f"{n} {column}" for column, n in sorted(tally.items()))
    return report(errors, f"{len(codes)} countries: {summary}; {len(errors)} errors", limit=40)


if __name__ == "__main__":
    sys.exit(main())
