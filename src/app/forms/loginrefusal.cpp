/*
 * Maps each login result to true, or to a message and a reset of the one field at fault, leaving
 * the other as entered.
 */
#include "app/forms/loginrefusal.h"
#include "data/prompter.h"

#include <QComboBox>
#include <QLineEdit>

bool LoginAccepted(LoginResult result, QComboBox *operators, QLineEdit *password, const QString &wrongPasswordText)
{
    switch (result) {
        case LoginResult::UnknownOperator:
            Msg::error(QStringLiteral("查无此人！"));
            // Index -1 means no current item in a QComboBox.
            operators->setCurrentIndex(-1);
            operators->setFocus();
            return false;
        case LoginResult::WrongPassword:
            Msg::error(wrongPasswordText);
            password->clear();
            password->setFocus();
            return false;
        case LoginResult::Ok:
            break;
    }
    return true;
}
