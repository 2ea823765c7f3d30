#include "maintenance/forms/tysgcform.h"
#include "ui/formregistry.h"
#include "ui/skin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

VARNEL_REGISTER_FORM(TysgcForm);

// every maintenance job reports to this window
[[maybe_unused]] static const bool showsTheWork = [] {
    WorkDisplay::begin = [](const QString &caption, const QString &text) {
        Forms::get<TysgcForm>()->ShowWorking(caption, text);
    };
    WorkDisplay::step = [](double fraction) { Forms::get<TysgcForm>()->ShowProgress(fraction); };
    WorkDisplay::end = [] { Forms::get<TysgcForm>()->EndWorking(); };
    return true;
}();

TysgcForm::TysgcForm() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ysgcForm"));
    // the other windows take no input while a job runs
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    KeepOwnColour(this, QColor(204, 255, 204));
    Panel1 = new QLabel;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Panel1->setPalette(p);
    KeepOwnColour(Panel1, QColor(204, 255, 204));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 0, 8, 8);
    v->addWidget(Panel1, 1);
    v->addWidget(ProgressBar1);
    setFixedSize(300, 90);
}

void TysgcForm::paintNow()
{
    // paints and takes the window system's events; input reaches no other
    // window (this one is modal) and no timer fires, so nothing else runs
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers);
}

void TysgcForm::ShowWorking(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    Panel1->setText(text);
    ProgressBar1->setValue(0);
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    show();
    raise();
    paintNow();
}

void TysgcForm::ShowProgress(double fraction)
{
    const int value = int(std::floor(std::clamp(fraction, 0.0, 1.0) * 100));
    if (!isVisible() || value == ProgressBar1->value())
        return;
    ProgressBar1->setValue(value);
    paintNow();
}

void TysgcForm::EndWorking() { hide(); }

void TysgcForm::closeEvent(QCloseEvent *e)
{
    // the job ends the window, not the user
    e->ignore();
}
