<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cz">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>GDPR</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Tiráž</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>AddTemplateDialog</name>
    <message>
        <source>Add Template</source>
        <translation>Přidat šablonu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Názvy sloupců</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Nastavení vstupu</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negativní testovací případy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Výstupní sloupce</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Výstupní formát</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Nastavení výstupu</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Nastavení hesel</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Název šablony</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Použít tyto části konfigurace pro tuto šablonu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Upravit šablonu</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Konfigurace není načtena</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Šablony Pelgano</translation>
    </message>
</context>
<context>
    <name>CNamesWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Narozeniny</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Rodné jméno</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoinová adresa</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>CC CVV</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Datum vypršení platnosti CC</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Názvy sloupců</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombinované pole</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombinované pole 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Společnost</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditní karta</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Dodací lhůta</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Datum vypršení platnosti</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Dlouhý text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Pošta</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovní pas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Oslovení</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Libovolné číslo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stát</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Ověřovací kód karty</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombinované pole 1</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Složené pole</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Složené pole 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Složené pole 2</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Datum vypršení platnosti kreditní karty</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Den dodání</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formátované číslo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Číslo pasu</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Osoba</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Rodné číslo</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Průběžné číslo</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Sociální účet Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Sociální účet Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Sociální účet Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Sociální účet Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Sociální účet Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Sociální účet X</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>DIČ</translation>
    </message>
</context>
<context>
    <name>ColumnsWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Narozeniny</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Rodné jméno</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>CC CVV</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Datum vypršení platnosti CC</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombinované pole</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombinované pole 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombinované pole 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Společnost</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditní karta</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Dodací lhůta</translation>
    </message>
    <message>
        <source>Every column above the line ==== will be used, columns below will be ignored. Columnorder is for creating the output list. Combined Field 1 and 2 will combine more columns in one column. Use drag and drop to move the columns up and down.</source>
        <translation>Použije se každý sloupec nad řádkem ====, sloupce pod ním se ignorují. Pořadí sloupců slouží k vytvoření výstupního seznamu. Kombinované pole 1 a 2 sloučí více sloupců do jednoho sloupce. Pomocí funkce drag and drop můžete přesouvat sloupce nahoru a dolů.</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Dlouhý text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Pošta</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Výstupní sloupce</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovní pas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Oslovení</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Vybrané sloupce</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stát</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoinová adresa</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Ověřovací kód karty</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Složené pole</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Složené pole 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Složené pole 2</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Datum vypršení platnosti kreditní karty</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Den dodání</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Datum vypršení platnosti</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formátované číslo</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Číslo pasu</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Osoba</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Rodné číslo</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Průběžné číslo</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Sociální účet Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Sociální účet Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Sociální účet Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Sociální účet Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Sociální účet Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Sociální účet X</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Libovolné číslo</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>DIČ</translation>
    </message>
</context>
<context>
    <name>EditTemplateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Názvy sloupců</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Upravit šablonu</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Nastavení vstupu</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negativní testovací případy</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>Není načtena žádná šablona</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Výstupní sloupce</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Výstupní formát</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Nastavení výstupu</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Nastavení hesel</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Název šablony</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Použít tyto části konfigurace pro tuto šablonu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Přidat šablonu</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Konfigurace není načtena</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Šablony Pelgano</translation>
    </message>
</context>
<context>
    <name>ExtraWidgetDialog</name>
    <message>
        <source>% for Gmail email</source>
        <translation>% pro e-maily Gmail</translation>
    </message>
    <message>
        <source>% for faked Credit Card</source>
        <translation>% pro testovací kreditní karty</translation>
    </message>
    <message>
        <source>% for fantasy email</source>
        <translation>% pro smyšlené e-maily</translation>
    </message>
    <message>
        <source>+ x working days</source>
        <translation>+ x pracovních dnů</translation>
    </message>
    <message>
        <source>Allow company emails</source>
        <translation>Povolit firemní e-maily</translation>
    </message>
    <message>
        <source>Allow private emails</source>
        <translation>Povolit soukromé e-maily</translation>
    </message>
    <message>
        <source>Allow university emails</source>
        <translation>Povolit univerzitní e-maily</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Format for Numbers</source>
        <translation>Formát čísel</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Maximální věk</translation>
    </message>
    <message>
        <source>Minimum age for birthday</source>
        <translation>Minimální věk pro datum narození</translation>
    </message>
    <message>
        <source>Numbering Start</source>
        <translation>Počáteční číslo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spaces in IBAN</source>
        <translation>Mezery v IBAN</translation>
    </message>
    <message>
        <source>% for a faked Credit Card</source>
        <translation>% pro testovací kreditní kartu</translation>
    </message>
    <message>
        <source>% for a personal GMail Address</source>
        <translation>% pro osobní adresu Gmail</translation>
    </message>
    <message>
        <source>% for a personal fantasy Email</source>
        <translation>% pro osobní smyšlený e-mail</translation>
    </message>
    <message>
        <source>Delivery of goods in how many working days</source>
        <translation>Dodání zboží za kolik pracovních dnů</translation>
    </message>
    <message>
        <source>Email Address: Business</source>
        <translation>E-mailová adresa: pracovní</translation>
    </message>
    <message>
        <source>Email Address: Private</source>
        <translation>E-mailová adresa: soukromá</translation>
    </message>
    <message>
        <source>Email Address: University</source>
        <translation>E-mailová adresa: univerzitní</translation>
    </message>
    <message>
        <source>Enter columnformat, an upper case letter for every column, for explanation read documentation</source>
        <translation>Zadejte formát sloupců, jedno velké písmeno pro každý sloupec, vysvětlení najdete v dokumentaci</translation>
    </message>
    <message>
        <source>Explanation for number format</source>
        <translation>Vysvětlení formátu čísel</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>First Number in sequence</source>
        <translation>První číslo v řadě</translation>
    </message>
    <message>
        <source>IBAN with Spaces</source>
        <translation>IBAN s mezerami</translation>
    </message>
    <message>
        <source>Maximum age for birthday</source>
        <translation>Maximální věk pro datum narození</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>FormatWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Vytvořit tabulku</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Linebreak</source>
        <translation>Zalomení řádku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Výstupní formát</translation>
    </message>
    <message>
        <source>Output as JSON Array</source>
        <translation>Výstup jako pole JSON</translation>
    </message>
    <message>
        <source>Output incl. empty values</source>
        <translation>Výstup včetně prázdných hodnot</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Uvozovky</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Název tabulky</translation>
    </message>
    <message>
        <source>XML Record Name</source>
        <translation>Název záznamu XML</translation>
    </message>
    <message>
        <source>XML Root Name</source>
        <translation>Název kořene XML</translation>
    </message>
    <message>
        <source>CR Macintosh Line feed</source>
        <translation>CR zalomení řádku Macintosh</translation>
    </message>
    <message>
        <source>CRLF Windows Line feed</source>
        <translation>CRLF zalomení řádku Windows</translation>
    </message>
    <message>
        <source>CSV File format extension</source>
        <translation>Přípona souborů CSV</translation>
    </message>
    <message>
        <source>CSV Standard Output</source>
        <translation>Standardní výstup CSV</translation>
    </message>
    <message>
        <source>Comma as CSV delimiter</source>
        <translation>Čárka jako oddělovač CSV</translation>
    </message>
    <message>
        <source>Enter form of the delimiter (SEMICOLON, COMA, TAB)</source>
        <translation>Zadejte typ oddělovače (SEMICOLON, COMA, TAB)</translation>
    </message>
    <message>
        <source>Enter form of the line feed (CR, LF, CRLF)</source>
        <translation>Zadejte typ zalomení řádku (CR, LF, CRLF)</translation>
    </message>
    <message>
        <source>Enter form of the quote (No, Single, Double)</source>
        <translation>Zadejte typ uvozovek (No, Single, Double)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportovat jako CSV</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <translation>Exportovat jako JSON</translation>
    </message>
    <message>
        <source>Export as JSON Array</source>
        <translation>Exportovat jako pole JSON</translation>
    </message>
    <message>
        <source>Export as SQL</source>
        <translation>Exportovat jako SQL</translation>
    </message>
    <message>
        <source>Export as XML</source>
        <translation>Exportovat jako XML</translation>
    </message>
    <message>
        <source>Force double quote around text</source>
        <translation>Vždy uzavřít text do dvojitých uvozovek</translation>
    </message>
    <message>
        <source>Force single quote around text</source>
        <translation>Vždy uzavřít text do jednoduchých uvozovek</translation>
    </message>
    <message>
        <source>JSON Export empty values</source>
        <translation>Export prázdných hodnot do JSON</translation>
    </message>
    <message>
        <source>JSON File format extension</source>
        <translation>Přípona souborů JSON</translation>
    </message>
    <message>
        <source>LF Unix Line feed</source>
        <translation>LF zalomení řádku Unix</translation>
    </message>
    <message>
        <source>LOG File format extension</source>
        <translation>Přípona souboru protokolu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Record Name in XML</source>
        <translation>Název záznamu v XML</translation>
    </message>
    <message>
        <source>Root Name in XML</source>
        <translation>Název kořene v XML</translation>
    </message>
    <message>
        <source>SQL Create table</source>
        <translation>SQL vytvořit tabulku</translation>
    </message>
    <message>
        <source>SQL File format extension</source>
        <translation>Přípona souborů SQL</translation>
    </message>
    <message>
        <source>SQL Table name</source>
        <translation>Název tabulky SQL</translation>
    </message>
    <message>
        <source>Semicolon as CSV delimiter</source>
        <translation>Středník jako oddělovač CSV</translation>
    </message>
    <message>
        <source>Tabulator as CSV separator</source>
        <translation>Tabulátor jako oddělovač CSV</translation>
    </message>
    <message>
        <source>XLSX File format extension</source>
        <translation>Přípona souborů XLSX</translation>
    </message>
    <message>
        <source>XML File format extension</source>
        <translation>Přípona souborů XML</translation>
    </message>
</context>
<context>
    <name>InputWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Konfigurační soubory</translation>
    </message>
    <message>
        <source>Input Path</source>
        <translation>Vstupní cesta</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Nastavení vstupu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Konfigurace není načtena</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The configuration directory does not exist.</source>
        <translation>Konfigurační adresář neexistuje.</translation>
    </message>
    <message>
        <source>The configuration could not be initialized.</source>
        <translation>Konfiguraci nelze inicializovat.</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Konfiguraci nelze uložit.</translation>
    </message>
    <message>
        <source>The run-log directory cannot be created.</source>
        <translation>Adresář protokolu nelze vytvořit.</translation>
    </message>
    <message>
        <source>The generation stopped before its end</source>
        <translation>Generování skončilo předčasně</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Názvy sloupců</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Konfigurační soubory</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>Konfigurační soubor</translation>
    </message>
    <message>
        <source>Configuration check</source>
        <translation>Kontrola konfigurace</translation>
    </message>
    <message>
        <source>Configuration is not complete</source>
        <translation>Konfigurace není dokončena</translation>
    </message>
    <message>
        <source>Configuration loaded</source>
        <translation>Konfigurace načtena</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfigurace uložena</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Česky</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentace</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglicky</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Chyba při čtení konfigurace</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzsky</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generovat</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Německy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicializovat</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Nastavení vstupu</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Instalace</translation>
    </message>
    <message>
        <source>Keys missing are</source>
        <translation>Chybějící klíče jsou</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negativní testovací případy</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Konfigurace není načtena</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Výstupní sloupce</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Výstupní formát</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Nastavení výstupu</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Nastavení hesel</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Reset Configuration and Templates to default</source>
        <translation>Obnovit konfiguraci a šablony na výchozí</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>This is not a complete or correct configuration file</source>
        <translation>Nejedná se o úplný nebo správný konfigurační soubor</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Přidat šablonu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Narozeniny</translation>
    </message>
    <message>
        <source>Birthmonth</source>
        <translation>Měsíc narození</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Rodné jméno</translation>
    </message>
    <message>
        <source>Birthyear</source>
        <translation>Rok narození</translation>
    </message>
    <message>
        <source>Birtmonth</source>
        <translation>Měsíc narození</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoinová adresa</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>CC CVV</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Datum vypršení platnosti CC</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Ověřovací kód karty</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombinované pole</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombinované pole 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombinované pole 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Společnost</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Složené pole</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Složené pole 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Složené pole 2</translation>
    </message>
    <message>
        <source>Configuration Directory</source>
        <translation>Konfigurační adresář</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Datum vypršení platnosti kreditní karty</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditní karta</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Dodací lhůta</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Den dodání</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Div.</source>
        <translation>Div.</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Upravit šablonu</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Executing: Generate Testdata</source>
        <translation>Probíhá: generování testovacích dat</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Datum vypršení platnosti</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formátované číslo</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Důležitý</translation>
    </message>
    <message>
        <source>Input Path</source>
        <translation>Vstupní cesta</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Dlouhý text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Pošta</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>Mr.</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Ms.</source>
        <translation>Paní</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Output Path</source>
        <translation>Výstupní cesta</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovní pas</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Číslo pasu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Šablony Pelgano</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Osoba</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Rodné číslo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Oslovení</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Uložit možnosti</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Průběžné číslo</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Sociální účet Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Sociální účet Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Sociální účet Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Sociální účet Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Sociální účet Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Sociální účet X</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Libovolné číslo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stát</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>divorced</source>
        <translation>rozvedený</translation>
    </message>
    <message>
        <source>married</source>
        <translation>ženatý/vdaná</translation>
    </message>
    <message>
        <source>single</source>
        <translation>svobodný</translation>
    </message>
    <message>
        <source>widowed</source>
        <translation>ovdovělý</translation>
    </message>
    <message>
        <source>Loading About</source>
        <translation>Načítání O aplikaci</translation>
    </message>
</context>
<context>
    <name>NegativeWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Narozeniny</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Datum vypršení platnosti CC</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Společnost</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Extra Chars</source>
        <translation>Další znaky</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Dlouhý text</translation>
    </message>
    <message>
        <source>Max. Length</source>
        <translation>Max. délka</translation>
    </message>
    <message>
        <source>Min. Length</source>
        <translation>Min. délka</translation>
    </message>
    <message>
        <source>Negative Testcase</source>
        <translation>Negativní testovací případ</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negativní testovací případy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Sociální účet Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Sociální účet Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Sociální účet Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Sociální účet Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Sociální účet Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Sociální účet X</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Rodné jméno</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoinová adresa</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>CC CVV</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Ověřovací kód karty</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombinované pole</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombinované pole 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombinované pole 2</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Složené pole</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Složené pole 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Složené pole 2</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Datum vypršení platnosti kreditní karty</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Číslo kreditní karty</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditní karta</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Dodací lhůta</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Den dodání</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Datum vypršení platnosti</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Barva očí</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formátované číslo</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Pošta</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovní pas</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Číslo pasu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Osoba</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Rodné číslo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Oslovení</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Průběžné číslo</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Libovolné číslo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stát</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>OutputWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Konfigurační soubory</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Důležitý</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Soubor protokolu</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>Nebyla vybrána žádná země</translation>
    </message>
    <message>
        <source>Number of records</source>
        <translation>Počet záznamů</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Output Countries</source>
        <translation>Výstupní země</translation>
    </message>
    <message>
        <source>Output Language</source>
        <translation>Výstupní jazyk</translation>
    </message>
    <message>
        <source>Output Path</source>
        <translation>Výstupní cesta</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Nastavení výstupu</translation>
    </message>
    <message>
        <source>Result File</source>
        <translation>Výsledný soubor</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Konfigurace není načtena</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>The list of countries could not be read.</source>
        <translation>Seznam zemí nelze načíst.</translation>
    </message>
</context>
<context>
    <name>PasswordWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Digits in Password</source>
        <translation>Číslice v hesle</translation>
    </message>
    <message>
        <source>Lower Chars in Password</source>
        <translation>Malá písmena v hesle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password Max. Length</source>
        <translation>Max. délka hesla</translation>
    </message>
    <message>
        <source>Password Min. Length</source>
        <translation>Min. délka hesla</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Nastavení hesel</translation>
    </message>
    <message>
        <source>Special Chars in Password</source>
        <translation>Speciální znaky v hesle</translation>
    </message>
    <message>
        <source>Upper Chars in Password</source>
        <translation>Velká písmena v hesle</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter a number</source>
        <translation>(ENTER) pro výchozí hodnotu nebo zadejte číslo</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter special characters</source>
        <translation>(ENTER) pro výchozí hodnotu nebo zadejte speciální znaky</translation>
    </message>
    <message>
        <source>Max. Length lower than Min. Length, taking as Max. Length</source>
        <translation>Max. délka je menší než min. délka, použije se jako max. délka</translation>
    </message>
    <message>
        <source>May the password include lowercase letters?</source>
        <translation>Smí heslo obsahovat malá písmena?</translation>
    </message>
    <message>
        <source>May the password include numbers?</source>
        <translation>Smí heslo obsahovat číslice?</translation>
    </message>
    <message>
        <source>May the password include special characters?</source>
        <translation>Smí heslo obsahovat speciální znaky?</translation>
    </message>
    <message>
        <source>May the password include uppercase letters?</source>
        <translation>Smí heslo obsahovat velká písmena?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Should the password be according to standards? (Length 8-15, with Lower/Uppercase/Numbers and Special Characters)</source>
        <translation>Má heslo odpovídat standardům? (délka 8–15, s malými/velkými písmeny, číslicemi a speciálními znaky)</translation>
    </message>
    <message>
        <source>Which special characters may the password include?</source>
        <translation>Které speciální znaky smí heslo obsahovat?</translation>
    </message>
</context>
<context>
    <name>RunClassDialog</name>
    <message>
        <source>Generating</source>
        <translation>Generující</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>This is a preview only. The result file is in</source>
        <translation>Toto je pouze náhled. Výsledný soubor je ve složce</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>Important</source>
        <translation>Důležitý</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; must hold a whole number.</source>
        <translation>Pole „%1“ musí obsahovat celé číslo.</translation>
    </message>
</context>
<context>
    <name>TemplatesWidget</name>
    <message>
        <source>Add Template</source>
        <translation>Přidat šablonu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Smazat šablonu</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Upravit šablonu</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Načíst šablonu</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Šablony Pelgano</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Uložit konfiguraci</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Uložit šablonu</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>Add Template Cancelled</source>
        <translation>Přidání šablony zrušeno</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Configuration not saved</source>
        <translation>Konfigurace nebyla uložena</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfigurace uložena</translation>
    </message>
    <message>
        <source>Edit Template Cancelled</source>
        <translation>Úprava šablony zrušena</translation>
    </message>
    <message>
        <source>No Template loaded</source>
        <translation>Není načtena žádná šablona</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Konfigurace není načtena</translation>
    </message>
    <message>
        <source>No template added</source>
        <translation>Nebyla přidána žádná šablona</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>Není načtena žádná šablona</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>Není vybrána žádná šablona</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Save Configuration first</source>
        <translation>Nejprve uložte konfiguraci</translation>
    </message>
    <message>
        <source>Template File or Name empty</source>
        <translation>Soubor nebo název šablony je prázdný</translation>
    </message>
    <message>
        <source>Template file does not exist</source>
        <translation>Soubor šablony neexistuje</translation>
    </message>
    <message>
        <source>Template loaded</source>
        <translation>Šablona načtena</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Šablona není v seznamu šablon</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Šablona uložena</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Soubor šablony nebyl nalezen</translation>
    </message>
    <message>
        <source>The file name %1 is not allowed: it may hold no path separator or control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Název souboru %1 není povolen: nesmí obsahovat oddělovač cesty ani řídicí znak a nesmí být &quot;.&quot; ani &quot;..&quot;</translation>
    </message>
    <message>
        <source>The file name %1 is the configuration file itself</source>
        <translation>Název souboru %1 patří samotnému konfiguračnímu souboru</translation>
    </message>
    <message>
        <source>The template %1 already uses the file name %2</source>
        <translation>Šablona %1 již používá název souboru %2</translation>
    </message>
    <message>
        <source>The key %1 of the section %2 is missing</source>
        <translation>Klíč %1 oddílu %2 chybí</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>Smazat šablonu %1?</translation>
    </message>
    <message>
        <source>The file %1 already exists in the configuration directory; choose another file name</source>
        <translation>Soubor %1 již v konfiguračním adresáři existuje; zvolte jiný název souboru</translation>
    </message>
    <message>
        <source>The file %1 of the template %2 is missing. Remove the template from the list?</source>
        <translation>Soubor %1 šablony %2 chybí. Odebrat šablonu ze seznamu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>PDFView</name>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Dokument %1 chybí.</translation>
    </message>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Dokument %1 nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>ConfigClass</name>
    <message>
        <source>The run-log name is empty</source>
        <translation>Název protokolu běhu je prázdný</translation>
    </message>
    <message>
        <source>The result file name is empty</source>
        <translation>Název výsledného souboru je prázdný</translation>
    </message>
    <message>
        <source>The configuration directory is in use by another program (lock file %1)</source>
        <translation>Konfigurační adresář používá jiný program (soubor zámku %1)</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: permission denied</source>
        <translation>Soubor zámku %1 nelze vytvořit: přístup odepřen</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made</source>
        <translation>Soubor zámku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Název souboru označuje adresář</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Do existujícího souboru %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>Data file %1 could not be decrypted: %2</source>
        <translation>Datový soubor %1 nelze dešifrovat: %2</translation>
    </message>
    <message>
        <source>Data file %1 could not be encrypted</source>
        <translation>Datový soubor %1 nelze zašifrovat</translation>
    </message>
    <message>
        <source>Data file %1 could not be read: %2</source>
        <translation>Datový soubor %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Chyba při čtení konfigurace</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Není zadán název souboru</translation>
    </message>
    <message>
        <source>No key has been read</source>
        <translation>Nebyl načten žádný klíč</translation>
    </message>
    <message>
        <source>No random key could be made</source>
        <translation>Nelze vytvořit náhodný klíč</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo adresář neexistuje</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>Není vybrána žádná šablona</translation>
    </message>
    <message>
        <source>No valid key is held</source>
        <translation>Není k dispozici platný klíč</translation>
    </message>
    <message>
        <source>OutputPath may not hold a NUL character</source>
        <translation>OutputPath nesmí obsahovat znak NUL</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Šablona není v seznamu šablon</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Soubor šablony nebyl nalezen</translation>
    </message>
    <message>
        <source>The configuration directory %1 cannot be listed</source>
        <translation>Obsah konfiguračního adresáře %1 nelze vypsat</translation>
    </message>
    <message>
        <source>The data file name %1 is not allowed</source>
        <translation>Název datového souboru %1 není povolen</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted: %2</source>
        <translation>Soubor %1 nelze dešifrovat: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted</source>
        <translation>Soubor %1 nelze zašifrovat</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Soubor %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Soubor %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>The key file %1 could not be read: %2</source>
        <translation>Soubor s klíčem %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>The key file %1 holds no valid key</source>
        <translation>Soubor s klíčem %1 neobsahuje platný klíč</translation>
    </message>
    <message>
        <source>The result file and the run log would be one file, %1</source>
        <translation>Výsledný soubor a protokol běhu by byly jedním souborem, %1</translation>
    </message>
    <message>
        <source>The result file name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Název výsledného souboru „%1“ nesmí obsahovat oddělovač cesty ani řídicí znak a nesmí být „.“ ani „..“</translation>
    </message>
    <message>
        <source>The result file would write into %1, a file of the configuration</source>
        <translation>Výsledný soubor by zapisoval do %1, souboru konfigurace</translation>
    </message>
    <message>
        <source>The run log would write into %1, a file of the configuration</source>
        <translation>Protokol běhu by zapisoval do %1, souboru konfigurace</translation>
    </message>
    <message>
        <source>The run-log name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Název protokolu běhu „%1“ nesmí obsahovat oddělovač cesty ani řídicí znak a nesmí být „.“ ani „..“</translation>
    </message>
    <message>
        <source>The template file name %1 is not allowed</source>
        <translation>Název souboru šablony %1 není povolen</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>je adresář</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most such a file may hold</source>
        <translation>je větší než %1 bajtů, což je nejvíce, co takový soubor smí mít</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>nejde o text v UTF-8</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nejde o běžný soubor</translation>
    </message>
    <message>
        <source>The result file %1 is a link; a run never writes through a link</source>
        <translation>Výsledný soubor %1 je odkaz; běh nikdy nezapisuje přes odkaz</translation>
    </message>
    <message>
        <source>The run log %1 is a link; a run never writes through a link</source>
        <translation>Protokol běhu %1 je odkaz; běh nikdy nezapisuje přes odkaz</translation>
    </message>
    <message>
        <source>The result file %1 is not a regular file; a run writes only regular files</source>
        <translation>Výsledný soubor %1 není běžný soubor; běh zapisuje jen běžné soubory</translation>
    </message>
    <message>
        <source>The run log %1 is not a regular file; a run writes only regular files</source>
        <translation>Protokol běhu %1 není běžný soubor; běh zapisuje jen běžné soubory</translation>
    </message>
    <message>
        <source>The run log %1 has %2 names (hard links); a run appends only to a file of one name</source>
        <translation>Protokol běhu %1 má více názvů (%2, pevné odkazy); běh připisuje jen do souboru s jediným názvem</translation>
    </message>
</context>
<context>
    <name>ConfigJson</name>
    <message>
        <source>The value of %1 cannot be written as JSON</source>
        <translation>Hodnotu %1 nelze zapsat jako JSON</translation>
    </message>
    <message>
        <source>the file does not hold a JSON object</source>
        <translation>soubor neobsahuje objekt JSON</translation>
    </message>
    <message>
        <source>the file is not valid JSON</source>
        <translation>soubor není platný JSON</translation>
    </message>
    <message>
        <source>the file is not valid UTF-8</source>
        <translation>soubor není platné UTF-8</translation>
    </message>
    <message>
        <source>the file starts with a byte-order mark</source>
        <translation>soubor začíná značkou pořadí bajtů</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a whole number lies between %3 and %4</source>
        <translation>číslo %1, %2, je mimo rozsah: celé číslo leží mezi %3 a %4</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a number lies between %3 and %4</source>
        <translation>číslo %1, %2, je mimo rozsah: číslo leží mezi %3 a %4</translation>
    </message>
    <message>
        <source>the value of %1 is not a text, number or boolean</source>
        <translation>hodnota %1 není text, číslo ani logická hodnota</translation>
    </message>
</context>
<context>
    <name>DataLoading</name>
    <message>
        <source>Data file %1 could not be read</source>
        <translation>Datový soubor %1 nelze přečíst</translation>
    </message>
</context>
<context>
    <name>GenerationRun</name>
    <message>
        <source>%1 is %2, out of range: it must lie between %3 and %4</source>
        <translation>%1 je %2, mimo rozsah: hodnota musí ležet mezi %3 a %4</translation>
    </message>
    <message>
        <source>ColumnOrder holds %1 characters; no choice of columns needs more than %2</source>
        <translation>ColumnOrder obsahuje %1 znaků; žádný výběr sloupců nepotřebuje více než %2</translation>
    </message>
    <message>
        <source>Dataset names %1 countries; no choice of countries needs more than %2</source>
        <translation>Dataset uvádí %1 zemí; žádný výběr zemí nepotřebuje více než %2</translation>
    </message>
    <message>
        <source>InputPath may not hold a NUL character</source>
        <translation>InputPath nesmí obsahovat znak NUL</translation>
    </message>
    <message>
        <source>No column is selected: choose the output columns first</source>
        <translation>Není vybrán žádný sloupec: nejprve vyberte výstupní sloupce</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>Nebyla vybrána žádná země</translation>
    </message>
    <message>
        <source>NumberRecords is not a whole number of records</source>
        <translation>NumberRecords není celý počet záznamů</translation>
    </message>
    <message>
        <source>The key file %1 cannot be used</source>
        <translation>Soubor s klíčem %1 nelze použít</translation>
    </message>
    <message>
        <source>The output format %1 is unknown</source>
        <translation>Výstupní formát %1 je neznámý</translation>
    </message>
    <message>
        <source>The run log %1 cannot be written: %2</source>
        <translation>Protokol běhu %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>The run was stopped after %1 of %2 records</source>
        <translation>Generování bylo zastaveno po %1 z %2 záznamů</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>No run-log file is set</source>
        <translation>Není nastaven soubor protokolu běhu</translation>
    </message>
    <message>
        <source>The run log %1 could not be opened: %2</source>
        <translation>Protokol běhu %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>The run log %1 could not be written: %2</source>
        <translation>Protokol běhu %1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>OutputWriter</name>
    <message>
        <source>The writer was given no configuration or no records.</source>
        <translation>Zápis nedostal konfiguraci ani záznamy.</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records' temporary file is gone</source>
        <translation>Dočasný soubor záznamů zmizel</translation>
    </message>
    <message>
        <source>The records' temporary file was changed</source>
        <translation>Dočasný soubor záznamů byl změněn</translation>
    </message>
    <message>
        <source>the records</source>
        <translation>záznamy</translation>
    </message>
</context>
<context>
    <name>ResultSink</name>
    <message>
        <source>The result file %1 could not be written</source>
        <translation>Výsledný soubor %1 nelze zapsat</translation>
    </message>
</context>
<context>
    <name>ResultStream</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Výsledný soubor %1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Výsledný soubor %1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>%1 %2 holds a control character; no name may hold one</source>
        <translation>%1 %2 obsahuje řídicí znak; žádný název jej nesmí obsahovat</translation>
    </message>
    <message>
        <source>ColumnOrder holds a code that no column has: %1</source>
        <translation>ColumnOrder obsahuje kód, který nemá žádný sloupec: %1</translation>
    </message>
    <message>
        <source>ColumnOrder holds codes that no column has: %1</source>
        <translation>ColumnOrder obsahuje kódy, které nemá žádný sloupec: %1</translation>
    </message>
    <message>
        <source>The input directory %1 does not exist</source>
        <translation>Vstupní adresář %1 neexistuje</translation>
    </message>
    <message>
        <source>The heading of %1 has %2 characters; a workbook cell holds at most %3</source>
        <translation>Záhlaví sloupce %1 má %2 znaků; buňka sešitu pojme nejvýše %3</translation>
    </message>
    <message>
        <source>%1 is %2; a workbook cell holds at most %3 characters and values of %4 run up to %5 past %1, so with Excel it may be %6 at most</source>
        <translation>%1 je %2; buňka sešitu pojme nejvýše %3 znaků a hodnoty sloupce %4 mohou %1 překročit až o %5, proto s Excelem smí být nejvýše %6</translation>
    </message>
    <message>
        <source>MinBitcoin %1 to MaxBitcoin %2 lies outside the lengths a Bitcoin address can have, %3 to %4 characters; the range must reach into them</source>
        <translation>MinBitcoin %1 až MaxBitcoin %2 leží mimo délky, které může mít bitcoinová adresa, %3 až %4 znaků; rozsah do nich musí zasahovat</translation>
    </message>
    <message>
        <source>Dataset names a country code without data files in %1: %2</source>
        <translation>Dataset uvádí kód země bez datových souborů v %1: %2</translation>
    </message>
    <message>
        <source>Dataset names country codes without data files in %1: %2</source>
        <translation>Dataset uvádí kódy zemí bez datových souborů v %1: %2</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) ends in a blank, which MariaDB refuses</source>
        <translation>Název sloupce %1 (záhlaví sloupce %2) končí mezerou, což MariaDB odmítá</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>Název sloupce %1 (záhlaví sloupce %2) obsahuje znak mimo základní vícejazyčnou rovinu (BMP), což MariaDB odmítá</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is %3 bytes long; the limit is %4 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>Název sloupce %1 (záhlaví sloupce %2) má %3 bajtů; limit je %4 bajtů (PostgreSQL delší názvy zkracuje, MariaDB odmítá názvy delší než 64 znaků)</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>Název sloupce %1 (záhlaví sloupce %2) je prázdný, což PostgreSQL i MariaDB odmítají</translation>
    </message>
    <message>
        <source>The heading of %1, %2, holds a control character; no heading may hold one</source>
        <translation>Záhlaví sloupce %1, %2, obsahuje řídicí znak; žádné záhlaví jej nesmí obsahovat</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) ends in a blank, which MariaDB refuses</source>
        <translation>Název tabulky %1 (tableName) končí mezerou, což MariaDB odmítá</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>Název tabulky %1 (tableName) obsahuje znak mimo základní vícejazyčnou rovinu (BMP), což MariaDB odmítá</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is %2 bytes long; the limit is %3 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>Název tabulky %1 (tableName) má %2 bajtů; limit je %3 bajtů (PostgreSQL delší názvy zkracuje, MariaDB odmítá názvy delší než 64 znaků)</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>Název tabulky %1 (tableName) je prázdný, což PostgreSQL i MariaDB odmítají</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a ještě %1</translation>
    </message>
</context>
<context>
    <name>SpillFile</name>
    <message>
        <source>Cannot create a temporary file for %1 in %2: %3</source>
        <translation>Pro %1 nelze v %2 vytvořit dočasný soubor: %3</translation>
    </message>
    <message>
        <source>Cannot read %1 back from their temporary file in %2: %3</source>
        <translation>%1 nelze načíst zpět z jejich dočasného souboru v %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1 to a temporary file in %2: %3</source>
        <translation>%1 nelze zapsat do dočasného souboru v %2: %3</translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>končí příliš brzy</translation>
    </message>
</context>
<context>
    <name>TextResultSink</name>
    <message>
        <source>The result file %1 was never opened</source>
        <translation>Výsledný soubor %1 nebyl nikdy otevřen</translation>
    </message>
    <message>
        <source>the result's records</source>
        <translation>záznamy výsledku</translation>
    </message>
</context>
<context>
    <name>WorkbookResultSink</name>
    <message>
        <source>The workbook was never created.</source>
        <translation>Sešit nebyl nikdy vytvořen.</translation>
    </message>
</context>
<context>
    <name>XlsxOutputWriter</name>
    <message>
        <source>A workbook sheet holds at most %1 columns.</source>
        <translation>List sešitu pojme nejvýše %1 sloupců.</translation>
    </message>
    <message>
        <source>A workbook sheet holds at most %1 records below its headings; %2 were asked for</source>
        <translation>List sešitu pojme pod záhlavím nejvýše %1 záznamů; požadováno bylo %2</translation>
    </message>
    <message>
        <source>Cannot add the sheet to the workbook.</source>
        <translation>List nelze přidat do sešitu.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1.</source>
        <translation>Sešit %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: %2</source>
        <translation>Sešit %1 nelze vytvořit: %2</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: no free temporary name</source>
        <translation>Sešit %1 nelze vytvořit: žádný volný dočasný název</translation>
    </message>
    <message>
        <source>Cannot replace the workbook %1.</source>
        <translation>Sešit %1 nelze nahradit.</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row %2: %3</source>
        <translation>Buňku %1 řádku %2 nelze zapsat: %3</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row 1: %2</source>
        <translation>Buňku %1 řádku 1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: %2</source>
        <translation>Sešit %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: its sheet has no rows</source>
        <translation>Sešit %1 nelze zapsat: jeho list nemá žádné řádky</translation>
    </message>
    <message>
        <source>Invalid sheet name: %1</source>
        <translation>Neplatný název listu: %1</translation>
    </message>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>Sešit nemá žádný list.</translation>
    </message>
    <message>
        <source>The workbook was never created.</source>
        <translation>Sešit nebyl nikdy vytvořen.</translation>
    </message>
</context>
<context>
    <name>XlsxPackageCheck</name>
    <message>
        <source>Premature end of document.</source>
        <translation>Předčasný konec dokumentu.</translation>
    </message>
    <message>
        <source>it cannot be read back</source>
        <translation>nelze jej načíst zpět</translation>
    </message>
    <message>
        <source>it is no complete package</source>
        <translation>nejde o úplný balíček</translation>
    </message>
    <message>
        <source>its directory is damaged</source>
        <translation>jeho adresář je poškozen</translation>
    </message>
    <message>
        <source>part %1 cannot be unpacked</source>
        <translation>část %1 nelze rozbalit</translation>
    </message>
    <message>
        <source>part %1 does not match its checksum</source>
        <translation>část %1 neodpovídá svému kontrolnímu součtu</translation>
    </message>
    <message>
        <source>part %1 is cut short</source>
        <translation>část %1 je zkrácená</translation>
    </message>
    <message>
        <source>part %1 is incomplete: %2</source>
        <translation>část %1 je neúplná: %2</translation>
    </message>
    <message>
        <source>part %1 is missing</source>
        <translation>část %1 chybí</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>a part is still open</source>
        <translation>jedna část je stále otevřená</translation>
    </message>
    <message>
        <source>no part is open</source>
        <translation>žádná část není otevřená</translation>
    </message>
    <message>
        <source>no such place in the part's head</source>
        <translation>takové místo v hlavičce části neexistuje</translation>
    </message>
    <message>
        <source>part %1 cannot be packed</source>
        <translation>část %1 nelze zabalit</translation>
    </message>
    <message>
        <source>part %1 passes the 4 GiB a plain package holds</source>
        <translation>část %1 přesahuje 4 GiB, které pojme prostý balíček</translation>
    </message>
</context>
</TS>
