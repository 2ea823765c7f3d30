#pragma once
// Input methods: the fields that carry the configured input-method name, and
// the switch on focus. On this platform the input method is chosen by the
// desktop's input-method framework; a field only records the name and, where
// the framework lists the name, asks for it while focused.
#include <QString>
#include <QStringList>

class QWidget;

// Installed input methods as the platform lists them (may be empty).
QStringList InstalledInputMethods();

// Gives the name to the registered data-entry fields of the windows that exist.
void SetInputMethod(const QString &name);
QString CurrentInputMethodName();

// A window registers its data-entry fields by class and object name.
void RegisterInputMethodFields(const char *windowClass, const QStringList &fieldNames);
// The name a field carries (empty when none).
QString InputMethodOf(const QWidget *field);
