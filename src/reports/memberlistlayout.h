#pragma once
// The shape shared by the member lists: A4 portrait, a title in "华文中宋" 16
// point bold, the period label at the left and the maker label at the right
// under it, boxed column headings and rows, and a summary band opening with
// the count label, then a sum or a dash line under each column as listed.
#include "reports/report.h"

namespace MemberReports {

enum class Summary {
    None,
    Sum,
    Dash
};

struct Column {
    QString heading;
    QString column;      // RowSet column
    double weight = 1;   // share of the width
    Report::Fmt fmt = Report::Fmt::Text;
    Summary summary = Summary::None;
    std::function<bool(const RowSet &, int row)> sumOver;   // the rows a sum adds: empty = every row
};

struct ListShape {
    QString caption;   // the report's name
    QString title;
    double sideMarginMm = 10;
    QVector<Column> columns;
};

// What the caller fills: an empty period or maker leaves its label out.
struct Labels {
    QString period;   // "起始 至 终止", printed after "统计时间："
    QString maker;    // operator, printed after "制表人："
    int count = 0;    // printed after "记录数："
};

Report::Layout Build(const ListShape &shape, const RowSet &rows, const Labels &labels);

}   // namespace MemberReports
