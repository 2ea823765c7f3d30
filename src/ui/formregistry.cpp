/*
 * Keeps a table of window classes, filled by static registrars, and creates their single instances
 * on demand or in start-up order. Creation in bulk and by request share the same entries, so a
 * window already made by one way is skipped by the other. Sorting is done on pointers, leaving the
 * entries where they are.
 */
#include "ui/formregistry.h"

#include <QPointer>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {
struct Entry {
    int order;
    std::type_index type;
    // Only the pointer is kept, so the name must live as long as the program; the macro passes a
    // literal.
    const char *name;
    std::function<QWidget *()> factory;
    // Becomes null when the window is destroyed, so the next request creates a new one.
    QPointer<QWidget> widget;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> e;
    return e;
}

QStringList &created()
{
    static QStringList c;
    return c;
}

QWidget *create(Entry &e)
{
    // Noted before the factory runs: a window whose creation throws is listed too, and one created
    // again appears twice.
    created() << QString::fromLatin1(e.name);
    return e.factory();
}

Entry *find(std::type_index t)
{
    for (Entry &e : entries())
        if (e.type == t)
            return &e;
    return nullptr;
}
}

void Forms::registerForm(int order, std::type_index type, const char *name, std::function<QWidget *()> factory)
{
    // Growing the vector can move the entries and break pointers held during creation, so
    // registration must be over before the first window is created.
    entries().push_back({order, type, name, std::move(factory), nullptr});
}

QWidget *Forms::instance(std::type_index type)
{
    Entry *e = find(type);
    if (!e)
        return nullptr;
    if (!e->widget)
        e->widget = create(*e);
    return e->widget;
}

bool Forms::exists(std::type_index type)
{
    Entry *e = find(type);
    return e && e->widget;
}

void Forms::createAll() { createUpTo(std::numeric_limits<int>::max()); }

bool Forms::createNext()
{
    Entry *next = nullptr;
    for (Entry &e : entries())
        if (!e.widget && (!next || e.order < next->order))
            next = &e;
    if (!next)
        return false;
    // Creates all missing windows that share the lowest order: with 10 done and two windows at 20,
    // one call makes both.
    createUpTo(next->order);
    return true;
}

void Forms::createUpTo(int order)
{
    std::vector<Entry *> sorted;
    for (Entry &e : entries())
        sorted.push_back(&e);
    // Stable, so windows of equal order keep their registration order.
    std::stable_sort(sorted.begin(), sorted.end(), [](Entry *a, Entry *b) { return a->order < b->order; });
    // Tested at each turn, because creating one window may already have requested a later one.
    for (Entry *e : sorted)
        if (!e->widget && e->order <= order) {
            // a failure inside a window's creation does not stop the others
            try {
                e->widget = create(*e);
            } catch (...) {
                if (!e->widget)
                    throw;
            }
        }
}

QStringList Forms::creationOrder()
{
    std::vector<Entry *> sorted;
    for (Entry &e : entries())
        sorted.push_back(&e);
    std::stable_sort(sorted.begin(), sorted.end(), [](Entry *a, Entry *b) { return a->order < b->order; });
    QStringList names;
    for (Entry *e : sorted)
        names << QString::fromLatin1(e->name);
    return names;
}

QStringList Forms::createdWindows() { return created(); }
