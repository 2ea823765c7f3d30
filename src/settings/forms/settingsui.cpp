#include "settings/forms/settingsui.h"
#include "data/rowsetmodel.h"

#include "ui/grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace {
class EmptyDefault : public QObject {
public:
    EmptyDefault(QLineEdit *field, QString text) : QObject(field), m_text(std::move(text)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto *e = qobject_cast<QLineEdit *>(watched); e && e->text().isEmpty())
                e->setText(m_text);
        return QObject::eventFilter(watched, event);
    }
private:
    QString m_text;
};
}

void MakeNumericField(QLineEdit *field, NumericKind kind, const QString &emptyText)
{
    const QString pattern = kind == NumericKind::Digits ? QStringLiteral("[0-9]*") : QStringLiteral("[0-9.]*");
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    if (!emptyText.isNull())
        field->installEventFilter(new EmptyDefault(field, emptyText));
}

void FillGrid(QTableView *grid, RowSetModel *model, const RowSet &rows, const QList<int> &widths)
{
    model->setRows(rows);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(grid, widths);
    if (!rows.isEmpty())
        grid->setCurrentIndex(model->index(0, 0));
}

int CurrentRow(const QTableView *grid)
{
    const QModelIndex i = grid->currentIndex();
    if (!i.isValid() || !grid->model() || i.row() >= grid->model()->rowCount())
        return -1;
    return i.row();
}
