#pragma once
#include <QDialog>
#include <QLabel>
#include <QUrl>
#include <functional>

class QPlainTextEdit;

// A label that reports clicks (the about window's links).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// "版权信息": the supplier, the terms of use and the supplier's links.
class TbqxxForm : public QDialog {
    Q_OBJECT
public:
    TbqxxForm();
    void FormCreate();   // reads the link settings

    QLabel *Image1;
    QPlainTextEdit *Memo1;                            // terms of use
    LinkLabel *Label7;                                // web address
    LinkLabel *Label8, *Label9, *Label10, *Label11;   // mail addresses

    // asks the desktop to open a URL; tests replace it
    std::function<void(const QUrl &)> openUrl;

public Q_SLOTS:
    void Label7Click();
    void MailClick(int index);   // 0..3
};
