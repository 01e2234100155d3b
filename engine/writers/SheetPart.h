#pragma once

#include "engine/writers/ZipPackage.h"

#include <QString>
#include <QtGlobal>

// Rows of a workbook's sheet, packed on the worker that made them as one
// piece of the sheet's part, with what the writer needs of them.
struct SheetPart
{
    ZipPackage::Piece piece;
    qint64 lastRow = -1; // the last row that holds a cell; -1 for none
    QString error;       // why the rows cannot be written; empty when they can
};
