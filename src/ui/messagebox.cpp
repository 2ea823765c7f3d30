/*
 * Shows the program's messages and questions as modal Qt boxes over the active window. Both
 * methods pass their text through ShownText and add their own captioned buttons in place of Qt's
 * standard ones.
 */
#include "ui/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QString ShownText(const QString &text)
{
    QString t = text;
    // The pair goes first: replacing the single "\r" before it would turn "a\r\nb" into two line
    // breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

namespace {
QMessageBox::Icon toIcon(MsgIcon i)
{
    switch (i) {
        case MsgIcon::Error:
            return QMessageBox::Critical;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        default:
            return QMessageBox::Information;
    }
}
}

void MessageBoxPrompter::message(const QString &text, MsgIcon icon, const QString &title)
{
    QMessageBox box(toIcon(icon), title, ShownText(text), QMessageBox::NoButton, QApplication::activeWindow());
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
}

bool MessageBoxPrompter::confirm(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, ShownText(text), QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Esc or closing the box counts as this button, so confirm returns true only when the first
    // button was pressed.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}
