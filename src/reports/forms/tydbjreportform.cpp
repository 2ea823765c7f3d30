/*
 * Lays reservation rows out as a boxed table on one report page format and opens the print preview
 * on it. Preview keeps the report, shows its count label in QRLabel1 and passes the layout from
 * ReportLayout to ShowPreview.
 */
#include "reports/forms/tydbjreportform.h"
#include "reports/forms/tzembpreview.h"
#include "ui/formregistry.h"

#include <QLabel>

VARNEL_REGISTER_FORM(TydbjreportForm);

namespace {
struct Column {
    const char *caption;
    const char *field;
    double width;
};
// Widths are in millimetres and add up to 185.5, which fits the 186 left on 210 mm paper between
// two 12 mm side margins. A caption may differ from the field it prints.
const Column kColumns[] = {{"宾客姓名", "宾客姓名", 21}, {"联系电话", "联系电话", 26.5}, {"预订规格", "场地类型", 21},
                           {"预订场地", "场地编号", 21}, {"预抵时间", "预抵时间", 32},   {"保留时间", "保留时间", 32},
                           {"预订时间", "预订时间", 32}};
}

TydbjreportForm::TydbjreportForm()
{
    setObjectName(QStringLiteral("ydbjreportForm"));
    setWindowTitle(QStringLiteral("宾客预订信息表"));
    QRLabel1 = new QLabel(this);
    QRLabel1->setObjectName(QStringLiteral("QRLabel1"));
}

Report::Layout TydbjreportForm::ReportLayout(const ReservationReport &report)
{
    using namespace Report;
    Layout l;
    l.name = QStringLiteral("宾客预订信息表");
    l.page = PageSetup::custom(210, 297, QMarginsF(12, 10, 12, 10));
    l.title.height = 14;
    l.title << Label(0, 2, QStringLiteral("宾客预订信息表"), Font::pt(16, true)).centred();
    double x = 0;
    l.columnHeader.height = 7;
    l.detail.height = 6;
    for (const Column &c : kColumns) {
        l.columnHeader << Label(x, 0, QString::fromUtf8(c.caption)).size(c.width, 7).framed().centred();
        l.detail << Field(x, 0, c.width, QString::fromUtf8(c.field)).height(6).framed().cut();
        // Header and detail cells share x, so their boxes line up. After the loop x is the full
        // table width, which the count box takes.
        x += c.width;
    }
    l.summary.height = 7;
    l.summary << Label(0, 0, report.countLabel).size(x, 7).framed();
    l.data = report.rows;
    return l;
}

void TydbjreportForm::Preview(const ReservationReport &report)
{
    Report = report;
    QRLabel1->setText(report.countLabel);
    ShowPreview(ReportLayout(report));
}
