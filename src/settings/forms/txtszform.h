#pragma once
#include "settings/forms/settingspage.h"

#include <QDialog>
#include <map>
#include <vector>

class QTabWidget;
class QVBoxLayout;

// The system settings window "系统设置": tabbed pages of master data and
// settings; every page writes through its own buttons and dialogs at once.
// The window exists from start-up; its pages are built when first needed
// (shown, loaded or asked for).
class TxtszForm : public QDialog {
    Q_OBJECT
public:
    TxtszForm();

    QTabWidget *PageControl1;
    // the sub-page control of a tab (nullptr when the tab has none)
    QTabWidget *subPages(int tab) const;

    // The part of the given class, or nullptr.
    template <class T>
    T *part() const
    {
        ensureParts();
        for (SettingsPart *p : m_parts)
            if (auto *t = qobject_cast<T *>(p))
                return t;
        return nullptr;
    }

    // Rights check for the opener's function, every part loaded, the start
    // tab shown; then the window is shown modally. Returns false when refused.
    bool LoadSettingsWindow(const QString &functionName, int startTab);
    // The same without showing (tests, and the openers before ShowModal).
    void loadAll(int startTab);

    void setVisible(bool visible) override;

protected:
    void done(int r) override;

private:
    void ensureParts() const;
    void buildParts();
    std::vector<QVBoxLayout *> m_tabs;   // the layout of each tab's page
    bool m_built = false;
    std::vector<SettingsPart *> m_parts;      // in load order
    std::map<int, QTabWidget *> m_subPages;   // by tab
};
