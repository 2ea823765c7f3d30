/*
 * Runs the filtered SELECT once for its rowids, packs them into chunks of 256 and reads cells
 * later, a page at a time. A getter asks pageOf for the page; on a cache miss readRows unpacks the
 * chunk's keys and runs the shared cell statement. Chunk and page boundaries coincide, so a row
 * number divided by 256 finds both. Copies share this state through one pointer, and even const
 * getters change the page cache.
 */
#include "data/keyedrows.h"
#include "data/errors.h"

#include <QHash>

namespace {
// the names of the parameters of one page's keys: k0, k1, …
const QStringList &keyNames()
{
    // The same names build the statement's text and bind its values, so the two cannot drift
    // apart.
    static const QStringList names = [] {
        QStringList l;
        for (int i = 0; i < KeyedRows::kPageRows; ++i)
            l << QStringLiteral("k%1").arg(i);
        return l;
    }();
    return names;
}

// the keys bound to the page's parameters, NULL where the page has no more
Params keyValues(const std::vector<qint64> &keys, size_t from, size_t count)
{
    // A short page still binds all 256 parameters, which keeps the statement's text the same; a
    // NULL inside "in (…)" matches no row.
    Params p;
    for (int i = 0; i < KeyedRows::kPageRows; ++i)
        p.insert(keyNames()[i], size_t(i) < count ? QVariant(keys[from + size_t(i)]) : QVariant());
    return p;
}
}

void KeyedRows::Shared::append(qint64 key)
{
    // Every 256th key starts a chunk and is stored whole, so a chunk can be unpacked without the
    // ones before it.
    if (count % kPageRows == 0) {
        if (!chunks.empty())
            chunks.back().deltas.shrink_to_fit();   // full: no room kept for growth
        chunks.push_back({key, {}});
    } else {
        // unsigned, so that any two keys' difference wraps and comes back
        const quint64 d = quint64(key) - quint64(last);
        // Zigzag moves the sign to the lowest bit: a difference of 1 becomes 2, -1 becomes 1, so
        // -64 to 63 fit one byte. Larger ones go out seven bits at a time, lowest first, the top
        // bit meaning more follows: 200 becomes 400, written as 0x90 0x03.
        quint64 z = (d << 1) ^ quint64(qint64(d) >> 63);
        std::string &out = chunks.back().deltas;
        for (; z >= 0x80; z >>= 7)
            out.push_back(char(z | 0x80));
        out.push_back(char(z));
    }
    // Set for a chunk's first key too, as the next difference is taken from it.
    last = key;
    ++count;
}

std::vector<qint64> KeyedRows::Shared::chunkKeys(int chunk) const
{
    const KeyChunk &c = chunks[size_t(chunk)];
    std::vector<qint64> keys{c.first};
    keys.reserve(kPageRows);
    quint64 key = quint64(c.first);
    for (size_t i = 0; i < c.deltas.size();) {
        quint64 z = 0;
        // Undoes append: 0x90 0x03 gives 16 + (3 << 7) = 400.
        for (int shift = 0;; shift += 7) {
            const auto b = quint8(c.deltas[i++]);
            z |= quint64(b & 0x7f) << shift;
            if (!(b & 0x80))
                break;
        }
        // An even z adds its half (400 adds 200); an odd one flips all bits, so 1 adds -1.
        key += (z >> 1) ^ (0 - (z & 1));
        keys.push_back(qint64(key));
    }
    return keys;
}

KeyedRows::KeyedRows(Database &db, const QString &table, const QString &columns, const QString &whereAndOrder,
                     const Params &params)
    : KeyedRows(db, table, columns, QString(), whereAndOrder, params, {})
{}

KeyedRows::KeyedRows(Database &db, const QString &table, const QString &columns, const QString &keyColumns,
                     const QString &whereAndOrder, const Params &params, const Keep &keep)
    : d(std::make_shared<Shared>())
{
    // Only the pointer is kept, so the database must outlive this object and its copies.
    d->db = &db;
    // a page of rows in one statement (one read of the file, not one a row),
    // each row after its rowid
    d->cellsSql = QStringLiteral("select rowid,%1 from %2 where rowid in (%3)")
                      .arg(columns, table, QLatin1Char(':') + keyNames().join(QStringLiteral(",:")));
    // the names without a row
    this->columns = db.query(QStringLiteral("select %1 from %2 where 0").arg(columns, table)).columns;
    // The rowid stays first: append reads column 0, and keep finds its own cells from column 1.
    const QString keys = keyColumns.isEmpty() ? QStringLiteral("rowid") : QStringLiteral("rowid,") + keyColumns;
    db.forEachRow(QStringLiteral("select %1 from %2 %3").arg(keys, table, whereAndOrder), params,
                  [this, &keep](const StepRow &r) {
                      if (!keep || keep(r))
                          d->append(r.integer(0));
                  });
    if (!d->chunks.empty())
        d->chunks.back().deltas.shrink_to_fit();
}

int KeyedRows::size() const { return d ? d->count : 0; }

int KeyedRows::column(const QString &name) const { return ColumnIndex(columns, name); }

namespace {
void checkRow(int row, int size)
{
    // An object built without a query has size 0, so each row is refused here before its null
    // pointer is used.
    if (row < 0 || row >= size)
        throw DbError(QStringLiteral("没有此记录：%1").arg(row));
}
}

qint64 KeyedRows::key(int row) const
{
    checkRow(row, size());
    return d->chunkKeys(row / kPageRows)[size_t(row % kPageRows)];
}

// Needs first + count within size(). A count of 0 reads nothing, which lets an empty list convert
// to a RowSet.
QVector<QVector<QVariant>> KeyedRows::readRows(int first, int count) const
{
    // rows deleted since the keys were read stay empty
    QVector<QVector<QVariant>> rows(count, QVector<QVariant>(columns.size()));
    const int n = int(columns.size());
    for (int r = first; r < first + count;) {
        const std::vector<qint64> keys = d->chunkKeys(r / kPageRows);
        const size_t from = size_t(r % kPageRows);
        // Stops at the chunk's end: rows 250 to 259 take six keys from chunk 0, then four from
        // chunk 1.
        const size_t take = std::min(keys.size() - from, size_t(first + count - r));
        // the statement gives the rows in its own order: each goes to its key's place
        QHash<qint64, int> at;
        for (size_t i = 0; i < take; ++i)
            at.insert(keys[from + i], r - first + int(i));
        d->db->forEachRow(d->cellsSql, keyValues(keys, from, take), [&](const StepRow &row) {
            // Column 0 is the rowid that finds the place, so the cells start one column later.
            QVector<QVariant> &cells = rows[at.value(row.integer(0))];
            for (int c = 0; c < n; ++c)
                cells[c] = row.value(c + 1);
        });
        r += int(take);
    }
    return rows;
}

// The reference holds only until a later call fills or replaces a page; the getters use it at
// once.
const RowSet &KeyedRows::pageOf(int row) const
{
    checkRow(row, size());
    const int index = row / kPageRows;
    Shared &s = *d;
    Page *page = nullptr;
    for (Page &p : s.pages)
        if (p.index == index)
            page = &p;
    if (!page) {
        if (s.pages.size() < size_t(kCachedPages)) {
            page = &s.pages.emplace_back();
        } else {
            page = &s.pages.front();
            for (Page &p : s.pages)
                if (p.used < page->used)
                    page = &p;
        }
        const int first = index * kPageRows;
        // Should the read throw, the slot matches no page and the next request reads it again,
        // instead of finding half-replaced rows.
        page->index = -1;   // until its rows are in
        page->rows.columns = columns;
        page->rows.rows = readRows(first, std::min(kPageRows, size() - first));
        page->index = index;
    }
    page->used = ++s.uses;
    return page->rows;
}

QVariant KeyedRows::value(int row, int col) const
{
    const RowSet &p = pageOf(row);
    if (col < 0 || col >= columns.size())
        throw DbError(QStringLiteral("没有此字段：%1").arg(col));
    return p.value(row % kPageRows, col);
}

// The remainder is the place within the page: row 600 is place 88 of page 2.
QVariant KeyedRows::value(int row, const QString &col) const { return pageOf(row).value(row % kPageRows, col); }
QString KeyedRows::text(int row, const QString &col) const { return pageOf(row).text(row % kPageRows, col); }
qint64 KeyedRows::integer(int row, const QString &col) const { return pageOf(row).integer(row % kPageRows, col); }
Money KeyedRows::money(int row, const QString &col) const { return pageOf(row).money(row % kPageRows, col); }
bool KeyedRows::isNull(int row, const QString &col) const { return pageOf(row).isNull(row % kPageRows, col); }

// Goes around the page cache, so printing a long list does not push out the pages on screen.
KeyedRows::operator RowSet() const
{
    RowSet all;
    all.columns = columns;
    all.rows = readRows(0, size());
    return all;
}
