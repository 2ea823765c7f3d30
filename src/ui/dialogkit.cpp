/*
 * Creates controls with their objectName set and puts them into layouts. The controls start
 * without a parent; they get one, and with it an owner, when their layout is set on a window. The
 * specialised makers build on the plain ones, so a money edit is a named edit plus key filter and
 * alignment.
 */
#include "ui/dialogkit.h"
#include "ui/grid.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

QLabel *NamedLabel(const QString &name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

QLineEdit *NamedLineEdit(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    return e;
}

QLineEdit *NamedPasswordEdit(const QString &name)
{
    QLineEdit *e = NamedLineEdit(name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

void AcceptMoney(QLineEdit *edit)
{
    // The edit owns the validator. "-12.50" can be typed and "1.234" stops at "1.23"; "", "-" and
    // "." also pass, so the reader of the text must still check it.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,10}(\\.[0-9]{0,2})?")), edit));
}

void AcceptRate(QLineEdit *edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,10}(\\.[0-9]{0,4})?")), edit));
}

QLineEdit *NamedMoneyEdit(const QString &name)
{
    QLineEdit *e = NamedLineEdit(name);
    AcceptMoney(e);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QLineEdit *NamedRateEdit(const QString &name)
{
    QLineEdit *e = NamedLineEdit(name);
    AcceptRate(e);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QPushButton *NamedButton(const QString &caption, const QString &name)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    // Set explicitly because a push button inside a QDialog is auto-default unless told otherwise;
    // the setting survives the later move into a dialog.
    b->setAutoDefault(false);
    return b;
}

void MakeDefaultButton(QPushButton *button)
{
    button->setAutoDefault(false);
    button->setDefault(true);
}

void NoAutoDefaultButtons(QWidget *window)
{
    // Reaches nested buttons too, but only those that exist now: call it once the window is built
    // and its default button is chosen.
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        if (b->isDefault() || qobject_cast<QDialogButtonBox *>(b->parentWidget()))
            continue;
        b->setAutoDefault(false);
    }
}

QPushButton *FlatButton(const QString &caption, const QString &name)
{
    QPushButton *b = NamedButton(caption, name);
    b->setFlat(true);
    return b;
}

QTableView *NamedGrid(const QString &name, bool striped)
{
    auto *g = new QTableView;
    g->setObjectName(name);
    SetupGrid(g, striped);
    return g;
}

QHBoxLayout *OkCancelRow(QPushButton *ok, QPushButton *cancel, ButtonRow row)
{
    auto *buttons = new QHBoxLayout;
    // The stretch takes the spare width on the left; without it the two buttons share the row's
    // width.
    if (row == ButtonRow::Right)
        buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

void LabelledRows(QGridLayout *grid, std::initializer_list<LabelledRow> rows, int firstRow)
{
    // With firstRow 2, three entries fill rows 2, 3 and 4.
    int r = firstRow;
    for (const LabelledRow &row : rows) {
        grid->addWidget(new QLabel(row.label), r, 0);
        if (row.widget)
            grid->addWidget(row.widget, r, 1);
        else
            grid->addLayout(row.layout, r, 1);
        ++r;
    }
}

void FieldsAboveButtons(QWidget *dialog, QLayout *fields, QLayout *buttons)
{
    // The dialog must not have a layout yet: this one installs itself, then takes over both parts.
    auto *v = new QVBoxLayout(dialog);
    v->addLayout(fields);
    v->addLayout(buttons);
}
