#ifndef PRINTPREVIEW_H
#define PRINTPREVIEW_H

#include <QDialog>

class QPrintPreviewWidget;
class QPrinter;
class QToolBar;
class QToolButton;

// The window that shows the printed page of the current ticket: a tool bar
// with Reset, Zoom In and Zoom Out over Qt's preview widget. It draws
// nothing itself: paintRequested asks its receiver to draw the page on the
// given printer, which the window does not own.
class PrintPreview : public QDialog
{
    Q_OBJECT

public:
    PrintPreview(const QString &title, QPrinter *printer, QWidget *parent = nullptr);
    ~PrintPreview() override;

    QPrintPreviewWidget *previewWidget() const { return m_previewWidget; }
    QToolBar *toolBar() const { return m_toolBar; }

signals:
    void paintRequested(QPrinter *printer);

public slots:
    void onClickedResetZoom();
    void onClickedZoomIn();
    void onClickedZoomOut();

private:
    QToolButton *addZoomButton(const QString &text, const QString &icon);

    QToolBar *m_toolBar = nullptr;
    QPrintPreviewWidget *m_previewWidget = nullptr;
};

#endif // PRINTPREVIEW_H
