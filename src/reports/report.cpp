/*
 * Layouts become printed pages here in two steps. The element functions and A4List describe bands
 * in millimetres; prepare() then walks the rows, breaks pages, resolves values and totals and
 * yields a PageModel of positioned texts, lines and boxes. paintPage() draws one page of that
 * model at a given scale, and WritePdf() calls it for each page. Paging depends only on band
 * heights and the paper, not on font metrics, so a model can be searched by text without being
 * painted.
 */
#include "reports/report.h"

#include "data/clock.h"
#include "data/decimal.h"
#include "data/errors.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Report {

// ---- elements -------------------------------------------------------------------

Element Label(double x, double y, const QString &text)
{
    Element e;
    e.kind = Element::Label;
    // A zero width or height is filled in by place(): the width runs to the right content edge and
    // the height becomes one line of the font.
    e.rect = QRectF(x, y, 0, 0);
    e.text = text;
    return e;
}

Element Label(double x, double y, const QString &text, const Font &font) { return Label(x, y, text).withFont(font); }

Element Field(double x, double y, double w, const QString &column, Fmt fmt, const QString &prefix)
{
    Element e;
    e.kind = Element::Field;
    e.rect = QRectF(x, y, w, 0);
    e.column = column;
    e.fmt = fmt;
    // The prefix sits in text and place() appends the value to it. In a band without a row, a
    // Field prints its prefix alone.
    e.text = prefix;
    return e;
}

// This is a Field whose function supplies the whole text, so column, format and prefix are not
// used. Outside the detail band the function is not called and the text is empty.
Element Computed(double x, double y, double w, std::function<QString(const RowSet &, int)> f)
{
    Element e;
    e.kind = Element::Field;
    e.rect = QRectF(x, y, w, 0);
    e.compute = std::move(f);
    return e;
}

// A Sum shows what has been added up to the moment its band is placed: the full total in the
// summary, a running total in a page footer, zero in the title.
Element Sum(double x, double y, double w, const QString &column, Fmt fmt, const QString &prefix)
{
    Element e;
    e.kind = Element::Sum;
    e.rect = QRectF(x, y, w, 0);
    e.column = column;
    e.fmt = fmt;
    e.text = prefix;
    return e;
}

Element Count(double x, double y, double w, const QString &prefix)
{
    Element e;
    e.kind = Element::Count;
    e.rect = QRectF(x, y, w, 0);
    e.text = prefix;
    return e;
}

Element HLine(double x, double y, double length, LineStyle style)
{
    Element e;
    e.kind = Element::Line;
    // The zero height is kept as it is; only text cells have zero sizes filled in.
    e.rect = QRectF(x, y, length, 0);
    e.style = style;
    return e;
}

Element VLine(double x, double y, double length, LineStyle style)
{
    Element e;
    e.kind = Element::Line;
    e.rect = QRectF(x, y, 0, length);
    e.style = style;
    return e;
}

Element Box(double x, double y, double w, double h, LineStyle style)
{
    Element e;
    e.kind = Element::Box;
    e.rect = QRectF(x, y, w, h);
    e.style = style;
    return e;
}

// ---- values -----------------------------------------------------------------------

namespace {

// A money column holds Money or the stored count of 1/10000 yuan (or a typed
// text in yuan); a binary float is no money value of this program and would
// be read in other units than the counts beside it, so it is refused.
std::optional<Money> moneyOf(const QVariant &v)
{
    if (v.isNull())
        return Money();
    // Money is a custom type that none of the cases below names, so it must be caught before the
    // switch.
    if (v.userType() == qMetaTypeId<Money>())
        return v.value<Money>();
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            // Integers are raw counts: 123400 becomes 12.34 yuan.
            return Money::fromRaw(v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            throw std::logic_error("a money column of a layout holds a binary float");
        default: {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return Money();
            // When no amount results, formatValue() prints the stored text and a total adds zero.
            return Money::parse(t);
        }
    }
}

// a number column's value, exact to 1/10000; nullopt for a text that is no number
std::optional<Fixed4> numberOf(const QVariant &v)
{
    // Null counts as zero for the totals. formatValue() tests for null first, so a number cell
    // stays blank.
    if (v.isNull())
        return Fixed4();
    // Both types count in 1/10000, so the raw value carries over without rounding.
    if (v.userType() == qMetaTypeId<Money>())
        return Fixed4::fromRaw(v.value<Money>().raw());
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            try {
                return Fixed4::fromStored(v);
            } catch (const NumberOverflow &) {
                return std::nullopt;   // shown as it stands
            }
        default:
            break;
    }
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return Fixed4();
    return Fixed4::parse(t);
}

// Points become millimetres at 72 to the inch, plus 30 % line spacing: 10 pt gives about 4.59 mm.
double lineHeightMm(const Font &f) { return f.points * 25.4 / 72.0 * 1.3; }

}   // namespace

// Null is treated differently by format: a Money cell prints it as a zero amount, while Text,
// Number and Integer leave the cell empty. A value that cannot be read as a number or an amount is
// printed as its own text.
QString formatValue(const QVariant &value, Fmt fmt)
{
    switch (fmt) {
        case Fmt::Text:
            if (value.userType() == qMetaTypeId<Money>())
                return value.value<Money>().toString();
            return value.isNull() ? QString() : value.toString();
        case Fmt::Money:
            if (const auto m = moneyOf(value))
                return fmtMoney(*m);
            return value.toString();
        case Fmt::Number:
            if (value.isNull())
                return QString();
            if (const auto d = numberOf(value))
                return d->toString();
            return value.toString();
        case Fmt::Integer:
            if (value.isNull())
                return QString();
            // The division cuts the fraction off instead of rounding: 2.7 is held as 27000 and
            // prints 2, and -2.7 prints -2.
            if (const auto d = numberOf(value))
                return QString::number(d->raw() / Fixed4::Scale);
            return value.toString();
    }
    return value.toString();
}

QString resolvedFamily(const QString &family)
{
    // Listing the installed families is slow, so each answer is kept for the life of the program.
    // The map has no lock, so calls must stay on one thread.
    static QHash<QString, QString> cache;
    const auto it = cache.constFind(family);
    if (it != cache.constEnd())
        return *it;
    const QStringList installed = QFontDatabase::families();
    QString chosen;
    if (installed.contains(family))
        chosen = family;
    else {
        // The order is the preference: the first installed name wins, and only if none is present
        // does any family for simplified Chinese serve.
        static const QStringList preferred = {QStringLiteral("WenQuanYi Micro Hei"),
                                              QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                                              QStringLiteral("Noto Serif CJK SC"),
                                              QStringLiteral("Droid Sans Fallback")};
        for (const QString &p : preferred)
            if (installed.contains(p)) {
                chosen = p;
                break;
            }
        if (chosen.isEmpty()) {
            const QStringList cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
            // With no Chinese font at all the asked name goes back unchanged and Qt picks its own
            // substitute.
            chosen = cjk.isEmpty() ? family : cjk.first();
        }
    }
    cache.insert(family, chosen);
    return chosen;
}

// ---- the page model ---------------------------------------------------------------

QStringList Page::texts() const
{
    QVector<const PageItem *> t;
    for (const PageItem &i : items)
        if (i.kind == PageItem::Text)
            t << &i;
    // Sorts into reading order, top to bottom and then left to right. Tops within 0.01 mm count as
    // one row, so rounding in the added heights does not tear a row apart.
    std::stable_sort(t.begin(), t.end(), [](const PageItem *a, const PageItem *b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.01)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const PageItem *i : t)
        out << i->text;
    return out;
}

QStringList PageModel::texts() const
{
    QStringList out;
    for (const Page &p : pages)
        out << p.texts();
    return out;
}

// A negative page searches all pages; otherwise pages count from 0. The text must match in full,
// and the first hit in placing order is returned, or null. The pointer leads into the model, so it
// is valid only while the model lives unchanged.
const PageItem *PageModel::find(const QString &text, int page) const
{
    for (int p = 0; p < pageCount(); ++p) {
        if (page >= 0 && p != page)
            continue;
        for (const PageItem &i : pages[p].items)
            if (i.kind == PageItem::Text && i.text == text)
                return &i;
    }
    return nullptr;
}

// ---- preparation -------------------------------------------------------------------

namespace {

// Running totals of the rows placed so far, kept exact in Money or Fixed4. They are keyed by
// column name, so a layout should hold one Sum per column: a second one would add into the same
// entry.
struct Totals {
    int count = 0;
    QHash<QString, Money> money;
    QHash<QString, Fixed4> number;

    void add(const RowSet &rs, int row, const QVector<const Element *> &sums)
    {
        ++count;
        for (const Element *e : sums) {
            // A row the filter rejects is left out of this sum only; it has already been counted.
            if (e->counts && !e->counts(rs, row))
                continue;
            const QVariant v = rs.value(row, e->column);
            if (e->fmt == Fmt::Money)
                money[e->column] += moneyOf(v).value_or(Money());
            else
                number[e->column] += numberOf(v).value_or(Fixed4());
        }
    }
    QString text(const Element &e) const
    {
        // A column to which nothing was added reads as zero, so an empty list still prints its
        // totals.
        if (e.fmt == Fmt::Money)
            return fmtMoney(money.value(e.column));
        const Fixed4 d = number.value(e.column);
        return e.fmt == Fmt::Integer ? QString::number(d.raw() / Fixed4::Scale) : d.toString();
    }
};

// Walks a layout once, with m_y as the cursor in millimetres from the top of the paper. It holds a
// reference to the layout and pointers to its Sum elements, so the layout must outlive it. Pages
// and totals pile up in the members, so each run needs a new object.
class Preparer {
public:
    explicit Preparer(const Layout &l) : m_l(l)
    {
        m_contentWidth = l.page.paper.width() - l.page.margins.left() - l.page.margins.right();
        // A paper height of zero or less means a roll: one page without a break, whose length is
        // set at the end of run().
        m_roll = l.page.paper.height() <= 0;
        m_bottom = m_roll ? 1e12 : l.page.paper.height() - l.page.margins.bottom() - l.pageFooter.height;
        for (const Band *b : {&l.title, &l.columnHeader, &l.detail, &l.summary, &l.pageFooter})
            for (const Element &e : b->elements)
                if (e.kind == Element::Sum)
                    m_sums << &e;
    }

    PageModel run()
    {
        m_model.title = m_l.name;
        m_model.paper = m_l.page.paper;
        m_model.margins = m_l.page.margins;
        startPage();
        place(m_l.title, -1);
        place(m_l.columnHeader, -1);
        // Marks where the body starts on this page; breakIfNeeded() compares against it to see
        // whether anything stands under the headings yet.
        m_bodyTop = m_y;
        const RowSet &rs = m_l.data;
        for (int r = 0; r < rs.size(); ++r) {
            // Without a detail band no row is added either, so sums and counts stay at zero.
            if (m_l.detail.isEmpty())
                break;
            // The break comes before the row is added, so the footer of the page just closed
            // totals only the rows printed up to there.
            breakIfNeeded(m_l.detail.height);
            m_totals.add(rs, r, m_sums);
            place(m_l.detail, r);
        }
        if (!m_l.summary.isEmpty()) {
            breakIfNeeded(m_l.summary.height);
            place(m_l.summary, -1);
        }
        finishPage();
        // The roll is cut to the content plus bottom margin and footer, rounded up to 0.1 mm:
        // 87.312 becomes 87.4.
        if (m_roll)
            m_model.paper.setHeight(std::ceil((m_y + m_l.page.margins.bottom() + m_l.pageFooter.height) * 10) / 10);
        return m_model;
    }

private:
    void startPage()
    {
        m_model.pages.append(Page());
        m_y = m_l.page.margins.top();
    }
    void finishPage()
    {
        if (m_l.pageFooter.isEmpty())
            return;
        // On a roll the cursor is put back after the footer, because run() adds the footer height
        // itself and would otherwise count it twice.
        const double y = m_y;
        m_y = m_roll ? m_y : m_bottom;
        place(m_l.pageFooter, -1);
        if (m_roll)
            m_y = y;
    }
    void breakIfNeeded(double height)
    {
        // A band taller than the page is placed anyway when the body is still empty, since a new
        // page would give it no more room. The tiny tolerance lets a band that exactly fills the
        // page stay: 6 mm at 281 fits a bottom of 287.
        if (m_y + height <= m_bottom + 1e-6 || m_y <= m_bodyTop + 1e-6)
            return;
        finishPage();
        startPage();
        place(m_l.columnHeader, -1);
        m_bodyTop = m_y;
    }

    // Copies a band's elements to the current page, shifted by the left margin and the cursor. A
    // row of -1 stands for a band that belongs to no data row.
    void place(const Band &band, int row)
    {
        if (band.isEmpty())
            return;
        const double x0 = m_l.page.margins.left();
        const double y0 = m_y;
        Page &page = m_model.pages.last();
        for (const Element &e : band.elements) {
            const Font font = e.fontSet ? e.font : m_l.baseFont;
            if (e.kind == Element::Line) {
                PageItem it;
                it.kind = PageItem::Line;
                it.rect = QRectF(QPointF(x0 + e.rect.left(), y0 + e.rect.top()),
                                 QPointF(x0 + e.rect.left() + e.rect.width(), y0 + e.rect.top() + e.rect.height()));
                it.style = e.style;
                it.penMm = e.penMm;
                page.items << it;
                continue;
            }
            if (e.kind == Element::Box) {
                PageItem it;
                it.kind = PageItem::Rect;
                it.rect = e.rect.translated(x0, y0);
                it.style = e.style;
                it.penMm = e.penMm;
                page.items << it;
                continue;
            }
            QString text = e.text;
            switch (e.kind) {
                case Element::Field:
                    if (e.compute)
                        text = row >= 0 ? e.compute(m_l.data, row) : QString();
                    else if (row >= 0)
                        text += formatValue(m_l.data.value(row, e.column), e.fmt);
                    break;
                case Element::Sum:
                    text += m_totals.text(e);
                    break;
                case Element::Count:
                    text += QString::number(m_totals.count);
                    break;
                default:
                    break;
            }
            // With 48 mm of content, a label at 24.3 and no width gets the remaining 23.7 mm. One
            // that starts beyond the edge gets 0, not a negative width.
            const double w = e.rect.width() > 0 ? e.rect.width() : std::max(0.0, m_contentWidth - e.rect.left());
            const double h = e.rect.height() > 0 ? e.rect.height() : lineHeightMm(font);
            const QRectF cell(x0 + e.rect.left(), y0 + e.rect.top(), w, h);
            // The frame goes in before the text, so the text is painted over it. It uses the full
            // cell, so neighbouring boxes meet, while the text is set in by 0.8 mm on both sides.
            if (e.frame) {
                PageItem box;
                box.kind = PageItem::Rect;
                box.rect = cell;
                box.style = e.style;
                box.penMm = e.penMm;
                page.items << box;
            }
            PageItem it;
            it.kind = PageItem::Text;
            it.rect = e.frame ? cell.adjusted(0.8, 0, -0.8, 0) : cell;
            it.text = text;
            it.font = font;
            it.align = e.align;
            it.clip = e.clip;
            page.items << it;
        }
        // The cursor moves by the band's stated height, whatever its elements take up. A height
        // set too small makes the next band overlap this one.
        m_y += band.height;
    }

    const Layout &m_l;
    PageModel m_model;
    QVector<const Element *> m_sums;
    Totals m_totals;
    double m_contentWidth = 0;
    double m_bottom = 0;
    double m_y = 0;
    double m_bodyTop = 0;
    bool m_roll = false;
};

}   // namespace

// The returned model holds its own copies, so the layout is needed only during the call.
PageModel prepare(const Layout &layout) { return Preparer(layout).run(); }

// ---- painting ------------------------------------------------------------------------

namespace {
Qt::PenStyle penStyle(LineStyle s)
{
    switch (s) {
        case LineStyle::Solid:
            return Qt::SolidLine;
        case LineStyle::Dash:
            return Qt::DashLine;
        case LineStyle::DashDot:
            return Qt::DashDotLine;
        case LineStyle::DashDotDot:
            return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

// Font pixel sizes are whole numbers, so drawing in 1/100 mm keeps rounding small: 11 pt becomes
// 388 units instead of 388.06.
constexpr double kUnits = 100;   // painter units per mm while drawing
}

// Draws onto whatever painter the caller has begun and leaves its state as found. A page index
// outside the model draws nothing.
void paintPage(QPainter &p, const PageModel &model, int pageIndex, double unitsPerMm)
{
    if (pageIndex < 0 || pageIndex >= model.pageCount())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // At 600 dots per inch there are 23.62 device units per millimetre, so the scale is about
    // 0.236.
    p.scale(unitsPerMm / kUnits, unitsPerMm / kUnits);
    for (const PageItem &it : model.pages[pageIndex].items) {
        const QRectF r(it.rect.left() * kUnits, it.rect.top() * kUnits, it.rect.width() * kUnits,
                       it.rect.height() * kUnits);
        if (it.kind == PageItem::Text) {
            QFont f(resolvedFamily(it.font.family));
            f.setPixelSize(std::max(1, int(std::lround(it.font.points * 25.4 / 72.0 * kUnits))));
            f.setBold(it.font.bold);
            f.setHintingPreference(QFont::PreferNoHinting);
            p.setFont(f);
            p.setPen(Qt::black);
            int flags = Qt::AlignVCenter | Qt::TextSingleLine;
            flags |= it.align == Align::Centre ? Qt::AlignHCenter
                : it.align == Align::Right     ? Qt::AlignRight
                                               : Qt::AlignLeft;
            // The clip gets its own save and restore so that it does not carry over to the next
            // item. Text without clipping may run past its cell.
            if (it.clip) {
                p.save();
                p.setClipRect(r);
                p.drawText(r, flags, it.text);
                p.restore();
            } else {
                p.drawText(r, flags | Qt::TextDontClip, it.text);
            }
            continue;
        }
        QPen pen(Qt::black);
        pen.setWidthF(it.penMm * kUnits);
        pen.setStyle(penStyle(it.style));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (it.kind == PageItem::Line)
            p.drawLine(r.topLeft(), r.bottomRight());
        else
            p.drawRect(r);
    }
    p.restore();
}

void WritePdf(const PageModel &model, const QString &path)
{
    QPdfWriter writer(path);
    writer.setTitle(model.title);
    writer.setCreator(QStringLiteral("Varnel"));
    writer.setResolution(600);
    // A PDF page needs a height, so a model without one gets at least 1 mm.
    const QSizeF paper(model.paper.width(), std::max(1.0, model.paper.height()));
    // The margins are zero because the model's positions already include them. ExactMatch keeps
    // odd slip sizes from being swapped for a similar standard size.
    writer.setPageLayout(QPageLayout(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&writer))
        throw Refusal(QStringLiteral("无法写入文件：") + path);
    const double unitsPerMm = writer.resolution() / 25.4;
    for (int i = 0; i < model.pageCount(); ++i) {
        // The writer begins with its first page open, so a new page is asked for only from the
        // second on.
        if (i > 0)
            writer.newPage();
        paintPage(p, model, i, unitsPerMm);
    }
    p.end();
}

// ---- the A4 list -----------------------------------------------------------------------

Layout A4List(const QString &title, const QVector<ListColumn> &columns, const RowSet &rows, const ListOptions &o)
{
    Layout l;
    l.name = title;
    l.page = o.landscape ? PageSetup::a4Landscape(o.marginMm) : PageSetup::a4Portrait(o.marginMm);
    l.baseFont = Font::pt(o.fontPoints);
    l.data = rows;
    const double width = l.page.paper.width() - 2 * o.marginMm;

    QVector<double> w;
    double fixed = 0;
    int open = 0;
    for (const ListColumn &c : columns) {
        w << c.widthMm;
        fixed += c.widthMm;
        open += c.widthMm <= 0;
    }
    if (open > 0) {
        // Columns without a width share what the fixed ones leave: 190 mm less 130 for two open
        // columns gives 30 each. The share is at least 10 mm, even if the total then exceeds the
        // page.
        const double share = std::max(10.0, (width - fixed) / open);
        for (double &x : w)
            if (x <= 0)
                x = share;
    }
    double total = 0;
    for (double x : w)
        total += x;
    // Too wide a table is shrunk in proportion, so 200 mm of columns on 190 are each scaled by
    // 0.95. A narrower table is not stretched.
    if (total > width)
        for (double &x : w)
            x *= width / total;

    const double lineH = o.fontPoints * 25.4 / 72.0 * 1.4;
    l.title.height = 10 + lineH + 2;
    l.title << Label(0, 1, title, Font::pt(16, true)).centred().height(8);
    const QString printed = QStringLiteral("打印时间：") + fmtDateTime(Clock::now()) + QStringLiteral("    ");
    if (!o.rangeLine.isEmpty())
        l.title << Label(0, 10, o.rangeLine).height(lineH);
    l.title << Label(0, 10, printed).right().height(lineH);

    // The count goes to the first column with neither a sum nor a summary text. If there is none,
    // this stays -1 and no count is printed.
    int countColumn = -1;
    for (int i = 0; i < columns.size(); ++i)
        if (!columns[i].sum && columns[i].summaryText.isEmpty()) {
            countColumn = i;
            break;
        }
    const double h = o.rowHeightMm;
    l.columnHeader.height = h;
    l.detail.height = h;
    l.summary.height = h;
    double x = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const ListColumn &c = columns[i];
        l.columnHeader << Label(x, 0, c.caption).size(w[i], h).centred().framed().cut();
        l.detail << Field(x, 0, w[i], c.column, c.fmt).height(h).aligned(c.align).framed().cut();
        if (c.sum)
            l.summary << Sum(x, 0, w[i], c.column, c.fmt == Fmt::Text ? Fmt::Number : c.fmt)
                             .height(h)
                             .aligned(c.align)
                             .framed()
                             .cut();
        else if (i == countColumn)
            l.summary << Count(x, 0, w[i]).height(h).framed();
        else
            l.summary << Label(x, 0, c.summaryText).size(w[i], h).aligned(c.align).framed().cut();
        x += w[i];
    }
    return l;
}

}   // namespace Report
