/*
 * Edits the checkout options and, in a panel that can be opened below them, lists the discount
 * schemes with their items. load copies the stored settings into the boxes and fields, and
 * SaveClick collects them again and stores them in one call. Tick boxes that exclude each other
 * are tied together by makeExclusive, and the mode boxes also decide which number fields are
 * enabled. Opening the panel enlarges the settings window; fitWindow and the show and hide events
 * share m_windowSize to bring back the normal size when the panel closes or the page is left.
 */
#include "settings/forms/checkoutsettingspage.h"
#include "data/numbers.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/checkoutsettings.h"
#include "settings/discountschemes.h"
#include "settings/forms/settingsui.h"
#include "settings/forms/tyhfaform.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

VARNEL_SETTINGS_PART(CheckoutSettingsPage, SettingsTabs::Billing, SettingsTabs::LoadCheckoutSettings);

namespace {
constexpr int kPanelRows = 5;   // rows each grid of the scheme panel shows

// The grid keeps room for its columns as laid out and for `rows` whole rows,
// with a vertical scroll bar beside them for more.
void keepRoomForRows(QTableView *grid, int rows)
{
    // The frame takes its width on both sides, hence the factor 2.
    const int frame = 2 * grid->frameWidth();
    const int bar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    QHeaderView *v = grid->verticalHeader();
    QHeaderView *h = grid->horizontalHeader();
    // For example, columns of 350 in total, a hidden row header, a frame of 1 and a bar of 16 give
    // a width of 350 + 0 + 2 + 16 = 368. Five rows of 20 under a header of 24 give a height of 24
    // + 100 + 2 = 126.
    grid->setMinimumSize(h->length() + (v->isHidden() ? 0 : v->sizeHint().width()) + frame + bar,
                         (h->isHidden() ? 0 : h->sizeHint().height()) + rows * v->defaultSectionSize() + frame);
}

QLabel *redNote(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

// ticking one box of the group clears the others
void makeExclusive(const QList<QCheckBox *> &group, QObject *context, std::function<void()> after = {})
{
    // The clicked signal comes from the operator and not from setChecked, so clearing the other
    // boxes does not run their handlers in turn. Unticking a box clears nothing else, which lets a
    // group have no box ticked. The after callback runs for both ticking and unticking, and by
    // then the group is in its final state.
    for (QCheckBox *b : group)
        OnSignal(b, &QCheckBox::clicked, context, [group, b, after](bool checked) {
            if (checked)
                for (QCheckBox *other : group)
                    if (other != b)
                        other->setChecked(false);
            if (after)
                after();
        });
}
}

CheckoutSettingsPage::CheckoutSettingsPage()
{
    auto box = [](const QString &text, const char *name) {
        auto *c = new QCheckBox(text);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    auto line = [](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(60);
        MakeNumericField(e, NumericKind::Decimal, QStringLiteral("0"));
        return e;
    };
    auto button = [](const QString &text, const char *name) {
        auto *b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    CheckBox6 = box(QStringLiteral("结帐时自动将应收金额取整"), "CheckBox6");
    CheckBox7 = box(QStringLiteral("结帐时自动将应收金额四舍五入"), "CheckBox7");
    CheckBox8 = box(QStringLiteral("启用全场打折"), "CheckBox8");
    Edit4 = line("Edit4");
    CheckBox9 = box(QStringLiteral("消费"), "CheckBox9");
    Edit5 = line("Edit5");
    Edit6 = line("Edit6");
    CheckBox10 = box(QStringLiteral("此方案仅作用于会员"), "CheckBox10");
    CheckBox11 = box(QStringLiteral("此方案仅作用于非会员"), "CheckBox11");
    CheckBox12 = box(QStringLiteral("消费"), "CheckBox12");
    Edit7 = line("Edit7");
    Edit8 = line("Edit8");
    CheckBox13 = box(QStringLiteral("此方案仅作用于会员"), "CheckBox13");
    CheckBox14 = box(QStringLiteral("此方案仅作用于非会员"), "CheckBox14");
    CheckBox15 = box(QString(), "CheckBox15");
    SpeedButton1 = button(QStringLiteral("设置按消费金额对个别项目打折的方案"), "SpeedButton1");
    CheckBox16 = box(QStringLiteral("任意打折"), "CheckBox16");
    CheckoutSaveButton = button(QStringLiteral("保存"), "CheckoutSaveButton");

    auto *options = new QGroupBox;
    auto *g = new QGridLayout(options);
    g->setVerticalSpacing(2);
    int r = 0;
    // Each call puts its widgets into one horizontal line and takes the next grid row. The counter
    // r is captured by reference, so the order of the calls is the order on screen.
    auto row = [&](std::initializer_list<QWidget *> ws) {
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws)
            h->addWidget(w);
        h->addStretch();
        g->addLayout(h, r++, 0);
    };
    row({CheckBox6, CheckBox7});
    row({new QLabel(QStringLiteral("1.")), CheckBox8, new QLabel(QStringLiteral("打折比率：")), Edit4,
         redNote(QStringLiteral("（注：0.8即为八折，以帐单消费金额为准！）"))});
    row({new QLabel(QStringLiteral("2.")), CheckBox9, Edit5, new QLabel(QStringLiteral("元以上打")), Edit6,
         new QLabel(QStringLiteral("折")), CheckBox10, CheckBox11});
    row({new QLabel(QStringLiteral("3.")), CheckBox12, Edit7, new QLabel(QStringLiteral("元以上优惠")), Edit8,
         new QLabel(QStringLiteral("元")), CheckBox13, CheckBox14});
    row({redNote(QStringLiteral("（注：以帐单消费金额为准！默认情况同时作用于会员和非会员。）"))});
    row({new QLabel(QStringLiteral("4.")), CheckBox15, SpeedButton1,
         redNote(QStringLiteral("（注：以帐单消费金额为准！默认同时作用于会员和非会员。）"))});
    row({new QLabel(QStringLiteral("5.")), CheckBox16,
         redNote(QStringLiteral("（注：可以在结帐窗口右击消费明细中的项目任何打折。）")), CheckoutSaveButton});

    // the scheme panel
    Panel6 = new QWidget;
    Panel6->setObjectName(QStringLiteral("Panel6"));
    DBGrid9 = new QTableView;
    DBGrid9->setObjectName(QStringLiteral("DBGrid9"));
    DBGrid10 = new QTableView;
    DBGrid10->setObjectName(QStringLiteral("DBGrid10"));
    SetupGrid(DBGrid9, true);
    SetupGrid(DBGrid10, true);
    schemeModel = new RowSetModel(this);
    schemeModel->setMoneyColumns({QStringLiteral("消费金额")});
    DBGrid9->setModel(schemeModel);
    schemeItemModel = new RowSetModel(this);
    DBGrid10->setModel(schemeItemModel);
    SchemeAddButton = button(QStringLiteral("添加"), "SchemeAddButton");
    SchemeDeleteButton = button(QStringLiteral("删除"), "SchemeDeleteButton");
    SchemeCloseButton = button(QStringLiteral("关闭"), "SchemeCloseButton");
    auto *schemes = new QGroupBox(QStringLiteral("优惠方案"));
    (new QVBoxLayout(schemes))->addWidget(DBGrid9);
    auto *items = new QGroupBox(QStringLiteral("优惠明细"));
    (new QVBoxLayout(items))->addWidget(DBGrid10);
    auto *panelButtons = new QVBoxLayout;
    panelButtons->addWidget(SchemeAddButton);
    panelButtons->addWidget(SchemeDeleteButton);
    panelButtons->addWidget(SchemeCloseButton);
    panelButtons->addStretch();
    auto *ph = new QHBoxLayout(Panel6);
    ph->setContentsMargins(0, 0, 0, 0);
    ph->addWidget(schemes);
    ph->addWidget(items);
    ph->addLayout(panelButtons);
    // The panel starts hidden; SpeedButton1Click opens it.
    Panel6->setVisible(false);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(options);
    v->addWidget(Panel6, 1);

    makeExclusive({CheckBox6, CheckBox7}, this);
    // Only this group passes a callback, because the enabled state of the number fields depends on
    // these four boxes and not on the rounding or audience boxes.
    makeExclusive({CheckBox8, CheckBox9, CheckBox12, CheckBox15}, this, [this] { ModeClicked(); });
    makeExclusive({CheckBox10, CheckBox11}, this);
    makeExclusive({CheckBox13, CheckBox14}, this);
    OnSignal(CheckoutSaveButton, &QPushButton::clicked, this, &CheckoutSettingsPage::SaveClick);
    OnSignal(SpeedButton1, &QPushButton::clicked, this, &CheckoutSettingsPage::SpeedButton1Click);
    OnSignal(SchemeAddButton, &QPushButton::clicked, this, &CheckoutSettingsPage::SchemeAddClick);
    OnSignal(SchemeDeleteButton, &QPushButton::clicked, this, &CheckoutSettingsPage::SchemeDeleteClick);
    OnSignal(SchemeCloseButton, &QPushButton::clicked, this, &CheckoutSettingsPage::closePanel);
    // A click on a scheme reloads its items. Moving the current row from code does not emit
    // clicked, so such code has to call loadSchemeItems itself.
    OnSignal(DBGrid9, &QTableView::clicked, this, &CheckoutSettingsPage::loadSchemeItems);
}

// setChecked does not emit clicked, so neither the exclusion nor ModeClicked runs while the boxes
// are filled. Stored flags are therefore shown as they are, even if two of one group are on, and
// enableModeFields has to be called by hand. Hiding the panel before fitWindow returns an enlarged
// window to its normal size.
void CheckoutSettingsPage::load()
{
    const CheckoutSettings s = LoadCheckoutSettings(DB());
    CheckBox6->setChecked(s.truncateDue);
    CheckBox7->setChecked(s.roundDue);
    CheckBox8->setChecked(s.wholeVenueDiscountOn);
    Edit4->setText(Numbers::ShortestText(s.wholeVenueRate));
    CheckBox9->setChecked(s.consumeDiscountOn);
    Edit5->setText(Numbers::ShortestText(s.consumeDiscountThreshold));
    Edit6->setText(Numbers::ShortestText(s.consumeDiscountRate));
    CheckBox10->setChecked(s.consumeDiscountMembers);
    CheckBox11->setChecked(s.consumeDiscountNonMembers);
    CheckBox12->setChecked(s.amountOffOn);
    Edit7->setText(Numbers::ShortestText(s.amountOffThreshold));
    Edit8->setText(Numbers::ShortestText(s.discountAmount));
    CheckBox13->setChecked(s.amountOffMembers);
    CheckBox14->setChecked(s.amountOffNonMembers);
    CheckBox15->setChecked(s.discountSchemeOn);
    CheckBox16->setChecked(s.freeLineDiscount);
    enableModeFields();
    Panel6->setVisible(false);
    fitWindow();
}

// Only the two grids are emptied; the boxes and fields keep their contents until load overwrites
// them.
void CheckoutSettingsPage::release()
{
    schemeModel->setRows(RowSet());
    schemeItemModel->setRows(RowSet());
}

// Only the fields of the first mode that is on are enabled.
void CheckoutSettingsPage::enableModeFields()
{
    // Everything is disabled first, so a change of mode leaves no field of the earlier one open.
    // With CheckBox9 ticked, Edit5 and Edit6 come back. With CheckBox15 or no mode ticked, all
    // five stay disabled, since schemes take no number from these fields.
    for (QLineEdit *e : {Edit4, Edit5, Edit6, Edit7, Edit8})
        e->setEnabled(false);
    if (CheckBox8->isChecked()) {
        Edit4->setEnabled(true);
    } else if (CheckBox9->isChecked()) {
        Edit5->setEnabled(true);
        Edit6->setEnabled(true);
    } else if (CheckBox12->isChecked()) {
        Edit7->setEnabled(true);
        Edit8->setEnabled(true);
    }
}

void CheckoutSettingsPage::ModeClicked() { enableModeFields(); }

void CheckoutSettingsPage::SaveClick()
{
    // Disabled fields are filled too, because all five texts are passed on whichever mode is on.
    for (QLineEdit *e : {Edit4, Edit5, Edit6, Edit7, Edit8})
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    // The values are matched to the members by position. Many neighbours have the same type, so
    // two swapped entries would still compile and store the wrong option; keep this order in step
    // with the struct.
    const CheckoutSettingsInput in{
        CheckBox6->isChecked(),  CheckBox7->isChecked(),  CheckBox8->isChecked(),  Edit4->text(),
        CheckBox9->isChecked(),  Edit5->text(),           Edit6->text(),           CheckBox10->isChecked(),
        CheckBox11->isChecked(), CheckBox12->isChecked(), Edit7->text(),           Edit8->text(),
        CheckBox13->isChecked(), CheckBox14->isChecked(), CheckBox15->isChecked(), CheckBox16->isChecked()};
    try {
        SaveCheckoutSettings(DB(), in);
    } catch (const Refusal &r) {
        // The two rates are tied to their edits here, so that a refusal naming one of them can be
        // matched to its field. Returning skips the success message and leaves the input as typed.
        ShowRefusal(r, {{WholeVenueRateField, Edit4}, {ConsumeRateField, Edit6}});
        return;
    }
    Msg::warn(QStringLiteral("设置保存成功！"));
}

void CheckoutSettingsPage::SpeedButton1Click()
{
    if (Panel6->isVisible()) {
        closePanel();
        return;
    }
    // The fitWindow call inside this reload still finds the panel hidden, so the window grows only
    // with the call after show. Filling the grids first means that call measures their real column
    // widths.
    reloadSchemes();
    Panel6->show();
    fitWindow();
}

void CheckoutSettingsPage::closePanel()
{
    Panel6->hide();
    fitWindow();
}

// While the panel is open the settings window grows until nothing of the page
// has to scroll (to about 910 x 640, within the smallest screen the program is
// made for): both grids with five whole rows and their whole columns, the
// billing types with their buttons under them. Closed, the window has its own
// size again.
void CheckoutSettingsPage::fitWindow()
{
    // A page without a parent is its own window, and then there is no settings window to resize.
    QWidget *w = window();
    if (w == this)
        return;
    // A default QSize is invalid, so the size is recorded once, on the first call. load makes that
    // call with the panel hidden, before any growth; recording later could take an enlarged size
    // for the normal one.
    if (!m_windowSize.isValid())
        m_windowSize = w->size();
    // isVisibleTo asks whether the panel would show if the page did, so the answer holds even
    // while the page itself is hidden behind another tab.
    if (!Panel6->isVisibleTo(this)) {
        if (w->size() != m_windowSize)
            w->setFixedSize(m_windowSize);
        return;
    }
    // These minimum sizes have to be set before measuring, because they feed into the
    // minimumSizeHint read below.
    keepRoomForRows(DBGrid9, kPanelRows);
    keepRoomForRows(DBGrid10, kPanelRows);
    QScrollArea *scroll = nullptr;
    // Climbs the parents to the nearest scroll area, however many containers lie between; without
    // one there is nothing to measure against.
    for (QWidget *p = parentWidget(); p && !scroll; p = p->parentWidget())
        scroll = qobject_cast<QScrollArea *>(p);
    if (!scroll || !scroll->widget())
        return;
    // Carries out pending layout work, so that the sizes read next are not from before the panel
    // opened.
    if (w->layout())
        w->layout()->activate();
    const QSize need = scroll->widget()->minimumSizeHint();
    const QSize have = scroll->maximumViewportSize();
    // The window changes by the gap between what the content needs and what the viewport offers
    // without scroll bars, but never goes below its normal size. For example, a window of 800 x
    // 500 with a need of 760 x 560 and a viewport of 780 x 420 gives 780 x 640, which expandedTo
    // raises to 800 x 640.
    const QSize grown = (w->size() + need - have).expandedTo(m_windowSize);
    if (grown == w->size())
        return;
    w->setFixedSize(grown);
    // the grown window stays on its screen (its top left corner at least)
    if (QScreen *screen = w->screen()) {
        const QRect room = screen->availableGeometry();
        // Moving and fitting go by the outer size, so the title bar and borders are added to the
        // new inner size.
        const QSize outer = grown + (w->frameGeometry().size() - w->geometry().size());
        // QRect::right is one less than left plus width, hence the + 1. On a screen from 0 to
        // 1023, an outer width of 926 and x at 200 give min(200, 98) = 98. If the window is wider
        // than the screen the inner value turns negative and max holds the left edge; the vertical
        // direction works alike.
        w->move(std::max(room.left(), std::min(w->x(), room.right() + 1 - outer.width())),
                std::max(room.top(), std::min(w->y(), room.bottom() + 1 - outer.height())));
    }
}

// The other tabs show at the window's own size; this one grows again for the
// open panel when it comes back.
void CheckoutSettingsPage::showEvent(QShowEvent *event)
{
    SettingsPart::showEvent(event);
    // The call is queued so that the measuring happens after the current show event has been
    // handled, not in the middle of it.
    if (Panel6->isVisibleTo(this))
        QMetaObject::invokeMethod(this, &CheckoutSettingsPage::fitWindow, Qt::QueuedConnection);
}

void CheckoutSettingsPage::hideEvent(QHideEvent *event)
{
    SettingsPart::hideEvent(event);
    QWidget *w = window();
    // The panel itself is not hidden here, which is how showEvent knows to grow the window again.
    // The isValid test covers a page hidden before fitWindow has recorded a size.
    if (w != this && m_windowSize.isValid() && w->size() != m_windowSize)
        w->setFixedSize(m_windowSize);
}

void CheckoutSettingsPage::reloadSchemes()
{
    // The schemes come first, because loadSchemeItems reads the current row of this grid.
    FillGrid(DBGrid9, schemeModel, DiscountSchemes(DB()), {175, 175});
    loadSchemeItems();
}

void CheckoutSettingsPage::loadSchemeItems()
{
    const int row = CurrentRow(DBGrid9);
    // With no current scheme the query still runs, using a key meant to match nothing. The item
    // grid then goes through the same filling and column layout but without rows of an earlier
    // scheme.
    const QString name = row < 0 ? kNoMatchKey : schemeModel->rows().text(row, QStringLiteral("方案名称"));
    FillGrid(DBGrid10, schemeItemModel, DiscountSchemeItems(DB(), name), {120, 120, 110});
    fitWindow();   // the rows' numbers may have grown wider
}

void CheckoutSettingsPage::SchemeAddClick()
{
    auto *dlg = Forms::get<TyhfaForm>();
    dlg->Prepare();
    if (ShowModal(dlg) == QDialog::Accepted)
        reloadSchemes();
}

void CheckoutSettingsPage::SchemeDeleteClick()
{
    // The row is remembered before the grid is refilled, because the number is needed afterwards
    // to place the selection.
    const int row = CurrentRow(DBGrid9);
    if (row < 0)
        return;
    if (!Msg::ask(QStringLiteral("确定删除该方案信息吗？"), QStringLiteral("删除")))
        return;
    DeleteDiscountScheme(DB(), schemeModel->rows().text(row, QStringLiteral("方案名称")));
    const RowSet rows = DiscountSchemes(DB());
    FillGrid(DBGrid9, schemeModel, rows, {175, 175});
    // The selection stays at the same place or moves to the new last row. Deleting row 3 of four
    // leaves three rows, so min(3, 2) selects row 2; deleting row 1 selects the scheme that moved
    // up. When none are left, loadSchemeItems runs without a scheme.
    if (!rows.isEmpty())
        DBGrid9->setCurrentIndex(schemeModel->index(std::min(row, rows.size() - 1), 0));
    loadSchemeItems();
}
