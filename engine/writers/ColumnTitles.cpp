#include "engine/writers/ColumnTitles.h"

#include "config/ConfigRecord.h"
#include "config/Languages.h"
#include "config/VarLists.h"
#include "config/Variables.h"

#include <QTranslator>

const QStringList &ColumnTitles::SourceTexts()
{
    // The display names of the vocabulary, but with the titles that suit a
    // file heading better for AnyNumber and Bitcoin.
    static const QStringList texts = [] {
        QStringList list = VarLists::lists;
        list[VarLists::names.indexOf(QStringLiteral("AnyNumber"))] = QStringLiteral("Special Number");
        list[VarLists::names.indexOf(QStringLiteral("Bitcoin"))] = QStringLiteral("Bitcoin Address");
        return list;
    }();
    return texts;
}

QStringList ColumnTitles::ListOfLists(const QTranslator *translator, const std::function<void(const QString &)> &log)
{
    if (log)
        log(QStringLiteral("ListOfLists"));
    QStringList titles;
    titles.reserve(SourceTexts().size());
    for (const QString &source : SourceTexts()) {
        QString title;
        if (translator)
            title = translator->translate("CNamesWidgetDialog", source.toUtf8().constData());
        // An empty heading would give nameless JSON keys, XML elements and SQL
        // columns; a catalogue without the text keeps the English one.
        titles.append(title.isEmpty() ? source : title);
    }
    if (log)
        log(QStringLiteral("Company=") + titles.value(0));
    return titles;
}

QStringList ColumnTitles::Titles(const QStringList &defaults, const ConfigRecord &config, int languageIndex)
{
    const QString &suffix = Variables::LangList.at(Languages::outputIndex(languageIndex));
    QStringList titles = defaults;
    for (int i = 0; i < titles.size() && i < VarLists::names.size(); ++i) {
        const QString own = config.text(VarLists::names.at(i) + suffix);
        if (!own.isEmpty())
            titles[i] = own;
    }
    return titles;
}

QVector<OutputColumn> ColumnTitles::Columns(const QString &colOrder, const QStringList &titles)
{
    QVector<OutputColumn> columns;
    for (const QChar code : colOrder) {
        const int index = VarLists::chars.indexOf(QString(code));
        if (index < 0)
            continue;
        columns.append({index, VarLists::names.at(index), titles.value(index)});
    }
    return columns;
}
