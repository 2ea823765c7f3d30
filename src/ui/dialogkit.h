#pragma once
// Building blocks of the windows: controls created with their objectName
// (labels, edits, money and rate edits, flat buttons, list grids), the
// OK/Cancel row, and a grid of labelled fields.
#include "data/nomatchkey.h"

#include <QString>
#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

QLabel *NamedLabel(const QString &name, const QString &text = {});
QLineEdit *NamedLineEdit(const QString &name);
QLineEdit *NamedPasswordEdit(const QString &name);   // the typed text hidden

// An amount typed in yuan: an optional "-", at most ten digits before the
// point and two after it. Whether the text is a number is judged when it is
// taken; the edit only refuses other keys. Right-aligned.
QLineEdit *NamedMoneyEdit(const QString &name);
void AcceptMoney(QLineEdit *edit);   // the same keys on an existing edit
// A rate or unit price: as an amount, with four decimals.
QLineEdit *NamedRateEdit(const QString &name);
void AcceptRate(QLineEdit *edit);
// A push button never fires on Enter unless it is made the window's default
// button (MakeDefaultButton): Qt's auto-default is off for every button.
QPushButton *NamedButton(const QString &caption, const QString &name);
void MakeDefaultButton(QPushButton *button);   // Enter in the dialog clicks it
// The rule above for every push button of a window, whoever created it: a
// button that is not the window's default loses its auto-default, so that
// neither the first button nor a focused one fires on Enter. Buttons of a
// QDialogButtonBox (Qt's own dialogs) keep their box's defaults.
void NoAutoDefaultButtons(QWidget *window);
// A flat push button of a tool strip (no frame until hovered).
QPushButton *FlatButton(const QString &caption, const QString &name);
QTableView *NamedGrid(const QString &name, bool striped = true);   // a list grid (SetupGrid)

// The two buttons side by side; pushed to the right unless spread is asked for.
enum class ButtonRow {
    Right,
    Spread
};
QHBoxLayout *OkCancelRow(QPushButton *ok, QPushButton *cancel, ButtonRow row = ButtonRow::Right);

// The dialog's layout: the fields above the button row.
void FieldsAboveButtons(QWidget *dialog, QLayout *fields, QLayout *buttons);

// One row a field, the label in column 0 and the field (a control or a
// layout of several) in column 1, starting at firstRow.
struct LabelledRow {
    LabelledRow(const QString &text, QWidget *w) : label(text), widget(w) {}
    LabelledRow(const QString &text, QLayout *l) : label(text), layout(l) {}
    QString label;
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
};
void LabelledRows(QGridLayout *grid, std::initializer_list<LabelledRow> rows, int firstRow = 0);
