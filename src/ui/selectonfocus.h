#pragma once
// A box prepared with a value the user is expected to type over: its whole
// text is selected now and again when it next takes the focus, since a
// window being shown or activated drops a selection made while the box had
// no real focus.
class QLineEdit;

void SelectForTyping(QLineEdit *edit);
