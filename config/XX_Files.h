/*
 * Holds the data file names and country tables as lists shared by the whole program. Per-country
 * names are composed by CountryFileNames from a code and the stems in cc_files, while names that
 * exist for one country or for the whole world are written out. The country tables are parallel
 * lists joined by index alone: 45 supported countries, 21 further ones, and then both sets
 * appended. The lists at the end are computed from earlier ones during static initialisation, so
 * each must stay below the lists it uses. The prompts are independent of the tables.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <iostream>

// Names of the data files and the reference table of supported countries,
// plus yes/no prompts for maintenance scripts run from a console.
namespace XX_Files {

// House names, first because the file lists below use CountryFileNames.

// Every code combined with every per-country stem (code, "_", stem), codes
// outermost.
QStringList CountryFileNames(const QStringList &codes);
// Writes QUESTION, reads one line and returns its first character in
// capitals; a null character for an empty answer or the end of input.
QChar Answer(const QString &question, std::istream &in = std::cin, std::ostream &out = std::cout);

// The established interface: these names are fixed.

// Stems of the per-country files: a country's file is its code, "_" and the
// stem (DE_Forename).
inline const QStringList cc_files = {QStringLiteral("Address_Company"),
                                     QStringLiteral("Address"),
                                     QStringLiteral("Forename"),
                                     QStringLiteral("Lastname"),
                                     QStringLiteral("AreaCodes"),
                                     QStringLiteral("MobileCodes"),
                                     QStringLiteral("BLZ"),
                                     QStringLiteral("WordList")};

// Extra files of six countries.
inline const QStringList us_files = {QStringLiteral("US_States"), QStringLiteral("US_Towns"),
                                     QStringLiteral("US_Unique_Town")};
// These names are complete, code included, so they must not go through CountryFileNames, which
// puts a code in front of each of its own stems. They come on top of the eight names composed for
// DE: DE_Companies from this list and DE_Address_Company from cc_files are two different files.
inline const QStringList de_files = {QStringLiteral("DE_Branchen"), QStringLiteral("DE_Companies"),
                                     QStringLiteral("DE_Streetnames"), QStringLiteral("DE_Zip")};
// On a file system that tells capitals from small letters the spelling has to match exactly, so
// SORTCODES stays in capitals although stems such as AreaCodes are mixed. The name stands at index
// 7 of UsedFiles, after three US and four DE names.
inline const QStringList ie_files = {QStringLiteral("IE_SORTCODES")};
// The prefix agrees with Country_Code, which has UK where ISO 3166 has GB, and so with the
// composed names of the same country, such as UK_BLZ. Nothing derives this name from the code
// list: if the code changed there, it would have to be changed here by hand.
inline const QStringList uk_files = {QStringLiteral("UK_SORTCODES")};
// A list even for a single name, so it joins the others with + in UsedFiles, where it stands at
// index 9, between UK_SORTCODES and IT_Cities.
inline const QStringList gr_files = {QStringLiteral("GR_Translation")};
// The last names of single countries in UsedFiles, at indexes 10 and 11; the world-wide ones
// follow from 12. A name added to any of these six lists moves the later entries of UsedFiles and
// of the lists built from it, so a position kept elsewhere would then mean another file.
inline const QStringList it_files = {QStringLiteral("IT_Cities"), QStringLiteral("IT_Provinces_States")};

// World-wide files read at the start of every run, in this order.
inline const QStringList ww_files = {QStringLiteral("Countries"),           QStringLiteral("WORLD_CountryCode"),
                                     QStringLiteral("WORLD_Companies"),     QStringLiteral("WORLD_CreditCard"),
                                     QStringLiteral("WORLD_EmailCreation"), QStringLiteral("WORLD_Eye"),
                                     QStringLiteral("WORLD_Mail"),          QStringLiteral("WORLD_IBAN"),
                                     QStringLiteral("WORLD_WordList"),      QStringLiteral("WORLD_Passport")};

// Further world-wide files that no run reads.
inline const QStringList ww_files2 = {
    QStringLiteral("WORLD_AztekenGods"), QStringLiteral("WORLD_BabylonGods"),    QStringLiteral("WORLD_CC"),
    QStringLiteral("WORLD_Converter"),   QStringLiteral("WORLD_CreditCard"),     QStringLiteral("WORLD_Currencies_eng"),
    QStringLiteral("WORLD_EgyptGods"),   QStringLiteral("WORLD_Fantasy"),        QStringLiteral("WORLD_Films"),
    QStringLiteral("WORLD_Fortune500"),  QStringLiteral("WORLD_GreekRomanGods"), QStringLiteral("WORLD_History"),
    QStringLiteral("WORLD_IsoCodes"),    QStringLiteral("WORLD_Musicians"),      QStringLiteral("WORLD_Payment"),
    QStringLiteral("WORLD_Population"),  QStringLiteral("WORLD_Stars"),          QStringLiteral("WORLD_TLD")};

// The supported countries: codes with their names in German, English, French
// and Czech, as parallel lists.
inline const QStringList Country_Code = {
    QStringLiteral("DE"), QStringLiteral("US"), QStringLiteral("UK"), QStringLiteral("FR"), QStringLiteral("IT"),
    QStringLiteral("BE"), QStringLiteral("CZ"), QStringLiteral("NL"), QStringLiteral("LU"), QStringLiteral("AT"),
    QStringLiteral("CH"), QStringLiteral("ES"), QStringLiteral("PT"), QStringLiteral("PL"), QStringLiteral("SK"),
    QStringLiteral("SI"), QStringLiteral("HR"), QStringLiteral("HU"), QStringLiteral("NO"), QStringLiteral("SE"),
    QStringLiteral("DK"), QStringLiteral("FI"), QStringLiteral("RO"), QStringLiteral("BG"), QStringLiteral("LI"),
    QStringLiteral("MC"), QStringLiteral("SM"), QStringLiteral("AD"), QStringLiteral("GR"), QStringLiteral("CY"),
    QStringLiteral("MT"), QStringLiteral("IE"), QStringLiteral("LV"), QStringLiteral("LT"), QStringLiteral("EE"),
    QStringLiteral("IS"), QStringLiteral("BA"), QStringLiteral("RS"), QStringLiteral("MK"), QStringLiteral("ME"),
    QStringLiteral("AL"), QStringLiteral("IN"), QStringLiteral("CA"), QStringLiteral("TR"), QStringLiteral("MX")};

// Entry i names the country of Country_Code[i]: index 9 is AT and Österreich, and index 44, the
// last, is MX and Mexiko. Only the position links them and nothing here checks the lengths, so a
// country is inserted or removed at the same index in the code list and in all four name lists.
// One entry left out would give every later country its neighbour's name without any error.
inline const QStringList Country_German = {QStringLiteral("Deutschland"),
                                           QStringLiteral("USA"),
                                           QStringLiteral("Großbritannien"),
                                           QStringLiteral("Frankreich"),
                                           QStringLiteral("Italien"),
                                           QStringLiteral("Belgien"),
                                           QStringLiteral("Tschechien"),
                                           QStringLiteral("Niederlande"),
                                           QStringLiteral("Luxemburg"),
                                           QStringLiteral("Österreich"),
                                           QStringLiteral("Schweiz"),
                                           QStringLiteral("Spanien"),
                                           QStringLiteral("Portugal"),
                                           QStringLiteral("Polen"),
                                           QStringLiteral("Slowakei"),
                                           QStringLiteral("Slowenien"),
                                           QStringLiteral("Kroatien"),
                                           QStringLiteral("Ungarn"),
                                           QStringLiteral("Norwegen"),
                                           QStringLiteral("Schweden"),
                                           QStringLiteral("Dänemark"),
                                           QStringLiteral("Finnland"),
                                           QStringLiteral("Rumänien"),
                                           QStringLiteral("Bulgarien"),
                                           QStringLiteral("Liechtenstein"),
                                           QStringLiteral("Monaco"),
                                           QStringLiteral("San Marino"),
                                           QStringLiteral("Andorra"),
                                           QStringLiteral("Griechenland"),
                                           QStringLiteral("Zypern"),
                                           QStringLiteral("Malta"),
                                           QStringLiteral("Irland"),
                                           QStringLiteral("Lettland"),
                                           QStringLiteral("Litauen"),
                                           QStringLiteral("Estland"),
                                           QStringLiteral("Island"),
                                           QStringLiteral("Bosnien und Herzegowina"),
                                           QStringLiteral("Serbien"),
                                           QStringLiteral("Nordmazedonien"),
                                           QStringLiteral("Montenegro"),
                                           QStringLiteral("Albanien"),
                                           QStringLiteral("Indien"),
                                           QStringLiteral("Kanada"),
                                           QStringLiteral("Türkei"),
                                           QStringLiteral("Mexiko")};

// The order is that of Country_Code, not the alphabet, so a binary search by name would not work.
// Each name occurs once in the list, which lets a name lead back to its code: Iceland is at index
// 35, where Country_Code has IS. A two-letter text is not necessarily a code, since the name at
// index 2 is UK, the same text as its code.
inline const QStringList Country_English = {QStringLiteral("Germany"),
                                            QStringLiteral("USA"),
                                            QStringLiteral("UK"),
                                            QStringLiteral("France"),
                                            QStringLiteral("Italy"),
                                            QStringLiteral("Belgium"),
                                            QStringLiteral("Czechia"),
                                            QStringLiteral("Netherlands"),
                                            QStringLiteral("Luxembourg"),
                                            QStringLiteral("Austria"),
                                            QStringLiteral("Switzerland"),
                                            QStringLiteral("Spain"),
                                            QStringLiteral("Portugal"),
                                            QStringLiteral("Poland"),
                                            QStringLiteral("Slovakia"),
                                            QStringLiteral("Slovenia"),
                                            QStringLiteral("Croatia"),
                                            QStringLiteral("Hungary"),
                                            QStringLiteral("Norway"),
                                            QStringLiteral("Sweden"),
                                            QStringLiteral("Denmark"),
                                            QStringLiteral("Finland"),
                                            QStringLiteral("Romania"),
                                            QStringLiteral("Bulgaria"),
                                            QStringLiteral("Liechtenstein"),
                                            QStringLiteral("Monaco"),
                                            QStringLiteral("San Marino"),
                                            QStringLiteral("Andorra"),
                                            QStringLiteral("Greece"),
                                            QStringLiteral("Cyprus"),
                                            QStringLiteral("Malta"),
                                            QStringLiteral("Ireland"),
                                            QStringLiteral("Latvia"),
                                            QStringLiteral("Lithuania"),
                                            QStringLiteral("Estonia"),
                                            QStringLiteral("Iceland"),
                                            QStringLiteral("Bosnia and Herzegovina"),
                                            QStringLiteral("Serbia"),
                                            QStringLiteral("North Macedonia"),
                                            QStringLiteral("Montenegro"),
                                            QStringLiteral("Albania"),
                                            QStringLiteral("India"),
                                            QStringLiteral("Canada"),
                                            QStringLiteral("Turkey"),
                                            QStringLiteral("Mexico")};

// Slovaquie at 14 (SK) and Slovénie at 15 (SI) are neighbours that are easily swapped. Comparing
// with == respects accents and capitals, so Norvege does not match Norvège at index 18. Some
// names, such as France, Canada and Monaco, are spelled as in Country_English, so a match in this
// list does not prove that a text is French.
inline const QStringList Country_French = {QStringLiteral("Allemagne"),
                                           QStringLiteral("États-Unis"),
                                           QStringLiteral("Royaume-Uni"),
                                           QStringLiteral("France"),
                                           QStringLiteral("Italie"),
                                           QStringLiteral("Belgique"),
                                           QStringLiteral("Tchèque"),
                                           QStringLiteral("Pays-Bas"),
                                           QStringLiteral("Luxembourg"),
                                           QStringLiteral("Autriche"),
                                           QStringLiteral("Suisse"),
                                           QStringLiteral("Espagne"),
                                           QStringLiteral("Portugal"),
                                           QStringLiteral("Pologne"),
                                           QStringLiteral("Slovaquie"),
                                           QStringLiteral("Slovénie"),
                                           QStringLiteral("Croatie"),
                                           QStringLiteral("Hongrie"),
                                           QStringLiteral("Norvège"),
                                           QStringLiteral("Suède"),
                                           QStringLiteral("Danemark"),
                                           QStringLiteral("Finlande"),
                                           QStringLiteral("Roumanie"),
                                           QStringLiteral("Bulgarie"),
                                           QStringLiteral("Liechtenstein"),
                                           QStringLiteral("Monaco"),
                                           QStringLiteral("Saint-Marin"),
                                           QStringLiteral("Andorre"),
                                           QStringLiteral("Grèce"),
                                           QStringLiteral("Chypre"),
                                           QStringLiteral("Malte"),
                                           QStringLiteral("Irlande"),
                                           QStringLiteral("Lettonie"),
                                           QStringLiteral("Lituanie"),
                                           QStringLiteral("Estonie"),
                                           QStringLiteral("Islande"),
                                           QStringLiteral("Bosnie-Herzégovine"),
                                           QStringLiteral("Serbie"),
                                           QStringLiteral("Macédoine du Nord"),
                                           QStringLiteral("Monténégro"),
                                           QStringLiteral("Albanie"),
                                           QStringLiteral("Inde"),
                                           QStringLiteral("Canada"),
                                           QStringLiteral("Turquie"),
                                           QStringLiteral("Mexique")};

// Similar names need care when the list is edited: Slovensko at 14 is Slovakia and Slovinsko at 15
// is Slovenia, while Irsko at 31 is Ireland and Island at 35 is Iceland, spelled as in
// Country_German. Letters such as Š and Ř stand directly in the literals, so the file has to be
// saved in the encoding the compiler reads, or the names come out garbled.
inline const QStringList Country_Czech = {QStringLiteral("Německo"),
                                          QStringLiteral("USA"),
                                          QStringLiteral("Velká Británie"),
                                          QStringLiteral("Francie"),
                                          QStringLiteral("Itálie"),
                                          QStringLiteral("Belgie"),
                                          QStringLiteral("Česká Republika"),
                                          QStringLiteral("Nizozemsko"),
                                          QStringLiteral("Lucembursko"),
                                          QStringLiteral("Rakousko"),
                                          QStringLiteral("Švýcarsko"),
                                          QStringLiteral("Španělsko"),
                                          QStringLiteral("Portugalsko"),
                                          QStringLiteral("Polsko"),
                                          QStringLiteral("Slovensko"),
                                          QStringLiteral("Slovinsko"),
                                          QStringLiteral("Chorvatsko"),
                                          QStringLiteral("Maďarsko"),
                                          QStringLiteral("Norsko"),
                                          QStringLiteral("Švédsko"),
                                          QStringLiteral("Dánsko"),
                                          QStringLiteral("Finsko"),
                                          QStringLiteral("Rumunsko"),
                                          QStringLiteral("Bulharsko"),
                                          QStringLiteral("Lichtenštejnsko"),
                                          QStringLiteral("Monako"),
                                          QStringLiteral("San Marino"),
                                          QStringLiteral("Andorra"),
                                          QStringLiteral("Řecko"),
                                          QStringLiteral("Kypr"),
                                          QStringLiteral("Malta"),
                                          QStringLiteral("Irsko"),
                                          QStringLiteral("Lotyšsko"),
                                          QStringLiteral("Litva"),
                                          QStringLiteral("Estonsko"),
                                          QStringLiteral("Island"),
                                          QStringLiteral("Bosna a Hercegovina"),
                                          QStringLiteral("Srbsko"),
                                          QStringLiteral("Severní Makedonie"),
                                          QStringLiteral("Černá Hora"),
                                          QStringLiteral("Albánie"),
                                          QStringLiteral("Indie"),
                                          QStringLiteral("Kanada"),
                                          QStringLiteral("Turecko"),
                                          QStringLiteral("Mexiko")};

// Twenty-one further codes, kept apart from Country_Code: they are not in AllCountryFiles and
// enter only the lists whose names begin with VeryNew_. They follow the English country names,
// which is why ZA (South Africa) stands between SA and TM, and AE (United Arab Emirates) between
// UA and UZ. None of them is also in Country_Code, so the joined list has no duplicates; a country
// moved to the supported set has to leave this one.
inline const QStringList CountryNew_Code = {
    QStringLiteral("AM"), QStringLiteral("AU"), QStringLiteral("AZ"), QStringLiteral("BY"), QStringLiteral("BR"),
    QStringLiteral("EG"), QStringLiteral("GE"), QStringLiteral("ID"), QStringLiteral("IL"), QStringLiteral("JP"),
    QStringLiteral("KZ"), QStringLiteral("KG"), QStringLiteral("MD"), QStringLiteral("NZ"), QStringLiteral("RU"),
    QStringLiteral("SA"), QStringLiteral("ZA"), QStringLiteral("TM"), QStringLiteral("UA"), QStringLiteral("AE"),
    QStringLiteral("UZ")};

// Parallel to CountryNew_Code, with indexes that start again at 0: index 5 is EG and Ägypten here,
// but BE and Belgien in the first set. An index therefore means something only together with the
// set it was found in. The two columns of the layout are read across, row by row: Armenien is 0,
// Australien 1, Aserbaidschan 2.
inline const QStringList CountryNew_German = {
    QStringLiteral("Armenien"),      QStringLiteral("Australien"),
    QStringLiteral("Aserbaidschan"), QStringLiteral("Belarus"),
    QStringLiteral("Brasilien"),     QStringLiteral("Ägypten"),
    QStringLiteral("Georgien"),      QStringLiteral("Indonesien"),
    QStringLiteral("Israel"),        QStringLiteral("Japan"),
    QStringLiteral("Kasachstan"),    QStringLiteral("Kirgisistan"),
    QStringLiteral("Moldau"),        QStringLiteral("Neuseeland"),
    QStringLiteral("Russland"),      QStringLiteral("Saudi-Arabien"),
    QStringLiteral("Südafrika"),     QStringLiteral("Turkmenistan"),
    QStringLiteral("Ukraine"),       QStringLiteral("Vereinigte Arabische Emirate"),
    QStringLiteral("Usbekistan")};

// Of the name lists of this set, this is the one in alphabetical order throughout. A country put
// in at its alphabetical place needs the same index in the codes and the other three languages:
// one inserted before Egypt moves EG from 5 to 6 in all five lists. The compiler does not notice
// if one of them is forgotten.
inline const QStringList CountryNew_English = {QStringLiteral("Armenia"),      QStringLiteral("Australia"),
                                               QStringLiteral("Azerbaijan"),   QStringLiteral("Belarus"),
                                               QStringLiteral("Brazil"),       QStringLiteral("Egypt"),
                                               QStringLiteral("Georgia"),      QStringLiteral("Indonesia"),
                                               QStringLiteral("Israel"),       QStringLiteral("Japan"),
                                               QStringLiteral("Kazakhstan"),   QStringLiteral("Kyrgyzstan"),
                                               QStringLiteral("Moldova"),      QStringLiteral("New Zealand"),
                                               QStringLiteral("Russia"),       QStringLiteral("Saudi Arabia"),
                                               QStringLiteral("South Africa"), QStringLiteral("Turkmenistan"),
                                               QStringLiteral("Ukraine"),      QStringLiteral("United Arab Emirates"),
                                               QStringLiteral("Uzbekistan")};

// Follows the positions of the codes, so it is not alphabetical in French: Afrique du Sud is at
// 16, for ZA, and Émirats arabes unis at 19, for AE. Sorting this list by itself would separate
// the names from their codes.
inline const QStringList CountryNew_French = {QStringLiteral("Arménie"),        QStringLiteral("Australie"),
                                              QStringLiteral("Azerbaïdjan"),    QStringLiteral("Biélorussie"),
                                              QStringLiteral("Brésil"),         QStringLiteral("Égypte"),
                                              QStringLiteral("Géorgie"),        QStringLiteral("Indonésie"),
                                              QStringLiteral("Israël"),         QStringLiteral("Japon"),
                                              QStringLiteral("Kazakhstan"),     QStringLiteral("Kirghizistan"),
                                              QStringLiteral("Moldavie"),       QStringLiteral("Nouvelle-Zélande"),
                                              QStringLiteral("Russie"),         QStringLiteral("Arabie saoudite"),
                                              QStringLiteral("Afrique du Sud"), QStringLiteral("Turkménistan"),
                                              QStringLiteral("Ukraine"),        QStringLiteral("Émirats arabes unis"),
                                              QStringLiteral("Ouzbékistan")};

// Austrálie at 1 is Australia, AU; Austria is Rakousko in Country_Czech, AT. Gruzie at 6 is
// Georgia, GE. Arménie and Indonésie are spelled exactly as in CountryNew_French and stand at the
// same indexes, 0 and 7, so looking them up in either list gives the same code.
inline const QStringList CountryNew_Czech = {QStringLiteral("Arménie"),
                                             QStringLiteral("Austrálie"),
                                             QStringLiteral("Ázerbájdžán"),
                                             QStringLiteral("Bělorusko"),
                                             QStringLiteral("Brazílie"),
                                             QStringLiteral("Egypt"),
                                             QStringLiteral("Gruzie"),
                                             QStringLiteral("Indonésie"),
                                             QStringLiteral("Izrael"),
                                             QStringLiteral("Japonsko"),
                                             QStringLiteral("Kazachstán"),
                                             QStringLiteral("Kyrgyzstán"),
                                             QStringLiteral("Moldavsko"),
                                             QStringLiteral("Nový Zéland"),
                                             QStringLiteral("Rusko"),
                                             QStringLiteral("Saúdská Arábie"),
                                             QStringLiteral("Jihoafrická republika"),
                                             QStringLiteral("Turkmenistán"),
                                             QStringLiteral("Ukrajina"),
                                             QStringLiteral("Spojené arabské emiráty"),
                                             QStringLiteral("Uzbekistán")};

// Both sets in one list, 45 + 21 = 66 codes. An index of Country_Code stays valid here, while
// index n of CountryNew_Code becomes 45 + n: JP moves from 9 to 54. The order of the operands
// matters, because the four name lists below are joined the same way round and are matched to this
// one by index.
inline const QStringList VeryNew_Country_Code = Country_Code + CountryNew_Code;
// Index i belongs to VeryNew_Country_Code[i]: 50 is EG and Ägypten, from 45 + 5. This holds only
// while Country_German is exactly as long as Country_Code; one name too few there would shift all
// 21 appended names against their codes.
inline const QStringList VeryNew_AreaList_German = Country_German + CountryNew_German;
// Not alphabetical as a whole, only from index 45 on: Mexico at 44 is followed by Armenia at 45.
// Code that shows the names sorted has to carry each name's index along, or it can no longer find
// the code that belongs to it.
inline const QStringList VeryNew_AreaList_English = Country_English + CountryNew_English;
// A list of its own, built once at program start. Both sources are const, so it cannot drift from
// them while the program runs. Nouvelle-Zélande, at 13 in its own set, is at 58 here, as NZ is in
// the joined codes.
inline const QStringList VeryNew_AreaList_French = Country_French + CountryNew_French;
// The last index is 65, Uzbekistán for UZ, as in the other three languages. A new country is
// entered in one of the two source lists and not here; the sum then takes it in by itself.
inline const QStringList VeryNew_AreaList_Czech = Country_Czech + CountryNew_Czech;

// The complete set of data files; no run reads these lists.
inline const QStringList UsedFiles = us_files + de_files + ie_files + uk_files + gr_files + it_files + ww_files;
// The 22 names of UsedFiles and, from index 22, the 18 of ww_files2: 40 entries. WORLD_CreditCard
// is in both ww_files and ww_files2 and so occurs twice, which makes 39 different names; code that
// counts or copies files by this list meets it a second time. Names composed from cc_files are not
// part of it: DE_Forename is found in AllCountryFiles instead.
inline const QStringList AllFiles = UsedFiles + ww_files2;
// 45 codes times 8 stems give 360 names. Code c and stem s meet at index 8 * c + s: FR is code 3
// and Forename stem 2, so FR_Forename is at 26. The call runs during static initialisation and
// reads cc_files, which must therefore stay defined above this line; further down, it would be
// read before it is constructed.
inline const QStringList AllCountryFiles = CountryFileNames(Country_Code);
// The 360 composed names, then the 22 of UsedFiles, 382 in all, without the names that only
// ww_files2 has. The files of one country can lie in both halves: DE_Address is at index 1, DE_Zip
// at 366, which is 360 plus its index 6 in UsedFiles.
inline const QStringList AllUsedFiles = AllCountryFiles + UsedFiles;
// 66 codes times 8 stems give 528 names. The supported countries come first, so entries 0 to 359
// equal AllCountryFiles, and AM_Address_Company follows at 360. The names are only composed and no
// file is looked up, so an entry here does not show that its file exists.
inline const QStringList VeryNew_AllCountryFiles = CountryFileNames(VeryNew_Country_Code);
// 528 + 22 = 550 names. Positions agree with AllUsedFiles only up to 359: US_States is at 360
// there and at 528 here. The 21 further countries add composed names alone, since the
// country-specific lists in UsedFiles belong to US, DE, IE, UK, GR and IT.
inline const QStringList VeryNew_AllUsedFiles = VeryNew_AllCountryFiles + UsedFiles;

// Console prompts: each writes its question, reads one line and looks at the
// answer's first character.
// The text followed by " OK? (Y/N) >"; false only for an answer beginning
// with N or n.
bool OKYS(const QString &text, std::istream &in = std::cin, std::ostream &out = std::cout);
// "OK? (Y/N) >"; false only for an answer beginning with N or n.
bool OKY(std::istream &in = std::cin, std::ostream &out = std::cout);
// "OK? (Y/N) >"; true only for an answer beginning with Y or y.
bool OKN(std::istream &in = std::cin, std::ostream &out = std::cout);

} // namespace XX_Files
