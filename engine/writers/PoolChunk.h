#pragma once

#include "config/LogPart.h"
#include "engine/RecordStore.h"
#include "engine/writers/PieceList.h"
#include "engine/writers/SheetPart.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>

// One chunk of a run's records, or a part of one, as the chunk pool
// (ChunkPool::Chunk) hands it to the result's sink. It stands in a header of
// its own so that the sinks take chunks without reaching up into the run;
// its calls that reach the pool are defined with the pool.
struct PoolChunk
{
    // The pool's side of the calls below; it and they are defined with the pool.
    class Flow;

    qint64 index = 0; // 0, 1, 2 ... in record order; the random stream's
    qint64 first = 0; // the run's 0-based index of the part's first record
    qint64 count = 0; // the chunk's records, or the part's when handed on
    // A chunk handed on in parts: 0, 1, 2 ... and whether it is the last.
    int part = 0;
    bool last = true;
    // The thread that makes it, 0 to threads() - 1: state a worker keeps
    // for itself belongs to this index.
    int worker = 0;
    RecordStore store; // the chunk's records
    LogPart log;       // its run-log lines, compact
    PieceList pieces;  // its part of a text result
    SheetPart sheet;   // its rows of a workbook, packed
    // A workbook's packing, carried from one part of the chunk to the next.
    std::unique_ptr<SheetPacking> packing;

    // Bytes of records, log lines, text and packed rows it holds.
    qint64 bytes() const;
    // On the worker, before each record: waits while the pool holds its
    // bytes' worth and this chunk is not the next to deliver. False when
    // the pool stops: the maker returns.
    bool mayGoOn();
    // On the worker: true when the records made since the last part make
    // a part of their own.
    bool partFull() const;
    // On the worker: the records made since the last part (the maker
    // sets count to their number, and has their log, text and rows
    // made) go to delivery as one part; the chunk goes on with the next
    // record from first + count. False when the pool stops.
    bool handOn();

    // The pool's side of the calls above; none: they only hand on.
    Flow *flow = nullptr;
    // What the chunk counts in the pool's bytes while it waits for delivery.
    qint64 counted = 0;
};
