<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>DSGVO</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Impressum</translation>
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
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Spaltennamen</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Zusätzliche Einstellungen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Eingabe-Einstellungen</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testfälle</translation>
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
        <translation>Ausgabespalten</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabe-Einstellungen</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Kennwort-Einstellungen</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Verwenden Sie diese Teile der Konfiguration für diese Vorlage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Keine Konfiguration geladen</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Vorlagen</translation>
    </message>
</context>
<context>
    <name>CNamesWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Geburtsname</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin-Adresse</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>KK Prüfziffer</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>KK Gültigkeit</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Spaltennamen</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombiniertes Feld</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombiniertes Feld 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vorname</translation>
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
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Langer Text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>e-Mail</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
        <translation>Anrede</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>fortl. Nummer</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Beliebige Nummer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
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
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Vorwahl</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombiniertes Feld 1</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Zusammengesetztes Feld</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Zusammengesetztes Feld 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Zusammengesetztes Feld 2</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Ablaufdatum der Kreditkarte</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Liefertag</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Bezirk</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatierte Nummer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Persönliche Identifikationsnummer</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Fortlaufende Nummer</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Facebook Konto</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Instagram Konto</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Linkedin Konto</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Pinterest Konto</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Telegram Konto</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>X Konto</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>USt-IdNr.</translation>
    </message>
</context>
<context>
    <name>ColumnsWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Geburtsname</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>KK Prüfziffer</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>KK Gültigkeit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombiniertes Feld</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombiniertes Feld 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombiniertes Feld 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Every column above the line ==== will be used, columns below will be ignored. Columnorder is for creating the output list. Combined Field 1 and 2 will combine more columns in one column. Use drag and drop to move the columns up and down.</source>
        <translation>Jede Spalte oberhalb der Zeile ==== wird verwendet, die Spalten darunter werden ignoriert. Columnorder dient zum Erstellen der Ausgabeliste. In den kombinierten Feldern 1 und 2 werden mehrere Spalten in einer Spalte zusammengefasst. Verschieben Sie die Spalten per Drag &amp; Drop nach oben und unten.</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vorname</translation>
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
        <translation>Nachname</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Langer Text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>e-Mail</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Ausgabespalten</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
        <translation>Anrede</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Ausgewählte Spalten</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>fortl. Nummer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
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
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Vorwahl</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin-Adresse</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Zusammengesetztes Feld</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Zusammengesetztes Feld 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Zusammengesetztes Feld 2</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Ablaufdatum der Kreditkarte</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Liefertag</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Bezirk</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatierte Nummer</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Persönliche Identifikationsnummer</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Fortlaufende Nummer</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Facebook Konto</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Instagram Konto</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Linkedin Konto</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Pinterest Konto</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Telegram Konto</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>X Konto</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Beliebige Nummer</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>USt-IdNr.</translation>
    </message>
</context>
<context>
    <name>EditTemplateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Spaltennamen</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Zusätzliche Einstellungen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Eingabe-Einstellungen</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testfälle</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>Keine Vorlage geladen</translation>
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
        <translation>Ausgabespalten</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabe-Einstellungen</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Kennwort-Einstellungen</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Verwenden Sie diese Teile der Konfiguration für diese Vorlage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Keine Konfiguration geladen</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Vorlagen</translation>
    </message>
</context>
<context>
    <name>ExtraWidgetDialog</name>
    <message>
        <source>% for Gmail email</source>
        <translation>% für Gmail-Adressen</translation>
    </message>
    <message>
        <source>% for faked Credit Card</source>
        <translation>% für Test-Kreditkarten</translation>
    </message>
    <message>
        <source>% for fantasy email</source>
        <translation>% für Fantasie-E-Mails</translation>
    </message>
    <message>
        <source>+ x working days</source>
        <translation>+ x Arbeitstage</translation>
    </message>
    <message>
        <source>Allow company emails</source>
        <translation>Firmen-E-Mails erlauben</translation>
    </message>
    <message>
        <source>Allow private emails</source>
        <translation>Private E-Mails erlauben</translation>
    </message>
    <message>
        <source>Allow university emails</source>
        <translation>Universitäts-E-Mails erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Zusätzliche Einstellungen</translation>
    </message>
    <message>
        <source>Format for Numbers</source>
        <translation>Format für Nummern</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Höchstalter</translation>
    </message>
    <message>
        <source>Minimum age for birthday</source>
        <translation>Mindestalter für den Geburtstag</translation>
    </message>
    <message>
        <source>Numbering Start</source>
        <translation>Startnummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spaces in IBAN</source>
        <translation>Leerzeichen in der IBAN</translation>
    </message>
    <message>
        <source>% for a faked Credit Card</source>
        <translation>% für eine Test-Kreditkarte</translation>
    </message>
    <message>
        <source>% for a personal GMail Address</source>
        <translation>% für eine private Gmail-Adresse</translation>
    </message>
    <message>
        <source>% for a personal fantasy Email</source>
        <translation>% für eine private Fantasie-E-Mail</translation>
    </message>
    <message>
        <source>Delivery of goods in how many working days</source>
        <translation>Lieferung der Ware in wie vielen Arbeitstagen</translation>
    </message>
    <message>
        <source>Email Address: Business</source>
        <translation>E-Mail-Adresse: geschäftlich</translation>
    </message>
    <message>
        <source>Email Address: Private</source>
        <translation>E-Mail-Adresse: privat</translation>
    </message>
    <message>
        <source>Email Address: University</source>
        <translation>E-Mail-Adresse: Universität</translation>
    </message>
    <message>
        <source>Enter columnformat, an upper case letter for every column, for explanation read documentation</source>
        <translation>Spaltenformat eingeben, ein Großbuchstabe für jede Spalte, Erklärung in der Dokumentation</translation>
    </message>
    <message>
        <source>Explanation for number format</source>
        <translation>Erklärung zum Zahlenformat</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>First Number in sequence</source>
        <translation>Erste Nummer der Folge</translation>
    </message>
    <message>
        <source>IBAN with Spaces</source>
        <translation>IBAN mit Leerzeichen</translation>
    </message>
    <message>
        <source>Maximum age for birthday</source>
        <translation>Höchstalter für den Geburtstag</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Tabelle anlegen</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Linebreak</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Output as JSON Array</source>
        <translation>Ausgabe als JSON-Array</translation>
    </message>
    <message>
        <source>Output incl. empty values</source>
        <translation>Ausgabe inkl. leerer Werte</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Tabellenname</translation>
    </message>
    <message>
        <source>XML Record Name</source>
        <translation>XML-Datensatzname</translation>
    </message>
    <message>
        <source>XML Root Name</source>
        <translation>XML-Wurzelname</translation>
    </message>
    <message>
        <source>CR Macintosh Line feed</source>
        <translation>CR Macintosh-Zeilenumbruch</translation>
    </message>
    <message>
        <source>CRLF Windows Line feed</source>
        <translation>CRLF Windows-Zeilenumbruch</translation>
    </message>
    <message>
        <source>CSV File format extension</source>
        <translation>Dateiendung für CSV</translation>
    </message>
    <message>
        <source>CSV Standard Output</source>
        <translation>CSV-Standardausgabe</translation>
    </message>
    <message>
        <source>Comma as CSV delimiter</source>
        <translation>Komma als CSV-Trennzeichen</translation>
    </message>
    <message>
        <source>Enter form of the delimiter (SEMICOLON, COMA, TAB)</source>
        <translation>Art des Trennzeichens eingeben (SEMICOLON, COMA, TAB)</translation>
    </message>
    <message>
        <source>Enter form of the line feed (CR, LF, CRLF)</source>
        <translation>Art des Zeilenumbruchs eingeben (CR, LF, CRLF)</translation>
    </message>
    <message>
        <source>Enter form of the quote (No, Single, Double)</source>
        <translation>Art der Anführungszeichen eingeben (No, Single, Double)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <source>Export as JSON Array</source>
        <translation>Als JSON-Array exportieren</translation>
    </message>
    <message>
        <source>Export as SQL</source>
        <translation>Als SQL exportieren</translation>
    </message>
    <message>
        <source>Export as XML</source>
        <translation>Als XML exportieren</translation>
    </message>
    <message>
        <source>Force double quote around text</source>
        <translation>Text immer in doppelte Anführungszeichen setzen</translation>
    </message>
    <message>
        <source>Force single quote around text</source>
        <translation>Text immer in einfache Anführungszeichen setzen</translation>
    </message>
    <message>
        <source>JSON Export empty values</source>
        <translation>JSON-Export mit leeren Werten</translation>
    </message>
    <message>
        <source>JSON File format extension</source>
        <translation>Dateiendung für JSON</translation>
    </message>
    <message>
        <source>LF Unix Line feed</source>
        <translation>LF Unix-Zeilenumbruch</translation>
    </message>
    <message>
        <source>LOG File format extension</source>
        <translation>Dateiendung für das Protokoll</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Record Name in XML</source>
        <translation>Datensatzname in XML</translation>
    </message>
    <message>
        <source>Root Name in XML</source>
        <translation>Wurzelname in XML</translation>
    </message>
    <message>
        <source>SQL Create table</source>
        <translation>SQL Tabelle anlegen</translation>
    </message>
    <message>
        <source>SQL File format extension</source>
        <translation>Dateiendung für SQL</translation>
    </message>
    <message>
        <source>SQL Table name</source>
        <translation>SQL Tabellenname</translation>
    </message>
    <message>
        <source>Semicolon as CSV delimiter</source>
        <translation>Semikolon als CSV-Trennzeichen</translation>
    </message>
    <message>
        <source>Tabulator as CSV separator</source>
        <translation>Tabulator als CSV-Trennzeichen</translation>
    </message>
    <message>
        <source>XLSX File format extension</source>
        <translation>Dateiendung für XLSX</translation>
    </message>
    <message>
        <source>XML File format extension</source>
        <translation>Dateiendung für XML</translation>
    </message>
</context>
<context>
    <name>InputWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Konfigurationsdateien</translation>
    </message>
    <message>
        <source>Input Path</source>
        <translation>Eingabepfad</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Eingabe-Einstellungen</translation>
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
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Keine Konfiguration geladen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The configuration directory does not exist.</source>
        <translation>Das Konfigurationsverzeichnis existiert nicht.</translation>
    </message>
    <message>
        <source>The configuration could not be initialized.</source>
        <translation>Die Konfiguration konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The run-log directory cannot be created.</source>
        <translation>Das Verzeichnis des Protokolls kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The generation stopped before its end</source>
        <translation>Die Generierung wurde vorzeitig beendet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Spaltennamen</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Konfigurationsdateien</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Configuration check</source>
        <translation>Überprüfung der Konfiguration</translation>
    </message>
    <message>
        <source>Configuration is not complete</source>
        <translation>Die Konfiguration ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Configuration loaded</source>
        <translation>Konfiguration geladen</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Fehler beim Lesen der Konfiguration</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Zusätzliche Einstellungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generieren</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisieren</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Eingabe-Einstellungen</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Keys missing are</source>
        <translation>Es fehlen folgende Schlüssel:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testfälle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Keine Konfiguration geladen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Ausgabespalten</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabe-Einstellungen</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Kennwort-Einstellungen</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Reset Configuration and Templates to default</source>
        <translation>Konfiguration und Vorlagen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>This is not a complete or correct configuration file</source>
        <translation>Dies ist keine vollständige oder korrekte Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Vorwahl</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birthmonth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Geburtsname</translation>
    </message>
    <message>
        <source>Birthyear</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Birtmonth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin-Adresse</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>KK Prüfziffer</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>KK Gültigkeit</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombiniertes Feld</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombiniertes Feld 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombiniertes Feld 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Zusammengesetztes Feld</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Zusammengesetztes Feld 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Zusammengesetztes Feld 2</translation>
    </message>
    <message>
        <source>Configuration Directory</source>
        <translation>Konfigurationsverzeichnis</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Ablaufdatum der Kreditkarte</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Liefertag</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Bezirk</translation>
    </message>
    <message>
        <source>Div.</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Executing: Generate Testdata</source>
        <translation>Ausführung: Testdaten generieren</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatierte Nummer</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Input Path</source>
        <translation>Eingabepfad</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Langer Text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>e-Mail</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Mr.</source>
        <translation>Herr</translation>
    </message>
    <message>
        <source>Ms.</source>
        <translation>Frau</translation>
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
        <translation>Ausgabepfad</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Vorlagen</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Persönliche Identifikationsnummer</translation>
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
        <translation>Anrede</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Optionen speichern</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>fortl. Nummer</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Fortlaufende Nummer</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Facebook Konto</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Instagram Konto</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Linkedin Konto</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Pinterest Konto</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Telegram Konto</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>X Konto</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Beliebige Nummer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>divorced</source>
        <translation>geschieden</translation>
    </message>
    <message>
        <source>married</source>
        <translation>verheiratet</translation>
    </message>
    <message>
        <source>single</source>
        <translation>ledig</translation>
    </message>
    <message>
        <source>widowed</source>
        <translation>verwitwet</translation>
    </message>
    <message>
        <source>Loading About</source>
        <translation>Über wird geladen</translation>
    </message>
</context>
<context>
    <name>NegativeWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>KK Gültigkeit</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Extra Chars</source>
        <translation>Extra Buchstaben</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Langer Text</translation>
    </message>
    <message>
        <source>Max. Length</source>
        <translation>Max. Länge</translation>
    </message>
    <message>
        <source>Min. Length</source>
        <translation>Min. Länge</translation>
    </message>
    <message>
        <source>Negative Testcase</source>
        <translation>Negativer Testfall</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testfälle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Facebook Konto</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Instagram Konto</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Linkedin Konto</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Pinterest Konto</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Telegram Konto</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>X Konto</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Vorwahl</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Geburtsname</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin-Adresse</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>KK Prüfziffer</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Kartenprüfnummer</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Kombiniertes Feld</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Kombiniertes Feld 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Kombiniertes Feld 2</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Zusammengesetztes Feld</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Zusammengesetztes Feld 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Zusammengesetztes Feld 2</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Ablaufdatum der Kreditkarte</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Kreditkartennummer</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Liefertag</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Bezirk</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatierte Nummer</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>e-Mail</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passnummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Persönliche Identifikationsnummer</translation>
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
        <translation>Anrede</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>fortl. Nummer</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Fortlaufende Nummer</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Beliebige Nummer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>USt-IdNr.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Konfigurationsdateien</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>Kein Land ausgewählt</translation>
    </message>
    <message>
        <source>Number of records</source>
        <translation>Anzahl der Datensätze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Output Countries</source>
        <translation>Ausgabeländer</translation>
    </message>
    <message>
        <source>Output Language</source>
        <translation>Ausgabesprache</translation>
    </message>
    <message>
        <source>Output Path</source>
        <translation>Ausgabepfad</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabe-Einstellungen</translation>
    </message>
    <message>
        <source>Result File</source>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Keine Konfiguration geladen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>The list of countries could not be read.</source>
        <translation>Die Länderliste konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PasswordWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Digits in Password</source>
        <translation>Ziffern im Passwort</translation>
    </message>
    <message>
        <source>Lower Chars in Password</source>
        <translation>Kleinbuchstaben im Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password Max. Length</source>
        <translation>Max. Länge des Passworts</translation>
    </message>
    <message>
        <source>Password Min. Length</source>
        <translation>Min. Länge des Passworts</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Kennwort-Einstellungen</translation>
    </message>
    <message>
        <source>Special Chars in Password</source>
        <translation>Sonderzeichen im Passwort</translation>
    </message>
    <message>
        <source>Upper Chars in Password</source>
        <translation>Großbuchstaben im Passwort</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter a number</source>
        <translation>(ENTER) für den Standardwert oder eine Zahl eingeben</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter special characters</source>
        <translation>(ENTER) für den Standardwert oder Sonderzeichen eingeben</translation>
    </message>
    <message>
        <source>Max. Length lower than Min. Length, taking as Max. Length</source>
        <translation>Max. Länge kleiner als Min. Länge, wird als Max. Länge genommen</translation>
    </message>
    <message>
        <source>May the password include lowercase letters?</source>
        <translation>Darf das Passwort Kleinbuchstaben enthalten?</translation>
    </message>
    <message>
        <source>May the password include numbers?</source>
        <translation>Darf das Passwort Ziffern enthalten?</translation>
    </message>
    <message>
        <source>May the password include special characters?</source>
        <translation>Darf das Passwort Sonderzeichen enthalten?</translation>
    </message>
    <message>
        <source>May the password include uppercase letters?</source>
        <translation>Darf das Passwort Großbuchstaben enthalten?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Should the password be according to standards? (Length 8-15, with Lower/Uppercase/Numbers and Special Characters)</source>
        <translation>Soll das Passwort den Standards entsprechen? (Länge 8-15, mit Klein-/Großbuchstaben, Ziffern und Sonderzeichen)</translation>
    </message>
    <message>
        <source>Which special characters may the password include?</source>
        <translation>Welche Sonderzeichen darf das Passwort enthalten?</translation>
    </message>
</context>
<context>
    <name>RunClassDialog</name>
    <message>
        <source>Generating</source>
        <translation>Erzeugend</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>This is a preview only. The result file is in</source>
        <translation>Dies ist nur eine Vorschau. Die Ergebnisdatei befindet sich in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; must hold a whole number.</source>
        <translation>Das Feld „%1“ muss eine ganze Zahl enthalten.</translation>
    </message>
</context>
<context>
    <name>TemplatesWidget</name>
    <message>
        <source>Add Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Vorlagen</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Add Template Cancelled</source>
        <translation>Hinzufügen der Vorlage abgebrochen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Configuration not saved</source>
        <translation>Konfiguration nicht gespeichert</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>Edit Template Cancelled</source>
        <translation>Bearbeiten der Vorlage abgebrochen</translation>
    </message>
    <message>
        <source>No Template loaded</source>
        <translation>Keine Vorlage geladen</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Keine Konfiguration geladen</translation>
    </message>
    <message>
        <source>No template added</source>
        <translation>Keine Vorlage hinzugefügt</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>Keine Vorlage geladen</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>Keine Vorlage ausgewählt</translation>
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
        <translation>Zuerst die Konfiguration speichern</translation>
    </message>
    <message>
        <source>Template File or Name empty</source>
        <translation>Vorlagendatei oder Name leer</translation>
    </message>
    <message>
        <source>Template file does not exist</source>
        <translation>Vorlagendatei existiert nicht</translation>
    </message>
    <message>
        <source>Template loaded</source>
        <translation>Vorlage geladen</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Vorlage nicht in der Vorlagenliste</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Vorlage gespeichert</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Vorlagendatei nicht gefunden</translation>
    </message>
    <message>
        <source>The file name %1 is not allowed: it may hold no path separator or control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Der Dateiname %1 ist nicht erlaubt: er darf kein Pfadtrennzeichen und kein Steuerzeichen enthalten und nicht &quot;.&quot; oder &quot;..&quot; sein</translation>
    </message>
    <message>
        <source>The file name %1 is the configuration file itself</source>
        <translation>Der Dateiname %1 ist die Konfigurationsdatei selbst</translation>
    </message>
    <message>
        <source>The template %1 already uses the file name %2</source>
        <translation>Die Vorlage %1 verwendet bereits den Dateinamen %2</translation>
    </message>
    <message>
        <source>The key %1 of the section %2 is missing</source>
        <translation>Der Schlüssel %1 des Abschnitts %2 fehlt</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>Die Vorlage %1 löschen?</translation>
    </message>
    <message>
        <source>The file %1 already exists in the configuration directory; choose another file name</source>
        <translation>Die Datei %1 gibt es im Konfigurationsverzeichnis schon; wählen Sie einen anderen Dateinamen</translation>
    </message>
    <message>
        <source>The file %1 of the template %2 is missing. Remove the template from the list?</source>
        <translation>Die Datei %1 der Vorlage %2 fehlt. Die Vorlage aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>PDFView</name>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Das Dokument %1 fehlt.</translation>
    </message>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Das Dokument %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ConfigClass</name>
    <message>
        <source>The run-log name is empty</source>
        <translation>Der Name des Protokolls ist leer</translation>
    </message>
    <message>
        <source>The result file name is empty</source>
        <translation>Der Name der Ergebnisdatei ist leer</translation>
    </message>
    <message>
        <source>The configuration directory is in use by another program (lock file %1)</source>
        <translation>Das Konfigurationsverzeichnis wird von einem anderen Programm verwendet (Sperrdatei %1)</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: permission denied</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Der Dateiname bezeichnet ein Verzeichnis</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Data file %1 could not be decrypted: %2</source>
        <translation>Die Datendatei %1 konnte nicht entschlüsselt werden: %2</translation>
    </message>
    <message>
        <source>Data file %1 could not be encrypted</source>
        <translation>Die Datendatei %1 konnte nicht verschlüsselt werden</translation>
    </message>
    <message>
        <source>Data file %1 could not be read: %2</source>
        <translation>Die Datendatei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Fehler beim Lesen der Konfiguration</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>No key has been read</source>
        <translation>Es wurde kein Schlüssel gelesen</translation>
    </message>
    <message>
        <source>No random key could be made</source>
        <translation>Es konnte kein Zufallsschlüssel erzeugt werden</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>Keine Vorlage ausgewählt</translation>
    </message>
    <message>
        <source>No valid key is held</source>
        <translation>Es liegt kein gültiger Schlüssel vor</translation>
    </message>
    <message>
        <source>OutputPath may not hold a NUL character</source>
        <translation>OutputPath darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Vorlage nicht in der Vorlagenliste</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Vorlagendatei nicht gefunden</translation>
    </message>
    <message>
        <source>The configuration directory %1 cannot be listed</source>
        <translation>Das Konfigurationsverzeichnis %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The data file name %1 is not allowed</source>
        <translation>Der Datendateiname %1 ist nicht erlaubt</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted: %2</source>
        <translation>Die Datei %1 konnte nicht entschlüsselt werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted</source>
        <translation>Die Datei %1 konnte nicht verschlüsselt werden</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The key file %1 could not be read: %2</source>
        <translation>Die Schlüsseldatei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The key file %1 holds no valid key</source>
        <translation>Die Schlüsseldatei %1 enthält keinen gültigen Schlüssel</translation>
    </message>
    <message>
        <source>The result file and the run log would be one file, %1</source>
        <translation>Ergebnisdatei und Protokoll wären dieselbe Datei, %1</translation>
    </message>
    <message>
        <source>The result file name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Der Name der Ergebnisdatei „%1“ darf kein Pfadtrennzeichen und kein Steuerzeichen enthalten und nicht „.“ oder „..“ sein</translation>
    </message>
    <message>
        <source>The result file would write into %1, a file of the configuration</source>
        <translation>Die Ergebnisdatei würde in %1 schreiben, eine Datei der Konfiguration</translation>
    </message>
    <message>
        <source>The run log would write into %1, a file of the configuration</source>
        <translation>Das Protokoll würde in %1 schreiben, eine Datei der Konfiguration</translation>
    </message>
    <message>
        <source>The run-log name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Der Name des Protokolls „%1“ darf kein Pfadtrennzeichen und kein Steuerzeichen enthalten und nicht „.“ oder „..“ sein</translation>
    </message>
    <message>
        <source>The template file name %1 is not allowed</source>
        <translation>Der Vorlagendateiname %1 ist nicht erlaubt</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most such a file may hold</source>
        <translation>sie ist größer als %1 Bytes, das Höchstmaß für eine solche Datei</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The result file %1 is a link; a run never writes through a link</source>
        <translation>Die Ergebnisdatei %1 ist eine Verknüpfung; ein Lauf schreibt nie durch eine Verknüpfung</translation>
    </message>
    <message>
        <source>The run log %1 is a link; a run never writes through a link</source>
        <translation>Das Protokoll %1 ist eine Verknüpfung; ein Lauf schreibt nie durch eine Verknüpfung</translation>
    </message>
    <message>
        <source>The result file %1 is not a regular file; a run writes only regular files</source>
        <translation>Die Ergebnisdatei %1 ist keine gewöhnliche Datei; ein Lauf schreibt nur gewöhnliche Dateien</translation>
    </message>
    <message>
        <source>The run log %1 is not a regular file; a run writes only regular files</source>
        <translation>Das Protokoll %1 ist keine gewöhnliche Datei; ein Lauf schreibt nur gewöhnliche Dateien</translation>
    </message>
    <message>
        <source>The run log %1 has %2 names (hard links); a run appends only to a file of one name</source>
        <translation>Das Protokoll %1 hat %2 Namen (harte Verknüpfungen); ein Lauf hängt nur an eine Datei mit einem Namen an</translation>
    </message>
</context>
<context>
    <name>ConfigJson</name>
    <message>
        <source>The value of %1 cannot be written as JSON</source>
        <translation>Der Wert von %1 kann nicht als JSON geschrieben werden</translation>
    </message>
    <message>
        <source>the file does not hold a JSON object</source>
        <translation>die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the file is not valid JSON</source>
        <translation>die Datei ist kein gültiges JSON</translation>
    </message>
    <message>
        <source>the file is not valid UTF-8</source>
        <translation>die Datei ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the file starts with a byte-order mark</source>
        <translation>die Datei beginnt mit einer Bytereihenfolge-Markierung</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a whole number lies between %3 and %4</source>
        <translation>die Zahl von %1, %2, liegt außerhalb des Bereichs: eine ganze Zahl liegt zwischen %3 und %4</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a number lies between %3 and %4</source>
        <translation>die Zahl von %1, %2, liegt außerhalb des Bereichs: eine Zahl liegt zwischen %3 und %4</translation>
    </message>
    <message>
        <source>the value of %1 is not a text, number or boolean</source>
        <translation>der Wert von %1 ist weder Text noch Zahl noch Wahrheitswert</translation>
    </message>
</context>
<context>
    <name>DataLoading</name>
    <message>
        <source>Data file %1 could not be read</source>
        <translation>Die Datendatei %1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>GenerationRun</name>
    <message>
        <source>%1 is %2, out of range: it must lie between %3 and %4</source>
        <translation>%1 ist %2, außerhalb des Bereichs: der Wert muss zwischen %3 und %4 liegen</translation>
    </message>
    <message>
        <source>ColumnOrder holds %1 characters; no choice of columns needs more than %2</source>
        <translation>ColumnOrder enthält %1 Zeichen; keine Spaltenauswahl braucht mehr als %2</translation>
    </message>
    <message>
        <source>Dataset names %1 countries; no choice of countries needs more than %2</source>
        <translation>Dataset nennt %1 Länder; keine Länderauswahl braucht mehr als %2</translation>
    </message>
    <message>
        <source>InputPath may not hold a NUL character</source>
        <translation>InputPath darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>No column is selected: choose the output columns first</source>
        <translation>Keine Spalte ausgewählt: wählen Sie zuerst die Ausgabespalten</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>Kein Land ausgewählt</translation>
    </message>
    <message>
        <source>NumberRecords is not a whole number of records</source>
        <translation>NumberRecords ist keine ganze Zahl von Datensätzen</translation>
    </message>
    <message>
        <source>The key file %1 cannot be used</source>
        <translation>Die Schlüsseldatei %1 kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>The output format %1 is unknown</source>
        <translation>Das Ausgabeformat %1 ist unbekannt</translation>
    </message>
    <message>
        <source>The run log %1 cannot be written: %2</source>
        <translation>Das Protokoll %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The run was stopped after %1 of %2 records</source>
        <translation>Der Lauf wurde nach %1 von %2 Datensätzen angehalten</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>No run-log file is set</source>
        <translation>Keine Protokolldatei festgelegt</translation>
    </message>
    <message>
        <source>The run log %1 could not be opened: %2</source>
        <translation>Das Protokoll %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The run log %1 could not be written: %2</source>
        <translation>Das Protokoll %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>OutputWriter</name>
    <message>
        <source>The writer was given no configuration or no records.</source>
        <translation>Der Ausgabe fehlen Konfiguration oder Datensätze.</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records' temporary file is gone</source>
        <translation>Die temporäre Datei der Datensätze ist verschwunden</translation>
    </message>
    <message>
        <source>The records' temporary file was changed</source>
        <translation>Die temporäre Datei der Datensätze wurde verändert</translation>
    </message>
    <message>
        <source>the records</source>
        <translation>die Datensätze</translation>
    </message>
</context>
<context>
    <name>ResultSink</name>
    <message>
        <source>The result file %1 could not be written</source>
        <translation>Die Ergebnisdatei %1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ResultStream</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Die Ergebnisdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Die Ergebnisdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>%1 %2 holds a control character; no name may hold one</source>
        <translation>%1 %2 enthält ein Steuerzeichen; kein Name darf eines enthalten</translation>
    </message>
    <message>
        <source>ColumnOrder holds a code that no column has: %1</source>
        <translation>ColumnOrder enthält einen Code, den keine Spalte hat: %1</translation>
    </message>
    <message>
        <source>ColumnOrder holds codes that no column has: %1</source>
        <translation>ColumnOrder enthält Codes, die keine Spalte hat: %1</translation>
    </message>
    <message>
        <source>The input directory %1 does not exist</source>
        <translation>Das Eingabeverzeichnis %1 existiert nicht</translation>
    </message>
    <message>
        <source>The heading of %1 has %2 characters; a workbook cell holds at most %3</source>
        <translation>Die Überschrift von %1 hat %2 Zeichen; eine Zelle einer Arbeitsmappe fasst höchstens %3</translation>
    </message>
    <message>
        <source>%1 is %2; a workbook cell holds at most %3 characters and values of %4 run up to %5 past %1, so with Excel it may be %6 at most</source>
        <translation>%1 ist %2; eine Zelle einer Arbeitsmappe fasst höchstens %3 Zeichen und Werte von %4 reichen bis zu %5 über %1 hinaus, daher darf es mit Excel höchstens %6 sein</translation>
    </message>
    <message>
        <source>MinBitcoin %1 to MaxBitcoin %2 lies outside the lengths a Bitcoin address can have, %3 to %4 characters; the range must reach into them</source>
        <translation>MinBitcoin %1 bis MaxBitcoin %2 liegt außerhalb der Längen, die eine Bitcoin-Adresse haben kann, %3 bis %4 Zeichen; der Bereich muss in sie hineinreichen</translation>
    </message>
    <message>
        <source>Dataset names a country code without data files in %1: %2</source>
        <translation>Dataset nennt einen Ländercode ohne Datendateien in %1: %2</translation>
    </message>
    <message>
        <source>Dataset names country codes without data files in %1: %2</source>
        <translation>Dataset nennt Ländercodes ohne Datendateien in %1: %2</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) ends in a blank, which MariaDB refuses</source>
        <translation>Der Spaltenname %1 (die Überschrift von %2) endet mit einem Leerzeichen, was MariaDB ablehnt</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>Der Spaltenname %1 (die Überschrift von %2) enthält ein Zeichen außerhalb der Basic Multilingual Plane, was MariaDB ablehnt</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is %3 bytes long; the limit is %4 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>Der Spaltenname %1 (die Überschrift von %2) ist %3 Bytes lang; die Grenze liegt bei %4 Bytes (PostgreSQL kürzt längere Namen, MariaDB lehnt solche mit mehr als 64 Zeichen ab)</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>Der Spaltenname %1 (die Überschrift von %2) ist leer, was PostgreSQL und MariaDB ablehnen</translation>
    </message>
    <message>
        <source>The heading of %1, %2, holds a control character; no heading may hold one</source>
        <translation>Die Überschrift von %1, %2, enthält ein Steuerzeichen; keine Überschrift darf eines enthalten</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) ends in a blank, which MariaDB refuses</source>
        <translation>Der Tabellenname %1 (tableName) endet mit einem Leerzeichen, was MariaDB ablehnt</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>Der Tabellenname %1 (tableName) enthält ein Zeichen außerhalb der Basic Multilingual Plane, was MariaDB ablehnt</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is %2 bytes long; the limit is %3 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>Der Tabellenname %1 (tableName) ist %2 Bytes lang; die Grenze liegt bei %3 Bytes (PostgreSQL kürzt längere Namen, MariaDB lehnt solche mit mehr als 64 Zeichen ab)</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>Der Tabellenname %1 (tableName) ist leer, was PostgreSQL und MariaDB ablehnen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>SpillFile</name>
    <message>
        <source>Cannot create a temporary file for %1 in %2: %3</source>
        <translation>Für %1 kann in %2 keine temporäre Datei angelegt werden: %3</translation>
    </message>
    <message>
        <source>Cannot read %1 back from their temporary file in %2: %3</source>
        <translation>%1 können nicht aus ihrer temporären Datei in %2 zurückgelesen werden: %3</translation>
    </message>
    <message>
        <source>Cannot write %1 to a temporary file in %2: %3</source>
        <translation>%1 können nicht in eine temporäre Datei in %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>sie endet zu früh</translation>
    </message>
</context>
<context>
    <name>TextResultSink</name>
    <message>
        <source>The result file %1 was never opened</source>
        <translation>Die Ergebnisdatei %1 wurde nie geöffnet</translation>
    </message>
    <message>
        <source>the result's records</source>
        <translation>die Datensätze des Ergebnisses</translation>
    </message>
</context>
<context>
    <name>WorkbookResultSink</name>
    <message>
        <source>The workbook was never created.</source>
        <translation>Die Arbeitsmappe wurde nie angelegt.</translation>
    </message>
</context>
<context>
    <name>XlsxOutputWriter</name>
    <message>
        <source>A workbook sheet holds at most %1 columns.</source>
        <translation>Ein Tabellenblatt fasst höchstens %1 Spalten.</translation>
    </message>
    <message>
        <source>A workbook sheet holds at most %1 records below its headings; %2 were asked for</source>
        <translation>Ein Tabellenblatt fasst unter seinen Überschriften höchstens %1 Datensätze; verlangt wurden %2</translation>
    </message>
    <message>
        <source>Cannot add the sheet to the workbook.</source>
        <translation>Das Tabellenblatt kann der Arbeitsmappe nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1.</source>
        <translation>Die Arbeitsmappe %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: %2</source>
        <translation>Die Arbeitsmappe %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: no free temporary name</source>
        <translation>Die Arbeitsmappe %1 kann nicht angelegt werden: kein freier temporärer Name</translation>
    </message>
    <message>
        <source>Cannot replace the workbook %1.</source>
        <translation>Die Arbeitsmappe %1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row %2: %3</source>
        <translation>Zelle %1 der Zeile %2 kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row 1: %2</source>
        <translation>Zelle %1 der Zeile 1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: %2</source>
        <translation>Die Arbeitsmappe %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: its sheet has no rows</source>
        <translation>Die Arbeitsmappe %1 kann nicht geschrieben werden: ihr Tabellenblatt hat keine Zeilen</translation>
    </message>
    <message>
        <source>Invalid sheet name: %1</source>
        <translation>Ungültiger Name des Tabellenblatts: %1</translation>
    </message>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>Die Arbeitsmappe hat kein Tabellenblatt.</translation>
    </message>
    <message>
        <source>The workbook was never created.</source>
        <translation>Die Arbeitsmappe wurde nie angelegt.</translation>
    </message>
</context>
<context>
    <name>XlsxPackageCheck</name>
    <message>
        <source>Premature end of document.</source>
        <translation>Vorzeitiges Ende des Dokuments.</translation>
    </message>
    <message>
        <source>it cannot be read back</source>
        <translation>sie kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>it is no complete package</source>
        <translation>sie ist kein vollständiges Paket</translation>
    </message>
    <message>
        <source>its directory is damaged</source>
        <translation>ihr Verzeichnis ist beschädigt</translation>
    </message>
    <message>
        <source>part %1 cannot be unpacked</source>
        <translation>Teil %1 kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>part %1 does not match its checksum</source>
        <translation>Teil %1 passt nicht zu seiner Prüfsumme</translation>
    </message>
    <message>
        <source>part %1 is cut short</source>
        <translation>Teil %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>part %1 is incomplete: %2</source>
        <translation>Teil %1 ist unvollständig: %2</translation>
    </message>
    <message>
        <source>part %1 is missing</source>
        <translation>Teil %1 fehlt</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>a part is still open</source>
        <translation>ein Teil ist noch offen</translation>
    </message>
    <message>
        <source>no part is open</source>
        <translation>kein Teil ist offen</translation>
    </message>
    <message>
        <source>no such place in the part's head</source>
        <translation>keine solche Stelle im Kopf des Teils</translation>
    </message>
    <message>
        <source>part %1 cannot be packed</source>
        <translation>Teil %1 kann nicht gepackt werden</translation>
    </message>
    <message>
        <source>part %1 passes the 4 GiB a plain package holds</source>
        <translation>Teil %1 überschreitet die 4 GiB, die ein einfaches Paket fasst</translation>
    </message>
</context>
</TS>
