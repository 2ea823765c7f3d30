#pragma once
// Drop-down lists never size to their entries: a long court type or goods
// name would otherwise widen its window for the rest of the run and squeeze
// the fields beside it. Every list is as wide as its layout gives it, at
// least kComboMinimumChars characters; its pop-up opens wide enough for the
// longest entry, within the screen.
#include <QObject>

class QComboBox;

inline constexpr int kComboMinimumChars = 12;

class ComboBoxSizing : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installed once on the application (VarnelApplication does it): every
// drop-down list, in every window, when it is first polished.
void InstallComboBoxSizing(QObject *application);
// What the filter does to one list when it is polished.
void KeepComboWidth(QComboBox *combo);
