/*
 * Builds a panel whose content height opens and closes by animating the m_remExpandHeight
 * property. The constructor builds the title bar and content frame first, because the height
 * setters act on contentFrame. It then shows the panel open at full height, and fixes the
 * animation range to 0..full. expand and unexpand run that one range forward or backward.
 * updateExpandedHeight changes the full height and that range together.
 */
#include "UIKitExpandable.h"

#include "LenConverter.h"
#include "UIKitButton.h"
#include "UIKitContainer.h"
#include "UIKitLabel.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const char *const expandedIcon = ":/Expandable/images/expanded.svg";
const char *const unexpandedIcon = ":/Expandable/images/unexpanded.svg";
} // namespace

UIKitExpandable::UIKitExpandable(const QString &title, double remExpandHeight, QWidget *parent)
    : QWidget(parent)
{
    mainLayout = new QVBoxLayout;
    mainLayout->setAlignment(Qt::AlignCenter);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(mainLayout);

    // The animation writes through the Q_PROPERTY, so each frame calls setRemExpandHeight and
    // resizes contentFrame.
    expandAnimation = new QPropertyAnimation(this, "m_remExpandHeight", this);
    expandAnimation->setDuration(500);
    // OutBack overshoots before settling, so the frame briefly passes its full height near the end
    // of an opening.
    expandAnimation->setEasingCurve(QEasingCurve::OutBack);

    buildTitleBar(title);
    buildContent();

    // The panel starts open, which matches isExpanded defaulting to true and the expanded arrow
    // icon.
    m_remExpandHeight = remExpandHeight;
    contentFrame->setRemHeight(remExpandHeight);
    emit remExpandHeightChanged();
    // Must follow the height assignment, since the range end is read from m_remExpandHeight.
    initAnimationStates();

    // The button only toggles; isExpanded decides the direction, and runAnimation flips it.
    connect(expandButton, &QAbstractButton::clicked, this, [this] {
        if (isExpanded)
            unexpand();
        else
            expand();
    });
    connect(expandAnimation, &QAbstractAnimation::finished, this,
            &UIKitExpandable::animationFinished);
}

void UIKitExpandable::buildTitleBar(const QString &title)
{
    titleLabel = new UIKitLabel(title, UIKitLabel::Primary);
    titleLabel->setRemHeight(2.33);
    expandButton = new UIKitButton(QIcon(expandedIcon), QSizeF(1, 1), UIKitButton::TextOnly);
    expandButton->setRemSize(2.33, 2.33);

    // The arguments are background, border width, border colour, padding and margin, all bare
    // numbers spliced into the sheet.
    titleBar = new UIKitContainer(HORIZONTAL, "#ececec", "1", "#d3d3d3", "2", "0");
    titleBar->removeMargins();
    titleBar->setRemHeight(2.33);
    titleBar->addSpacerItem(new QSpacerItem(LenConverter::remToPx(1.33), 0, QSizePolicy::Minimum,
                                            QSizePolicy::Minimum));
    titleBar->addWidget(titleLabel);
    // An expanding spacer pushes the arrow button to the right end while the title stays at the
    // left.
    titleBar->addSpacerItem(new QSpacerItem(2, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleBar->addWidget(expandButton);
    titleBar->addSpacerItem(
        new QSpacerItem(LenConverter::remToPx(0.9), 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    mainLayout->addWidget(titleBar);
}

void UIKitExpandable::buildContent()
{
    contentFrame = new UIKitContainer(VERTICAL, "#fdfdfd", "1", "#d3d3d3", "1", "0");
    // The one-pixel margin keeps the inner container off the frame's border.
    contentFrame->setContentMargin(1);
    // The frame joins the title bar's bottom border.
    contentFrame->setStyleSheet(contentFrame->styleSheet() +
                                "UIKitContainer{border-top-width: 0;}");
    mainLayout->addWidget(contentFrame);

    // The caller's widgets go into this inner container, not into the frame, so the frame's height
    // can animate around them.
    contentContainer = new UIKitContainer(VERTICAL, "#fdfdfd", "0", "#d3d3d3", "1", "0");
    contentContainer->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    contentContainer->setContentMargin(1);
    contentFrame->addWidget(contentContainer);
}

void UIKitExpandable::expand()
{
    runAnimation(true);
}

void UIKitExpandable::unexpand()
{
    runAnimation(false);
}

// A toggle during a run only turns the running animation around: start()
// leaves a running animation as it is.
void UIKitExpandable::runAnimation(bool opening)
{
    isExpanded = opening;
    expandButton->setIcon(QIcon(opening ? expandedIcon : unexpandedIcon));
    // Forward runs the range from 0 to full height, Backward from full height to 0, so one range
    // serves both directions.
    expandAnimation->setDirection(opening ? QAbstractAnimation::Forward
                                          : QAbstractAnimation::Backward);
    expandAnimation->setStartValue(animationStartRem);
    expandAnimation->setEndValue(animationEndRem);
    emit animationStarted();
    // KeepWhenStopped keeps the animation object after it ends; this widget owns it as its parent.
    expandAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void UIKitExpandable::setRemExpandHeight(double h)
{
    m_remExpandHeight = h;
    // This is the same rem-to-pixel conversion setRemHeight does; the notify signal keeps the
    // property's listeners in step.
    contentFrame->setFixedHeight(LenConverter::remToPx(h));
    emit remExpandHeightChanged();
}

void UIKitExpandable::updateExpandedHeight(double h)
{
    m_remExpandHeight = h;
    // A closed panel only stores the new height, which the next opening reaches; an open one
    // resizes now.
    if (isExpanded) {
        contentFrame->setRemHeight(h);
        emit remExpandHeightChanged();
    }
    // The range always restarts at 0, so an opening animates up from collapsed.
    animationStartRem = 0;
    animationEndRem = h;
}

void UIKitExpandable::initAnimationStates()
{
    animationStartRem = 0;
    animationEndRem = m_remExpandHeight;
}

void UIKitExpandable::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitExpandable::setTitle(const QString &t)
{
    titleLabel->setText(t);
}

void UIKitExpandable::setSpacing(double rem)
{
    // Spacing applies to the caller's widgets in the inner container, not to the title bar.
    contentContainer->setSpacing(rem);
}

void UIKitExpandable::addWidget(QWidget *w)
{
    contentContainer->addWidget(w);
}

void UIKitExpandable::addLayout(QLayout *l)
{
    contentContainer->addLayout(l);
}

void UIKitExpandable::addSpacerItem(QSpacerItem *s)
{
    contentContainer->addSpacerItem(s);
}

// Presses on the title bar's label or empty parts arrive here; the content
// area does nothing.
void UIKitExpandable::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    // titleBar sits in this widget's layout, so its geometry shares the coordinates of e->pos();
    // clicking the button routes the toggle through one path.
    if (titleBar->geometry().contains(e->pos()))
        expandButton->click();
}

void UIKitExpandable::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
}
