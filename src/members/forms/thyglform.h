#pragma once
// Member management "会员管理": the member list with the member actions and
// the grids of the selected member, and the record tabs of bills, transfers,
// recharges, count-card recharges and exchanges by period.
#include "data/rowset.h"
#include "members/memberhistory.h"
#include "members/memberlist.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class DateField;
class RowSetModel;

class ThyglForm : public QDialog {
    Q_OBJECT
public:
    ThyglForm();

    // What the main window's "会员管理" fills before it shows the window: the
    // level filter, the member list unfiltered, today's period on every record
    // tab, the member grids on no member; the first tab and first member tab.
    void PrepareMemberWindow();

    // One record tab: its boxes, its grid, the rows its last query read, the
    // rows shown now and the period of that query (what "打印" prints).
    struct RecordTab {
        HistoryTab kind;
        QLineEdit *search = nullptr;
        DateField *fromDate = nullptr;
        QLineEdit *fromTime = nullptr;
        DateField *toDate = nullptr;
        QLineEdit *toTime = nullptr;
        QTableView *grid = nullptr;
        RowSetModel *model = nullptr;
        RowSet read;
        HistoryPeriod period;
    };

    QTabWidget *PageControl1;
    // 会员基本信息维护
    QLineEdit *Edit1;
    QComboBox *ComboBox1;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton7,
        *SpeedButton23, *SpeedButton8, *SpeedButton9;
    QLabel *Panel2;   // 会员信息
    QTableView *DBGrid1;
    QSplitter *Splitter1;
    QTabWidget *PageControl2;
    QTableView *DBGrid6, *DBGrid7, *DBGrid8, *DBGrid9, *DBGrid10;
    // 会员消费信息查询
    QPushButton *SpeedButton10, *SpeedButton11, *SpeedButton12, *SpeedButton13, *SpeedButton14;
    QMenu *PopupMenu1;   // the "过滤" menu
    // 储值卡转帐记录查询
    QComboBox *ComboBox2;
    QPushButton *SpeedButton15, *SpeedButton16;
    // 储值卡充值记录, 计次卡充值记录, 兑换商品记录
    QPushButton *SpeedButton17, *SpeedButton18, *SpeedButton24, *SpeedButton25, *SpeedButton19, *SpeedButton20,
        *SpeedButton21;
    RecordTab bills, transfers, topUps, countTopUps, redemptions;

    // the member list as read and as shown (filtered)
    const KeyedRows &members() const { return m_shown; }
    QString selectedMemberNo() const;
    bool selectMember(const QString &memberNo);

    void FormCreate();
    void SpeedButton1Click();                // 添加会员
    void SpeedButton2Click();                // 修改 (and a double click on the list)
    void SpeedButton3Click();                // 删除
    void SpeedButton4Click();                // 充值
    void SpeedButton5Click();                // 转帐
    void SpeedButton6Click();                // 兑换商品
    void SpeedButton7Click();                // 改密码
    void SpeedButton23Click();               // 补卡
    void SpeedButton8Click();                // 查询
    void SpeedButton9Click();                // 打印
    void DBGrid1CellClick();                 // the grids of the selected member
    void BillFilter(int choice);             // an item of the "过滤" menu (BillStateChoices)
    void SpeedButton12Click();               // 刷新
    void SpeedButton13Click();               // 列清单
    void QueryTab(RecordTab &tab);           // "查询" of a record tab
    void showTodayRecords(RecordTab &tab);   // the tab's boxes and rows set to today
    void PrintTab(RecordTab &tab);           // "打印" of a record tab
    void SpeedButton20Click();               // 删除 of the exchange tab: the undo of a record

protected:
    void done(int r) override;

private:
    QWidget *memberPage();
    QWidget *recordPage(RecordTab &tab, const QString &caption, QLineEdit *search, const QList<QWidget *> &extra,
                        const QList<QPushButton *> &buttons, QTableView *grid, const QStringList &moneyColumns);
    void layOutMembers();
    void layOutRecordTab(RecordTab &tab);
    void showRecordRows(RecordTab &tab, const RowSet &rows);
    void applyRecordSearch(RecordTab &tab);
    void reloadMembers(const QString &keepNo, int fallbackRow);
    void showMemberGrids(const QString &memberNo);
    // the selected member row; none when the list is empty or closed
    int selectedRow() const;
    QString selectedText(const QString &column) const;
    void afterChange(bool changed);
    void showMonthRecords(RecordTab &tab);   // from the 1st of this month to today

    RowSetModel *m_members;
    RowSetModel *m_grids[5];
    KeyedRows m_shown;   // ADODS_hyxx as the filters narrow it
    MemberFilter m_filter;
    bool m_open = false;
};
