#pragma once
#include "frontdesk/opencourt.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The open-court window "场地开单".
class TgkkdForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode {
        None,
        Free,
        Reserved
    };

    TgkkdForm();
    // Resets the window for a new opening, with the court pending in free or
    // reserved mode.
    void PrepareOpenCourtWindow(const QString &courtNo, Mode mode);

    QTreeWidget *TreeView1;   // 可供场地
    QTreeWidget *TreeView2;   // 预备开单场地
    QLabel *Panel5;
    QLineEdit *Edit1;            // 查找场地
    QToolButton *SpeedButton1;   // 添加到开单区
    QToolButton *SpeedButton2;   // 从开单区删除
    QLineEdit *Edit5;            // 会员编号
    QLabel *Label8;              // 卡内余额
    QLineEdit *Edit2;            // 主单场地
    QLineEdit *CurrencyEdit1;    // 押金金额
    QLineEdit *MaskEdit1;        // 预离时间
    QCheckBox *CheckBox1;        // 提前
    QLineEdit *Edit3;            // 分钟
    QLineEdit *Edit4;            // 备注信息
    QLabel *Label19;             // 验证会员
    QCheckBox *CheckBox2;        // 打印开单信息
    QPushButton *BitBtn1;        // 确定
    QPushButton *BitBtn2;        // 取消
    int FPendingCount = 0;

    // moves a free court of the free list into the pending list; false when
    // the list holds no such court
    bool AddPendingCourt(const QString &courtNo);
    // the courts of the pending list in order
    QVector<PendingCourt> PendingCourts() const;
    // the opening last written (for the slip)
    OpeningResult LastOpening;

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TreeView2Click();
    void Edit1KeyPress();
    void Edit5KeyPress();
    void Edit5Click();
    void Label19Click();
    void BitBtn1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveToPending(QTreeWidgetItem *courtNode);
    void showPendingCount();
    void selectNeighbour(QTreeWidgetItem *node);
    // the member check of the typed number; false when the opening must not go on
    bool checkMember();
};
