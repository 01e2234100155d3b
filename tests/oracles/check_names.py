"""Validates mail addresses and social-network handles made from the name
tables of every country: handles are ASCII letters, digits and the
separators of the settings ("-", ".", "_"); addresses are ASCII addr-specs,
and Gmail addresses obey Gmail's rules (small letters, digits and single
dots between them, 6 to 30 characters before "@").

With a second printer, also the persons of a run over the shipped data set
(by what natives know of their names):
- Lithuania: a woman's last name is the maiden form (-aitė, -ytė, -utė,
  -iūtė) while she is single and the married form (-ienė) once married,
  widowed or divorced; a birth name is always a maiden form; a man's never
  ends in -ė.
- Iceland, Spain, Mexico, Andorra: the surname is kept for life, so no one
  has another birth name ("-").
- Cyprus and Greece: no man bears the female form of a surname, no woman
  the masculine nominative; mail local parts and handles write υ as y (only
  ου gives "ou").
- Everywhere: a local part made of names without hyphens uses one kind of
  separator, never doubled and never at its end (O'Grady gives ogrady,
  Iglesias Campos iglesias.campos or iglesiascampos).
Arguments: the program that prints the values, the data-table directory,
and optionally the person printer and the encrypted data directory."""
import collections
import re
import sys
import unicodedata

from oracle_common import printed_lines, report

HANDLE = re.compile(r"^[a-z0-9._-]+$")
ATOM = r"[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+"
ADDRESS = re.compile(rf"^{ATOM}(\.{ATOM})*@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$")
GMAIL = re.compile(r"^[a-z0-9]+(\.[a-z0-9]+)*$")
PREFIXES = ("https://www.linkedin.com/in/", "https://www.facebook.com/", "https://www.instagram.com/",
            "https://www.pinterest.com/", "https://x.com/")


PERSON_COUNTRIES = ("LT", "IS", "ES", "MX", "AD", "CY", "GR")
KEPT = {"IS", "ES", "MX", "AD"}
MAIDEN = re.compile(r"(aitė|ytė|utė|iūtė)\Z")
MARRIED = re.compile(r"ienė\Z")
SEPARATORS = re.compile(r"[._-]")


def plain_greek(name):
    return "".join(c for c in unicodedata.normalize("NFD", name.lower()) if unicodedata.category(c) != "Mn")


def greek_female_forms(tables, code):
    """The female forms of the country's masculine surnames, without accents:
    -ος gives -ου, -ης and -ας give -η, -α and -ου."""
    female = set()
    with open(f"{tables}/{code}_Lastname.txt", encoding="utf-8") as f:
        for line in f.read().split("\n")[1:]:
            name = plain_greek(line.split(";")[0])
            if name.endswith("ος"):
                female.add(name[:-2] + "ου")
            elif name.endswith(("ης", "ας")):
                female.update((name[:-1], name[:-2] + "ου"))
    return female


def local_part_fault(local, forename, lastname):
    if "-" in forename + lastname:
        return None  # hyphens inside names are written as "_" by rule
    names = re.sub(r"_[0-9]{4}\Z", "", local)
    used = set(SEPARATORS.findall(names))
    if len(used) > 1:
        return "mixed separators"
    if re.search(r"[._-]{2}|[._-]\Z", names):
        return "doubled or trailing separator"
    return None


def check_persons(printer, testdata, tables, errors, count):
    female = {code: greek_female_forms(tables, code) for code in ("CY", "GR")}
    for line in printed_lines(printer, testdata, "2000", *PERSON_COUNTRIES):
        head, *fields = line.split("\t")
        code = head.split(" ")[1]
        gender, forename, lastname, birthname, status, mail, *links = fields
        count[code] += 1
        problem = None
        married = status in ("married", "widowed", "divorced")
        if code == "LT":
            if gender == "w" and lastname and not (MARRIED if married else MAIDEN).search(lastname):
                problem = "a married woman without the -ienė form" if married else "a single woman without a maiden form"
            elif gender == "m" and lastname.endswith("ė"):
                problem = "a man with a female form"
            elif birthname != "-" and not MAIDEN.search(birthname):
                problem = "a birth name that is no maiden form"
        if code in KEPT and birthname != "-":
            problem = "another birth name where the surname is kept for life"
        if code in ("CY", "GR"):
            plain = plain_greek(lastname)
            if gender == "m" and plain in female[code]:
                problem = "a man with a female form"
            elif gender == "w" and re.search(r"(ης|ος|ας)\Z", plain) and not re.search(r"(ους|ως|ωνος)\Z", plain):
                problem = "a woman with a masculine form"
            for value in [mail.partition("@")[0]] + [link.rpartition("/")[2] for link in links]:
                if re.search(r"(?<!o)u", value):
                    problem = f"υ not written y in {value!r}"
        if not problem:
            problem = local_part_fault(mail.partition("@")[0], forename, lastname)
        if problem:
            errors.append(f"{code} {gender} {forename} {lastname} ({status}, birth name {birthname}, {mail}): {problem}")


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
    persons = collections.Counter()
    if len(sys.argv) > 4:
        check_persons(sys.argv[3], sys.argv[4], sys.argv[2], errors, persons)
    return report(errors, f"{count['MAIL']} addresses ({count['gmail']} at gmail.com), "
                          f"{count['HANDLE']} handles, {sum(persons.values())} persons, {len(errors)} errors",
                  limit=30)


if __name__ == "__main__":
    sys.exit(main())
