<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Imprint</translation>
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
        <translation>Add Template</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Column Names</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Extra Settings</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Input Settings</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testcases</translation>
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
        <translation>Output Columns</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Password Settings</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Use these parts of the configuration for this template</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Edit Template</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>No configuration loaded</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Templates</translation>
    </message>
</context>
<context>
    <name>CNamesWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Birthname</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin Address</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>CC CVV</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>CC Expiration Date</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Column Names</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Combined Field</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Combined Field 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Credit Card</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Delivery Day</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Expiration Date</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Eye</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Eye colour</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Forename</translation>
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
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Lastname</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Long Text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Marital Status</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Marital status</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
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
        <translation>SeqNumber</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Special Number</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Town</translation>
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
        <translation>Zip</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Area Code</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Card Validation Value</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Combined Field 1</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Composite Field</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Composite Field 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Composite Field 2</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Credit Card Expiration Date</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Credit Card Number</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Delivery Date</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Delivery day</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email Address</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Eye Color</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatted Number</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passport ID</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Personal identification number</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Sequence Number</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Sequential Number</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Social Account Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Social Account Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Social Account Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Social Account Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Social Account Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Social Account X</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>VAT ID</translation>
    </message>
</context>
<context>
    <name>ColumnsWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Birthname</translation>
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
        <translation>CC Expiration Date</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Combined Field</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Combined Field 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Combined Field 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Delivery Day</translation>
    </message>
    <message>
        <source>Every column above the line ==== will be used, columns below will be ignored. Columnorder is for creating the output list. Combined Field 1 and 2 will combine more columns in one column. Use drag and drop to move the columns up and down.</source>
        <translation>Every column above the line ==== will be used, columns below will be ignored. Columnorder is for creating the output list. Combined Field 1 and 2 will combine more columns in one column. Use drag and drop to move the columns up and down.</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Eye</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Forename</translation>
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
        <translation>Lastname</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Long Text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Marital status</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Output Columns</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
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
        <translation>Selected Columns</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>SeqNumber</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Town</translation>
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
        <translation>Zip</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Area Code</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin Address</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Card Validation Value</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Composite Field</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Composite Field 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Composite Field 2</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Credit Card</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Credit Card Expiration Date</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Credit Card Number</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Delivery Date</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Delivery day</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email Address</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Expiration Date</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Eye Color</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Eye colour</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatted Number</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Marital Status</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passport ID</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Personal identification number</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Sequence Number</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Sequential Number</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Social Account Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Social Account Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Social Account Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Social Account Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Social Account Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Social Account X</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Special Number</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>VAT ID</translation>
    </message>
</context>
<context>
    <name>EditTemplateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Column Names</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Edit Template</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Extra Settings</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Input Settings</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testcases</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>No template loaded</translation>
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
        <translation>Output Columns</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Password Settings</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Use these parts of the configuration for this template</source>
        <translation>Use these parts of the configuration for this template</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Add Template</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>No configuration loaded</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Templates</translation>
    </message>
</context>
<context>
    <name>ExtraWidgetDialog</name>
    <message>
        <source>% for Gmail email</source>
        <translation>% for Gmail email</translation>
    </message>
    <message>
        <source>% for faked Credit Card</source>
        <translation>% for faked Credit Card</translation>
    </message>
    <message>
        <source>% for fantasy email</source>
        <translation>% for fantasy email</translation>
    </message>
    <message>
        <source>+ x working days</source>
        <translation>+ x working days</translation>
    </message>
    <message>
        <source>Allow company emails</source>
        <translation>Allow company emails</translation>
    </message>
    <message>
        <source>Allow private emails</source>
        <translation>Allow private emails</translation>
    </message>
    <message>
        <source>Allow university emails</source>
        <translation>Allow university emails</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Extra Settings</translation>
    </message>
    <message>
        <source>Format for Numbers</source>
        <translation>Format for Numbers</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Maximum Age</translation>
    </message>
    <message>
        <source>Minimum age for birthday</source>
        <translation>Minimum age for birthday</translation>
    </message>
    <message>
        <source>Numbering Start</source>
        <translation>Numbering Start</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spaces in IBAN</source>
        <translation>Spaces in IBAN</translation>
    </message>
    <message>
        <source>% for a faked Credit Card</source>
        <translation>% for a faked Credit Card</translation>
    </message>
    <message>
        <source>% for a personal GMail Address</source>
        <translation>% for a personal GMail Address</translation>
    </message>
    <message>
        <source>% for a personal fantasy Email</source>
        <translation>% for a personal fantasy Email</translation>
    </message>
    <message>
        <source>Delivery of goods in how many working days</source>
        <translation>Delivery of goods in how many working days</translation>
    </message>
    <message>
        <source>Email Address: Business</source>
        <translation>Email Address: Business</translation>
    </message>
    <message>
        <source>Email Address: Private</source>
        <translation>Email Address: Private</translation>
    </message>
    <message>
        <source>Email Address: University</source>
        <translation>Email Address: University</translation>
    </message>
    <message>
        <source>Enter columnformat, an upper case letter for every column, for explanation read documentation</source>
        <translation>Enter columnformat, an upper case letter for every column, for explanation read documentation</translation>
    </message>
    <message>
        <source>Explanation for number format</source>
        <translation>Explanation for number format</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>First Number in sequence</source>
        <translation>First Number in sequence</translation>
    </message>
    <message>
        <source>IBAN with Spaces</source>
        <translation>IBAN with Spaces</translation>
    </message>
    <message>
        <source>Maximum age for birthday</source>
        <translation>Maximum age for birthday</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Create Table</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimiter</translation>
    </message>
    <message>
        <source>Linebreak</source>
        <translation>Linebreak</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>Output as JSON Array</source>
        <translation>Output as JSON Array</translation>
    </message>
    <message>
        <source>Output incl. empty values</source>
        <translation>Output incl. empty values</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Table Name</translation>
    </message>
    <message>
        <source>XML Record Name</source>
        <translation>XML Record Name</translation>
    </message>
    <message>
        <source>XML Root Name</source>
        <translation>XML Root Name</translation>
    </message>
    <message>
        <source>CR Macintosh Line feed</source>
        <translation>CR Macintosh Line feed</translation>
    </message>
    <message>
        <source>CRLF Windows Line feed</source>
        <translation>CRLF Windows Line feed</translation>
    </message>
    <message>
        <source>CSV File format extension</source>
        <translation>CSV File format extension</translation>
    </message>
    <message>
        <source>CSV Standard Output</source>
        <translation>CSV Standard Output</translation>
    </message>
    <message>
        <source>Comma as CSV delimiter</source>
        <translation>Comma as CSV delimiter</translation>
    </message>
    <message>
        <source>Enter form of the delimiter (SEMICOLON, COMA, TAB)</source>
        <translation>Enter form of the delimiter (SEMICOLON, COMA, TAB)</translation>
    </message>
    <message>
        <source>Enter form of the line feed (CR, LF, CRLF)</source>
        <translation>Enter form of the line feed (CR, LF, CRLF)</translation>
    </message>
    <message>
        <source>Enter form of the quote (No, Single, Double)</source>
        <translation>Enter form of the quote (No, Single, Double)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <translation>Export as JSON</translation>
    </message>
    <message>
        <source>Export as JSON Array</source>
        <translation>Export as JSON Array</translation>
    </message>
    <message>
        <source>Export as SQL</source>
        <translation>Export as SQL</translation>
    </message>
    <message>
        <source>Export as XML</source>
        <translation>Export as XML</translation>
    </message>
    <message>
        <source>Force double quote around text</source>
        <translation>Force double quote around text</translation>
    </message>
    <message>
        <source>Force single quote around text</source>
        <translation>Force single quote around text</translation>
    </message>
    <message>
        <source>JSON Export empty values</source>
        <translation>JSON Export empty values</translation>
    </message>
    <message>
        <source>JSON File format extension</source>
        <translation>JSON File format extension</translation>
    </message>
    <message>
        <source>LF Unix Line feed</source>
        <translation>LF Unix Line feed</translation>
    </message>
    <message>
        <source>LOG File format extension</source>
        <translation>LOG File format extension</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Record Name in XML</source>
        <translation>Record Name in XML</translation>
    </message>
    <message>
        <source>Root Name in XML</source>
        <translation>Root Name in XML</translation>
    </message>
    <message>
        <source>SQL Create table</source>
        <translation>SQL Create table</translation>
    </message>
    <message>
        <source>SQL File format extension</source>
        <translation>SQL File format extension</translation>
    </message>
    <message>
        <source>SQL Table name</source>
        <translation>SQL Table name</translation>
    </message>
    <message>
        <source>Semicolon as CSV delimiter</source>
        <translation>Semicolon as CSV delimiter</translation>
    </message>
    <message>
        <source>Tabulator as CSV separator</source>
        <translation>Tabulator as CSV separator</translation>
    </message>
    <message>
        <source>XLSX File format extension</source>
        <translation>XLSX File format extension</translation>
    </message>
    <message>
        <source>XML File format extension</source>
        <translation>XML File format extension</translation>
    </message>
</context>
<context>
    <name>InputWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choose directory</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Config files</translation>
    </message>
    <message>
        <source>Input Path</source>
        <translation>Input Path</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Input Settings</translation>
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
        <translation>Open file</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>No configuration loaded</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The configuration directory does not exist.</source>
        <translation>The configuration directory does not exist.</translation>
    </message>
    <message>
        <source>The configuration could not be initialized.</source>
        <translation>The configuration could not be initialized.</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>The configuration could not be saved.</translation>
    </message>
    <message>
        <source>The run-log directory cannot be created.</source>
        <translation>The run-log directory cannot be created.</translation>
    </message>
    <message>
        <source>The generation stopped before its end</source>
        <translation>The generation stopped before its end</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choose directory</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Column Names</source>
        <translation>Column Names</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Config files</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Configuration File</source>
        <translation>Configuration File</translation>
    </message>
    <message>
        <source>Configuration check</source>
        <translation>Configuration check</translation>
    </message>
    <message>
        <source>Configuration is not complete</source>
        <translation>Configuration is not complete</translation>
    </message>
    <message>
        <source>Configuration loaded</source>
        <translation>Configuration loaded</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Error in Reading Configuration</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <translation>Extra Settings</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Input Settings</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Keys missing are</source>
        <translation>Keys missing are</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testcases</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>No configuration loaded</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Output Columns</source>
        <translation>Output Columns</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Password Settings</translation>
    </message>
    <message>
        <source>Pelgano</source>
        <translation>Pelgano</translation>
    </message>
    <message>
        <source>Reset Configuration and Templates to default</source>
        <translation>Reset Configuration and Templates to default</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>This is not a complete or correct configuration file</source>
        <translation>This is not a complete or correct configuration file</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Add Template</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Area Code</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Birthmonth</source>
        <translation>Birthmonth</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Birthname</translation>
    </message>
    <message>
        <source>Birthyear</source>
        <translation>Birthyear</translation>
    </message>
    <message>
        <source>Birtmonth</source>
        <translation>Birtmonth</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin Address</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>CC CVV</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>CC Expiration Date</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Card Validation Value</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Combined Field</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Combined Field 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Combined Field 2</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Composite Field</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Composite Field 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Composite Field 2</translation>
    </message>
    <message>
        <source>Configuration Directory</source>
        <translation>Configuration Directory</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Credit Card</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Credit Card Expiration Date</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Credit Card Number</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Delivery Date</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Delivery Day</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Delivery day</translation>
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
        <translation>Edit Template</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email Address</translation>
    </message>
    <message>
        <source>Executing: Generate Testdata</source>
        <translation>Executing: Generate Testdata</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Expiration Date</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Eye</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Eye Color</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Eye colour</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Forename</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatted Number</translation>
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
        <translation>Input Path</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Lastname</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Long Text</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Marital Status</source>
        <translation>Marital Status</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Marital status</translation>
    </message>
    <message>
        <source>Mr.</source>
        <translation>Mr.</translation>
    </message>
    <message>
        <source>Ms.</source>
        <translation>Ms.</translation>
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
        <translation>Output Path</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passport</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passport ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Templates</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Personal identification number</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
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
        <translation>Save Options</translation>
    </message>
    <message>
        <source>SeqNumber</source>
        <translation>SeqNumber</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Sequence Number</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Sequential Number</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Social Account Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Social Account Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Social Account Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Social Account Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Social Account Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Social Account X</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Special Number</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Zip</translation>
    </message>
    <message>
        <source>divorced</source>
        <translation>divorced</translation>
    </message>
    <message>
        <source>married</source>
        <translation>married</translation>
    </message>
    <message>
        <source>single</source>
        <translation>single</translation>
    </message>
    <message>
        <source>widowed</source>
        <translation>widowed</translation>
    </message>
    <message>
        <source>Loading About</source>
        <translation>Loading About</translation>
    </message>
</context>
<context>
    <name>NegativeWidgetDialog</name>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Bitcoin</source>
        <translation>Bitcoin</translation>
    </message>
    <message>
        <source>CC Expiration Date</source>
        <translation>CC Expiration Date</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Credit Card</translation>
    </message>
    <message>
        <source>Extra Chars</source>
        <translation>Extra Chars</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Forename</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Lastname</translation>
    </message>
    <message>
        <source>Long Text</source>
        <translation>Long Text</translation>
    </message>
    <message>
        <source>Max. Length</source>
        <translation>Max. Length</translation>
    </message>
    <message>
        <source>Min. Length</source>
        <translation>Min. Length</translation>
    </message>
    <message>
        <source>Negative Testcase</source>
        <translation>Negative Testcase</translation>
    </message>
    <message>
        <source>Negative Testcases</source>
        <translation>Negative Testcases</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Social Account Facebook</source>
        <translation>Social Account Facebook</translation>
    </message>
    <message>
        <source>Social Account Instagram</source>
        <translation>Social Account Instagram</translation>
    </message>
    <message>
        <source>Social Account Linkedin</source>
        <translation>Social Account Linkedin</translation>
    </message>
    <message>
        <source>Social Account Pinterest</source>
        <translation>Social Account Pinterest</translation>
    </message>
    <message>
        <source>Social Account Telegram</source>
        <translation>Social Account Telegram</translation>
    </message>
    <message>
        <source>Social Account X</source>
        <translation>Social Account X</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Zip</translation>
    </message>
    <message>
        <source>Area Code</source>
        <translation>Area Code</translation>
    </message>
    <message>
        <source>Birthname</source>
        <translation>Birthname</translation>
    </message>
    <message>
        <source>Bitcoin Address</source>
        <translation>Bitcoin Address</translation>
    </message>
    <message>
        <source>CC CVV</source>
        <translation>CC CVV</translation>
    </message>
    <message>
        <source>Card Validation Value</source>
        <translation>Card Validation Value</translation>
    </message>
    <message>
        <source>Combined Field</source>
        <translation>Combined Field</translation>
    </message>
    <message>
        <source>Combined Field 1</source>
        <translation>Combined Field 1</translation>
    </message>
    <message>
        <source>Combined Field 2</source>
        <translation>Combined Field 2</translation>
    </message>
    <message>
        <source>Composite Field</source>
        <translation>Composite Field</translation>
    </message>
    <message>
        <source>Composite Field 1</source>
        <translation>Composite Field 1</translation>
    </message>
    <message>
        <source>Composite Field 2</source>
        <translation>Composite Field 2</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Credit Card Expiration Date</source>
        <translation>Credit Card Expiration Date</translation>
    </message>
    <message>
        <source>Credit Card Number</source>
        <translation>Credit Card Number</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Delivery Date</translation>
    </message>
    <message>
        <source>Delivery Day</source>
        <translation>Delivery Day</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Delivery day</source>
        <translation>Delivery day</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email Address</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Expiration Date</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Eye</translation>
    </message>
    <message>
        <source>Eye Color</source>
        <translation>Eye Color</translation>
    </message>
    <message>
        <source>Eye colour</source>
        <translation>Eye colour</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Formatted Number</source>
        <translation>Formatted Number</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Last Name</translation>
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
        <translation>Marital Status</translation>
    </message>
    <message>
        <source>Marital status</source>
        <translation>Marital status</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passport</translation>
    </message>
    <message>
        <source>Passport ID</source>
        <translation>Passport ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personal identification number</source>
        <translation>Personal identification number</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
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
        <translation>SeqNumber</translation>
    </message>
    <message>
        <source>Sequence Number</source>
        <translation>Sequence Number</translation>
    </message>
    <message>
        <source>Sequential Number</source>
        <translation>Sequential Number</translation>
    </message>
    <message>
        <source>Special Number</source>
        <translation>Special Number</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>VAT ID</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choose directory</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Config files</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>No country selected</translation>
    </message>
    <message>
        <source>Number of records</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Output Countries</source>
        <translation>Output Countries</translation>
    </message>
    <message>
        <source>Output Language</source>
        <translation>Output Language</translation>
    </message>
    <message>
        <source>Output Path</source>
        <translation>Output Path</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>Result File</source>
        <translation>Result File</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>No configuration loaded</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>The list of countries could not be read.</source>
        <translation>The list of countries could not be read.</translation>
    </message>
</context>
<context>
    <name>PasswordWidgetDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Digits in Password</source>
        <translation>Digits in Password</translation>
    </message>
    <message>
        <source>Lower Chars in Password</source>
        <translation>Lower Chars in Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password Max. Length</source>
        <translation>Password Max. Length</translation>
    </message>
    <message>
        <source>Password Min. Length</source>
        <translation>Password Min. Length</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Password Settings</translation>
    </message>
    <message>
        <source>Special Chars in Password</source>
        <translation>Special Chars in Password</translation>
    </message>
    <message>
        <source>Upper Chars in Password</source>
        <translation>Upper Chars in Password</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter a number</source>
        <translation>(ENTER) for default or enter a number</translation>
    </message>
    <message>
        <source>(ENTER) for default or enter special characters</source>
        <translation>(ENTER) for default or enter special characters</translation>
    </message>
    <message>
        <source>Max. Length lower than Min. Length, taking as Max. Length</source>
        <translation>Max. Length lower than Min. Length, taking as Max. Length</translation>
    </message>
    <message>
        <source>May the password include lowercase letters?</source>
        <translation>May the password include lowercase letters?</translation>
    </message>
    <message>
        <source>May the password include numbers?</source>
        <translation>May the password include numbers?</translation>
    </message>
    <message>
        <source>May the password include special characters?</source>
        <translation>May the password include special characters?</translation>
    </message>
    <message>
        <source>May the password include uppercase letters?</source>
        <translation>May the password include uppercase letters?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Should the password be according to standards? (Length 8-15, with Lower/Uppercase/Numbers and Special Characters)</source>
        <translation>Should the password be according to standards? (Length 8-15, with Lower/Uppercase/Numbers and Special Characters)</translation>
    </message>
    <message>
        <source>Which special characters may the password include?</source>
        <translation>Which special characters may the password include?</translation>
    </message>
</context>
<context>
    <name>RunClassDialog</name>
    <message>
        <source>Generating</source>
        <translation>Generating</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>This is a preview only. The result file is in</source>
        <translation>This is a preview only. The result file is in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>The field &quot;%1&quot; must hold a whole number.</translation>
    </message>
</context>
<context>
    <name>TemplatesWidget</name>
    <message>
        <source>Add Template</source>
        <translation>Add Template</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Delete Template</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Edit Template</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Load Template</translation>
    </message>
    <message>
        <source>Pelgano Templates</source>
        <translation>Pelgano Templates</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Save Template</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Add Template Cancelled</source>
        <translation>Add Template Cancelled</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Configuration not saved</source>
        <translation>Configuration not saved</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <source>Edit Template Cancelled</source>
        <translation>Edit Template Cancelled</translation>
    </message>
    <message>
        <source>No Template loaded</source>
        <translation>No Template loaded</translation>
    </message>
    <message>
        <source>No configuration loaded</source>
        <translation>No configuration loaded</translation>
    </message>
    <message>
        <source>No template added</source>
        <translation>No template added</translation>
    </message>
    <message>
        <source>No template loaded</source>
        <translation>No template loaded</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>No template selected</translation>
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
        <translation>Save Configuration first</translation>
    </message>
    <message>
        <source>Template File or Name empty</source>
        <translation>Template File or Name empty</translation>
    </message>
    <message>
        <source>Template file does not exist</source>
        <translation>Template file does not exist</translation>
    </message>
    <message>
        <source>Template loaded</source>
        <translation>Template loaded</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Template not in templatelist</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Template saved</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Templatefile not found</translation>
    </message>
    <message>
        <source>The file name %1 is not allowed: it may hold no path separator or control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>The file name %1 is not allowed: it may hold no path separator or control character, nor be &quot;.&quot; or &quot;..&quot;</translation>
    </message>
    <message>
        <source>The file name %1 is the configuration file itself</source>
        <translation>The file name %1 is the configuration file itself</translation>
    </message>
    <message>
        <source>The template %1 already uses the file name %2</source>
        <translation>The template %1 already uses the file name %2</translation>
    </message>
    <message>
        <source>The key %1 of the section %2 is missing</source>
        <translation>The key %1 of the section %2 is missing</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>Delete the template %1?</translation>
    </message>
    <message>
        <source>The file %1 already exists in the configuration directory; choose another file name</source>
        <translation>The file %1 already exists in the configuration directory; choose another file name</translation>
    </message>
    <message>
        <source>The file %1 of the template %2 is missing. Remove the template from the list?</source>
        <translation>The file %1 of the template %2 is missing. Remove the template from the list?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PDFView</name>
    <message>
        <source>The document %1 is missing.</source>
        <translation>The document %1 is missing.</translation>
    </message>
    <message>
        <source>The document %1 cannot be read.</source>
        <translation>The document %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>ConfigClass</name>
    <message>
        <source>The run-log name is empty</source>
        <translation>The run-log name is empty</translation>
    </message>
    <message>
        <source>The result file name is empty</source>
        <translation>The result file name is empty</translation>
    </message>
    <message>
        <source>The configuration directory is in use by another program (lock file %1)</source>
        <translation>The configuration directory is in use by another program (lock file %1)</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: permission denied</source>
        <translation>The lock file %1 cannot be made: permission denied</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made</source>
        <translation>The lock file %1 cannot be made</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Filename refers to a directory</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Existing file %1 is not writable</translation>
    </message>
    <message>
        <source>Data file %1 could not be decrypted: %2</source>
        <translation>Data file %1 could not be decrypted: %2</translation>
    </message>
    <message>
        <source>Data file %1 could not be encrypted</source>
        <translation>Data file %1 could not be encrypted</translation>
    </message>
    <message>
        <source>Data file %1 could not be read: %2</source>
        <translation>Data file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Error in Reading Configuration</source>
        <translation>Error in Reading Configuration</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>No file name given</translation>
    </message>
    <message>
        <source>No key has been read</source>
        <translation>No key has been read</translation>
    </message>
    <message>
        <source>No random key could be made</source>
        <translation>No random key could be made</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>No template selected</source>
        <translation>No template selected</translation>
    </message>
    <message>
        <source>No valid key is held</source>
        <translation>No valid key is held</translation>
    </message>
    <message>
        <source>OutputPath may not hold a NUL character</source>
        <translation>OutputPath may not hold a NUL character</translation>
    </message>
    <message>
        <source>Template not in templatelist</source>
        <translation>Template not in templatelist</translation>
    </message>
    <message>
        <source>Templatefile not found</source>
        <translation>Templatefile not found</translation>
    </message>
    <message>
        <source>The configuration directory %1 cannot be listed</source>
        <translation>The configuration directory %1 cannot be listed</translation>
    </message>
    <message>
        <source>The data file name %1 is not allowed</source>
        <translation>The data file name %1 is not allowed</translation>
    </message>
    <message>
        <source>The file %1 could not be decrypted: %2</source>
        <translation>The file %1 could not be decrypted: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be encrypted</source>
        <translation>The file %1 could not be encrypted</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The key file %1 could not be read: %2</source>
        <translation>The key file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>The key file %1 holds no valid key</source>
        <translation>The key file %1 holds no valid key</translation>
    </message>
    <message>
        <source>The result file and the run log would be one file, %1</source>
        <translation>The result file and the run log would be one file, %1</translation>
    </message>
    <message>
        <source>The result file name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>The result file name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</translation>
    </message>
    <message>
        <source>The result file would write into %1, a file of the configuration</source>
        <translation>The result file would write into %1, a file of the configuration</translation>
    </message>
    <message>
        <source>The run log would write into %1, a file of the configuration</source>
        <translation>The run log would write into %1, a file of the configuration</translation>
    </message>
    <message>
        <source>The run-log name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</source>
        <translation>The run-log name &quot;%1&quot; may not hold a path separator or a control character, nor be &quot;.&quot; or &quot;..&quot;</translation>
    </message>
    <message>
        <source>The template file name %1 is not allowed</source>
        <translation>The template file name %1 is not allowed</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>is a directory</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, the most such a file may hold</source>
        <translation>it is larger than %1 bytes, the most such a file may hold</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>The result file %1 is a link; a run never writes through a link</source>
        <translation>The result file %1 is a link; a run never writes through a link</translation>
    </message>
    <message>
        <source>The run log %1 is a link; a run never writes through a link</source>
        <translation>The run log %1 is a link; a run never writes through a link</translation>
    </message>
    <message>
        <source>The result file %1 is not a regular file; a run writes only regular files</source>
        <translation>The result file %1 is not a regular file; a run writes only regular files</translation>
    </message>
    <message>
        <source>The run log %1 is not a regular file; a run writes only regular files</source>
        <translation>The run log %1 is not a regular file; a run writes only regular files</translation>
    </message>
    <message>
        <source>The run log %1 has %2 names (hard links); a run appends only to a file of one name</source>
        <translation>The run log %1 has %2 names (hard links); a run appends only to a file of one name</translation>
    </message>
</context>
<context>
    <name>ConfigJson</name>
    <message>
        <source>The value of %1 cannot be written as JSON</source>
        <translation>The value of %1 cannot be written as JSON</translation>
    </message>
    <message>
        <source>the file does not hold a JSON object</source>
        <translation>the file does not hold a JSON object</translation>
    </message>
    <message>
        <source>the file is not valid JSON</source>
        <translation>the file is not valid JSON</translation>
    </message>
    <message>
        <source>the file is not valid UTF-8</source>
        <translation>the file is not valid UTF-8</translation>
    </message>
    <message>
        <source>the file starts with a byte-order mark</source>
        <translation>the file starts with a byte-order mark</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a whole number lies between %3 and %4</source>
        <translation>the number of %1, %2, is out of range: a whole number lies between %3 and %4</translation>
    </message>
    <message>
        <source>the number of %1, %2, is out of range: a number lies between %3 and %4</source>
        <translation>the number of %1, %2, is out of range: a number lies between %3 and %4</translation>
    </message>
    <message>
        <source>the value of %1 is not a text, number or boolean</source>
        <translation>the value of %1 is not a text, number or boolean</translation>
    </message>
</context>
<context>
    <name>DataLoading</name>
    <message>
        <source>Data file %1 could not be read</source>
        <translation>Data file %1 could not be read</translation>
    </message>
</context>
<context>
    <name>GenerationRun</name>
    <message>
        <source>%1 is %2, out of range: it must lie between %3 and %4</source>
        <translation>%1 is %2, out of range: it must lie between %3 and %4</translation>
    </message>
    <message>
        <source>ColumnOrder holds %1 characters; no choice of columns needs more than %2</source>
        <translation>ColumnOrder holds %1 characters; no choice of columns needs more than %2</translation>
    </message>
    <message>
        <source>Dataset names %1 countries; no choice of countries needs more than %2</source>
        <translation>Dataset names %1 countries; no choice of countries needs more than %2</translation>
    </message>
    <message>
        <source>InputPath may not hold a NUL character</source>
        <translation>InputPath may not hold a NUL character</translation>
    </message>
    <message>
        <source>No column is selected: choose the output columns first</source>
        <translation>No column is selected: choose the output columns first</translation>
    </message>
    <message>
        <source>No country selected</source>
        <translation>No country selected</translation>
    </message>
    <message>
        <source>NumberRecords is not a whole number of records</source>
        <translation>NumberRecords is not a whole number of records</translation>
    </message>
    <message>
        <source>The key file %1 cannot be used</source>
        <translation>The key file %1 cannot be used</translation>
    </message>
    <message>
        <source>The output format %1 is unknown</source>
        <translation>The output format %1 is unknown</translation>
    </message>
    <message>
        <source>The run log %1 cannot be written: %2</source>
        <translation>The run log %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>The run was stopped after %1 of %2 records</source>
        <translation>The run was stopped after %1 of %2 records</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>No run-log file is set</source>
        <translation>No run-log file is set</translation>
    </message>
    <message>
        <source>The run log %1 could not be opened: %2</source>
        <translation>The run log %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>The run log %1 could not be written: %2</source>
        <translation>The run log %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>OutputWriter</name>
    <message>
        <source>The writer was given no configuration or no records.</source>
        <translation>The writer was given no configuration or no records.</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records' temporary file is gone</source>
        <translation>The records' temporary file is gone</translation>
    </message>
    <message>
        <source>The records' temporary file was changed</source>
        <translation>The records' temporary file was changed</translation>
    </message>
    <message>
        <source>the records</source>
        <translation>the records</translation>
    </message>
</context>
<context>
    <name>ResultSink</name>
    <message>
        <source>The result file %1 could not be written</source>
        <translation>The result file %1 could not be written</translation>
    </message>
</context>
<context>
    <name>ResultStream</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Cannot write the result file %1: %2</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Cannot write the result file %1: %2</source>
        <translation>Cannot write the result file %1: %2</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>%1 %2 holds a control character; no name may hold one</source>
        <translation>%1 %2 holds a control character; no name may hold one</translation>
    </message>
    <message>
        <source>ColumnOrder holds a code that no column has: %1</source>
        <translation>ColumnOrder holds a code that no column has: %1</translation>
    </message>
    <message>
        <source>ColumnOrder holds codes that no column has: %1</source>
        <translation>ColumnOrder holds codes that no column has: %1</translation>
    </message>
    <message>
        <source>The input directory %1 does not exist</source>
        <translation>The input directory %1 does not exist</translation>
    </message>
    <message>
        <source>The heading of %1 has %2 characters; a workbook cell holds at most %3</source>
        <translation>The heading of %1 has %2 characters; a workbook cell holds at most %3</translation>
    </message>
    <message>
        <source>%1 is %2; a workbook cell holds at most %3 characters and values of %4 run up to %5 past %1, so with Excel it may be %6 at most</source>
        <translation>%1 is %2; a workbook cell holds at most %3 characters and values of %4 run up to %5 past %1, so with Excel it may be %6 at most</translation>
    </message>
    <message>
        <source>MinBitcoin %1 to MaxBitcoin %2 lies outside the lengths a Bitcoin address can have, %3 to %4 characters; the range must reach into them</source>
        <translation>MinBitcoin %1 to MaxBitcoin %2 lies outside the lengths a Bitcoin address can have, %3 to %4 characters; the range must reach into them</translation>
    </message>
    <message>
        <source>Dataset names a country code without data files in %1: %2</source>
        <translation>Dataset names a country code without data files in %1: %2</translation>
    </message>
    <message>
        <source>Dataset names country codes without data files in %1: %2</source>
        <translation>Dataset names country codes without data files in %1: %2</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) ends in a blank, which MariaDB refuses</source>
        <translation>The column name %1 (the heading of %2) ends in a blank, which MariaDB refuses</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>The column name %1 (the heading of %2) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is %3 bytes long; the limit is %4 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>The column name %1 (the heading of %2) is %3 bytes long; the limit is %4 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</translation>
    </message>
    <message>
        <source>The column name %1 (the heading of %2) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>The column name %1 (the heading of %2) is empty, which PostgreSQL and MariaDB refuse</translation>
    </message>
    <message>
        <source>The heading of %1, %2, holds a control character; no heading may hold one</source>
        <translation>The heading of %1, %2, holds a control character; no heading may hold one</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) ends in a blank, which MariaDB refuses</source>
        <translation>The table name %1 (tableName) ends in a blank, which MariaDB refuses</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</source>
        <translation>The table name %1 (tableName) holds a character outside the Basic Multilingual Plane, which MariaDB refuses</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is %2 bytes long; the limit is %3 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</source>
        <translation>The table name %1 (tableName) is %2 bytes long; the limit is %3 bytes (PostgreSQL cuts longer names, MariaDB refuses those of more than 64 characters)</translation>
    </message>
    <message>
        <source>The table name %1 (tableName) is empty, which PostgreSQL and MariaDB refuse</source>
        <translation>The table name %1 (tableName) is empty, which PostgreSQL and MariaDB refuse</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>SpillFile</name>
    <message>
        <source>Cannot create a temporary file for %1 in %2: %3</source>
        <translation>Cannot create a temporary file for %1 in %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1 back from their temporary file in %2: %3</source>
        <translation>Cannot read %1 back from their temporary file in %2: %3</translation>
    </message>
    <message>
        <source>Cannot write %1 to a temporary file in %2: %3</source>
        <translation>Cannot write %1 to a temporary file in %2: %3</translation>
    </message>
    <message>
        <source>it ends too soon</source>
        <translation>it ends too soon</translation>
    </message>
</context>
<context>
    <name>TextResultSink</name>
    <message>
        <source>The result file %1 was never opened</source>
        <translation>The result file %1 was never opened</translation>
    </message>
    <message>
        <source>the result's records</source>
        <translation>the result's records</translation>
    </message>
</context>
<context>
    <name>WorkbookResultSink</name>
    <message>
        <source>The workbook was never created.</source>
        <translation>The workbook was never created.</translation>
    </message>
</context>
<context>
    <name>XlsxOutputWriter</name>
    <message>
        <source>A workbook sheet holds at most %1 columns.</source>
        <translation>A workbook sheet holds at most %1 columns.</translation>
    </message>
    <message>
        <source>A workbook sheet holds at most %1 records below its headings; %2 were asked for</source>
        <translation>A workbook sheet holds at most %1 records below its headings; %2 were asked for</translation>
    </message>
    <message>
        <source>Cannot add the sheet to the workbook.</source>
        <translation>Cannot add the sheet to the workbook.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1.</source>
        <translation>Cannot create the workbook %1.</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: %2</source>
        <translation>Cannot create the workbook %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the workbook %1: no free temporary name</source>
        <translation>Cannot create the workbook %1: no free temporary name</translation>
    </message>
    <message>
        <source>Cannot replace the workbook %1.</source>
        <translation>Cannot replace the workbook %1.</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row %2: %3</source>
        <translation>Cannot write cell %1 of row %2: %3</translation>
    </message>
    <message>
        <source>Cannot write cell %1 of row 1: %2</source>
        <translation>Cannot write cell %1 of row 1: %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: %2</source>
        <translation>Cannot write the workbook %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the workbook %1: its sheet has no rows</source>
        <translation>Cannot write the workbook %1: its sheet has no rows</translation>
    </message>
    <message>
        <source>Invalid sheet name: %1</source>
        <translation>Invalid sheet name: %1</translation>
    </message>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>The workbook has no sheet.</translation>
    </message>
    <message>
        <source>The workbook was never created.</source>
        <translation>The workbook was never created.</translation>
    </message>
</context>
<context>
    <name>XlsxPackageCheck</name>
    <message>
        <source>Premature end of document.</source>
        <translation>Premature end of document.</translation>
    </message>
    <message>
        <source>it cannot be read back</source>
        <translation>it cannot be read back</translation>
    </message>
    <message>
        <source>it is no complete package</source>
        <translation>it is no complete package</translation>
    </message>
    <message>
        <source>its directory is damaged</source>
        <translation>its directory is damaged</translation>
    </message>
    <message>
        <source>part %1 cannot be unpacked</source>
        <translation>part %1 cannot be unpacked</translation>
    </message>
    <message>
        <source>part %1 does not match its checksum</source>
        <translation>part %1 does not match its checksum</translation>
    </message>
    <message>
        <source>part %1 is cut short</source>
        <translation>part %1 is cut short</translation>
    </message>
    <message>
        <source>part %1 is incomplete: %2</source>
        <translation>part %1 is incomplete: %2</translation>
    </message>
    <message>
        <source>part %1 is missing</source>
        <translation>part %1 is missing</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>a part is still open</source>
        <translation>a part is still open</translation>
    </message>
    <message>
        <source>no part is open</source>
        <translation>no part is open</translation>
    </message>
    <message>
        <source>no such place in the part's head</source>
        <translation>no such place in the part's head</translation>
    </message>
    <message>
        <source>part %1 cannot be packed</source>
        <translation>part %1 cannot be packed</translation>
    </message>
    <message>
        <source>part %1 passes the 4 GiB a plain package holds</source>
        <translation>part %1 passes the 4 GiB a plain package holds</translation>
    </message>
</context>
</TS>
