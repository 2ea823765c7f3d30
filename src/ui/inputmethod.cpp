/*
 * Switches the keyboard's input method as the focus moves between fields, with one shared State
 * behind all the functions. Names reach a field in two ways: as a property set on the widget, or
 * by a lookup of its window's class and object name among the registered fields. The focus hook
 * reads the name through InputMethodOf and drives the backend. The hook is connected by the first
 * setter that runs once the application object exists.
 */
#include "ui/inputmethod.h"
#include "ui/handlers.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// On this desktop the input method is chosen by the input-method framework
// named in QT_IM_MODULE; Qt offers no way to switch its engines, so the
// platform backend lists that framework and leaves the keyboard as it is.
class PlatformBackend : public InputMethodBackend {
public:
    QStringList installed() const override
    {
        QStringList list;
        const QString im = qEnvironmentVariable("QT_IM_MODULE");
        if (!im.isEmpty())
            list << im;
        return list;
    }
    QString current() const override { return qEnvironmentVariable("QT_IM_MODULE"); }
    void activate(const QString &) override {}
};

const char *kProperty = "inputMethodName";

struct State {
    PlatformBackend platform;
    InputMethodBackend *backend = &platform;
    QString name;
    QHash<QString, QStringList> fields;
    bool hooked = false;
    // Non-null only while a switch is waiting to be undone; previous has a meaning only then.
    QPointer<QWidget> switchedFor;   // the field that switched the keyboard
    QString previous;
};

State &state()
{
    static State s;
    return s;
}

void focusChanged(QWidget *, QWidget *now)
{
    State &s = state();
    // The undo comes before the new field is looked at, so previous is always the keyboard from
    // outside the fields. Going from a field named A to one named B with K active before: K
    // returns, is saved again, then B is activated, and leaving B gives K, not A.
    if (s.switchedFor) {
        s.backend->activate(s.previous);
        s.switchedFor = nullptr;
    }
    if (!now)
        return;
    const QString name = InputMethodOf(now);
    if (name.isEmpty() || !s.backend->installed().contains(name))
        return;
    s.previous = s.backend->current();
    s.switchedFor = now;
    if (s.previous != name)
        s.backend->activate(name);
}

void hookFocus()
{
    State &s = state();
    // Without an application object hooked stays false, so a later call tries again.
    if (s.hooked || !qApp)
        return;
    s.hooked = true;
    OnSignal(qApp, &QApplication::focusChanged, qApp, &focusChanged);
}

}   // namespace

void SetInputMethodBackend(InputMethodBackend *backend)
{
    State &s = state();
    // The backend is not owned and must outlive its use here. A switch still pending is forgotten,
    // since its previous name belongs to the old backend.
    s.backend = backend ? backend : &s.platform;
    s.switchedFor = nullptr;
    hookFocus();
}

QStringList InstalledInputMethods() { return state().backend->installed(); }

void RegisterInputMethodFields(const char *windowClass, const QStringList &fieldNames)
{
    QStringList &list = state().fields[QString::fromLatin1(windowClass)];
    for (const QString &f : fieldNames)
        if (!list.contains(f))
            list << f;
}

QStringList RegisteredInputMethodFields(const char *windowClass)
{
    return state().fields.value(QString::fromLatin1(windowClass));
}

void SetInputMethod(const QString &name)
{
    State &s = state();
    s.name = name;
    hookFocus();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const auto it = s.fields.constFind(QString::fromLatin1(top->metaObject()->className()));
        if (it == s.fields.constEnd())
            continue;
        for (const QString &fieldName : *it)
            if (QWidget *w = top->findChild<QWidget *>(fieldName))
                w->setProperty(kProperty, name);
    }
}

QString CurrentInputMethodName() { return state().name; }

void SetDesignInputMethod(QWidget *field, const QString &name)
{
    field->setProperty(kProperty, name);
    hookFocus();
}

QString InputMethodOf(const QWidget *field)
{
    if (!field)
        return {};
    const QVariant v = field->property(kProperty);
    // A property holding an empty name is still valid, so it ends the lookup and the configured
    // name is not used.
    if (v.isValid())
        return v.toString();
    // a registered field of a window built after start-up takes the name now
    const QWidget *top = field->window();
    const auto it = state().fields.constFind(QString::fromLatin1(top->metaObject()->className()));
    if (it != state().fields.constEnd() && it->contains(field->objectName()))
        return state().name;
    return {};
}
