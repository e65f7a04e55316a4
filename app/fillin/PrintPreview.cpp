/*
 * A dialog that shows a QPrintPreviewWidget for a printer it is given, under a tool bar of three
 * zoom buttons. The dialog draws no pages: the widget's paint requests are passed on as the
 * dialog's own signal, so whoever connects to it draws the pages. Each button is built by
 * addZoomButton and wired to a slot that changes the widget's zoom.
 */
#include "PrintPreview.h"

#include "WidgetFactories.h"

#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Each Zoom In multiplies the zoom factor by this step and each Zoom Out divides by it, so two
// clicks in from 1.0 give 1.21.
const double zoomStep = 1.1;
}

PrintPreview::PrintPreview(const QString &title, QPrinter *printer, QWidget *parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle(tr("Preview - %1").arg(title));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBar = new QToolBar;
    layout->addWidget(m_toolBar);
    QToolButton *reset =
        addZoomButton(tr("Reset"), QStringLiteral(":/common/Images/preview_zoomReset.svg"));
    QToolButton *zoomIn =
        addZoomButton(tr("Zoom In"), QStringLiteral(":/common/Images/preview_zoomIn.svg"));
    QToolButton *zoomOut =
        addZoomButton(tr("Zoom Out"), QStringLiteral(":/common/Images/preview_zoomOut.svg"));
    m_toolBar->setStyleSheet(
        QStringLiteral("QToolBar{spacing: 32px;background-color: #FFFFFF;border: none;}"));
    // No parent is given here; addWidget puts the widget into the dialog, and the dialog then
    // deletes it.
    m_previewWidget = new QPrintPreviewWidget(printer);
    layout->addWidget(m_previewWidget);
    // A signal-to-signal connection, so the widget's repaint requests reach the dialog's receivers
    // unchanged.
    connect(m_previewWidget, &QPrintPreviewWidget::paintRequested, this,
            &PrintPreview::paintRequested);
    connect(reset, &QToolButton::clicked, this, &PrintPreview::onClickedResetZoom);
    connect(zoomIn, &QToolButton::clicked, this, &PrintPreview::onClickedZoomIn);
    connect(zoomOut, &QToolButton::clicked, this, &PrintPreview::onClickedZoomOut);
}

PrintPreview::~PrintPreview() = default;

QToolButton *PrintPreview::addZoomButton(const QString &text, const QString &icon)
{
    QToolButton *button = createToolButton(80, 85, text, Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(30, 30));
    button->setStyleSheet(QStringLiteral("QToolButton{background: white;border: none; color: "
                                         "#404040;font-size: 14px;}QToolButton:hover{ "
                                         "background: #F2F7FA;}QToolButton:pressed{ background: "
                                         "#E8F0F6;}"));
    // On a small screen the scaled width is narrower than the caption.
    growFixedWidthToText(button, text, 4);
    m_toolBar->addWidget(button);
    return button;
}

void PrintPreview::onClickedZoomIn()
{
    m_previewWidget->zoomIn(zoomStep);
}

void PrintPreview::onClickedZoomOut()
{
    m_previewWidget->zoomOut(zoomStep);
}

void PrintPreview::onClickedResetZoom()
{
    // A page zoomed in past actual size is fitted back into the view, and any other zoom returns
    // to actual size. For example, 1.21 becomes fit-in-view and 0.83 becomes 1.0.
    if (m_previewWidget->zoomFactor() > 1)
        m_previewWidget->fitInView();
    else
        m_previewWidget->setZoomFactor(1);
}
