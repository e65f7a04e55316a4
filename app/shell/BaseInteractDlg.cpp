/*
 * Builds the frame that every custom dialog shares and keeps its sizes. The constructor lays out,
 * once, a full-size layout holding the white panel; inside the panel sit a title strip with the
 * close button on the right and, below it, the content widget that callers fill. setCenterSize
 * fixes the dialog and panel from unscaled sizes, adding the shadow margin only when the window is
 * translucent. growCenter later enlarges both by the same amount once the content's layout is
 * known.
 */
#include "BaseInteractDlg.h"

#include "BaseTitleWidget.h"
#include "DesktopCompositing.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

BaseInteractDlg::BaseInteractDlg(const QSize &centerSize, QWidget *parent)
    : QDialog(parent), m_centerSize(centerSize)
{
    buildFrame();
}

QWidget *BaseInteractDlg::contentWidget() const
{
    return m_contentWidget;
}

void BaseInteractDlg::setCenterSize(const QSize &size)
{
    m_centerSize = size;
    // The margin around the panel holds its shadow; an opaque window has none.
    const bool margin = testAttribute(Qt::WA_TranslucentBackground);
    if (size.width() != 0)
        setFixedWidth(scaledPx(static_cast<int>(size.width() + (margin ? 76.0 : 0.0))));
    if (size.height() != 0)
        setFixedHeight(scaledPx(static_cast<int>(size.height() + (margin ? 98.8 : 0.0))));
    m_centerWidget->setFixedWidth(scaledPx(size.width()));
    m_centerWidget->setFixedHeight(scaledPx(size.height()));
}

void BaseInteractDlg::growCenter(int extraWidth)
{
    QLayout *layout = m_centerWidget->layout();
    // Activated first, so the minimum and height-for-width figures reflect widgets added since the
    // last layout pass.
    layout->activate();
    const int least = layout->totalMinimumSize().width();
    // A negative request counts as 0, and the layout's least width wins when it is larger; for
    // example, a least width of 300 and a panel of 320 leave the width unchanged.
    QSize grow(qMax(qMax(0, extraWidth), least - m_centerWidget->minimumWidth()), 0);
    // Never wider than the screen: a text longer than that is cut, not the box.
    if (const QScreen *shown = screen())
        grow.setWidth(qMin(grow.width(), qMax(0, shown->availableGeometry().width() - width())));
    const int width = m_centerWidget->minimumWidth() + grow.width();
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalMinimumSize().height();
    grow.setHeight(qMax(0, needed - m_centerWidget->minimumHeight()));
    if (grow.isNull())
        return;
    m_centerWidget->setFixedSize(m_centerWidget->minimumSize() + grow);
    // The dialog grows by exactly as much as the panel, so the shadow margin stays the same.
    setFixedSize(minimumSize() + grow);
}

void BaseInteractDlg::buildFrame()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without a compositing manager the see-through margin would show black.
    const bool translucent = DesktopCompositing::translucentWindows();
    // Set before setCenterSize runs, because setCenterSize reads this attribute to decide on the
    // margin.
    setAttribute(Qt::WA_TranslucentBackground, translucent);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->setAlignment(Qt::AlignHCenter);

    m_centerWidget = new QWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));
    // Called only after the panel exists, since it fixes the panel's size as well.
    setCenterSize(m_centerSize);
    m_centerWidget->setStyleSheet(
        QStringLiteral("QWidget#m_centerWidget{background-color: #FFFFFF;border: 1px solid "
                       "#9E9E9F;border-radius: 6px;}"));
    if (translucent) {
        auto *shadow = new QGraphicsDropShadowEffect(m_centerWidget);
        shadow->setBlurRadius(scaledPx(56));
        shadow->setOffset(0, 10);
        shadow->setColor(QColor(0, 0, 0, 190));
        // The effect is given to the panel only, so the shadow falls into the transparent margin
        // around it.
        m_centerWidget->setGraphicsEffect(shadow);
    }
    dialogLayout->addWidget(m_centerWidget);

    auto *centerLayout = new QVBoxLayout(m_centerWidget);
    centerLayout->setSpacing(0);
    centerLayout->setContentsMargins(1, 1, 1, 0);

    // Created with the dialog as its parent, so dragging the strip moves the dialog itself.
    auto *title = new BaseTitleWidget(this);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, scaledPx(10), 0);
    titleLayout->setAlignment(Qt::AlignRight);
    centerLayout->addWidget(title);

    // The side is scaled twice, as the dialogs have always drawn it. The
    // button takes no focus, so that Enter never reaches it.
    QPushButton *closeButton = createPushButton(scaledPx(21), scaledPx(21), QString());
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setAutoDefault(false);
    setImageButtonStyle(closeButton, QStringLiteral(":/common/Images/close_grey.svg"),
                        QStringLiteral(":/common/Images/close.svg"),
                        QStringLiteral(":/common/Images/close.svg"), 0, 0);
    titleLayout->addWidget(closeButton);
    // The close button rejects the dialog, so exec() returns Rejected.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    m_contentWidget = new QWidget(this);
    centerLayout->addWidget(m_contentWidget);
}
