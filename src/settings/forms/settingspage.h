#pragma once
// A part of the system settings window. Each page (or part of a page) is its
// own class in its own file and registers itself with the tab it sits on and
// its place in the load order; the window creates the parts, stacks the parts
// of one tab top to bottom, and loads them in load order at every opening.
// A part that names a sub-page sits on that sub-page of its tab: the parts of
// one tab that name sub-pages share one sub-page control, placed where the
// first of them comes in load order.
#include <QWidget>
#include <functional>

class SettingsPart : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // fills the part from the database (every opening)
    virtual void load() = 0;
    // closes what the part keeps open and drops its filters (window closed)
    virtual void release() {}
    // the caption of the sub-page the part sits on; empty: on the tab itself
    virtual QString subPage() const { return {}; }
};

namespace SettingsTabs {
// tab index: 0 场地设置, 1 商品项目设置, 2 陪练设置, 3 会员设置, 4 计费设置
enum : int {
    Courts = 0,
    Goods = 1,
    Partners = 2,
    Members = 3,
    Billing = 4
};
// load order of the parts, as the window fills them
enum : int {
    LoadCourts = 1,
    LoadGoods = 2,
    LoadPartners = 3,
    LoadMembers = 4,
    LoadCheckoutSettings = 5,
    LoadBillingTypes = 6,
    LoadHolidays = 7
};

void registerPart(int tab, int loadOrder, const char *className, std::function<SettingsPart *()> factory);

template <class T>
struct Registrar {
    Registrar(int tab, int loadOrder, const char *name)
    {
        registerPart(tab, loadOrder, name, [] { return static_cast<SettingsPart *>(new T()); });
    }
};
}

#define VARNEL_SETTINGS_PART(Class, Tab, LoadOrder)                                                                    \
    static SettingsTabs::Registrar<Class> varnelSettingsPart_##Class(Tab, LoadOrder, #Class)
