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
        <source>The file name %1 is not allowed: it may hold no path separator, &quot;..&quot; or NUL character</source>
        <translation>Le nom de fichier %1 n&#x27;est pas autorisé : il ne doit contenir ni séparateur de chemin, ni &quot;..&quot;, ni caractère NUL</translation>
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
</TS>
