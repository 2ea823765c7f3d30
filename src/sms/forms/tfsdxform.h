#pragma once
#include "data/rowset.h"

#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableView;
class QWidget;
class RowSetModel;

// The SMS window "发送短信": gateway login, the notice switches, members and
// typed numbers, one text sent to them all.
class TfsdxForm : public QDialog {
    Q_OBJECT
public:
    TfsdxForm();

    // The main window's opener: empty numbers, the page "用户管理".
    void PrepareFromMain();
    // The birthday list's opener: its phones as the numbers, the page
    // "自定义号码发送短信".
    void PrepareWithNumbers(const QStringList &phones);

    QString panelText(int panel) const;
    const RowSet &listedMembers() const { return m_listed; }

    QStatusBar *StatusBar1;
    QLabel *StatusPanels[3];
    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    QLabel *Label8;
    QLineEdit *Edit4;
    QPushButton *BitBtn3, *BitBtn4, *BitBtn5;
    QTableView *DBGrid1;
    RowSetModel *model;
    QPlainTextEdit *Memo1, *Memo2;
    QLabel *Label1, *Label2, *Label5, *Label6, *Label7;
    QLineEdit *Edit3;
    QPushButton *BitBtn2;
    QLabel *Label3, *Label4, *Label18;
    QLineEdit *Edit1, *Edit2;
    QPushButton *BitBtn19, *BitBtn20;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *BitBtn1;
    QMenu *PopupMenu1;
    QAction *N1, *N2, *N4;

public Q_SLOTS:
    void BitBtn19Click();   // 登录
    void BitBtn20Click();   // 注销
    void BitBtn1Click();    // 保存
    void Label2Click();     // 检查手机号
    void BitBtn2Click();    // 发送短信
    void BitBtn3Click();    // 查询
    void BitBtn4Click();    // 高级查询
    void N1Click();
    void N2Click();
    void N4Click();
    void BitBtn5Click();   // the listed members' phones to the numbers

protected:
    void done(int r) override;

private:
    void prepare();
    void showMembers(const std::function<bool(const RowSet &, int)> &condition);
    void showPanels();

    RowSet m_all;
    RowSet m_listed;
};
