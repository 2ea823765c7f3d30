/*
 * Runs the system settings window, whose pages are parts registered from elsewhere with a tab, a
 * load order and a factory. The window creates them once, on first need, sorts them by load order
 * and places them on five tabs, some inside a nested tab control. Each opening loads all parts
 * before the window is shown, and done() releases them when it closes.
 */
#include "settings/forms/txtszform.h"
#include "data/errors.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/rightcheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

VARNEL_REGISTER_FORM(TxtszForm);

namespace {
struct PartDef {
    int tab;
    // Decides the order of creation, of loading and of release, and the order within a tab.
    int loadOrder;
    const char *name;
    std::function<SettingsPart *()> factory;
};
std::vector<PartDef> &defs()
{
    // A function-local static exists from its first use, so parts can register during static
    // initialisation in whichever order the source files are initialised.
    static std::vector<PartDef> d;
    return d;
}
}

void SettingsTabs::registerPart(int tab, int loadOrder, const char *className, std::function<SettingsPart *()> factory)
{
    defs().push_back({tab, loadOrder, className, std::move(factory)});
}

TxtszForm::TxtszForm()
{
    setObjectName(QStringLiteral("xtszForm"));
    setWindowTitle(QStringLiteral("系统设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const QStringList captions = {QStringLiteral("场地设置"), QStringLiteral("商品项目设置"),
                                  QStringLiteral("陪练设置"), QStringLiteral("会员设置"), QStringLiteral("计费设置")};
    for (const QString &c : captions) {
        auto *page = new QWidget;
        auto *l = new QVBoxLayout(page);
        l->setContentsMargins(4, 4, 4, 4);
        // The position in this list is the tab number that parts register with, so the caption
        // order must keep matching it.
        m_tabs.push_back(l);
        // a page taller than the fixed window (the checkout page with its
        // scheme panel open) scrolls instead of squeezing its controls
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        PageControl1->addTab(scroll, c);
    }
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PageControl1);
    // Must precede the centring, which uses rect(). On a 1920x1080 screen at the origin the centre
    // is (959, 539), the window's own is (335, 252), so it moves to (624, 287).
    setFixedSize(672, 506);
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void TxtszForm::ensureParts() const
{
    // The const accessors come through here too, hence the cast.
    if (!m_built)
        const_cast<TxtszForm *>(this)->buildParts();
}

void TxtszForm::buildParts()
{
    // Set before the factories run, so a part that asks the window for its parts while being built
    // does not start a second build.
    m_built = true;
    std::vector<QVBoxLayout *> &tabs = m_tabs;
    std::vector<PartDef> sorted = defs();
    // Stable, so parts with equal load order keep their registration order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PartDef &a, const PartDef &b) { return a.loadOrder < b.loadOrder; });
    for (const PartDef &d : sorted) {
        SettingsPart *p = d.factory();
        p->setObjectName(QString::fromLatin1(d.name));
        // A part whose tab is out of range is put on no page, yet it is still kept and loaded with
        // the others.
        if (d.tab >= 0 && d.tab < int(tabs.size())) {
            const QString sub = p->subPage();
            if (sub.isEmpty()) {
                tabs[size_t(d.tab)]->addWidget(p);
            } else {
                // The reference lets the new control land in the map. Entries arise only here, so
                // the map holds no null. Numbering starts after the outer PageControl1: tab 0 gets
                // PageControl2.
                QTabWidget *&pages = m_subPages[d.tab];
                if (!pages) {
                    pages = new QTabWidget;
                    pages->setObjectName(QStringLiteral("PageControl%1").arg(d.tab + 2));
                    tabs[size_t(d.tab)]->addWidget(pages, 1);
                }
                pages->addTab(p, sub);
            }
        }
        m_parts.push_back(p);
    }
}

void TxtszForm::setVisible(bool visible)
{
    if (visible)
        ensureParts();
    QDialog::setVisible(visible);
}

QTabWidget *TxtszForm::subPages(int tab) const
{
    ensureParts();
    const auto it = m_subPages.find(tab);
    return it == m_subPages.end() ? nullptr : it->second;
}

void TxtszForm::loadAll(int startTab)
{
    ensureParts();
    for (SettingsPart *p : m_parts)
        p->load();
    // every sub-page control starts on its first sub-page
    for (const auto &[tab, pages] : m_subPages)
        pages->setCurrentIndex(0);
    PageControl1->setCurrentIndex(startTab);
}

bool TxtszForm::LoadSettingsWindow(const QString &functionName, int startTab)
{
    try {
        CheckRight(functionName);
    } catch (const SilentAbort &) {
        // Only the silent refusal becomes false; other exceptions reach the caller. Nothing has
        // been loaded by then.
        return false;
    }
    loadAll(startTab);
    ShowModal(this);
    return true;
}

void TxtszForm::done(int r)
{
    // Accepting, rejecting and closing the window all pass through done(), so every part is
    // released before the dialog ends.
    for (SettingsPart *p : m_parts)
        p->release();
    QDialog::done(r);
}

// the main window has asked the rights check "系统设置" before this runs
VARNEL_COMMAND(systemSettings, "系统设置", [] {
    // Does the loading and showing itself instead of calling LoadSettingsWindow, which would ask
    // for the right a second time.
    TxtszForm *w = Forms::get<TxtszForm>();
    w->loadAll(SettingsTabs::Courts);
    ShowModal(w);
});

// the goods hub's "商品设置": the same window on its goods page
static const bool kGoodsSettingsHandOff = (
    HandOffs::openGoodsSettings =
        [] { Forms::get<TxtszForm>()->LoadSettingsWindow(QStringLiteral("商品设置"), SettingsTabs::Goods); },
    true);
