#pragma once
// The guest query "来宾信息查询": guests on site and guests who have left,
// each tab selected by the time of entry and narrowed by guest name and
// operator.
#include "data/period.h"
#include "data/rowset.h"
#include "finance/forms/querykit.h"
#include "finance/guestquery.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

class TlbxxcxForm : public QDialog {
    Q_OBJECT
public:
    TlbxxcxForm();

    // What the hub's "来宾信息查询" fills before it shows the window: both
    // tabs on today with empty texts and today's entries, the first tab.
    void PrepareForToday();

    // One tab: its boxes, its grid and what filled it.
    struct GuestPage {
        Queries::GuestTab kind = Queries::GuestTab::OnSite;
        QLineEdit *name = nullptr;           // 宾客姓名
        QueryKit::PeriodBoxes period;        // 进场时间 … 至 …
        QLineEdit *operatorName = nullptr;   // 开单员工
        QPushButton *query = nullptr, *print = nullptr, *refresh = nullptr;
        QLabel *title = nullptr;
        QTableView *grid = nullptr;
        RowSetModel *model = nullptr;
        std::optional<QueryPeriod> shownPeriod;   // none: every row of the table
    };

    QTabWidget *PageControl1;
    GuestPage
        onSite;   // TabSheet1: Edit1, DateEdit1/MaskEdit1 … DateEdit2/MaskEdit2, Edit2, SpeedButton1-3, Panel3, DBGrid1
    GuestPage
        departed;   // TabSheet2: Edit3, DateEdit3/MaskEdit3 … DateEdit4/MaskEdit4, Edit4, SpeedButton4/6/8, Panel5, DBGrid2

    const RowSet &shown(const GuestPage &page) const;
    void Query(GuestPage &page);     // 查询 (SpeedButton1Click, SpeedButton4Click)
    void Refresh(GuestPage &page);   // 刷新 (SpeedButton3Click, SpeedButton8Click): every row of the table
    void Print(GuestPage &page);     // 打印 (SpeedButton2Click, SpeedButton6Click)

protected:
    void done(int r) override;

private:
    QWidget *page(GuestPage &p, int first);
    void show(GuestPage &p, const RowSet &rows);
};
