#pragma once
// The refusal of a login, the same in the login and the shift-change window.
#include "app/login.h"

#include <QString>

class QComboBox;
class QLineEdit;

// True for a good login. Otherwise shows why: an unknown operator empties the
// operator choice and focuses it; a wrong password shows wrongPasswordText,
// empties the password and focuses it.
bool LoginAccepted(LoginResult result, QComboBox *operators, QLineEdit *password, const QString &wrongPasswordText);
