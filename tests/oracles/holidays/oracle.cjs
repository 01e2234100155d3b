// Prints the public holidays of the date-holidays package, one day a line:
//   CODE YYYY-MM-DD name
// for the country codes and years on the command line:
//   node oracle.cjs FIRST_YEAR LAST_YEAR CODE...
// A holiday of several days (the Bayram days) prints every day it lasts.
'use strict';
const Holidays = require('date-holidays');

const [first, last, ...codes] = process.argv.slice(2);
const dayMs = 86400000;
const out = [];
for (const code of codes) {
    // The package knows the United Kingdom as GB.
    const hd = new Holidays(code === 'UK' ? 'GB' : code);
    for (let year = Number(first); year <= Number(last); ++year) {
        for (const h of hd.getHolidays(year)) {
            if (h.type !== 'public')
                continue;
            // Whole days: the package begins Islamic and Hebrew days at the
            // evening before, and a change of summer time takes an hour.
            const days = Math.max(1, Math.floor((h.end - h.start + 3600000) / dayMs));
            const [y, m, d] = h.date.slice(0, 10).split('-').map(Number);
            for (let i = 0; i < days; ++i) {
                const day = new Date(Date.UTC(y, m - 1, d + i)).toISOString().slice(0, 10);
                out.push(`${code} ${day} ${h.name}`);
            }
        }
    }
}
process.stdout.write(out.join('\n') + '\n');
