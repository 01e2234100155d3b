// The benchmark peer: N records of forename, last name, street address, zip,
// town, phone, mail, birthday, IBAN, card number and UUID in German, written
// as a CSV file; prints one JSON line like pelgano-bench.
import { fakerDE as faker } from '@faker-js/faker';
import { writeFileSync } from 'node:fs';

const records = Number(process.argv[2] ?? 100000);
const output = process.argv[3] ?? 'faker-peer.csv';
const quote = (value) => '"' + String(value).replaceAll('"', '""') + '"';
// Day, month and year by hand, as a user of the library writes it for speed:
// toLocaleDateString would take most of the peer's time.
const twoDigits = (n) => (n < 10 ? '0' + n : String(n));
const germanDate = (date) => twoDigits(date.getDate()) + '.' + twoDigits(date.getMonth() + 1) + '.' + date.getFullYear();

const start = process.hrtime.bigint();
const lines = ['"Vorname";"Nachname";"Adresse";"PLZ";"Stadt";"Telefon";"e-Mail";"Geburtstag";"IBAN";"Kreditkarte";"UUID"'];
for (let i = 0; i < records; i++) {
  const sex = faker.person.sexType();
  const firstName = faker.person.firstName(sex);
  const lastName = faker.person.lastName(sex);
  const birthday = faker.date.birthdate({ mode: 'age', min: 8, max: 80 });
  lines.push([
    firstName,
    lastName,
    faker.location.streetAddress(),
    faker.location.zipCode(),
    faker.location.city(),
    faker.phone.number(),
    faker.internet.email({ firstName, lastName }),
    germanDate(birthday),
    faker.finance.iban({ formatted: true, countryCode: 'DE' }),
    faker.finance.creditCardNumber(),
    faker.string.uuid(),
  ].map(quote).join(';'));
}
writeFileSync(output, lines.join('\n') + '\n', 'utf8');
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(JSON.stringify({
  records,
  seconds,
  records_per_second: records / seconds,
  peak_rss_mib: process.resourceUsage().maxRSS / 1024,
  result_file: output,
}));
