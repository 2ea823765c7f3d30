#pragma once
// Every window of the program exists once. Each window class registers itself
// with its place in the start-up order; start-up creates them all in that
// order, and Forms::get<T>() hands out the one instance (creating it when a
// test asks for it first).
#include "ui/application.h"
#include "ui/formorder.h"

#include <QWidget>
#include <functional>
#include <typeindex>

namespace Forms {
void registerForm(int order, std::type_index type, const char *name, std::function<QWidget *()> factory);
QWidget *instance(std::type_index type);   // creates on first use
bool exists(std::type_index type);
void createAll();               // in start-up order
void createUpTo(int order);     // those placed at or before `order`
bool createNext();              // the first not created yet; false when none is left
QStringList creationOrder();    // class names, for checks
QStringList createdWindows();   // class names, as they were created

template <class T>
T *get()
{
    return static_cast<T *>(instance(std::type_index(typeid(T))));
}

template <class T>
struct Registrar {
    Registrar(int order, const char *name)
    {
        registerForm(order, std::type_index(typeid(T)), name, [] {
            T *w = new T();
            // the creation handler runs after the controls exist; a failure in
            // it is shown and leaves the window with the steps before it done
            if constexpr (requires { w->FormCreate(); })
                RunGuarded([w] { w->FormCreate(); });
            return static_cast<QWidget *>(w);
        });
    }
};
}

#define VARNEL_REGISTER_FORM(Class) static Forms::Registrar<Class> varnelFormRegistrar_##Class(FormOrder::Class, #Class)
