#pragma once
#include <QDialog>

class DateField;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

// The member editor "会员信息": adds a member (FIsNew = 1) or edits one.
class ThyxxForm : public QDialog {
    Q_OBJECT
public:
    ThyxxForm();

    // What the opener fills: both lists, then the empty form for a new member
    // or the stored values of one (false when there is no such member).
    void PrepareAdd();
    bool PrepareEdit(const QString &memberNo);
    // The chosen picture: FPhotoPath and Image1 (N1Click after its dialog).
    void SetPhoto(const QString &path);

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QComboBox *ComboBox1;
    DateField *DateEdit1;
    QLineEdit *Edit3;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QLineEdit *Edit4;
    QCheckBox *CheckBox1;
    QLabel *Label10;
    QLineEdit *Edit5;
    QLabel *Label12;
    QLineEdit *Edit6;
    QCheckBox *CheckBox2;
    QLabel *Label13;
    DateField *DateEdit2;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    QPlainTextEdit *Memo1;
    QGroupBox *GroupBox1;
    QLabel *Image1;
    QMenu *PopupMenu1;
    QAction *N1;            // 选择照片
    QAction *N2;            // 放大照片
    QAction *N3;            // 清除照片
    QPushButton *BitBtn3;   // 确定
    QPushButton *BitBtn4;   // 取消

    int FIsNew = 1;
    QString FPhotoPath;
    bool FSaved = false;   // the last show stored a change

public Q_SLOTS:
    void ComboBox3Change();
    void ComboBox4Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillLists();
    void showPicture(const QImage &picture);
    void setPasswordBoxes(bool on);
};
