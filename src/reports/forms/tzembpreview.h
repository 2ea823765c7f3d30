#pragma once
// The one print preview of the program (caption "打印预览"). Every report is
// shown here and printed from here:
//
//     ShowPreview(Report::prepare(layout), "结帐单");
//
// Each call opens a new window, maximised and not modal, on page 1 at 66 %;
// it holds its own copy of the pages and frees itself when closed. A preview
// opened while a modal dialog runs stays usable on top of it, and when that
// dialog closes, on top of the modal dialog under it, until none is left.
#include "reports/report.h"

#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <memory>

class QPrinter;
class QSlider;
class QToolButton;
class QPushButton;

// Shows one page of a page model at a zoom; refuses a zoom outside 2..2000 %
// and a page outside 1..pageCount, leaving the view as it was.
class ReportPreviewControl : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportPreviewControl(QWidget *parent = nullptr);
    void setModel(const Report::PageModel &model);
    const Report::PageModel &model() const { return m_model; }

    int zoom() const { return m_zoom; }   // percent
    bool setZoom(int percent);
    void zoomToFit();                           // whole page in the view
    void zoomToWidth();                         // page width in the view
    int pageNumber() const { return m_page; }   // 1-based
    bool setPageNumber(int page);
    int pageCount() const { return m_model.pageCount(); }
    double pixelsPerMm() const;

private:
    void relayout();
    Report::PageModel m_model;
    int m_zoom = 100;
    int m_page = 1;
    QWidget *m_canvas;
};

class TZembPreview : public QWidget {
    Q_OBJECT
public:
    explicit TZembPreview(const Report::PageModel &model, const QString &documentName = {});
    ~TZembPreview() override;

    ReportPreviewControl *QRPreview1;
    QSlider *TrackBar1;
    QToolButton *ToolButton1, *ToolButton2, *ToolButton3;                 // height, width, 100 %
    QToolButton *ToolButton5, *ToolButton6, *ToolButton7, *ToolButton8;   // first, previous, next, last
    QToolButton *ToolButton10, *ToolButton11;                             // printer set-up, print
    QPushButton *BitBtn1;                                                 // 关闭

    QPrinter *printer();   // the preview's printer, set to the report's paper
    const Report::PageModel &model() const { return QRPreview1->model(); }

    // open previews, oldest first (for tests and the window list)
    static QList<TZembPreview *> openPreviews();

public Q_SLOTS:
    void TrackBar1Change(int position);
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton10Click();
    void ToolButton11Click();
    void BitBtn1Click();

    // Keeps the window usable on top of a running modal dialog and of each
    // modal dialog under it as they close (nullptr: none runs).
    void stayAbove(QWidget *modal);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pageChanged();
    QPointer<QWidget> m_opener;   // the modal dialog the window stays above
    QString m_documentName;
    std::unique_ptr<QPrinter> m_printer;
};

// Opens a new preview of the pages (documentName names the print job).
TZembPreview *ShowPreview(const Report::PageModel &model, const QString &documentName = {});
TZembPreview *ShowPreview(const Report::Layout &layout);   // prepare + show
// Prints every page on the printer as it is set up.
void PrintPages(const Report::PageModel &model, QPrinter &printer);
