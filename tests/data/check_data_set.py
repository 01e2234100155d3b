"""Checks the shipped data set against what the generators read.

usage: check_data_set.py {encrypted|layout|complete} TESTDATA_DIR TABLES_DIR

encrypted  every source table is shipped as one Fernet token under the key of
           the build, and opens (with Python's cryptography, not our reader)
           to the table's text with CR LF line ends
layout     every table present follows its layout: field counts, codes,
           postal codes, weights, area-code coverage of the address towns
complete   every country has all its files with at least the promised rows
"""
import os
import re
import sys
import unicodedata
import unittest

from cryptography.fernet import Fernet
from stdnum import luhn

TESTDATA = ''
TABLES = ''

COUNTRIES = ('DE US UK FR IT BE CZ NL LU AT CH ES PT PL SK SI HR HU NO SE DK FI '
             'RO BG LI MC SM AD GR CY MT IE LV LT EE IS BA RS MK ME AL IN CA TR MX').split()
CC_FILES = ('Address_Company', 'Address', 'Forename', 'Lastname', 'AreaCodes',
            'MobileCodes', 'BLZ', 'WordList')
EXTRA_FILES = {
    'US': ('US_States', 'US_Towns', 'US_Unique_Town'),
    'DE': ('DE_Branchen', 'DE_Companies', 'DE_Streetnames', 'DE_Zip'),
    'IE': ('IE_SORTCODES',), 'UK': ('UK_SORTCODES',), 'GR': ('GR_Translation',),
    'IT': ('IT_Cities', 'IT_Provinces_States'),
}
WW_FILES = ('Countries', 'WORLD_CountryCode', 'WORLD_Companies', 'WORLD_CreditCard',
            'WORLD_EmailCreation', 'WORLD_Eye', 'WORLD_Mail', 'WORLD_IBAN',
            'WORLD_WordList', 'WORLD_Passport')
NO_IBAN = {'US', 'CA', 'IN', 'MX'}
# The countries of the engine's IBAN layout table, as data-set codes.
IBAN_TABLE = ('AD AT BE CH DE DK ES FI FR UK GI GR IE IS IT LI LU MC NL NO PT SE SM VA '
              'AL BA BG BY CY CZ EE HR HU LT LV MD ME MK MT PL RO RS SI SK UA FO GL AZ '
              'IL TR TM AE SA KZ GE EG BR QA OM RU').split()

# Postal codes in each country's real format.
ZIP = {
    'DE': r'\d{5}', 'AT': r'\d{4}', 'CH': r'\d{4}', 'LI': r'94[89]\d', 'LU': r'(L-)?\d{4}',
    'US': r'\d{5}(-\d{4})?', 'UK': r'[A-Z]{1,2}\d[A-Z\d]? \d[A-Z]{2}', 'FR': r'\d{5}',
    'IT': r'\d{5}', 'BE': r'\d{4}', 'CZ': r'\d{3} ?\d{2}', 'NL': r'\d{4} ?[A-Z]{2}',
    'ES': r'\d{5}', 'PT': r'\d{4}-\d{3}', 'PL': r'\d{2}-\d{3}', 'SK': r'\d{3} ?\d{2}',
    'SI': r'\d{4}', 'HR': r'\d{5}', 'HU': r'\d{4}', 'NO': r'\d{4}', 'SE': r'\d{3} ?\d{2}',
    'DK': r'\d{4}', 'FI': r'\d{5}', 'RO': r'\d{6}', 'BG': r'\d{4}', 'MC': r'980\d\d',
    'SM': r'4789\d', 'AD': r'AD\d{3}', 'GR': r'\d{3} ?\d{2}', 'CY': r'\d{4}',
    'MT': r'[A-Z]{3} ?\d{4}', 'IE': r'([AC-FHKNPRTV-Y]\d[\dW] ?[\dAC-FHKNPRTV-Y]{4}|D\d{2}|D6W)',
    'LV': r'(LV-)?\d{4}', 'LT': r'(LT-)?\d{5}', 'EE': r'\d{5}', 'IS': r'\d{3}',
    'BA': r'\d{5}', 'RS': r'\d{5}', 'MK': r'\d{4}', 'ME': r'\d{5}', 'AL': r'\d{4}',
    'IN': r'\d{3} ?\d{3}', 'CA': r'[ABCEGHJ-NPRSTVXY]\d[A-Z] \d[A-Z]\d', 'TR': r'\d{5}',
    'MX': r'\d{5}',
}
MIN_ROWS = {'Forename': 150, 'Lastname': 150, 'Address': 100, 'Address_Company': 50,
            'BLZ': 20, 'WordList': 500}
MIN_ROWS_DE = dict(MIN_ROWS, Forename=300, Lastname=300, Address=500)
EYE_WORDS = {'brown', 'blue', 'hazel', 'amber', 'green', 'grey'}


def source(name):
    return os.path.join(TABLES, name + '.txt')


def exists(name):
    return os.path.isfile(source(name))


def rows(name):
    """The data lines of a table split at ';' (the header dropped)."""
    with open(source(name), encoding='utf-8') as f:
        lines = f.read().split('\n')
    return [line.split(';') for line in lines[1:-1]]


def present_countries():
    return [c for c in COUNTRIES if any(exists(f'{c}_{s}') for s in CC_FILES)]


class CheckCase(unittest.TestCase):
    """Collects every fault of a table before failing, so one run lists them all."""

    def expect_rows(self, name, check):
        faults = []
        for number, fields in enumerate(rows(name), start=2):
            problem = check(fields)
            if problem:
                faults.append(f'{name} line {number}: {problem}: {";".join(fields)}')
        self.assertFalse(faults, '\n' + '\n'.join(faults[:40]))


class Encrypted(unittest.TestCase):
    def test_every_table_opens_under_the_build_key(self):
        with open(os.path.join(TESTDATA, 'crypto.csv'), 'rb') as f:
            key = f.read().strip()
        self.assertEqual(len(key), 44)
        fernet = Fernet(key)
        tables = sorted(n[:-4] for n in os.listdir(TABLES) if n.endswith('.txt'))
        self.assertTrue(tables)
        for name in tables:
            with self.subTest(name=name):
                with open(os.path.join(TESTDATA, name + '.enc'), 'rb') as f:
                    plain = fernet.decrypt(f.read())
                with open(source(name), 'rb') as f:
                    text = f.read()
                self.assertEqual(plain, text.replace(b'\n', b'\r\n'))


class SourceRules(CheckCase):
    def test_text_form_of_every_table(self):
        for name in sorted(n[:-4] for n in os.listdir(TABLES) if n.endswith('.txt')):
            with self.subTest(name=name):
                with open(source(name), 'rb') as f:
                    raw = f.read()
                self.assertFalse(raw.startswith(b'\xef\xbb\xbf'), 'byte-order mark')
                self.assertNotIn(b'\r', raw)
                self.assertTrue(raw.endswith(b'\n') and not raw.endswith(b'\n\n'))
                lines = raw.decode('utf-8').split('\n')[:-1]
                width = len(lines[0].split(';'))
                for number, line in enumerate(lines, start=1):
                    self.assertTrue(line.strip(), f'line {number} is empty')
                    self.assertEqual(line, line.rstrip(), f'line {number} trailing blank')
                    fields = line.split(';')
                    self.assertEqual(len(fields), width, f'line {number}: {line}')
                    for field in fields:
                        self.assertEqual(field, field.strip(), f'line {number}: blank around a field')


    def test_apostrophes_are_apostrophes(self):
        # "O'Neil", "d'Olivesa", "St Julian's": the acute accent, the
        # typographic quote and the backtick are no stand-ins for it.
        for name in sorted(n[:-4] for n in os.listdir(TABLES) if n.endswith('.txt')):
            with open(source(name), encoding='utf-8') as f:
                for number, line in enumerate(f, start=1):
                    for stand_in in '\u00b4\u2019\u2018`':
                        self.assertNotIn(stand_in, line, f'{name} line {number}: {line.strip()}')


class PersonFiles(CheckCase):
    def test_forenames_carry_a_gender_code(self):
        for c in present_countries():
            if exists(f'{c}_Forename'):
                with self.subTest(country=c):
                    self.expect_rows(f'{c}_Forename', lambda f: (
                        'two fields' if len(f) != 2 else
                        'empty name' if not f[0] else
                        'gender not m, w or d' if f[1] not in ('m', 'w', 'd') else None))

    def test_lastnames_carry_an_empty_or_gendered_code(self):
        for c in present_countries():
            if exists(f'{c}_Lastname'):
                with self.subTest(country=c):
                    self.expect_rows(f'{c}_Lastname', lambda f: (
                        'two fields' if len(f) != 2 else
                        'empty name' if not f[0] else
                        'gender not empty, m or w' if f[1] not in ('', 'm', 'w') else None))


    def test_families_of_status_forms_give_male_married_and_maiden_form(self):
        # Where a woman's surname follows her marital status (Marriage
        # "forms"), every family is three lines in this order: Kazlauskas;m,
        # Kazlauskienė;w (married), Kazlauskaitė;w (maiden); Stankevičius,
        # Stankevičienė, Stankevičiūtė; Butkus, Butkuvienė, Butkutė.
        for c in [f[0] for f in rows('Countries')[1:] if f[5] == 'forms']:
            with self.subTest(country=c):
                data = rows(f'{c}_Lastname')
                faults = []
                for i in range(0, len(data), 3):
                    family = data[i:i + 3]
                    stem = re.sub(r'(ius|us|as|ys|is|a|ė)\Z', '', family[0][0])
                    if ([f[1] for f in family] != ['m', 'w', 'w']
                            or family[1][0] not in (stem + 'ienė', stem + 'uvienė')
                            or family[2][0] not in [stem + e for e in ('aitė', 'ytė', 'iūtė', 'utė')]):
                        faults.append(';'.join(';'.join(f) for f in family))
                self.assertFalse(faults, '\n'.join(faults[:20]))

    def test_spanish_and_mexican_people_bear_two_surnames(self):
        for c in ('ES', 'MX'):
            with self.subTest(country=c):
                self.expect_rows(f'{c}_Lastname', lambda f: (
                    'one surname' if len(f[0].split(' ')) < 2 else
                    'gendered' if f[1] else None))

    def test_gendered_surnames_have_their_female_form(self):
        # An Estonian woman with a Russian surname is Popova, not Popov; a
        # Greek or Cypriot woman Νικολαΐδου, not Νικολαΐδης. Genitive names
        # (Γεωργίου, Χαραλάμπους) serve both.
        data = rows('EE_Lastname')
        women = {f[0] for f in data if f[1] == 'w'}
        self.expect_rows('EE_Lastname', lambda f: (
            'Russian surname for both sexes' if re.search(r'(ov|ev)\Z', f[0]) and f[1] != 'm' else
            'no female form' if f[1] == 'm' and re.search(r'(ov|ev)\Z', f[0]) and f[0] + 'a' not in women
            else None))
        for c in ('GR', 'CY'):
            with self.subTest(country=c):
                data = rows(f'{c}_Lastname')
                # The female forms of the male names (Παπαδόπουλος:
                # Παπαδοπούλου, Κωνσταντινίδης: Κωνσταντινίδου or -ίδη, Μακρής:
                # Μακρή), compared without accents.
                female = set()
                for f in data:
                    name = plain_greek(f[0])
                    if f[1] == 'm' and name.endswith('ος'):
                        female.add(name[:-2] + 'ου')
                    elif f[1] == 'm' and name.endswith(('ης', 'ας')):
                        female.update((name[:-1], name[:-2] + 'ου'))
                self.expect_rows(f'{c}_Lastname', lambda f: (
                    'masculine form for both sexes'
                    if f[1] == '' and re.search(r'(ης|ας|ος)\Z', f[0]) and not re.search(r'(ους|ως|ωνος)\Z', f[0])
                    else 'female form for both sexes' if f[1] == '' and plain_greek(f[0]) in female
                    # Greek genitives in -α or -η are women's forms; Cypriot
                    # patronymics (Σάββα, Παντελή) are borne by men too.
                    else 'female form for both sexes' if c == 'GR' and f[1] == '' and re.search(r'[αη]\Z', plain_greek(f[0]))
                    else None))

    def test_dutch_prefixes_are_small(self):
        # "Sophie van Ommen", "Jan de Vries": a Dutch surname follows a
        # forename, so its prefix is small (Belgium writes "Van Damme").
        self.expect_rows('NL_Lastname', lambda f: (
            'capital prefix' if re.match(r"(Van|De|Den|Der|Ter|Ten|Te|Het|Op|In) ", f[0]) else None))


def plain_greek(name):
    """A Greek name without its accents and diaeresis, in small letters."""
    return ''.join(ch for ch in unicodedata.normalize('NFD', name.lower())
                   if unicodedata.category(ch) != 'Mn')


def town_matches(place, town, us=False):
    """The area-code search's test: one name contains the other."""
    if not us:
        place, town = place.upper(), town.upper()
    return town in place or place in town


def dialling_bounds():
    """The least and most national digits of each data set's numbers."""
    return {f[3]: (int(f[6]), int(f[7])) for f in rows('WORLD_CountryCode')}


def digit_count_fault(fields, bounds, trunk=None):
    """A prefix line's optional third field, the one national digit count of
    the place's or the network's numbers: empty, or a count longer than the
    prefix (without a German trunk 0) and no longer than a national number
    may be."""
    if len(fields) < 3 or fields[2] == '':
        return False
    if not fields[2].isdigit():
        return True
    prefix = len(fields[1]) - (1 if trunk is not None and fields[1].startswith('0') else 0)
    return not prefix < int(fields[2]) <= max(bounds[1], 13)


# A unit word whose number went elsewhere ("16 DLF Cyber City, Building",
# "1 Hinjewadi Phase, Plot 8"): nothing follows the word but a comma or the
# end, and no ordinal stands before it ("4th Block" is whole).
UNNUMBERED = re.compile(r'(?<!\d[snrt][tdh] )\b(Phase|Building|Block|Sector|Zone|Plot|Tower)(,|\Z)')


class PlaceFiles(CheckCase):
    def test_addresses_have_a_real_postal_code_and_their_country(self):
        for c in present_countries():
            zip_form = re.compile(ZIP[c] + r'\Z')
            if exists(f'{c}_Address'):
                with self.subTest(country=c, file='Address'):
                    if c == 'DE':
                        self.expect_rows('DE_Address', lambda f: (
                            'seven fields' if len(f) != 7 else
                            'postal code' if not zip_form.match(f[2]) else
                            'no town' if not f[3] else
                            'house numbers' if not (f[5].isdigit() and f[6].isdigit()
                                                    and int(f[5]) <= int(f[6])) else None))
                    else:
                        self.expect_rows(f'{c}_Address', lambda f: (
                            'five fields' if len(f) != 5 else
                            'no street' if not f[0] else
                            'street without its number' if UNNUMBERED.search(f[0]) else
                            'postal code' if not zip_form.match(f[1]) else
                            "the town's generic postal code" if c == 'PL' and f[1].endswith('-001') else
                            'no town' if not f[2] else
                            'country code' if f[4] != c else None))
            if exists(f'{c}_Address_Company'):
                with self.subTest(country=c, file='Address_Company'):
                    self.expect_rows(f'{c}_Address_Company', lambda f: (
                        'six fields' if len(f) != 6 else
                        'no name or street' if not (f[0] and f[1]) else
                        'street without its number' if UNNUMBERED.search(f[1]) else
                        'postal code' if not zip_form.match(f[2]) else
                        "the town's generic postal code" if c == 'PL' and f[2].endswith('-001') else
                        'no town' if not f[3] else
                        'country code' if f[5] != c else None))

    def test_house_numbers_vary_and_addresses_do_not_repeat(self):
        # Real house numbers are not all multiples of ten ("Grote Markt 20"),
        # and no two lines of a file give the same street, number and town.
        for c in present_countries():
            for stem, col in (('Address', 0), ('Address_Company', 1)):
                if not exists(f'{c}_{stem}') or (c == 'DE' and stem == 'Address'):
                    continue
                data = rows(f'{c}_{stem}')
                numbers = [int(m.group(1)) for m in (re.search(r'(\d+)', f[col]) for f in data) if m]
                with self.subTest(country=c, file=stem):
                    tens = sum(1 for n in numbers if n % 10 == 0)
                    self.assertLess(tens, max(3, len(numbers) // 2), 'house numbers mostly multiples of ten')
                    places = [(f[col], f[col + 2]) for f in data]
                    repeated = sorted({p for p in places if places.count(p) > 1})
                    self.assertFalse(repeated, repeated[:10])

    def test_legal_forms_fit_the_trade(self):
        # A German partnership company is for the liberal professions and
        # names its partners; a foundation runs no trade; Luxembourg's limited
        # partnerships serve funds, not trades; an Italian partnership names a
        # partner.
        professions = r'(Steuerberatung|Rechtsanw|Architekt|Wirtschaftspr|Ingenieur|Consulting|Ärzt)'
        faults = []
        for name in [f[0] for f in rows('DE_Address_Company')] + [f[0] for f in rows('DE_Companies')]:
            if name.endswith('PartG mbB') and not (re.search(professions, name) and ' & ' in name):
                faults.append(name)
        faults += [f[0] for f in rows('LI_Address_Company') if f[0].endswith('Stiftung')]
        faults += [f[0] for f in rows('LU_Address_Company') if re.search(r' (S\.C\.S\.|SCA)\Z', f[0])]
        for c in ('IT', 'SM'):
            faults += [f[0] for f in rows(f'{c}_Address_Company')
                       if re.search(r' (S\.n\.c\.|S\.a\.s\.)\Z', f[0]) and not re.search(r' di \S', f[0])]
        self.assertFalse(faults, '\n'.join(faults))

    def test_area_codes_are_digits(self):
        forms = {'DE': (3, 1, r'0[1-9]\d{1,4}'), 'US': (3, 2, r'[2-9]\d\d')}
        bounds = dialling_bounds()
        for c in present_countries():
            if not exists(f'{c}_AreaCodes'):
                continue
            width, column, form = forms.get(c, (2, 1, r'\d{1,6}'))
            pattern = re.compile(form + r'\Z')
            with self.subTest(country=c):
                self.expect_rows(f'{c}_AreaCodes', lambda f: (
                    f'{width} fields' if len(f) != width and not (c not in forms and len(f) == 3) else
                    'no place' if not f[0] else
                    'area code' if not pattern.match(f[column]) else
                    'digit count' if c not in forms and digit_count_fault(f, bounds[c]) else
                    'postal code' if c == 'DE' and not re.match(r'\d{5}\Z', f[2]) else
                    'state' if c == 'US' and not re.match(r'[A-Z]{2}\Z', f[1]) else None))

    def test_every_address_town_finds_its_own_area_code(self):
        # The search takes the first line, in file order, whose place name
        # contains the town or is contained in it (for DE also an equal postal
        # code). Some line must match ("Praha" serves "Praha 2"), and where the
        # town has a line of its own, no other town's line may come first with
        # another code ("Wien" before "Wiener Neustadt").
        for c in present_countries():
            if not exists(f'{c}_AreaCodes'):
                continue
            codes = rows(f'{c}_AreaCodes')
            column = 2 if c == 'US' else 1
            faults = set()
            for stem, z, t, s in (('Address', 1, 2, 3), ('Address_Company', 2, 3, 4)):
                if not exists(f'{c}_{stem}'):
                    continue
                if c == 'DE' and stem == 'Address':
                    z, t = 2, 3
                for f in rows(f'{c}_{stem}'):
                    zip_code, town, state = f[z], f[t], f[s]
                    if c == 'US':
                        hits = [line for line in codes
                                if line[1] == state and town_matches(line[0], town, us=True)]
                        own = [line for line in hits if line[0] == town]
                    else:
                        hits = [line for line in codes if town_matches(line[0], town)
                                or (c == 'DE' and line[2] == zip_code)]
                        own = [line for line in hits if line[0].upper() == town.upper()
                               or (c == 'DE' and line[2] == zip_code)]
                    if not hits:
                        faults.add(f'{town} ({state}) has no area code')
                    elif own and hits[0][column] != own[0][column]:
                        faults.add(f'{town} takes the code of {hits[0][0]}')
            with self.subTest(country=c):
                self.assertFalse(faults, f'{c}: ' + '; '.join(sorted(faults)[:30]))

    def test_mobile_prefixes_are_digits(self):
        bounds = dialling_bounds()
        for c in present_countries():
            if exists(f'{c}_MobileCodes'):
                form = re.compile((r'0\d{2,4}' if c == 'DE' else r'\d{1,5}') + r'\Z')
                with self.subTest(country=c):
                    self.expect_rows(f'{c}_MobileCodes', lambda f: (
                        'two or three fields' if len(f) not in (2, 3) else
                        'prefix' if not form.match(f[1]) else
                        'digit count' if digit_count_fault(f, bounds[c], 0 if c == 'DE' else None) else None))


class BankFiles(CheckCase):
    def test_bank_codes_fit_the_iban(self):
        lengths = {f[0]: int(f[3]) for f in rows('WORLD_IBAN')}
        special = {'PT': r'[1-9]\d?', 'LV': r'LV\d\d[A-Z]{4}', 'UK': r'[A-Z]{4}', 'IE': r'[A-Z]{4}'}
        for c in present_countries():
            if not exists(f'{c}_BLZ'):
                continue
            if c in special:
                form = special[c]
            elif c in NO_IBAN:
                form = r'[A-Za-z0-9]+'
            else:
                form = r'[A-Z0-9]{%d}' % lengths[c]
            bank = re.compile(form + r'\Z')
            branch = re.compile((r'\d{5}' if c in ('IT', 'MC') else r'[A-Za-z0-9]*') + r'\Z')
            with self.subTest(country=c):
                self.expect_rows(f'{c}_BLZ', lambda f: (
                    'four fields' if len(f) != 4 else
                    'bank code' if not bank.match(f[0]) else
                    'branch code' if not branch.match(f[1]) else None))

    def test_sort_codes_are_six_digits(self):
        for name in ('UK_SORTCODES', 'IE_SORTCODES'):
            if exists(name):
                with self.subTest(name=name):
                    self.expect_rows(name, lambda f: None if re.match(r'\d{6}\Z', f[0]) else 'sort code')


def check_weighted(test, name):
    """The weighted word-list form: running totals and the draw bound."""
    data = rows(name)
    test.assertGreaterEqual(len(data), 3, name)
    total = 0
    for number, f in enumerate(data, start=2):
        test.assertEqual(len(f), 4, f'{name} line {number}')
        test.assertTrue(f[0] and ' ' not in f[0], f'{name} line {number}: word')
        test.assertTrue(f[1].isdigit() and int(f[1]) >= 1, f'{name} line {number}: weight')
        total += int(f[1])
        test.assertEqual(f[2], str(total), f'{name} line {number}: running total')
        if number > 2:
            test.assertEqual(f[3], '', f'{name} line {number}: bound only on the first line')
    test.assertEqual(data[0][3], str(total + 1), f'{name}: bound')


class WordFiles(unittest.TestCase):
    def test_word_lists_are_weighted(self):
        names = ['WORLD_WordList'] + [f'{c}_WordList' for c in present_countries()
                                      if exists(f'{c}_WordList')]
        for name in names:
            with self.subTest(name=name):
                check_weighted(self, name)


class WorldFiles(CheckCase):
    def test_countries_lists_the_45_data_sets_in_four_languages(self):
        with open(source('Countries'), encoding='utf-8') as f:
            lines = f.read().split('\n')[:-1]
        self.assertEqual(len(lines[1].split(';')), 6)
        data = [line.split(';') for line in lines[2:]]
        self.assertEqual([f[0] for f in data], COUNTRIES)
        for f in data:
            self.assertEqual(len(f), 6, f)
            self.assertTrue(all(f[1:5]), f)
            self.assertIn(f[5], ('', 'kept', 'forms'), f)
        names = {f[0]: f[1:5] for f in data}
        self.assertEqual(names['DE'], ['Deutschland', 'Germany', 'Allemagne', 'Německo'])
        self.assertEqual(names['CZ'][0], 'Tschechien')

    def test_dialling_codes(self):
        data = {f[3]: f for f in rows('WORLD_CountryCode')}
        for c in COUNTRIES:
            self.assertIn(c, data)
        self.assertEqual((data['DE'][5], data['UK'][5], data['US'][5], data['CZ'][5]),
                         ('49', '44', '1', '420'))
        self.assertEqual(data['UK'][1], 'GB')
        self.expect_rows('WORLD_CountryCode', lambda f: (
            'eight fields' if len(f) != 8 else
            'dialling code' if not re.match(r'[1-9]\d{0,2}\Z', f[5]) else
            'digit counts' if not (f[6].isdigit() and f[7].isdigit() and 4 <= int(f[6]) <= int(f[7]) <= 13)
            else None))

    def test_mail_domains(self):
        known = set(COUNTRIES) | {'WORLD'}
        self.expect_rows('WORLD_Mail', lambda f: (
            'five fields' if len(f) != 5 else
            'country' if f[0] not in known else
            'kind' if f[2] not in ('P', 'B', 'U') else
            'domain' if not re.match(r'([a-z0-9-]+\.)+[a-z]{2,}\Z', f[4]) else None))
        codes = {f[0] for f in rows('WORLD_Mail')}
        self.assertEqual(codes, known)
        self.assertIn(['WORLD', 'P'], [[f[0], f[2]] for f in rows('WORLD_Mail')])

    def test_fantasy_words(self):
        self.expect_rows('WORLD_EmailCreation', lambda f: (
            'one field' if len(f) != 1 else
            'word' if not re.match(r'[A-Za-z0-9 ]+\Z', f[0]) else None))

    def test_eye_colours_share_100_percent(self):
        data = rows('WORLD_Eye')
        self.assertEqual(sum(int(f[0]) for f in data), 100)
        self.assertEqual({f[2] for f in data}, EYE_WORDS)
        self.expect_rows('WORLD_Eye', lambda f: 'five fields' if len(f) != 5 or not all(f) else None)

    def test_iban_lengths_follow_the_registry(self):
        # python-stdnum carries the IBAN registry's BBAN formats.
        import stdnum
        with open(os.path.join(os.path.dirname(stdnum.__file__), 'iban.dat'), encoding='utf-8') as f:
            registry = {m.group(1): sum(int(n) for n in re.findall(r'(\d+)!', m.group(2)))
                        for m in re.finditer(r'^([A-Z]{2}) .*?bban="([^"]*)"', f.read(), re.M)}
        data = {f[0]: f for f in rows('WORLD_IBAN')}
        self.assertEqual(sorted(data), sorted(IBAN_TABLE))
        for code, f in data.items():
            with self.subTest(code=code):
                self.assertEqual(len(f), 8)
                self.assertEqual(f[1], 'GB' if code == 'UK' else code)
                length = int(f[2])
                self.assertEqual(sum(int(n) for n in f[3:8]), length - 4)
                if f[1] in registry:
                    self.assertEqual(length, registry[f[1]] + 4)
        self.assertEqual(data['DE'][3:6], ['8', '0', '10'])
        self.assertEqual(data['UK'][3:6], ['4', '6', '8'])

    def test_passport_schemas(self):
        data = rows('WORLD_Passport')
        self.assertEqual(data[-1][0], 'XX')
        self.assertEqual([f[0] for f in data[:-1]], COUNTRIES)
        classes = {'N': r'\d', 'U': '[A-Z]', 'L': '[a-z]', '1': '[CFGHJK]',
                   '2': '[CFGHJKLMNPRTVWXYZ0-9]', 'A': '[A-Za-z]', 'X': '[A-Z0-9]',
                   'M': '[A-Za-z0-9]', 'Y': '[A-Z0-9]?', 'S': ' ?'}

        def schema_form(schema):
            form = ''
            for ch in schema:
                if ch == 'Z':
                    return form + r'\d?'
                form += classes.get(ch, re.escape(ch))
            return form

        self.expect_rows('WORLD_Passport', lambda f: (
            'three fields' if len(f) != 3 else
            'example does not fit the schema' if not re.match(schema_form(f[1]) + r'\Z', f[2]) else None))
        schemas = {f[0]: f[1] for f in data}
        # German numbers are nine characters of C F G H J K L M N P R T V W X
        # Y Z and digits (the first a letter of C F G H J K); Dutch ones never
        # hold the letter O.
        self.assertRegex(schemas['DE'], r'\A1[12]{8}\Z')
        self.assertFalse(re.search('[UAXMYL]', schemas['NL']), schemas['NL'])

    def test_credit_cards_are_valid_test_numbers(self):
        self.expect_rows('WORLD_CreditCard', lambda f: (
            'four fields' if len(f) != 4 else
            'number' if not (f[1].replace(' ', '').isdigit() and luhn.is_valid(f[1].replace(' ', ''))) else
            'expiry' if not (f[2] == '> today' or re.match(r'(0[1-9]|1[0-2])/\d\d\Z', f[2])) else
            'cvv' if not (f[3] in ('', 'Any 3 digits', 'Any 4 digits') or re.match(r'\d{3,4}\Z', f[3]))
            else None))
        schemes = {f[0] for f in rows('WORLD_CreditCard')}
        self.assertTrue({'Visa', 'MasterCard', 'American Express'} <= schemes)

    def test_german_extra_files(self):
        self.expect_rows('DE_Streetnames', lambda f: (
            'one field' if len(f) != 1 else
            'name' if not f[0] or re.search(r'\d', f[0]) else None))
        self.expect_rows('DE_Zip', lambda f: (
            'four fields' if len(f) != 4 else
            'postal code' if not re.match(r'\d{5}\Z', f[0]) else None))
        branchen = {f[1] for f in rows('DE_Branchen')}
        self.expect_rows('DE_Companies', lambda f: (
            'five fields' if len(f) != 5 else
            'branche' if f[2] not in branchen else
            'postal code' if not re.match(r'\d{5}\Z', f[3]) else None))


class Complete(unittest.TestCase):
    def test_world_files(self):
        for name in WW_FILES:
            self.assertTrue(exists(name), name)

    def test_every_country_has_its_files_and_sizes(self):
        missing = []
        for c in COUNTRIES:
            minimum = MIN_ROWS_DE if c == 'DE' else MIN_ROWS
            for stem in CC_FILES:
                name = f'{c}_{stem}'
                if not exists(name):
                    missing.append(f'{name} missing')
                elif len(rows(name)) < minimum.get(stem, 1):
                    missing.append(f'{name} has {len(rows(name))} rows, {minimum[stem]} promised')
            for name in EXTRA_FILES.get(c, ()):
                if not exists(name):
                    missing.append(f'{name} missing')
        if exists('DE_Streetnames') and len(rows('DE_Streetnames')) < 500:
            missing.append('DE_Streetnames below 500 names')
        self.assertFalse(missing, '\n' + '\n'.join(missing))


if __name__ == '__main__':
    mode, TESTDATA, TABLES = sys.argv[1:4]
    suites = {
        'encrypted': [Encrypted],
        'layout': [SourceRules, PersonFiles, PlaceFiles, BankFiles, WordFiles, WorldFiles],
        'complete': [Complete],
    }[mode]
    loader = unittest.TestLoader()
    suite = unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in suites)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
