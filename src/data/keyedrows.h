#pragma once
// The rows a filtered SELECT matched, held by their keys: the ordered rowids
// and the column list, each row's cells read by its rowid when first asked
// for, a page of rows at a time by one cached statement (one read of the
// file a page: a statement of its own per row would lock and check the file
// for every row). A few pages stay cached, so scrolling back and forth
// reads nothing again. The keys are kept as the differences from
// one to the next (a byte a row for rows in or against table order, which
// lists by time mostly are), so a list of years of bills holds well under a
// megabyte where its cells would take hundreds.
//
// The cells come as Database::query gives them (the same types, the same
// conversion) under the same column names, so a grid or a report sees what
// a RowSet of the same SELECT would hold. A row changed after the read shows
// its values as they stand when its page is read (a page read stays as read
// while it is cached); a row deleted before then shows empty cells. Copies
// share the keys and the pages.
#include "data/database.h"

#include <memory>
#include <string>
#include <vector>

class KeyedRows {
public:
    static constexpr int kPageRows = 256;
    static constexpr int kCachedPages = 4;

    KeyedRows() = default;
    // The rows of `table` that `whereAndOrder` (a "where … order by …" tail,
    // bound from params) picks, in its order; their cells are the select
    // list `columns` ("*", or names and "… as …").
    KeyedRows(Database &db, const QString &table, const QString &columns, const QString &whereAndOrder,
              const Params &params);
    // The same, narrowed while the keys are read: a row is kept when keep
    // holds for it, given the key query's row (the rowid, then the cells
    // keyColumns names, a select list of the table).
    using Keep = std::function<bool(const StepRow &)>;
    KeyedRows(Database &db, const QString &table, const QString &columns, const QString &keyColumns,
              const QString &whereAndOrder, const Params &params, const Keep &keep);

    // the cells' names, as the SELECT names them
    QStringList columns;

    int size() const;
    bool isEmpty() const { return size() == 0; }
    int column(const QString &name) const;   // -1 when missing; names compare as RowSet's
    qint64 key(int row) const;

    // The typed getters of a RowSet, for one row's cells.
    QVariant value(int row, int col) const;
    QVariant value(int row, const QString &col) const;
    QString text(int row, const QString &col) const;
    qint64 integer(int row, const QString &col) const;
    Money money(int row, const QString &col) const;
    bool isNull(int row, const QString &col) const;

    // Every row's cells read at once, as a RowSet of the same SELECT: for
    // printing a whole list.
    operator RowSet() const;

private:
    struct Page {
        int index = -1;
        quint64 used = 0;   // when last asked for: the least recent goes first
        RowSet rows;
    };
    // The keys of one page of rows: the first as it is, each next one as the
    // zigzag varint of its difference to the one before.
    struct KeyChunk {
        qint64 first = 0;
        std::string deltas;
    };
    struct Shared {
        Database *db = nullptr;
        QString cellsSql;
        std::vector<KeyChunk> chunks;   // kPageRows keys each, the last one filling
        int count = 0;
        qint64 last = 0;
        std::vector<Page> pages;   // replaced in place, at most kCachedPages
        quint64 uses = 0;
        void append(qint64 key);
        std::vector<qint64> chunkKeys(int chunk) const;
    };
    // rows first .. first+count-1, read by their keys
    QVector<QVector<QVariant>> readRows(int first, int count) const;
    const RowSet &pageOf(int row) const;

    std::shared_ptr<Shared> d;
};
