#include "maintenance/forms/tysgcform.h"
#include "ui/formregistry.h"
#include "ui/skin.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TysgcForm);

TysgcForm::TysgcForm() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ysgcForm"));
    Panel1 = new QLabel;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Panel1->setPalette(p);
    KeepOwnColour(Panel1, QColor(204, 255, 204));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Panel1);
    setFixedSize(300, 80);
}

void TysgcForm::ShowWorking(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    Panel1->setText(text);
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    show();
    raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

PleaseWait::PleaseWait(const QString &caption, const QString &text)
{
    Forms::get<TysgcForm>()->ShowWorking(caption, text);
}

PleaseWait::~PleaseWait() { Forms::get<TysgcForm>()->hide(); }
