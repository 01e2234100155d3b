#include "templates/TemplatesWidget.h"

#include "dialogs/CustomMessageBox.h"
#include "dialogs/QuestionBox.h"
#include "templates/AddTemplateDialog.h"
#include "templates/EditTemplateDialog.h"
#include "templates/l_templates_translations.h"

#include "ui_TemplatesWidget.h"

#include "config/ConfigKeys.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

const QString kTemplateKey = QStringLiteral("Template");
const QString kTemplateIncludedKey = QStringLiteral("Templateincluded");

} // namespace

QString TemplatesWidget::myLanguage;

ConfigClass &TemplatesWidget::cc()
{
    static ConfigClass storage;
    return storage;
}

templatesHelp &TemplatesWidget::th()
{
    static templatesHelp copier;
    return copier;
}

TemplatesWidget::TemplatesWidget(const QString &language, QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TemplatesWidget>())
{
    ui->setupUi(this);
    myLanguage = language;
    set_language(myLanguage);
    SetNotLoaded();

    const JsonFileResult read = cc().ReadJSON(cc().GetConfigFileJSON());
    if (read.ok) {
        *config = read.object;
        entries = entriesOf(ConfigClass::ReadTemplatesList(*config));
        fillList();
        configsaved = saved = true;
        loaded = false;
        // Another instance may change the list meanwhile: every save ends
        // in a rename within the directory, which the directory's watch
        // sees; an editor that rewrites the file in place changes only the
        // file.
        watcher = new QFileSystemWatcher(this);
        watcher->addPath(ConfigClass::GetConfigPath());
        watcher->addPath(cc().GetConfigFileJSON());
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, &TemplatesWidget::refreshList);
        connect(watcher, &QFileSystemWatcher::fileChanged, this, &TemplatesWidget::refreshList);
        return;
    }
    configsaved = saved = loaded = false;
    MessageERROR(text_noconfiguration, myLanguage);
}

TemplatesWidget::~TemplatesWidget() = default;

// ---------------------------------------------------------------------------
// Messages

QString TemplatesWidget::MsgBox_translate(const QString &language, const QString &key)
{
    static const QStringList codes = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                      QStringLiteral("cz")};
    const TemplatesTranslationList table = l_templates_translation_list();
    const int column = qMax(0, codes.indexOf(language));
    const int row = qMax(0, table.keys.indexOf(key));
    return table.texts.at(column).at(row);
}

void TemplatesWidget::set_language(const QString &language)
{
    text_notemplate = MsgBox_translate(language, QStringLiteral("No template loaded"));
    text_noconfiguration = MsgBox_translate(language, QStringLiteral("No configuration loaded"));
    text_savefirst = MsgBox_translate(language, QStringLiteral("Save Configuration first"));
    text_templateloaded = MsgBox_translate(language, QStringLiteral("Template loaded"));
    text_templatesaved = MsgBox_translate(language, QStringLiteral("Template saved"));
    text_notemplateselected = MsgBox_translate(language, QStringLiteral("No template selected"));
    text_configurationsaved = MsgBox_translate(language, QStringLiteral("Configuration saved"));
    text_noconfigurationsaved = MsgBox_translate(language, QStringLiteral("Configuration not saved"));
    text_editcancelled = MsgBox_translate(language, QStringLiteral("Edit Template Cancelled"));
    text_errorintemplate = MsgBox_translate(language, QStringLiteral("Template File or Name empty"));
    text_errorfilenotfound = MsgBox_translate(language, QStringLiteral("Templatefile not found"));
    text_information = ConfigClass::progNameVersion;
    text_error = ConfigClass::progNameVersion;
}

void TemplatesWidget::MessageOK(const QString &text, const QString &language)
{
    set_language(language.right(2));
    CustomMessageBox box(text_information, text, QStringLiteral("greenok"));
    box.exec();
}

void TemplatesWidget::MessageERROR(const QString &text, const QString &language)
{
    set_language(language.right(2));
    CustomMessageBox box(text_error, text, QStringLiteral("redcross"));
    box.exec();
}

// ---------------------------------------------------------------------------
// Held template

void TemplatesWidget::SetNotLoaded()
{
    loaded = false;
    held = Held();
    ui->TemplatesName->setText(MsgBox_translate(myLanguage, QStringLiteral("No template loaded")));
}

void TemplatesWidget::SetLoaded()
{
    loaded = true;
    ui->TemplatesName->setText(held.entry.name);
}

bool TemplatesWidget::isLoaded()
{
    const bool inUse = loaded && !held.templ.isEmpty() && !held.entry.name.isEmpty() && held.row != -1;
    if (inUse)
        SetLoaded();
    else
        SetNotLoaded();
    return inUse;
}

void TemplatesWidget::Config_AddTemplate(const ConfigRecord &templateRecord)
{
    for (const ConfigRecord::Entry &entry : templateRecord.entries()) {
        if (entry.key != kTemplateKey && entry.key != kTemplateIncludedKey) {
            config->set(entry.key, entry.value);
            ownChanges.set(entry.key, entry.value);
        }
    }
}

void TemplatesWidget::fillList()
{
    ui->listWidget->clear();
    ui->listWidget->addItems(shownList().names);
}

QList<TemplatesWidget::Entry> TemplatesWidget::entriesOf(const TemplateList &list)
{
    QList<Entry> result;
    for (int i = 0; i < list.names.size(); ++i)
        result.append({list.names.at(i), list.fileStems.value(i), list.included.value(i)});
    return result;
}

TemplateList TemplatesWidget::shownList() const
{
    TemplateList list;
    for (const Entry &entry : entries) {
        list.names.append(entry.name);
        list.fileStems.append(entry.file);
        list.included.append(entry.included);
    }
    return list;
}

void TemplatesWidget::takeList(const TemplateList &list)
{
    const TemplateList shown = shownList();
    int selected = -1;
    const QList<QListWidgetItem *> items = ui->listWidget->selectedItems();
    if (items.size() == 1) {
        const int row = ui->listWidget->row(items.first());
        const Entry entry = entries.value(row);
        selected = ConfigClass::FindTemplateEntry(list, entry.name, entry.file, entry.included, row);
    }
    if (held.row >= 0)
        held.row =
            ConfigClass::FindTemplateEntry(list, held.entry.name, held.entry.file, held.entry.included, held.row);
    entries = entriesOf(list);
    if (!config->isEmpty())
        ConfigClass::SetTemplateList(*config, list);
    if (list.names == shown.names && list.fileStems == shown.fileStems && list.included == shown.included)
        return;
    fillList();
    if (selected >= 0)
        ui->listWidget->setCurrentRow(selected);
}

void TemplatesWidget::refreshList()
{
    if (!watcher)
        return;
    // A file replaced by a rename is no longer watched; its successor is.
    const QString file = cc().GetConfigFileJSON();
    if (!watcher->directories().contains(ConfigClass::GetConfigPath()))
        watcher->addPath(ConfigClass::GetConfigPath());
    if (!watcher->files().contains(file) && QFileInfo::exists(file))
        watcher->addPath(file);
    const ConfigUpdate now = cc().ReadConfigWith({});
    if (now.read)
        takeList(now.list);
}

void TemplatesWidget::refreshRecord()
{
    const ConfigUpdate now = cc().ReadConfigWith(ownChanges);
    if (!now.read)
        return;
    *config = now.record;
    takeList(now.list);
}

void TemplatesWidget::noteChanges(const ConfigRecord &before)
{
    // The list follows the file while a dialog is open; it is no setting.
    ConfigRecord was = before;
    ConfigRecord now = *config;
    ConfigClass::Delete_Templates_From_Config(was);
    ConfigClass::Delete_Templates_From_Config(now);
    for (const ConfigRecord::Entry &entry : now.entries()) {
        if (!was.contains(entry.key) || was.value(entry.key) != entry.value)
            ownChanges.set(entry.key, entry.value);
    }
}

bool TemplatesWidget::takeUpdate(const ConfigUpdate &update)
{
    if (update.read)
        takeList(update.list);
    if (update.written)
        return true;
    MessageERROR(update.message.isEmpty() ? text_noconfigurationsaved : update.message, myLanguage);
    return false;
}

TemplateChoice TemplatesWidget::chooseSelected() const
{
    QList<int> rows;
    for (const QModelIndex &index : ui->listWidget->selectionModel()->selectedIndexes())
        rows.append(index.row());
    const TemplateList shown = shownList();
    TemplateChoice choice = cc().ChooseOptionLoad(rows, shown.names, shown.fileStems, shown.included);
    const QString problem = choice.ok ? stemUnsafe(choice.fileStem) : QString();
    if (!problem.isEmpty()) {
        choice.ok = false;
        choice.message = problem;
        choice.templ = ConfigRecord();
    }
    return choice;
}

void TemplatesWidget::takeChoice(const TemplateChoice &choice)
{
    held = {choice.templ, {choice.name, choice.fileStem, choice.included}, choice.row};
}

bool TemplatesWidget::needsConfiguration()
{
    if (!config->isEmpty())
        return false;
    // Without a record there is nothing to merge into, collect from or
    // save; writing would replace the unreadable file by a stub.
    MessageERROR(text_noconfiguration, myLanguage);
    return true;
}

QString TemplatesWidget::stemUnsafe(const QString &stem) const
{
    if (!ConfigClass::isSafeFileStem(stem))
        return tr("The file name %1 is not allowed: it may hold no path separator or control character, nor be \".\" "
                  "or \"..\"")
            .arg(stem);
    // Case-insensitive file systems see these names as the same file.
    if (stem.compare(ConfigClass::progName, Qt::CaseInsensitive) == 0)
        return tr("The file name %1 is the configuration file itself").arg(stem);
    return {};
}

QString TemplatesWidget::stemTaken(const QString &stem, int row, const TemplateList &list) const
{
    // Case-insensitive file systems see these names as the same file.
    for (int i = 0; i < list.fileStems.size(); ++i) {
        if (i != row && list.fileStems.at(i).compare(stem, Qt::CaseInsensitive) == 0)
            return tr("The template %1 already uses the file name %2").arg(list.names.value(i), stem);
    }
    return {};
}

QString TemplatesWidget::stemOccupied(const QString &stem) const
{
    // A template record that no entry names (what an add killed before it
    // wrote the list leaves) is taken over; whatever else stands there, a
    // saved configuration, a directory or a link, is the user's and is not
    // replaced.
    const QString path = ConfigClass::GetTemplateFileJSON(stem);
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return {};
    if (file.isFile() && !file.isSymLink()) {
        const JsonFileResult read = cc().ReadJSON(path);
        if (read.ok && ConfigClass::isTemplate(read.object))
            return {};
    }
    return tr("The file %1 already exists in the configuration directory; choose another file name")
        .arg(QDir::toNativeSeparators(path));
}

QString TemplatesWidget::missingKeyText(const SectionCopy &copy) const
{
    return tr("The key %1 of the section %2 is missing").arg(copy.missingKey, copy.section);
}

// ---------------------------------------------------------------------------
// Load, Close

void TemplatesWidget::LoadButtonClicked()
{
    if (needsConfiguration())
        return;
    const TemplateChoice choice = chooseSelected();
    takeChoice(choice);
    if (choice.ok) {
        Config_AddTemplate(held.templ);
        MessageOK(text_templateloaded, myLanguage);
        SetLoaded();
        return;
    }
    MessageERROR(choice.message, myLanguage);
    SetNotLoaded();
}

void TemplatesWidget::CloseButtonClicked()
{
    if (saved && configsaved) {
        // What another window or the user saved meanwhile stays.
        refreshRecord();
        emit windowClosed(*config);
        close();
        return;
    }
    MessageERROR(text_savefirst, myLanguage);
}

// ---------------------------------------------------------------------------
// Save Template, Save Configuration

void TemplatesWidget::SaveTemplateClicked() { SaveTemplateManually(); }

bool TemplatesWidget::SaveTemplateManually()
{
    if (!isLoaded()) {
        MessageERROR(text_notemplate, myLanguage);
        return false;
    }
    const StorageResult written = cc().SaveTemplate(held.entry.file, held.templ);
    if (!written) {
        MessageERROR(written.message, myLanguage);
        return false;
    }
    MessageOK(text_templatesaved, myLanguage);
    return true;
}

void TemplatesWidget::SaveButtonClicked() { SaveConfigManually(); }

bool TemplatesWidget::SaveConfigManually()
{
    if (needsConfiguration())
        return false;
    if (held.templ.isEmpty()) {
        // No template held: nothing to save, and Close waits for a save.
        MessageERROR(text_noconfigurationsaved, myLanguage);
        configsaved = false;
        return false;
    }
    // Only what this window changed goes onto the file as it is now, with
    // the held template's name; the list stays as the file holds it. On a
    // failed write the record keeps its old content, as the file does.
    ConfigChange change;
    change.keys = ownChanges;
    for (const QString &key : {kTemplateKey, kTemplateIncludedKey}) {
        if (held.templ.contains(key))
            change.keys.set(key, held.templ.value(key));
    }
    if (!takeUpdate(cc().UpdateConfig(change)))
        return false;
    // Saved: a later setting from elsewhere outranks them.
    ownChanges.clear();
    MessageOK(text_configurationsaved, myLanguage);
    configsaved = true;
    readBack();
    return true;
}

void TemplatesWidget::readBack()
{
    const ConfigUpdate reread = cc().ReadConfigWith(ownChanges);
    *config = reread.record;
    if (!reread.read)
        MessageERROR(text_noconfigurationsaved, myLanguage);
}

// ---------------------------------------------------------------------------
// Add, Edit

TemplatesWidget::Collected TemplatesWidget::collect(const TemplateDialog &dialog, const QStringList &order)
{
    Collected collected;
    th().set_template(config);
    th().set_template_new(std::make_shared<ConfigRecord>());
    th().set_config(config);
    QStringList included;
    for (const QString &section : order) {
        const QCheckBox *box = dialog.sectionCheckBox(section);
        if (!box || !box->isChecked())
            continue;
        included.append(section);
        const SectionCopy copied = th().TemplateSection(section);
        if (!copied) {
            collected.failure = copied;
            return collected;
        }
    }
    collected.templ = th().get_template_new();
    collected.included = included.join(QLatin1Char(','));
    return collected;
}

bool TemplatesWidget::storeTemplate(const QString &name, const QString &stem, const Collected &collected, int row,
                                    const Entry &old)
{
    ConfigRecord newTemplate = collected.templ;
    newTemplate.set(kTemplateKey, name);
    newTemplate.set(kTemplateIncludedKey, collected.included);

    // Only the list and the template's file change; the configuration's
    // settings stay as the file holds them now.
    int at = -1;
    ConfigChange change;
    change.templateStem = stem;
    change.templ = newTemplate;
    change.list = [&](TemplateList &list) {
        if (row >= 0) {
            // The entry as this window showed it; another instance may have
            // moved or removed it since.
            at = ConfigClass::FindTemplateEntry(list, old.name, old.file, old.included, row);
            if (at < 0)
                return QStringLiteral("Template not in templatelist");
        }
        // A new entry, or an edit that changes the stem, may not take a file
        // that another entry names or that is not a template no entry
        // names; an edit keeping its stem keeps its file.
        if (at < 0 || stem != list.fileStems.at(at)) {
            QString problem = stemTaken(stem, at, list);
            if (problem.isEmpty())
                problem = stemOccupied(stem);
            if (!problem.isEmpty())
                return problem;
        }
        if (at < 0) {
            list.names.append(name);
            list.fileStems.append(stem);
            list.included.append(collected.included);
            at = list.names.size() - 1;
        } else {
            list.names[at] = name;
            list.fileStems[at] = stem;
            list.included[at] = collected.included;
        }
        return QString();
    };
    if (!takeUpdate(cc().UpdateConfig(change)))
        return false;
    held = {newTemplate, {name, stem, collected.included}, at};
    loaded = true;
    SetLoaded();
    MessageOK(text_templatesaved, myLanguage);
    MessageOK(text_configurationsaved, myLanguage);
    configsaved = true;
    readBack();
    return true;
}

void TemplatesWidget::finishDialog(TemplateDialog &dialog, const QStringList &order, int row, const Entry &old)
{
    const QString name = dialog.templateNameEdit()->text();
    const QString stem = dialog.fileNameEdit()->text();
    if (name.isEmpty() || stem.isEmpty()) {
        SetNotLoaded();
        MessageERROR(text_errorintemplate, myLanguage);
        return;
    }
    const QString problem = stemUnsafe(stem);
    if (!problem.isEmpty()) {
        MessageERROR(problem, myLanguage);
        return;
    }
    const Collected collected = collect(dialog, order);
    if (!collected.failure.missingKey.isEmpty()) {
        MessageERROR(missingKeyText(collected.failure), myLanguage);
        return;
    }
    if (storeTemplate(name, stem, collected, row, old) && row < 0)
        saved = true;
}

void TemplatesWidget::AddButtonClicked()
{
    if (needsConfiguration())
        return;
    // The settings saved elsewhere since the window opened show in the
    // dialogs and go into the template.
    refreshRecord();
    AddTemplateDialog dialog(myLanguage);
    dialog.setWindowTitle(ConfigClass::progNameVersion);
    dialog.templateNameEdit()->clear();
    dialog.fileNameEdit()->clear();
    const ConfigRecord before = *config;
    dialog.set_template(*config);
    dialog.exec();
    noteChanges(before);
    if (!dialog.goBack())
        return;
    finishDialog(dialog, templatesHelp::AddOrder(), -1);
}

void TemplatesWidget::EditButtonClicked()
{
    if (needsConfiguration())
        return;
    const TemplateChoice choice = chooseSelected();
    takeChoice(choice);
    if (!choice.ok) {
        MessageERROR(choice.row < 0 ? text_notemplateselected : choice.message, myLanguage);
        SetNotLoaded();
        return;
    }
    MessageOK(text_templateloaded, myLanguage);
    SetLoaded();
    // The entry as shown now; the list may change while the dialog is open.
    const int row = held.row;
    const Entry old = held.entry;

    EditTemplateDialog dialog(myLanguage);
    dialog.setWindowTitle(ConfigClass::progNameVersion);
    dialog.templateNameEdit()->setText(held.entry.name);
    dialog.fileNameEdit()->setText(held.entry.file);

    // Lay the template over a copy first, so that a template lacking a key
    // leaves the record as it was.
    refreshRecord();
    const ConfigRecord before = *config;
    const auto overlaid = std::make_shared<ConfigRecord>(*config);
    th().set_template_new(overlaid);
    th().set_template(std::make_shared<ConfigRecord>(held.templ));
    th().set_config(config);
    th().set_lang(myLanguage);
    // The file says which sections it holds: an edit killed between its two
    // writes leaves the list's entry naming the sections it had before.
    const QString included =
        held.templ.contains(kTemplateIncludedKey) ? held.templ.text(kTemplateIncludedKey) : held.entry.included;
    for (const QString &section : templatesHelp::AddOrder()) {
        if (!templatesHelp::isIncluded(included, section))
            continue;
        dialog.sectionCheckBox(section)->setChecked(true);
        const SectionCopy copied = th().TemplateSection(section);
        if (!copied) {
            MessageERROR(missingKeyText(copied), myLanguage);
            return;
        }
    }
    *config = *overlaid;
    th().set_template_new(config);
    // The template's values count as the window's own, even where they
    // equal the file's.
    for (const QString &section : templatesHelp::AddOrder()) {
        if (!templatesHelp::isIncluded(included, section))
            continue;
        for (const QString &key : ConfigKeys::SectionFields(section))
            ownChanges.set(key, config->value(key));
    }

    dialog.set_template(*config);
    dialog.exec();
    noteChanges(before);
    if (!dialog.goBack()) {
        MessageERROR(text_editcancelled, myLanguage);
        return;
    }
    finishDialog(dialog, templatesHelp::EditOrder(), row, old);
}

// ---------------------------------------------------------------------------
// Delete

bool TemplatesWidget::DeleteTemplate(const QString &fileStem) const
{
    const QString path = ConfigClass::GetTemplateFileJSON(fileStem);
    return !path.isEmpty() && QFile::exists(path) && QFile::remove(path);
}

void TemplatesWidget::DeleteButtonClicked()
{
    if (needsConfiguration())
        return;
    const TemplateChoice choice = chooseSelected();
    if (!choice.ok) {
        takeChoice(choice);
        const QString path = ConfigClass::GetTemplateFileJSON(choice.fileStem);
        const QFileInfo file(path);
        if (choice.row >= 0 && !path.isEmpty() && !file.exists() && !file.isSymLink()) {
            offerToDropEntry(choice);
            return;
        }
        MessageERROR(choice.message, myLanguage);
        SetNotLoaded();
        return;
    }
    QuestionBox question(QMessageBox::Question, ConfigClass::progNameVersion,
                         tr("Delete the template %1?").arg(choice.name), tr("Yes"), tr("No"), this);
    question.setDefaultButton(QMessageBox::No);
    if (!question.ask())
        return;

    // Only the entry goes from the configuration, which is written before
    // the file goes, so a failed write leaves both the entry and the file in
    // place.
    bool removed = true;
    ConfigChange change;
    change.list = [&](TemplateList &list) { return withoutEntry(list, choice); };
    change.written = [&](const TemplateList &list) {
        // Another entry may name the same file: it stays for that entry.
        removed = list.fileStems.contains(choice.fileStem, Qt::CaseInsensitive) || DeleteTemplate(choice.fileStem);
    };
    if (!takeUpdate(cc().UpdateConfig(change)))
        return;
    takeChoice(choice);
    if (!removed)
        MessageERROR(text_errorfilenotfound, myLanguage);
    MessageOK(text_configurationsaved, myLanguage);
    readBack();
    configsaved = saved = true;
    SetNotLoaded();
}

QString TemplatesWidget::withoutEntry(TemplateList &list, const TemplateChoice &choice)
{
    const int at = ConfigClass::FindTemplateEntry(list, choice.name, choice.fileStem, choice.included, choice.row);
    if (at < 0)
        return QStringLiteral("Template not in templatelist");
    list.names.removeAt(at);
    list.fileStems.removeAt(at);
    list.included.removeAt(at);
    return {};
}

void TemplatesWidget::offerToDropEntry(const TemplateChoice &choice)
{
    const QString path = QDir::toNativeSeparators(ConfigClass::GetTemplateFileJSON(choice.fileStem));
    QuestionBox question(
        QMessageBox::Question, ConfigClass::progNameVersion,
        tr("The file %1 of the template %2 is missing. Remove the template from the list?").arg(path, choice.name),
        tr("Yes"), tr("No"), this);
    question.setDefaultButton(QMessageBox::No);
    if (!question.ask()) {
        SetNotLoaded();
        return;
    }
    // Only the entry goes: the configuration is written as it is on disk,
    // with the list one entry shorter.
    ConfigChange change;
    change.list = [&](TemplateList &list) { return withoutEntry(list, choice); };
    const ConfigUpdate update = cc().UpdateConfig(change);
    SetNotLoaded();
    takeUpdate(update);
}
