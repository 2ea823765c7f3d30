#include "ui/skin.h"
#include "ui/firstevent.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QWidget>

namespace {
const QString &skinSheet()
{
    static const QString sheet = QStringLiteral(
        "QMainWindow, QDialog { background: #e8eef7; }"
        "QPushButton { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #fdfdfd, stop:1 #d6e0ee);"
        "  border: 1px solid #7f9db9; border-radius: 3px; padding: 3px 10px; }"
        "QPushButton:hover { background: #eaf2ff; }"
        "QPushButton:default { border: 1px solid #335ea8; }"
        // the button Enter would press: a frame of its own
        "QPushButton:focus { border: 2px solid #316ac5; padding: 2px 9px; }"
        "QLineEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit, QPlainTextEdit, QTextEdit"
        "  { background: white; border: 1px solid #7f9db9; padding: 1px; }"
        // a field that takes no typing does not look like one that does
        "QLineEdit:read-only, QAbstractSpinBox[readOnly=\"true\"] { background: #eef0f3; }"
        "QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled"
        "  { background: #e2e4e8; color: #7a7a7a; border-color: #a9b4c2; }"
        // the pop-up's entries are drawn with the list's own rule, whose white
        // background would also be the current entry's: give that one its own
        "QComboBox::item { background: white; color: black; }"
        "QComboBox::item:selected { background: #316ac5; color: white; }"
        // a bordered spin box loses the style's arrows: give its buttons their own
        "QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { width: 14px; border-left: 1px solid #7f9db9; background: #eef2f8; }"
        "QAbstractSpinBox::up-arrow { image: url(:/resources/spinup.png); }"
        "QAbstractSpinBox::down-arrow { image: url(:/resources/spindown.png); }"
        "QTabWidget::pane { border: 1px solid #7f9db9; }"
        "QTabBar::tab { background: #d6e0ee; padding: 4px 12px; border: 1px solid #7f9db9; }"
        "QTabBar::tab:selected { background: white; }"
        "QStatusBar { background: #d6e0ee; }"
        "QToolBar { background: #d6e0ee; border: none; }");
    return sheet;
}

// Every window of the program exists from start-up, but most are shown much
// later or never: styling them all up front was half of the start-up. Each
// window gets the skin as its own style sheet when it is first polished,
// which Qt does when it is about to be shown (or grabbed), before its layout
// takes its sizes; what the window holds, its pop-ups included, inherits it.
// Qt also asks every new widget to polish itself at the next turn of the
// event loop; in a hidden window not yet skinned that request is dropped, so
// the polish waits for the first show (a widget asked for its size hint
// before then polishes itself all the same).
class SkinOnFirstPolish : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() != QEvent::Polish && e->type() != QEvent::PolishRequest) || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        QWidget *window = w->window();
        if (window->property(kSkinned).toBool())
            return false;
        // the request of a widget of a hidden window not yet skinned: dropped
        if (e->type() == QEvent::PolishRequest)
            return !window->isVisible();
        if (w != window)
            return false;
        // a pop-up (menu, drop-down list) polished while its owner's window
        // has no skin yet takes it with that window, as all the window holds
        // does: skinned on its own, it was styled twice while the window was built
        if (w->windowType() == Qt::Popup && w->parentWidget()
            && !w->parentWidget()->window()->property(kSkinned).toBool())
            return false;
        w->setProperty(kSkinned, true);
        if (w->styleSheet().isEmpty())
            w->setStyleSheet(skinSheet());
        return false;
    }

private:
    static constexpr const char *kSkinned = "varnelSkinned";
};
}

QObject *InstallSkinOnFirstShow(QApplication &app)
{
    auto *filter = new SkinOnFirstPolish(&app);
    app.installEventFilter(filter);
    return filter;
}

void ApplySkin(QApplication &app)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"), 10);
    f.setStyleHint(QFont::SansSerif);
    app.setFont(f);
    InstallSkinOnFirstShow(app);
}

void SetOwnStyleSheet(QWidget *w, const QString &sheet)
{
    OnFirstEvent(w, QEvent::Polish, [sheet](QWidget *polished) { polished->setStyleSheet(sheet); });
}

void KeepOwnColour(QWidget *w, const QColor &colour)
{
    // a widget's own style sheet wins over the one of its window
    w->setProperty("tag", 99);
    w->setAutoFillBackground(true);
    SetOwnStyleSheet(w, QStringLiteral("background-color: %1;").arg(colour.name()));
}
