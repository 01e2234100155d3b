#pragma once

#include "engine/writers/OutputWriter.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ConfigRecord;
class QTranslator;

// The headings of a result file: the 35 default titles in the output language,
// replaced by the user's heading keys where those hold a text.
class ColumnTitles
{
public:
    // The English source texts in vocabulary order ("Special Number" for
    // AnyNumber, "Bitcoin Address" for Bitcoin).
    static const QStringList &SourceTexts();

    // The defaults with every non-empty heading key of the output language
    // (column name + "_german", "_english", "_french" or "_czech") put in.
    static QStringList Titles(const QStringList &defaults, const ConfigRecord &config, int languageIndex);

    // The columns named by the codes of ColumnOrder, in that order, with their
    // titles; characters that are no column code are skipped.
    static QVector<OutputColumn> Columns(const QString &colOrder, const QStringList &titles);

    // The established interface: this name is fixed.

    // The default titles looked up in the translator's "CNamesWidgetDialog"
    // context; a text the catalogue lacks keeps its English source. Logs
    // "ListOfLists" and "Company=" with the first title.
    static QStringList ListOfLists(const QTranslator *translator, const std::function<void(const QString &)> &log = {});
};
