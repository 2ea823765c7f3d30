#pragma once
// Input methods. A data-entry field carries an input-method name; when it gets
// the focus and an input method of that name is installed, the keyboard
// switches to it, and the previous one returns when the field loses the focus.
// An empty or unknown name changes nothing.
//
// The fields that take the configured name ("Input" of the INI file) are
// registered by their windows when those are built:
//
//     RegisterInputMethodFields("TuserinfoForm", {"Edit1", "Edit2"});
//
// and SetInputMethod(name), run once at start-up, hands the name to them.
// Every other field keeps the name it was designed with (SetDesignInputMethod).
#include <QString>
#include <QStringList>

class QWidget;

// What the desktop's input-method framework offers. The program installs the
// platform's; tests install their own.
class InputMethodBackend {
public:
    virtual ~InputMethodBackend() = default;
    virtual QStringList installed() const = 0;   // in the platform's order
    virtual QString current() const = 0;
    virtual void activate(const QString &name) = 0;
};
// nullptr: the platform backend
void SetInputMethodBackend(InputMethodBackend *backend);

// Installed input methods as the platform lists them (may be empty).
QStringList InstalledInputMethods();

// Gives the name to the registered data-entry fields.
void SetInputMethod(const QString &name);
QString CurrentInputMethodName();

// A window registers its data-entry fields by class and object name.
void RegisterInputMethodFields(const char *windowClass, const QStringList &fieldNames);
QStringList RegisteredInputMethodFields(const char *windowClass);
// The name a field was designed with (fields outside the registered set).
void SetDesignInputMethod(QWidget *field, const QString &name);
// The name a field carries (empty when none).
QString InputMethodOf(const QWidget *field);
