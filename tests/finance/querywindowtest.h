#pragma once
// What the tests of the query windows share around their own fixtures: the
// modal runner put back after every test, and the windows a button of the
// query hub opens.
#include "ui/modal.h"

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>
#include <functional>

// The class names of the windows the step runs modally, each closed at once.
inline QStringList ModalWindowsOpenedBy(const std::function<void()> &step)
{
    QStringList shown;
    SetModalRunner([&shown](QDialog *d) {
        shown << QString::fromLatin1(d->metaObject()->className());
        return 0;
    });
    step();
    SetModalRunner({});
    return shown;
}
// ... by a click on the button
inline QStringList ModalWindowsOpenedBy(QAbstractButton *button)
{
    return ModalWindowsOpenedBy([button] { button->click(); });
}

// The fixture Base with the modal runner reset when a test ends.
template <class Base>
class QueryWindowTest : public Base {
protected:
    void TearDown() override
    {
        SetModalRunner({});
        Base::TearDown();
    }
};
