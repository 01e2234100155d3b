#pragma once

#include "engine/writers/ZipPackage.h"

#include <QByteArray>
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

// The packing of a chunk whose rows are handed on in several parts: the
// stream and the rows not yet given to it go from one part to the next, so
// the packed bytes are those of the whole chunk packed at once.
struct SheetPacking
{
    ZipPackage::Packer packer;
    QByteArray xml;
};
