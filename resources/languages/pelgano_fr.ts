<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>GDPR</source>
        <translation>RGPD</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Mentions légales</translation>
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
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Noms de colonnes</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Formats supplémentaires</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Paramètres d’entrée</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Cas de test négatifs</translation>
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
        <translation>Colonnes de sortie</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Formats de mot de passe</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Utiliser ces parties de la configuration pour ce modèle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Aucune configuration chargée</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Modèles Pelgano</translation>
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
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Nom de naissance</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Adresse Bitcoin</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>Valeur de validation de la carte (CVV)</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Carte de crédit expiration</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Valeur de validation (CVV)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Noms de colonnes</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Champ combiné</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Champ combiné 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Numéro de Carte de Crédit</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>La date de livraison</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Date d'expiration</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prénom</translation>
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
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Texte long</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>numéro de passeport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Numérotation séquentielle</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>N'importe quel chiffre</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Etat fédéral</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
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
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Indicatif régional</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Valeur de validation de la carte</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Champ combiné 1</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Champ composé</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Champ composé 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Champ composé 2</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Date d’expiration de la carte de crédit</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Numéro de carte de crédit</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Jour de livraison</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Numéro formaté</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Numéro de passeport</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Numéro d’identification personnel</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Numéro de séquence</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Numéro séquentiel</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Compte social Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Compte social Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Compte social Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Compte social Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Compte social Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Compte social X</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Numéro de TVA</translation>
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
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Nom de naissance</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>Valeur de validation de la carte (CVV)</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Carte de crédit expiration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Champ combiné</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Champ combiné 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Champ combiné 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>La date de livraison</translation>
    </message>
    <message>
        <source>Every column above the line ==== will be used, columns below will be ignored. Columnorder is for creating the output list. Combined Field 1 and 2 will combine more columns in one column. Use drag and drop to move the columns up and down.</source>
        <translation>Toutes les colonnes au-dessus de la ligne ==== seront utilisées, les colonnes inférieures seront ignorées. Columnorder sert à créer la liste de sortie. Les champs combinés 1 et 2 combineront plusieurs colonnes dans une seule colonne. Utilisez le glisser-déposer pour déplacer les colonnes vers le haut ou vers le bas.</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prénom</translation>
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
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Texte long</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Colonnes de sortie</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>numéro de passeport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <source>Selected Columns</source>
        <translation>Colonnes sélectionnées</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Numérotation séquentielle</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Etat fédéral</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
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
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Indicatif régional</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Adresse Bitcoin</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Valeur de validation (CVV)</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Valeur de validation de la carte</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Champ composé</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Champ composé 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Champ composé 2</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Numéro de Carte de Crédit</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Date d’expiration de la carte de crédit</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Numéro de carte de crédit</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Jour de livraison</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Date d'expiration</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Numéro formaté</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Numéro de passeport</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Numéro d’identification personnel</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Numéro de séquence</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Numéro séquentiel</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Compte social Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Compte social Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Compte social Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Compte social Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Compte social Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Compte social X</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>N'importe quel chiffre</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Numéro de TVA</translation>
    </message>
</context>
<context>
    <name>EditTemplateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Noms de colonnes</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Formats supplémentaires</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Paramètres d’entrée</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Cas de test négatifs</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>Aucun modèle chargé</translation>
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
        <translation>Colonnes de sortie</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Formats de mot de passe</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Utiliser ces parties de la configuration pour ce modèle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Aucune configuration chargée</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Modèles Pelgano</translation>
    </message>
</context>
<context>
    <name>ExtraWidgetDialog</name>
    <message>
        <source>% for Gmail email</source>
        <translation>% d’adresses Gmail</translation>
    </message>
    <message>
        <source>% for faked Credit Card</source>
        <translation>% de fausses cartes de crédit</translation>
    </message>
    <message>
        <source>% for fantasy email</source>
        <translation>% d’e-mails fantaisie</translation>
    </message>
    <message>
        <source>+ x working days</source>
        <translation>+ x jours ouvrables</translation>
    </message>
    <message>
        <source>Allow company emails</source>
        <translation>Autoriser les e-mails d’entreprise</translation>
    </message>
    <message>
        <source>Allow private emails</source>
        <translation>Autoriser les e-mails privés</translation>
    </message>
    <message>
        <source>Allow university emails</source>
        <translation>Autoriser les e-mails universitaires</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Formats supplémentaires</translation>
    </message>
    <message>
        <source>Format for Numbers</source>
        <translation>Format des numéros</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Âge maximal</translation>
    </message>
    <message>
        <source>Minimum age for birthday</source>
        <translation>Âge minimal pour l’anniversaire</translation>
    </message>
    <message>
        <source>Numbering Start</source>
        <translation>Début de la numérotation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spaces in IBAN</source>
        <translation>Espaces dans l’IBAN</translation>
    </message>
    <message>
        <source>% for a faked Credit Card</source>
        <translation>% pour une fausse carte de crédit</translation>
    </message>
    <message>
        <source>% for a personal GMail Address</source>
        <translation>% pour une adresse Gmail personnelle</translation>
    </message>
    <message>
        <source>% for a personal fantasy Email</source>
        <translation>% pour un e-mail fantaisie personnel</translation>
    </message>
    <message>
        <source>Delivery of goods in how many working days</source>
        <translation>Livraison des marchandises en combien de jours ouvrables</translation>
    </message>
    <message>
        <source>Email Address: Business</source>
        <translation>Adresse e-mail : professionnelle</translation>
    </message>
    <message>
        <source>Email Address: Private</source>
        <translation>Adresse e-mail : privée</translation>
    </message>
    <message>
        <source>Email Address: University</source>
        <translation>Adresse e-mail : universitaire</translation>
    </message>
    <message>
        <source>Enter columnformat, an upper case letter for every column, for explanation read documentation</source>
        <translation>Saisissez le format des colonnes, une majuscule par colonne ; voir la documentation</translation>
    </message>
    <message>
        <source>Explanation for number format</source>
        <translation>Explication du format des nombres</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>First Number in sequence</source>
        <translation>Premier numéro de la séquence</translation>
    </message>
    <message>
        <source>IBAN with Spaces</source>
        <translation>IBAN avec espaces</translation>
    </message>
    <message>
        <source>Maximum age for birthday</source>
        <translation>Âge maximal pour l’anniversaire</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Créer la table</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message>
        <source>Linebreak</source>
        <translation>Saut de ligne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output as JSON Array</source>
        <translation>Sortie en tableau JSON</translation>
    </message>
    <message>
        <source>Output incl. empty values</source>
        <translation>Sortie avec les valeurs vides</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Guillemets</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Nom de la table</translation>
    </message>
    <message>
        <source>XML Record Name</source>
        <translation>Nom de l’enregistrement XML</translation>
    </message>
    <message>
        <source>XML Root Name</source>
        <translation>Nom de la racine XML</translation>
    </message>
    <message>
        <source>CR Macintosh Line feed</source>
        <translation>CR saut de ligne Macintosh</translation>
    </message>
    <message>
        <source>CRLF Windows Line feed</source>
        <translation>CRLF saut de ligne Windows</translation>
    </message>
    <message>
        <source>CSV File format extension</source>
        <translation>Extension des fichiers CSV</translation>
    </message>
    <message>
        <source>CSV Standard Output</source>
        <translation>Sortie CSV standard</translation>
    </message>
    <message>
        <source>Comma as CSV delimiter</source>
        <translation>Virgule comme séparateur CSV</translation>
    </message>
    <message>
        <source>Enter form of the delimiter (SEMICOLON, COMA, TAB)</source>
        <translation>Saisissez le type de délimiteur (SEMICOLON, COMA, TAB)</translation>
    </message>
    <message>
        <source>Enter form of the line feed (CR, LF, CRLF)</source>
        <translation>Saisissez le type de saut de ligne (CR, LF, CRLF)</translation>
    </message>
    <message>
        <source>Enter form of the quote (No, Single, Double)</source>
        <translation>Saisissez le type de guillemets (No, Single, Double)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>Export as JSON Array</source>
        <translation>Exporter en tableau JSON</translation>
    </message>
    <message>
        <source>Export as SQL</source>
        <translation>Exporter en SQL</translation>
    </message>
    <message>
        <source>Export as XML</source>
        <translation>Exporter en XML</translation>
    </message>
    <message>
        <source>Force double quote around text</source>
        <translation>Forcer les guillemets doubles autour du texte</translation>
    </message>
    <message>
        <source>Force single quote around text</source>
        <translation>Forcer les guillemets simples autour du texte</translation>
    </message>
    <message>
        <source>JSON Export empty values</source>
        <translation>Export JSON des valeurs vides</translation>
    </message>
    <message>
        <source>JSON File format extension</source>
        <translation>Extension des fichiers JSON</translation>
    </message>
    <message>
        <source>LF Unix Line feed</source>
        <translation>LF saut de ligne Unix</translation>
    </message>
    <message>
        <source>LOG File format extension</source>
        <translation>Extension du fichier journal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Record Name in XML</source>
        <translation>Nom de l’enregistrement en XML</translation>
    </message>
    <message>
        <source>Root Name in XML</source>
        <translation>Nom de la racine en XML</translation>
    </message>
    <message>
        <source>SQL Create table</source>
        <translation>SQL créer la table</translation>
    </message>
    <message>
        <source>SQL File format extension</source>
        <translation>Extension des fichiers SQL</translation>
    </message>
    <message>
        <source>SQL Table name</source>
        <translation>Nom de la table SQL</translation>
    </message>
    <message>
        <source>Semicolon as CSV delimiter</source>
        <translation>Point-virgule comme séparateur CSV</translation>
    </message>
    <message>
        <source>Tabulator as CSV separator</source>
        <translation>Tabulation comme séparateur CSV</translation>
    </message>
    <message>
        <source>XLSX File format extension</source>
        <translation>Extension des fichiers XLSX</translation>
    </message>
    <message>
        <source>XML File format extension</source>
        <translation>Extension des fichiers XML</translation>
    </message>
</context>
<context>
    <name>InputWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choisir un répertoire</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Input Path</source>
        <translation>Chemin d’entrée</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Paramètres d’entrée</translation>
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
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Aucune configuration chargée</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The configuration directory does not exist.</source>
        <translation>Le répertoire de configuration n’existe pas.</translation>
    </message>
    <message>
        <source>The configuration could not be initialized.</source>
        <translation>La configuration n’a pas pu être initialisée.</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>La configuration n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The run-log directory cannot be created.</source>
        <translation>Le répertoire du journal ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The generation stopped before its end</source>
        <translation>La génération s’est arrêtée avant la fin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choisir un répertoire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Noms de colonnes</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>Fichier de configuration</translation>
    </message>
    <message>
        <source>Configuration check</source>
        <translation>Vérification de la configuration</translation>
    </message>
    <message>
        <source>Configuration is not complete</source>
        <translation>La configuration n’est pas terminée</translation>
    </message>
    <message>
        <source>Configuration loaded</source>
        <translation>Configuration chargée</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration sauvegardée</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Erreur lors de la lecture de la configuration</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Formats supplémentaires</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisez</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Paramètres d’entrée</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Keys missing are</source>
        <translation>Les clés manquantes sont</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Cas de test négatifs</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Aucune configuration chargée</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Colonnes de sortie</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Formats de mot de passe</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Reset Configuration and Templates to default</source>
        <translation>Réinitialiser la configuration et les modèles par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>This is not a complete or correct configuration file</source>
        <translation>Il ne s’agit pas d’un fichier de configuration complet ou correct</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Indicatif régional</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Birthmonth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Nom de naissance</translation>
    </message>
    <message>
        <source>Birthyear</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Birtmonth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Adresse Bitcoin</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>Valeur de validation de la carte (CVV)</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Carte de crédit expiration</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Valeur de validation (CVV)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Valeur de validation de la carte</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Champ combiné</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Champ combiné 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Champ combiné 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Champ composé</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Champ composé 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Champ composé 2</translation>
    </message>
    <message>
        <source>Configuration Directory</source>
        <translation>Répertoire de configuration</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Numéro de Carte de Crédit</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Date d’expiration de la carte de crédit</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Numéro de carte de crédit</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>La date de livraison</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Jour de livraison</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Div.</source>
        <translation>Div.</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Executing: Generate Testdata</source>
        <translation>Exécution : génération des données de test</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Date d'expiration</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Numéro formaté</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Input Path</source>
        <translation>Chemin d’entrée</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Texte long</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>Mr.</source>
        <translation>M.</translation>
    </message>
    <message>
        <source>Ms.</source>
        <translation>Mme</translation>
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
        <translation>Chemin de sortie</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>numéro de passeport</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Numéro de passeport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Modèles Pelgano</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Numéro d’identification personnel</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>Enregistrer les options</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Numérotation séquentielle</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Numéro de séquence</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Numéro séquentiel</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Compte social Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Compte social Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Compte social Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Compte social Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Compte social Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Compte social X</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>N'importe quel chiffre</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Etat fédéral</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>divorced</source>
        <translation>divorcé</translation>
    </message>
    <message>
        <source>married</source>
        <translation>marié</translation>
    </message>
    <message>
        <source>single</source>
        <translation>célibataire</translation>
    </message>
    <message>
        <source>widowed</source>
        <translation>veuf</translation>
    </message>
    <message>
        <source>Loading About</source>
        <translation>Chargement de À propos</translation>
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
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>Carte de crédit expiration</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>Valeur de validation (CVV)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Numéro de Carte de Crédit</translation>
    </message>
    <message>
        <source>Extra Chars</source>
        <translation>Caractères supplémentaires</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Texte long</translation>
    </message>
    <message>
        <source>Max. Length</source>
        <translation>Longueur maximale</translation>
    </message>
    <message>
        <source>Min. Length</source>
        <translation>Longueur minimale</translation>
    </message>
    <message>
        <source>Negative Testcase</source>
        <translation>Cas de test négatif</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Cas de test négatifs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Compte social Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Compte social Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Compte social Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Compte social Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Compte social Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Compte social X</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Indicatif régional</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Nom de naissance</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Adresse Bitcoin</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>Valeur de validation de la carte (CVV)</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Valeur de validation de la carte</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Champ combiné</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Champ combiné 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Champ combiné 2</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Champ composé</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Champ composé 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Champ composé 2</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Date d’expiration de la carte de crédit</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Numéro de carte de crédit</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>La date de livraison</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Jour de livraison</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Date d'expiration</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Numéro formaté</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>État civil</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>numéro de passeport</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Numéro de passeport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Numéro d’identification personnel</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Pinterest</source>
        <translation>Pinterest</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>Numérotation séquentielle</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Numéro de séquence</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Numéro séquentiel</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>N'importe quel chiffre</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Etat fédéral</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Numéro de TVA</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choisir un répertoire</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>Aucun pays sélectionné</translation>
    </message>
    <message>
        <source>Number of records</source>
        <translation>Nb. d’enregistrements</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Output Countries</source>
        <translation>Pays de sortie</translation>
    </message>
    <message>
        <source>Output Language</source>
        <translation>Langue de sortie</translation>
    </message>
    <message>
        <source>Output Path</source>
        <translation>Chemin de sortie</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Result File</source>
        <translation>Fichier de résultat</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Aucune configuration chargée</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>The list of countries could not be read.</source>
        <translation>La liste des pays n’a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>PasswordWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Digits in Password</source>
        <translation>Chiffres dans le mot de passe</translation>
    </message>
    <message>
        <source>Lower Chars in Password</source>
        <translation>Minuscules dans le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password Max. Length</source>
        <translation>Longueur max. du mot de passe</translation>
    </message>
    <message>
        <source>Password Min. Length</source>
        <translation>Longueur min. du mot de passe</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Formats de mot de passe</translation>
    </message>
    <message>
        <source>Special Chars in Password</source>
        <translation>Caractères spéciaux du mot de passe</translation>
    </message>
    <message>
        <source>Upper Chars in Password</source>
        <translation>Majuscules dans le mot de passe</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter a number</source>
        <translation>(ENTRÉE) pour la valeur par défaut ou saisissez un nombre</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter special characters</source>
        <translation>(ENTRÉE) pour la valeur par défaut ou saisissez des caractères spéciaux</translation>
    </message>
    <message>
        <source>Max. Length lower than Min. Length, taking as Max. Length</source>
        <translation>Longueur max. inférieure à la longueur min., prise comme longueur max.</translation>
    </message>
    <message>
        <source>May the password include lowercase letters?</source>
        <translation>Le mot de passe peut-il contenir des minuscules ?</translation>
    </message>
    <message>
        <source>May the password include numbers?</source>
        <translation>Le mot de passe peut-il contenir des chiffres ?</translation>
    </message>
    <message>
        <source>May the password include special characters?</source>
        <translation>Le mot de passe peut-il contenir des caractères spéciaux ?</translation>
    </message>
    <message>
        <source>May the password include uppercase letters?</source>
        <translation>Le mot de passe peut-il contenir des majuscules ?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Should the password be according to standards? (Length 8-15, with Lower/Uppercase/Numbers and Special Characters)</source>
        <translation>Le mot de passe doit-il respecter les normes ? (longueur 8-15, avec minuscules/majuscules, chiffres et caractères spéciaux)</translation>
    </message>
    <message>
        <source>Which special characters may the password include?</source>
        <translation>Quels caractères spéciaux le mot de passe peut-il contenir ?</translation>
    </message>
</context>
<context>
    <name>RunClassDialog</name>
    <message>
        <source>Generating</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>This is a preview only. The result file is in</source>
        <translation>Il s’agit d’un aperçu uniquement. Le fichier de résultat se trouve dans</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Important</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; must hold a whole number.</source>
        <translation>Le champ « %1 » doit contenir un nombre entier.</translation>
    </message>
</context>
<context>
    <name>TemplatesWidget</name>
    <message>
        <source>Add Template</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Charger le modèle</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Modèles Pelgano</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Add Template Cancelled</source>
        <translation>Ajout du modèle annulé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Configuration not saved</source>
        <translation>Configuration non sauvegardée</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration sauvegardée</translation>
    </message>
    <message>
        <source>Edit Template Cancelled</source>
        <translation>Modification du modèle annulée</translation>
    </message>
    <message>
        <source>No Template loaded</source>
        <translation>Aucun modèle chargé</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>Aucune configuration chargée</translation>
    </message>
    <message>
        <source>No template added</source>
        <translation>Aucun modèle ajouté</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>Aucun modèle chargé</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>Aucun modèle sélectionné</translation>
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
        <translation>Enregistrez d’abord la configuration</translation>
    </message>
    <message>
        <source>Template File or Name empty</source>
        <translation>Fichier ou nom du modèle vide</translation>
    </message>
    <message>
        <source>Template file does not exist</source>
        <translation>Le fichier du modèle n’existe pas</translation>
    </message>
    <message>
        <source>Template loaded</source>
        <translation>Modèle chargé</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Modèle absent de la liste des modèles</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Modèle enregistré</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Fichier du modèle introuvable</translation>
    </message>
    <message>
        <source>The file name %1 is not allowed: it may hold no path separator or control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Le nom de fichier %1 n&#x27;est pas autorisé : il ne doit contenir ni séparateur de chemin ni caractère de contrôle, ni être &quot;.&quot; ou &quot;..&quot;</translation>
    </message>
    <message>
        <source>The file name %1 is the configuration file itself</source>
        <translation>Le nom de fichier %1 est celui du fichier de configuration</translation>
    </message>
    <message>
        <source>The template %1 already uses the file name %2</source>
        <translation>Le modèle %1 utilise déjà le nom de fichier %2</translation>
    </message>
    <message>
        <source>The key %1 of the section %2 is missing</source>
        <translation>La clé %1 de la section %2 est manquante</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>Supprimer le modèle %1 ?</translation>
    </message>
    <message>
        <source>The file %1 already exists in the configuration directory; choose another file name</source>
        <translation>Le fichier %1 existe déjà dans le répertoire de configuration ; choisissez un autre nom de fichier</translation>
    </message>
    <message>
        <source>The file %1 of the template %2 is missing. Remove the template from the list?</source>
        <translation>Le fichier %1 du modèle %2 est introuvable. Retirer le modèle de la liste ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>PDFView</name>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Le document %1 est introuvable.</translation>
    </message>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>Le document %1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>ConfigClass</name>
    <message>
        <source>The run-log name is empty</source>
        <translation>Le nom du journal est vide</translation>
    </message>
    <message>
        <source>The result file name is empty</source>
        <translation>Le nom du fichier de résultat est vide</translation>
    </message>
    <message>
        <source>The configuration directory is in use by another program (lock file %1)</source>
        <translation>Le répertoire de configuration est utilisé par un autre programme (fichier de verrou %1)</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: permission denied</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé : permission refusée</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Le nom de fichier désigne un répertoire</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Le fichier existant %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Data file %1 could not be decrypted: %2</source>
        <translation>Le fichier de données %1 n’a pas pu être déchiffré : %2</translation>
    </message>
    <message>
        <source>Data file %1 could not be encrypted</source>
        <translation>Le fichier de données %1 n’a pas pu être chiffré</translation>
    </message>
    <message>
        <source>Data file %1 could not be read: %2</source>
        <translation>Le fichier de données %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Erreur lors de la lecture de la configuration</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Aucun nom de fichier indiqué</translation>
    </message>
    <message>
        <source>No key has been read</source>
        <translation>Aucune clé n’a été lue</translation>
    </message>
    <message>
        <source>No random key could be made</source>
        <translation>Aucune clé aléatoire n’a pu être créée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>Aucun modèle sélectionné</translation>
    </message>
    <message>
        <source>No valid key is held</source>
        <translation>Aucune clé valide n’est disponible</translation>
    </message>
    <message>
        <source>OutputPath may not hold a NUL character</source>
        <translation>OutputPath ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Modèle absent de la liste des modèles</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Fichier de modèle introuvable</translation>
    </message>
    <message>
        <source>The configuration directory %1 cannot be listed</source>
        <translation>Le répertoire de configuration %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>The data file name %1 is not allowed</source>
        <translation>Le nom de fichier de données %1 n’est pas autorisé</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted: %2</source>
        <translation>Le fichier %1 n’a pas pu être déchiffré : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted</source>
        <translation>Le fichier %1 n’a pas pu être chiffré</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Le fichier %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The key file %1 could not be read: %2</source>
        <translation>Le fichier de clé %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>The key file %1 holds no valid key</source>
        <translation>Le fichier de clé %1 ne contient aucune clé valide</translation>
    </message>
    <message>
        <source>The result file and the run log would be one file, %1</source>
        <translation>Le fichier de résultat et le journal seraient un seul fichier, %1</translation>
    </message>
    <message>
        <source>The result file name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Le nom du fichier de résultat « %1 » ne peut contenir ni séparateur de chemin ni caractère de contrôle, ni être « . » ou « .. »</translation>
    </message>
    <message>
        <source>The result file would write into %1, a file of the configuration</source>
        <translation>Le fichier de résultat écrirait dans %1, un fichier de la configuration</translation>
    </message>
    <message>
        <source>The run log would write into %1, a file of the configuration</source>
        <translation>Le journal écrirait dans %1, un fichier de la configuration</translation>
    </message>
    <message>
        <source>The run-log name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Le nom du journal « %1 » ne peut contenir ni séparateur de chemin ni caractère de contrôle, ni être « . » ou « .. »</translation>
    </message>
    <message>
        <source>The template file name %1 is not allowed</source>
        <translation>Le nom de fichier de modèle %1 n’est pas autorisé</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>est un répertoire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most such a file may hold</source>
        <translation>il dépasse %1 octets, le maximum pour un tel fichier</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The result file %1 is a link; a run never writes through a link</source>
        <translation>Le fichier de résultat %1 est un lien ; une exécution n’écrit jamais à travers un lien</translation>
    </message>
    <message>
        <source>The run log %1 is a link; a run never writes through a link</source>
        <translation>Le journal %1 est un lien ; une exécution n’écrit jamais à travers un lien</translation>
    </message>
    <message>
        <source>The result file %1 is not a regular file; a run writes only regular files</source>
        <translation>Le fichier de résultat %1 n’est pas un fichier ordinaire ; une exécution n’écrit que des fichiers ordinaires</translation>
    </message>
    <message>
        <source>The run log %1 is not a regular file; a run writes only regular files</source>
        <translation>Le journal %1 n’est pas un fichier ordinaire ; une exécution n’écrit que des fichiers ordinaires</translation>
    </message>
    <message>
        <source>The run log %1 has %2 names (hard links); a run appends only to a file of one name</source>
        <translation>Le journal %1 a %2 noms (liens physiques) ; une exécution n’ajoute qu’à un fichier d’un seul nom</translation>
    </message>
</context>
<context>
    <name>ConfigJson</name>
    <message>
        <source>The value of %1 cannot be written as JSON</source>
        <translation>La valeur de %1 ne peut pas être écrite en JSON</translation>
    </message>
    <message>
        <source>the file does not hold a JSON object</source>
        <translation>le fichier ne contient pas d’objet JSON</translation>
    </message>
    <message>
        <source>the file is not valid JSON</source>
        <translation>le fichier n’est pas du JSON valide</translation>
    </message>
    <message>
        <source>the file is not valid UTF-8</source>
        <translation>le fichier n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>the file starts with a byte-order mark</source>
        <translation>le fichier commence par une marque d’ordre des octets</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a whole number lies between %3 and %4</source>
        <translation>le nombre de %1, %2, est hors limites : un nombre entier est compris entre %3 et %4</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a number lies between %3 and %4</source>
        <translation>le nombre de %1, %2, est hors limites : un nombre est compris entre %3 et %4</translation>
    </message>
    <message>
        <source>the value of %1 is not a text, number or boolean</source>
        <translation>la valeur de %1 n’est ni un texte, ni un nombre, ni un booléen</translation>
    </message>
</context>
<context>
    <name>DataLoading</name>
    <message>
        <source>Data file %1 could not be read</source>
        <translation>Le fichier de données %1 n’a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>GenerationRun</name>
    <message>
        <source>%1 is %2, out of range: it must lie between %3 and %4</source>
        <translation>%1 vaut %2, hors limites : la valeur doit être comprise entre %3 et %4</translation>
    </message>
    <message>
        <source>ColumnOrder holds %1 characters; no choice of columns needs more than %2</source>
        <translation>ColumnOrder contient %1 caractères ; aucun choix de colonnes n’en demande plus de %2</translation>
    </message>
    <message>
        <source>Dataset names %1 countries; no choice of countries needs more than %2</source>
        <translation>Dataset nomme %1 pays ; aucun choix de pays n’en demande plus de %2</translation>
    </message>
    <message>
        <source>InputPath may not hold a NUL character</source>
        <translation>InputPath ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>No column is selected: choose the output columns first</source>
        <translation>Aucune colonne n’est sélectionnée : choisissez d’abord les colonnes de sortie</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>Aucun pays sélectionné</translation>
    </message>
    <message>
        <source>NumberRecords is not a whole number of records</source>
        <translation>NumberRecords n’est pas un nombre entier d’enregistrements</translation>
    </message>
    <message>
        <source>The key file %1 cannot be used</source>
        <translation>Le fichier de clé %1 ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>The output format %1 is unknown</source>
        <translation>Le format de sortie %1 est inconnu</translation>
    </message>
    <message>
        <source>The run log %1 cannot be written: %2</source>
        <translation>Le journal %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>The run was stopped after %1 of %2 records</source>
        <translation>La génération a été arrêtée après %1 enregistrements sur %2</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>No run-log file is set</source>
        <translation>Aucun fichier journal n’est défini</translation>
    </message>
    <message>
        <source>The run log %1 could not be opened: %2</source>
        <translation>Le journal %1 n’a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>The run log %1 could not be written: %2</source>
        <translation>Le journal %1 n’a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>OutputWriter</name>
    <message>
        <source>The writer was given no configuration or no records.</source>
        <translation>L’écriture n’a reçu ni configuration ni enregistrements.</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records' temporary file is gone</source>
        <translation>Le fichier temporaire des enregistrements a disparu</translation>
    </message>
    <message>
        <source>The records' temporary file was changed</source>
        <translation>Le fichier temporaire des enregistrements a été modifié</translation>
    </message>
    <message>
        <source>the records</source>
        <translation>les enregistrements</translation>
    </message>
</context>
<context>
    <name>ResultSink</name>
    <message>
        <source>The result file %1 could not be written</source>
        <translation>Le fichier de résultat %1 n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>ResultStream</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Impossible d’écrire le fichier de résultat %1 : %2</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Impossible d’écrire le fichier de résultat %1 : %2</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>%1 %2 holds a control character; no name may hold one</source>
        <translation>%1 %2 contient un caractère de contrôle ; aucun nom ne peut en contenir</translation>
    </message>
    <message>
        <source>ColumnOrder holds a code that no column has: %1</source>
        <translation>ColumnOrder contient un code qu’aucune colonne n’a : %1</translation>
    </message>
    <message>
        <source>ColumnOrder holds codes that no column has: %1</source>
        <translation>ColumnOrder contient des codes qu’aucune colonne n’a : %1</translation>
    </message>
    <message>
        <source>The input directory %1 does not exist</source>
        <translation>Le répertoire d’entrée %1 n’existe pas</translation>
    </message>
    <message>
        <source>The heading of %1 has %2 characters; a workbook cell holds at most %3</source>
        <translation>L’en-tête de %1 compte %2 caractères ; une cellule de classeur en contient au plus %3</translation>
    </message>
    <message>
        <source>%1 is %2; a workbook cell holds at most %3 characters and values of %4 run up to %5 past %1, so with Excel it may be %6 at most</source>
        <translation>%1 vaut %2 ; une cellule de classeur contient au plus %3 caractères et les valeurs de %4 peuvent dépasser %1 de %5, donc avec Excel il vaut au plus %6</translation>
    </message>
    <message>
        <source>MinBitcoin %1 to MaxBitcoin %2 lies outside the lengths a Bitcoin address can have, %3 to %4 characters; the range must reach into them</source>
        <translation>MinBitcoin %1 à MaxBitcoin %2 se trouve hors des longueurs qu’une adresse Bitcoin peut avoir, de %3 à %4 caractères ; la plage doit les atteindre</translation>
    </message>
    <message>
        <source>Dataset names a country code without data files in %1: %2</source>
        <translation>Dataset nomme un code de pays sans fichiers de données dans %1 : %2</translation>
    </message>
    <message>
        <source>Dataset names country codes without data files in %1: %2</source>
        <translation>Dataset nomme des codes de pays sans fichiers de données dans %1 : %2</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) ends in a blank, which MariaDB refuses</source>
        <translation>Le nom de colonne %1 (le titre de %2) se termine par une espace, ce que MariaDB refuse</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>Le nom de colonne %1 (le titre de %2) contient un caractère hors du plan multilingue de base, ce que MariaDB refuse</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is %3 bytes long; the limit is %4 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>Le nom de colonne %1 (le titre de %2) fait %3 octets ; la limite est de %4 octets (PostgreSQL tronque les noms plus longs, MariaDB refuse ceux de plus de 64 caractères)</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>Le nom de colonne %1 (le titre de %2) est vide, ce que PostgreSQL et MariaDB refusent</translation>
    </message>
    <message>
        <source>The heading of %1, %2, holds a control character; no heading may hold one</source>
        <translation>Le titre de %1, %2, contient un caractère de contrôle ; aucun titre ne peut en contenir</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) ends in a blank, which MariaDB refuses</source>
        <translation>Le nom de table %1 (tableName) se termine par une espace, ce que MariaDB refuse</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>Le nom de table %1 (tableName) contient un caractère hors du plan multilingue de base, ce que MariaDB refuse</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is %2 bytes long; the limit is %3 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>Le nom de table %1 (tableName) fait %2 octets ; la limite est de %3 octets (PostgreSQL tronque les noms plus longs, MariaDB refuse ceux de plus de 64 caractères)</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>Le nom de table %1 (tableName) est vide, ce que PostgreSQL et MariaDB refusent</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>SpillFile</name>
    <message>
        <source>Cannot create a temporary file for %1 in %2: %3</source>
        <translation>Impossible de créer un fichier temporaire pour %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>Cannot read %1 back from their temporary file in %2: %3</source>
        <translation>Impossible de relire %1 depuis leur fichier temporaire dans %2 : %3</translation>
    </message>
    <message>
        <source>Cannot write %1 to a temporary file in %2: %3</source>
        <translation>Impossible d’écrire %1 dans un fichier temporaire dans %2 : %3</translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>il se termine trop tôt</translation>
    </message>
</context>
<context>
    <name>TextResultSink</name>
    <message>
        <source>The result file %1 was never opened</source>
        <translation>Le fichier de résultat %1 n’a jamais été ouvert</translation>
    </message>
    <message>
        <source>the result's records</source>
        <translation>les enregistrements du résultat</translation>
    </message>
</context>
<context>
    <name>WorkbookResultSink</name>
    <message>
        <source>The workbook was never created.</source>
        <translation>Le classeur n’a jamais été créé.</translation>
    </message>
</context>
<context>
    <name>XlsxOutputWriter</name>
    <message>
        <source>A workbook sheet holds at most %1 columns.</source>
        <translation>Une feuille de classeur contient au plus %1 colonnes.</translation>
    </message>
    <message>
        <source>A workbook sheet holds at most %1 records below its headings; %2 were asked for</source>
        <translation>Une feuille de classeur contient au plus %1 enregistrements sous ses titres ; %2 ont été demandés</translation>
    </message>
    <message>
        <source>Cannot add the sheet to the workbook.</source>
        <translation>Impossible d’ajouter la feuille au classeur.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1.</source>
        <translation>Impossible de créer le classeur %1.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: %2</source>
        <translation>Impossible de créer le classeur %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: no free temporary name</source>
        <translation>Impossible de créer le classeur %1 : aucun nom temporaire libre</translation>
    </message>
    <message>
        <source>Cannot replace the workbook %1.</source>
        <translation>Impossible de remplacer le classeur %1.</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row %2: %3</source>
        <translation>Impossible d’écrire la cellule %1 de la ligne %2 : %3</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row 1: %2</source>
        <translation>Impossible d’écrire la cellule %1 de la ligne 1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: %2</source>
        <translation>Impossible d’écrire le classeur %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: its sheet has no rows</source>
        <translation>Impossible d’écrire le classeur %1 : sa feuille n’a aucune ligne</translation>
    </message>
    <message>
        <source>Invalid sheet name: %1</source>
        <translation>Nom de feuille non valide : %1</translation>
    </message>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>Le classeur n’a aucune feuille.</translation>
    </message>
    <message>
        <source>The workbook was never created.</source>
        <translation>Le classeur n’a jamais été créé.</translation>
    </message>
</context>
<context>
    <name>XlsxPackageCheck</name>
    <message>
        <source>Premature end of document.</source>
        <translation>Fin prématurée du document.</translation>
    </message>
    <message>
        <source>it cannot be read back</source>
        <translation>il ne peut pas être relu</translation>
    </message>
    <message>
        <source>it is no complete package</source>
        <translation>ce n’est pas un paquet complet</translation>
    </message>
    <message>
        <source>its directory is damaged</source>
        <translation>son répertoire est endommagé</translation>
    </message>
    <message>
        <source>part %1 cannot be unpacked</source>
        <translation>la partie %1 ne peut pas être décompressée</translation>
    </message>
    <message>
        <source>part %1 does not match its checksum</source>
        <translation>la partie %1 ne correspond pas à sa somme de contrôle</translation>
    </message>
    <message>
        <source>part %1 is cut short</source>
        <translation>la partie %1 est tronquée</translation>
    </message>
    <message>
        <source>part %1 is incomplete: %2</source>
        <translation>la partie %1 est incomplète : %2</translation>
    </message>
    <message>
        <source>part %1 is missing</source>
        <translation>la partie %1 manque</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>a part is still open</source>
        <translation>une partie est encore ouverte</translation>
    </message>
    <message>
        <source>no part is open</source>
        <translation>aucune partie n’est ouverte</translation>
    </message>
    <message>
        <source>no such place in the part's head</source>
        <translation>aucun emplacement de ce type dans l’en-tête de la partie</translation>
    </message>
    <message>
        <source>part %1 cannot be packed</source>
        <translation>la partie %1 ne peut pas être compressée</translation>
    </message>
    <message>
        <source>part %1 passes the 4 GiB a plain package holds</source>
        <translation>la partie %1 dépasse les 4 Gio qu’un paquet simple contient</translation>
    </message>
</context>
</TS>
