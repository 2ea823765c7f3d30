#pragma once
#include "app/forms/tsplashform.h"
#include <QDialog>
#include <QPointer>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;

// The login window: the application's main window; closing it ends the program.
class TLoginForm : public QWidget {
    Q_OBJECT
public:
    TLoginForm();
    void FormCreate();

    QString OperatorName() const;
    void setSplash(TsplashForm *splash) { m_splash = splash; }

    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;   // 用户登录
    QPushButton *BitBtn2;   // 关闭系统
    QLabel *Panel1;         // notice on the super user's initial password

    // Shows the main window once an operator has logged in; set by the
    // start-up, which knows the main window. After it, the login is announced
    // (Notifier::loggedIn) for the windows that follow a login.
    static inline std::function<void(const QString &companyName, const QString &operatorName)> MainWindowHandOff;

public Q_SLOTS:
    void ComboBox1Click(int index);
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void fillOperators();
    void afterLogin();
    QPointer<TsplashForm> m_splash;
};
