/*
 * Two maintenance dialogs, each a coloured read-only notice above one start button, opened by the
 * commands registered here. A click runs the job in the same call, inside a PleaseWait guard whose
 * block ends before the result message appears. The compaction hands back a result that can be a
 * failure with a reason, while the clearing hands back nothing that is looked at here.
 */
#include "maintenance/forms/tsjysform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "maintenance/clearing.h"
#include "maintenance/compaction.h"
#include "maintenance/forms/tysgcform.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/skin.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TsjysForm);
VARNEL_REGISTER_FORM(TsjqlForm);

VARNEL_COMMAND(sjys, "数据压缩", [] { ShowModal(Forms::get<TsjysForm>()); });
VARNEL_COMMAND(sjql, "数据清理", [] { ShowModal(Forms::get<TsjqlForm>()); });

namespace {
// The memo is created without a parent; layOut puts it into the dialog's layout, which gives it
// one.
QPlainTextEdit *note(const QString &text, const QColor &background)
{
    auto *m = new QPlainTextEdit(text);
    m->setObjectName(QStringLiteral("Memo1"));
    m->setReadOnly(true);
    QPalette p = m->palette();
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    m->setPalette(p);
    KeepOwnColour(m, background);   // the skin would paint every memo white
    return m;
}

// Installing the layout on the dialog makes both widgets its children, so they are deleted with
// it. The memo has stretch 1 and the button 0, so extra height goes to the notice.
void layOut(QDialog *d, QPlainTextEdit *memo, QPushButton *start)
{
    auto *v = new QVBoxLayout(d);
    v->addWidget(memo, 1);
    v->addWidget(start, 0, Qt::AlignCenter);
    d->resize(400, 220);
}
}

TsjysForm::TsjysForm()
{
    setObjectName(QStringLiteral("sjysForm"));
    setWindowTitle(QStringLiteral("数据压缩"));
    Memo1 = note(
        QStringLiteral("随着输入数据的增多，数据库文件自然会相应加大。本系统具有数据压缩功能，以便于更快地搜索数据。"
                       "用户在使用本功能前必须关闭主窗口以外的其它所有窗口。"),
        QColor(255, 255, 225));
    BitBtn1 = NamedButton(QStringLiteral("开始压缩"), QStringLiteral("BitBtn1"));
    layOut(this, Memo1, BitBtn1);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TsjysForm::BitBtn1Click);
}

void TsjysForm::BitBtn1Click()
{
    // Declared outside the block because the outcome is read after the guard is gone.
    MaintenanceResult r;
    {
        // The please-wait window is application modal and stays on top, so it must be hidden, at
        // the closing brace, before a message is shown.
        PleaseWait wait(QStringLiteral("压缩数据"), QStringLiteral("正在压缩，请稍候......"));
        r = CompactDataFile(DM(), wait.progress());
    }
    // A failure returns without accept(), so the dialog stays open and the job can be started
    // again.
    if (!r.ok) {
        Msg::warn(kCompactionFailed + QStringLiteral("\r详细信息：") + r.reason);
        return;
    }
    Msg::warn(QStringLiteral("恭喜，您已经压缩数据成功！"));
    accept();
}

TsjqlForm::TsjqlForm()
{
    setObjectName(QStringLiteral("sjqlForm"));
    setWindowTitle(QStringLiteral("数据清理"));
    Memo1 =
        note(QStringLiteral(
                 "系统数据只能清理一次，请慎重使用本功能。本功能清除商品进退货情况、费用收入情况、开单记录、消费记录、"
                 "结帐记录等信息，系统各项基本档案各项数据不在清理范围，继续保留。如需清除请用户自行删除。"),
             QColor(255, 255, 255));
    BitBtn1 = NamedButton(QStringLiteral("开始清理"), QStringLiteral("BitBtn1"));
    BitBtn1->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    layOut(this, Memo1, BitBtn1);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TsjqlForm::BitBtn1Click);
}

void TsjqlForm::BitBtn1Click()
{
    {
        // Held for its lifetime alone: the clearing is not given wait.progress(), as the
        // compaction is. If the clearing throws, the guard still hides the window, and neither the
        // message nor accept() is reached.
        PleaseWait wait(QStringLiteral("清理数据"), QStringLiteral("正在清理，请稍候......"));
        ClearBusinessData(DB());
    }
    Msg::warn(QStringLiteral("数据清理完毕！"));
    accept();
}
