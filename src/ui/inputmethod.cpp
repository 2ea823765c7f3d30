#include "ui/inputmethod.h"

#include <QApplication>
#include <QWidget>
#include <QHash>

namespace {
QString g_name;
QHash<QString, QStringList> &fields()
{
    static QHash<QString, QStringList> f;
    return f;
}
const char *kProperty = "inputMethodName";
}

QStringList InstalledInputMethods()
{
    QStringList list;
    const QString im = qEnvironmentVariable("QT_IM_MODULE");
    if (!im.isEmpty())
        list << im;
    return list;
}

void RegisterInputMethodFields(const char *windowClass, const QStringList &fieldNames)
{
    fields().insert(QString::fromLatin1(windowClass), fieldNames);
}

void SetInputMethod(const QString &name)
{
    g_name = name;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const auto it = fields().find(QString::fromLatin1(top->metaObject()->className()));
        if (it == fields().end())
            continue;
        for (const QString &fieldName : *it)
            if (QWidget *w = top->findChild<QWidget *>(fieldName))
                w->setProperty(kProperty, name);
    }
}

QString CurrentInputMethodName() { return g_name; }

QString InputMethodOf(const QWidget *field) { return field->property(kProperty).toString(); }
