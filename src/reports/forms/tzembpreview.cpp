/*
 * Shows prepared report pages in a window and prints them. ShowPreview creates a TZembPreview,
 * whose buttons and slider drive a ReportPreviewControl; that control holds the page model, the
 * zoom and the page number, and its PageCanvas reads them back to paint. Screen and printer both
 * draw through Report::paintPage and differ in the scale they pass. Open windows are kept in a
 * shared list, which the constructor and destructor maintain.
 */
#include "reports/forms/tzembpreview.h"

#include "data/errors.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace {

// Percent, both ends allowed.
constexpr int kMinZoom = 2;
constexpr int kMaxZoom = 2000;

// Draws the current page of its control on white paper.
class PageCanvas : public QWidget {
public:
    // It starts without a parent; setWidget later hands it to the scroll area, which owns it from
    // then on.
    explicit PageCanvas(ReportPreviewControl *owner) : QWidget(nullptr), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Without pages the sheet stays blank. The control counts pages from 1 and paintPage from
        // 0, hence the minus one.
        const Report::PageModel &m = m_owner->model();
        if (m.pageCount() > 0)
            Report::paintPage(p, m, m_owner->pageNumber() - 1, m_owner->pixelsPerMm());
    }

private:
    ReportPreviewControl *m_owner;
};

// Qt's styles have no printer picture: a sheet coming out of a printer.
QIcon printerIcon()
{
    // The drawing order matters: the body covers the lower edge of the sheet going in, and the
    // printed sheet covers the lower part of the body.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));   // the sheet going in
    p.setBrush(QColor(150, 160, 175));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);   // the body
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QRectF(23, 14, 3, 3));   // the lamp
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 19, 16, 10));   // the printed sheet
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int y : {22, 25})
        p.drawLine(QPointF(11, y), QPointF(21, y));
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pm);
}

// The windows in opening order. The list does not own them; each window adds itself when built and
// removes itself when destroyed.
QList<TZembPreview *> &previews()
{
    static QList<TZembPreview *> list;
    return list;
}

}   // namespace

// ---- the preview control ---------------------------------------------------------

ReportPreviewControl::ReportPreviewControl(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("QRPreview1"));
    m_canvas = new PageCanvas(this);
    setWidget(m_canvas);
    setAlignment(Qt::AlignCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
    // The viewport is the area visible around the page, so it needs the colour and the automatic
    // fill as well as the frame.
    viewport()->setPalette(pal);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    relayout();
}

void ReportPreviewControl::setModel(const Report::PageModel &model)
{
    m_model = model;
    // The old page number might not exist in the new model. The zoom is kept.
    m_page = 1;
    relayout();
}

double ReportPreviewControl::pixelsPerMm() const { return m_zoom / 100.0 * logicalDpiX() / 25.4; }

bool ReportPreviewControl::setZoom(int percent)
{
    if (percent < kMinZoom || percent > kMaxZoom)
        return false;
    m_zoom = percent;
    relayout();
    return true;
}

void ReportPreviewControl::zoomToFit()
{
    if (m_model.paper.isEmpty())
        return;
    const double dpmm = logicalDpiX() / 25.4;
    // The view's size as if no scroll bar were shown, so the result does not depend on whether one
    // is visible now.
    const QSize v = maximumViewportSize();
    const double z = std::min(v.width() / (m_model.paper.width() * dpmm), v.height() / (m_model.paper.height() * dpmm));
    // The smaller ratio fits both directions, and rounding down keeps the page from outgrowing the
    // view. A4 at 96 dpi in a 1000 by 700 view gives ratios 1.26 and 0.62, so 62 %. A result
    // outside the limits is refused by setZoom and the zoom stays.
    setZoom(int(std::floor(z * 100)));
}

void ReportPreviewControl::zoomToWidth()
{
    if (m_model.paper.isEmpty())
        return;
    const double dpmm = logicalDpiX() / 25.4;
    // Room is left for the vertical scroll bar; otherwise a page taller than the view would bring
    // up that bar, lose width to it and need a horizontal one too.
    const int w = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width();
    setZoom(int(std::floor(w / (m_model.paper.width() * dpmm) * 100)));
}

bool ReportPreviewControl::setPageNumber(int page)
{
    // With an empty model pageCount is 0, so any number is refused.
    if (page < 1 || page > pageCount())
        return false;
    m_page = page;
    m_canvas->update();
    // A new page starts at its top left corner, wherever the last one was scrolled to.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    return true;
}

void ReportPreviewControl::relayout()
{
    const double ppm = pixelsPerMm();
    // Without a paper size an A4 sheet is assumed, so the control has something to show before
    // setModel.
    const QSizeF paper = m_model.paper.isEmpty() ? QSizeF(210, 297) : m_model.paper;
    m_canvas->resize(std::max(1, int(std::ceil(paper.width() * ppm))),
                     std::max(1, int(std::ceil(paper.height() * ppm))));
    // Resizing to an unchanged size triggers no repaint, so a new model on the same paper needs
    // this call.
    m_canvas->update();
}

// ---- the window -------------------------------------------------------------------

TZembPreview::TZembPreview(const Report::PageModel &model, const QString &documentName)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_documentName(documentName.isEmpty() ? model.title : documentName)
{
    setObjectName(QStringLiteral("ZembPreview"));
    // Closing deletes the window, so a pointer got from ShowPreview or openPreviews must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("打印预览"));
    resize(700, 500);
    previews().append(this);

    auto *bar = new QToolBar(this);
    // The member pointer is passed by reference, so each call fills in the public member it names.
    auto button = [this, bar](QToolButton *&b, const char *name, const QString &hint, const QIcon &icon) {
        b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setIcon(icon);
        bar->addWidget(b);
    };
    auto standard = [this](QStyle::StandardPixmap icon) { return style()->standardIcon(icon); };
    button(ToolButton1, "ToolButton1", QStringLiteral("按页面高度显示"), standard(QStyle::SP_TitleBarNormalButton));
    button(ToolButton2, "ToolButton2", QStringLiteral("按页面宽度显示"),
           standard(QStyle::SP_ToolBarHorizontalExtensionButton));
    button(ToolButton3, "ToolButton3", QStringLiteral("按实际大小显示"), standard(QStyle::SP_FileDialogContentsView));
    TrackBar1 = new QSlider(Qt::Horizontal, bar);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // TrackBar1Change doubles the position, so the slider spans up to 200 %. Zooming by the
    // buttons does not move the slider.
    TrackBar1->setRange(0, 100);
    TrackBar1->setToolTip(QStringLiteral("任意比例调节"));
    TrackBar1->setFixedWidth(150);
    bar->addWidget(TrackBar1);
    bar->addSeparator();
    button(ToolButton5, "ToolButton5", QStringLiteral("第一页"), standard(QStyle::SP_MediaSkipBackward));
    button(ToolButton6, "ToolButton6", QStringLiteral("前一页"), standard(QStyle::SP_MediaSeekBackward));
    button(ToolButton7, "ToolButton7", QStringLiteral("后一页"), standard(QStyle::SP_MediaSeekForward));
    button(ToolButton8, "ToolButton8", QStringLiteral("最后一页"), standard(QStyle::SP_MediaSkipForward));
    bar->addSeparator();
    button(ToolButton10, "ToolButton10", QStringLiteral("打印机和页面设置"),
           standard(QStyle::SP_FileDialogDetailedView));
    button(ToolButton11, "ToolButton11", QStringLiteral("打印"), printerIcon());
    bar->addSeparator();
    BitBtn1 = new QPushButton(QStringLiteral("关闭"), bar);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    bar->addWidget(BitBtn1);

    QRPreview1 = new ReportPreviewControl(this);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(bar);
    lay->addWidget(QRPreview1, 1);

    // The slider must be connected before its value is set below, because the starting zoom
    // arrives through valueChanged: 100 / 3 is 33, doubled to 66.
    OnSignal(TrackBar1, &QSlider::valueChanged, this, &TZembPreview::TrackBar1Change);
    OnSignal(ToolButton1, &QToolButton::clicked, this, &TZembPreview::ToolButton1Click);
    OnSignal(ToolButton2, &QToolButton::clicked, this, &TZembPreview::ToolButton2Click);
    OnSignal(ToolButton3, &QToolButton::clicked, this, &TZembPreview::ToolButton3Click);
    OnSignal(ToolButton5, &QToolButton::clicked, this, &TZembPreview::ToolButton5Click);
    OnSignal(ToolButton6, &QToolButton::clicked, this, &TZembPreview::ToolButton6Click);
    OnSignal(ToolButton7, &QToolButton::clicked, this, &TZembPreview::ToolButton7Click);
    OnSignal(ToolButton8, &QToolButton::clicked, this, &TZembPreview::ToolButton8Click);
    OnSignal(ToolButton10, &QToolButton::clicked, this, &TZembPreview::ToolButton10Click);
    OnSignal(ToolButton11, &QToolButton::clicked, this, &TZembPreview::ToolButton11Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TZembPreview::BitBtn1Click);

    // the slider's change step sets 66 %; the pages come after it
    TrackBar1->setValue(TrackBar1->maximum() / 3);
    QRPreview1->setModel(model);
}

TZembPreview::~TZembPreview() { previews().removeAll(this); }

// Makes the window a transient child of the modal dialog's window and watches that window for
// hiding. Calling it again moves the preview to another dialog; nullptr releases it.
void TZembPreview::stayAbove(QWidget *modal)
{
    // The previous opener is dropped first, so that its hiding no longer reaches this window.
    if (m_opener)
        m_opener->removeEventFilter(this);
    m_opener = modal ? modal->window() : nullptr;
    // winId forces the native window into being; before that windowHandle may be null, and this
    // can run before the preview is first shown.
    winId();
    QWindow *handle = windowHandle();
    if (!handle)
        return;
    if (!m_opener) {
        handle->setTransientParent(nullptr);
        return;
    }
    m_opener->installEventFilter(this);
    // a transient child of the modal window is not blocked by it, and the
    // window manager keeps it above
    m_opener->winId();
    handle->setTransientParent(m_opener->windowHandle());
}

bool TZembPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_opener && event->type() == QEvent::Hide) {
        // the opener has closed: stay above the modal dialog under it, if any
        QWidget *next = QApplication::activeModalWidget();
        // While the Hide event is delivered, Qt may still report the closing dialog as the active
        // modal one. Attaching to it again would tie the preview to a hidden window.
        if (next && next->window() == m_opener) {
            // still counted as modal: ask again once its modal loop is left
            m_opener->removeEventFilter(this);
            // The call runs from the event loop and is dropped if the preview is destroyed first.
            // If the dialog is destroyed before then, the QPointer m_opener reads null and
            // stayAbove skips it.
            QMetaObject::invokeMethod(
                this, [this] { stayAbove(QApplication::activeModalWidget()); }, Qt::QueuedConnection);
        } else {
            stayAbove(next);
        }
    }
    // The event is only observed; the dialog still receives it.
    return QWidget::eventFilter(watched, event);
}

QList<TZembPreview *> TZembPreview::openPreviews() { return previews(); }

QPrinter *TZembPreview::printer()
{
    // Created on first use, so viewing alone sets up no printer. The object then lives as long as
    // the window, so choices made in the set-up dialog also apply to later prints from
    // ToolButton11.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setFullPage(true);
        m_printer->setDocName(m_documentName);
        const Report::PageModel &m = model();
        if (!m.paper.isEmpty())
            m_printer->setPageLayout(
                QPageLayout(QPageSize(m.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    return m_printer.get();
}

// Position 0 asks for 0 %, which setZoom refuses, so the last zoom stays.
void TZembPreview::TrackBar1Change(int position) { QRPreview1->setZoom(position * 2); }
void TZembPreview::ToolButton1Click() { QRPreview1->zoomToFit(); }
void TZembPreview::ToolButton2Click() { QRPreview1->zoomToWidth(); }
void TZembPreview::ToolButton3Click() { QRPreview1->setZoom(100); }

void TZembPreview::ToolButton5Click() { QRPreview1->setPageNumber(1); }
void TZembPreview::ToolButton6Click()
{
    // On page 1 this asks for page 0 and is refused; the second call then stays on page 1 but
    // scrolls back to its top.
    if (!QRPreview1->setPageNumber(QRPreview1->pageNumber() - 1))
        QRPreview1->setPageNumber(1);
}
// On the last page the request is refused and the scroll position stays too.
void TZembPreview::ToolButton7Click() { QRPreview1->setPageNumber(QRPreview1->pageNumber() + 1); }
void TZembPreview::ToolButton8Click() { QRPreview1->setPageNumber(QRPreview1->pageCount()); }

void TZembPreview::ToolButton10Click()
{
    // The dialog works on the window's own printer, so what is chosen there is what PrintPages
    // uses. Cancelling prints nothing.
    QPrintDialog dialog(printer(), this);
    dialog.setWindowTitle(QStringLiteral("打印机和页面设置"));
    // the dialog's own 打印 prints on the printer or into the file it chose
    if (ShowModal(&dialog) == QDialog::Accepted)
        PrintPages(model(), *printer());
}

void TZembPreview::ToolButton11Click() { PrintPages(model(), *printer()); }

void TZembPreview::BitBtn1Click() { close(); }

// Settles the page set-up, opens the printer and paints the pages in order. A printer that cannot
// be opened ends in a Refusal before any page is painted.
void PrintPages(const Report::PageModel &model, QPrinter &printer)
{
    // Full page puts the origin at the paper's edge instead of the printable area's. This and the
    // page layout must be set before the painter begins.
    printer.setFullPage(true);
    // a file holds the pages as the preview shows them, on the report's own
    // paper, whatever paper the dialog offered
    if (printer.outputFormat() == QPrinter::PdfFormat && !model.paper.isEmpty())
        printer.setPageLayout(
            QPageLayout(QPageSize(model.paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&printer))
        throw Refusal(QStringLiteral("无法打印：打印机不可用！"));
    // Device units per millimetre, the printer's counterpart of pixelsPerMm: 600 dpi gives about
    // 23.6.
    const double unitsPerMm = printer.resolution() / 25.4;
    for (int i = 0; i < model.pageCount(); ++i) {
        // begin has already opened the first sheet, so newPage comes between pages: twice for
        // three pages.
        if (i > 0)
            printer.newPage();
        Report::paintPage(p, model, i, unitsPerMm);
    }
    p.end();
}

// The window is attached to a running modal dialog before it is shown, so it is already tied to
// that dialog when it appears. The caller does not own the returned window.
TZembPreview *ShowPreview(const Report::PageModel &model, const QString &documentName)
{
    auto *w = new TZembPreview(model, documentName);
    // a preview asked for from a modal dialog must not be blocked by it
    if (QWidget *modal = QApplication::activeModalWidget())
        w->stayAbove(modal);
    w->showMaximized();
    w->raise();
    w->activateWindow();
    return w;
}

// The layout's name becomes the print job's name; if it is empty the constructor takes the model's
// title.
TZembPreview *ShowPreview(const Report::Layout &layout) { return ShowPreview(Report::prepare(layout), layout.name); }
