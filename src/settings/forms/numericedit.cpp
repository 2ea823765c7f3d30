/*
 * Limits line edits to digits, or digits and dots, and supplies a default for empty ones: an event
 * filter writes it into the field on focus loss, and NumericText substitutes it on reading.
 */
#include "settings/forms/numericedit.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
class EmptyDefault : public QObject {
public:
    EmptyDefault(QLineEdit *edit, QString value) : QObject(edit), m_value(std::move(value)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto *e = qobject_cast<QLineEdit *>(watched); e && e->text().isEmpty())
                e->setText(m_value);
        // The base filter returns false, so the edit still handles its own focus-out.
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_value;
};
}

void SetNumericInput(QLineEdit *edit, NumericKind kind, const QString &defaultWhenEmpty)
{
    const QString pattern = kind == NumericKind::Digits ? QStringLiteral("[0-9]*") : QStringLiteral("[0-9.]*");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    // The edit is the filter's parent and deletes it.
    if (!defaultWhenEmpty.isEmpty())
        edit->installEventFilter(new EmptyDefault(edit, defaultWhenEmpty));
}

QString NumericText(const QLineEdit *edit, const QString &defaultWhenEmpty)
{
    return edit->text().isEmpty() ? defaultWhenEmpty : edit->text();
}
