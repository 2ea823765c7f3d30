#pragma once
// The report layer: banded layouts, prepared into a page model that is drawn
// by one painter on screen, on a printer or into a PDF file.
//
// A layout is a page set-up and five bands. The title band prints once at the
// top of the first page, the column-header band at the top of every page, the
// detail band once per row of the layout's RowSet, the summary band once after
// the last row, and the page-footer band (optional) at the foot of every page.
// Positions and sizes are millimetres from the band's top left corner.
//
//     using namespace Report;
//     Layout l;
//     l.name = "交班信息汇总表";
//     l.page = PageSetup::a4Portrait(10);                 // margins 10 mm
//     l.title.height = 16;
//     l.title << Label(0, 2, "交班信息汇总表", Font::pt(16, true)).centred()
//             << Label(0, 10, "打印时间：" + fmtDateTime(Clock::now()));
//     l.columnHeader.height = 6;
//     l.columnHeader << Label(0, 0, "交班时间").size(40, 6).framed()
//                    << Label(40, 0, "交接金额").size(30, 6).framed();
//     l.detail.height = 6;
//     l.detail << Field(0, 0, 40, "交班时间").height(6).framed()
//              << Field(40, 0, 30, "交接金额", Fmt::Money).height(6).framed();
//     l.summary.height = 6;
//     l.summary << Count(0, 0, 40, "记录数：").height(6).framed()
//               << Sum(40, 0, 30, "交接金额", Fmt::Money).height(6).framed()
//               << HLine(0, 5.5, 70, LineStyle::DashDot);
//     l.data = db.query("select ... order by rowid");
//     ShowPreview(prepare(l), "交班信息汇总表");         // reports/forms/tzembpreview.h
//     WritePdf(prepare(l), "/tmp/x.pdf");
//
// A 58 mm roll: PageSetup::custom(58, 76 + 6 * rows, 5), or
// PageSetup::roll(58, 5), whose length follows the bands actually printed.
// The common A4 list (title, range, print time, boxed column headers and rows,
// "记录数：" and sums) is one call: A4List(...) below.
//
// prepare() copies every text it prints, so the page model is a snapshot:
// refilling the RowSet or the tables afterwards does not change it.
// Fonts "宋体", "华文中宋" and any other family that is not installed fall back
// to the installed CJK font.
#include "data/money.h"
#include "data/rowset.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>

class QPainter;

namespace Report {

enum class LineStyle {
    Solid,
    Dash,
    DashDot,
    DashDotDot
};
enum class Align {
    Left,
    Centre,
    Right
};

struct Font {
    QString family = QStringLiteral("宋体");
    double points = 9;
    bool bold = false;
    static Font of(const QString &family, double points, bool isBold = false) { return {family, points, isBold}; }
    static Font pt(double points, bool isBold = false) { return {QStringLiteral("宋体"), points, isBold}; }
    bool operator==(const Font &) const = default;
};

// How a data field or expression turns its value into text.
enum class Fmt {
    Text,      // the stored value as text
    Money,     // "0.00": an INTEGER money column (1/10000 yuan) or a decimal text
    Number,    // shortest decimal text: 5, 2.5
    Integer,   // whole number
};

// One element of a band.
struct Element {
    enum Kind {
        Label,
        Field,
        Sum,
        Count,
        Line,
        Box
    };
    Kind kind = Label;
    QRectF rect;      // mm in the band; width 0 = as wide as the band from x
    QString text;     // label text; prefix of a field or expression
    QString column;   // field and sum column
    Fmt fmt = Fmt::Text;
    Font font;
    bool fontSet = false;   // false: the layout's base font
    Align align = Align::Left;
    bool clip = false;    // cut the text at the element's width
    bool frame = false;   // draw a box around the element's rectangle
    LineStyle style = LineStyle::Solid;
    double penMm = 0.2;
    std::function<QString(const RowSet &, int row)> compute;   // a field's own text
    std::function<bool(const RowSet &, int row)> counts;       // the rows a sum adds: empty = every row

    // fluent set-up
    Element &size(double w, double h)
    {
        rect.setWidth(w);
        rect.setHeight(h);
        return *this;
    }
    Element &width(double w)
    {
        rect.setWidth(w);
        return *this;
    }
    Element &height(double h)
    {
        rect.setHeight(h);
        return *this;
    }
    Element &centred()
    {
        align = Align::Centre;
        return *this;
    }
    Element &right()
    {
        align = Align::Right;
        return *this;
    }
    Element &aligned(Align a)
    {
        align = a;
        return *this;
    }
    Element &cut()
    {
        clip = true;
        return *this;
    }
    Element &framed()
    {
        frame = true;
        return *this;
    }
    Element &withFont(const Font &f)
    {
        font = f;
        fontSet = true;
        return *this;
    }
    Element &styled(LineStyle s)
    {
        style = s;
        return *this;
    }
    Element &over(std::function<bool(const RowSet &, int row)> rows)
    {
        counts = std::move(rows);
        return *this;
    }
};

// A fixed text.
Element Label(double x, double y, const QString &text);
Element Label(double x, double y, const QString &text, const Font &font);
// The value of a column of the current row (detail band), prefix + value.
Element Field(double x, double y, double w, const QString &column, Fmt fmt = Fmt::Text, const QString &prefix = {});
// A text computed from the current row.
Element Computed(double x, double y, double w, std::function<QString(const RowSet &, int row)> f);
// The sum of a column over the rows printed so far (in the summary band: all rows).
Element Sum(double x, double y, double w, const QString &column, Fmt fmt = Fmt::Money, const QString &prefix = {});
// The number of rows printed so far, prefix + count ("记录数：150").
Element Count(double x, double y, double w, const QString &prefix = QStringLiteral("记录数："));
// A horizontal line, a vertical line, a box.
Element HLine(double x, double y, double length, LineStyle style = LineStyle::Solid);
Element VLine(double x, double y, double length, LineStyle style = LineStyle::Solid);
Element Box(double x, double y, double w, double h, LineStyle style = LineStyle::Solid);

struct Band {
    double height = 0;   // mm
    QVector<Element> elements;
    bool isEmpty() const { return height <= 0 && elements.isEmpty(); }
    Band &operator<<(const Element &e)
    {
        elements << e;
        return *this;
    }
};

struct PageSetup {
    QSizeF paper{210, 297};              // mm; height 0 = as long as the printed bands
    QMarginsF margins{10, 10, 10, 10};   // mm: left, top, right, bottom
    bool landscape() const { return paper.width() > paper.height() && paper.height() > 0; }

    static PageSetup a4Portrait(double margin = 10) { return {{210, 297}, {margin, margin, margin, margin}}; }
    static PageSetup a4Landscape(double margin = 10) { return {{297, 210}, {margin, margin, margin, margin}}; }
    static PageSetup custom(double widthMm, double heightMm, double margin = 5)
    {
        return {{widthMm, heightMm}, {margin, margin, margin, margin}};
    }
    static PageSetup custom(double widthMm, double heightMm, QMarginsF margins)
    {
        return {{widthMm, heightMm}, margins};
    }
    // a roll: one page whose length follows the bands printed
    static PageSetup roll(double widthMm, double margin = 5) { return custom(widthMm, 0, margin); }
};

struct Layout {
    QString name;   // the report's name ("结帐单"): the PDF's title
    PageSetup page;
    Font baseFont;   // 宋体 9 pt
    Band title;
    Band columnHeader;
    Band detail;
    Band summary;
    Band pageFooter;
    RowSet data;   // the rows of the detail band (copied at prepare)
};

// ---- the prepared pages ------------------------------------------------------

struct PageItem {
    enum Kind {
        Text,
        Line,
        Rect
    };
    Kind kind = Text;
    QRectF rect;   // mm from the paper's top left corner; a line runs from topLeft to bottomRight
    QString text;
    Font font;
    Align align = Align::Left;
    bool clip = false;
    LineStyle style = LineStyle::Solid;
    double penMm = 0.2;
};

struct Page {
    QVector<PageItem> items;
    QStringList texts() const;   // the page's texts, top to bottom
};

struct PageModel {
    QString title;
    QSizeF paper;        // mm
    QMarginsF margins;   // mm
    QVector<Page> pages;
    int pageCount() const { return int(pages.size()); }
    bool landscape() const { return paper.width() > paper.height(); }
    QStringList texts() const;   // every text of every page
    // the item whose text is exactly `text` on a page (nullptr when none)
    const PageItem *find(const QString &text, int page = -1) const;
};

// Lays the layout out into pages. Never touches the database.
PageModel prepare(const Layout &layout);

// One page drawn with its paper's top left corner at the painter's origin,
// `unitsPerMm` device units per millimetre.
void paintPage(QPainter &painter, const PageModel &model, int pageIndex, double unitsPerMm);
// All pages into a PDF file (throws a Refusal when the file cannot be written).
void WritePdf(const PageModel &model, const QString &path);

// The family that draws `family`: itself when installed, else the CJK fallback.
QString resolvedFamily(const QString &family);
// The text of a value as `fmt` prints it.
QString formatValue(const QVariant &value, Fmt fmt);

// ---- the A4 list --------------------------------------------------------------

struct ListColumn {
    ListColumn(const QString &caption_, const QString &column_, double widthMm_ = 0, Fmt fmt_ = Fmt::Text,
               bool sum_ = false, Align align_ = Align::Left, const QString &summaryText_ = {})
        : caption(caption_),
          column(column_),
          widthMm(widthMm_),
          fmt(fmt_),
          sum(sum_),
          align(align_),
          summaryText(summaryText_)
    {}
    QString caption;      // column header
    QString column;       // RowSet column
    double widthMm = 0;   // 0: share of the width left
    Fmt fmt = Fmt::Text;
    bool sum = false;   // summary shows the column's sum
    Align align = Align::Left;
    QString summaryText;   // summary cell text when not a sum ("--------")
};

struct ListOptions {
    bool landscape = false;
    double marginMm = 10;
    QString rangeLine;   // "统计日期：2026-12-01 至 2026-12-21"; empty: no range
    double fontPoints = 9;
    double rowHeightMm = 6;
};

// Title (bold, centred), range line and "打印时间：" + now + four blanks,
// boxed column headers on every page, one boxed row per row, and a summary row
// with "记录数：" + count in the first column (unless that column is summed)
// and the sums of the summed columns.
Layout A4List(const QString &title, const QVector<ListColumn> &columns, const RowSet &rows,
              const ListOptions &options = {});

}   // namespace Report
