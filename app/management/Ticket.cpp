/*
 * Shows one ticket as a checkable push button: a bordered thumbnail label with a SelectionMask
 * laid over it, and a wrapping name label below. Hovering and checking produce the same look: the
 * thumbnail lifts through a short geometry animation, its drop shadow turns on, and the mask shows
 * with its buttons. Leaving undoes this only while the ticket is unchecked. Mask buttons, double
 * clicks and context-menu entries each end in ticketSignal, which carries the folder, the object
 * name and an option. A half-opacity effect, off at first, is turned on and off by
 * setCutEffectEnabled.
 */
#include "Ticket.h"

#include "SelectionMask.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

// The thumbnail label's own proportion, 310 / 162.
constexpr double labelRatio = 1.9135802469135803;

} // namespace

Ticket::Ticket(const QString &ticketName, const QString &folderName, const QPixmap &thumbnail,
               int isHistoryItem, QWidget *parent)
    : QPushButton(parent), m_folderName(folderName), m_isHistoryItem(isHistoryItem != 0)
{
    // Checkable, so toggled drives onToggled and a checked ticket keeps its raised look after the
    // pointer leaves.
    setCheckable(true);
    setObjectName(ticketName);
    setFixedSize(scaledPx(330), scaledPx(340));
    setStyleSheet(QStringLiteral("Ticket{border: none;outline: none;}"));
    m_layout = new QVBoxLayout;
    setLayout(m_layout);

    // Every part is made under its parent, styled once where it stays.
    m_thumbnailLabel = new QLabel(this);
    m_thumbnailLabel->setFixedSize(scaledPx(310), scaledPx(162));
    m_thumbnailLabel->setStyleSheet(
        QStringLiteral("QLabel{border: 3px solid #9d9d9d; background-color: #FFFFFF;}"));
    m_layout->addWidget(m_thumbnailLabel, 0, Qt::AlignHCenter);
    setThumbnail(thumbnail);

    m_maskLayout = new QVBoxLayout;
    m_maskLayout->setContentsMargins(0, 0, 0, 0);
    // A zero-margin layout makes the mask cover the thumbnail label exactly and follow its size.
    m_thumbnailLabel->setLayout(m_maskLayout);
    m_mask = new SelectionMask(m_thumbnailLabel);
    m_mask->hide();
    // Both the mask and its buttons start hidden; they are always shown together by onToggled and
    // enterEvent.
    m_mask->hideButtons();
    m_maskLayout->addWidget(m_mask);

    // When enabled, the effect dims the whole button to half opacity, the name included.
    m_cutEffect = new QGraphicsOpacityEffect(this);
    m_cutEffect->setOpacity(0.5);
    m_cutEffect->setEnabled(false);
    setGraphicsEffect(m_cutEffect);

    // The shadow belongs to the thumbnail label only, so the name label casts none.
    m_shadow = new QGraphicsDropShadowEffect(m_thumbnailLabel);
    m_shadow->setBlurRadius(20);
    m_shadow->setOffset(0, 15);
    m_shadow->setColor(QColor(127, 127, 127, 190));
    m_shadow->setEnabled(false);
    m_thumbnailLabel->setGraphicsEffect(m_shadow);

    m_layout->addSpacing(scaledPx(50));
    m_nameLabel = new QLabel(ticketName, this);
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setAlignment(Qt::AlignHCenter);
    m_nameLabel->setStyleSheet(QStringLiteral("QLabel{font-size: ") +
                               QString::number(scaledPx(20)) + QStringLiteral("px; color: ") +
                               QStringLiteral("#404040") + QStringLiteral(";}"));
    setFontHinting(m_nameLabel);
    m_layout->addWidget(m_nameLabel);
    m_layout->addStretch();

    connect(this, &Ticket::toggled, this, &Ticket::onToggled);
    connect(m_mask, &SelectionMask::printRequested, this, &Ticket::onClickedPrint);
    connect(m_mask, &SelectionMask::designRequested, this, &Ticket::onClickedDesign);
}

QString Ticket::ticketName() const
{
    return objectName();
}

void Ticket::setTicketName(const QString &name)
{
    setObjectName(name);
    m_nameLabel->setText(name);
}

QString Ticket::folderName() const
{
    return m_folderName;
}

void Ticket::setFolderName(const QString &name)
{
    m_folderName = name;
}

QPixmap Ticket::thumbnail() const
{
    return m_thumbnailLabel->pixmap(Qt::ReturnByValue);
}

void Ticket::setThumbnail(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    // Three cases, each shown at scale 1. A 400x100 picture has ratio 4, wider than the label, so
    // it is scaled to width 304. A 300x400 picture has ratio 0.75, below 0.98, so the label grows
    // to 310x290 and the picture is scaled to width 304 and placed at the top. A 200x150 picture
    // has ratio 1.33 and is scaled to height 156. The 6 taken off each size leaves room for the
    // label's 3px border on both sides.
    const double ratio = double(pixmap.width()) / pixmap.height();
    QPixmap scaled;
    if (ratio > labelRatio) {
        m_thumbnailLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        scaled = pixmap.scaledToWidth(int(310 * uiScaleFactor - 6), Qt::SmoothTransformation);
    } else if (ratio < 0.98) {
        m_thumbnailLabel->setFixedSize(scaledPx(310), scaledPx(290));
        m_thumbnailLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        scaled = pixmap.scaledToWidth(int(310 * uiScaleFactor - 6), Qt::SmoothTransformation);
    } else {
        m_thumbnailLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        scaled = pixmap.scaledToHeight(int(162 * uiScaleFactor - 6), Qt::SmoothTransformation);
    }
    m_thumbnailLabel->setPixmap(scaled);
}

void Ticket::setCutEffectEnabled(bool enabled)
{
    m_cutEffect->setEnabled(enabled);
}

bool Ticket::isHistoryItem() const
{
    return m_isHistoryItem;
}

SelectionMask *Ticket::selectionMask() const
{
    return m_mask;
}

QLabel *Ticket::thumbnailLabel() const
{
    return m_thumbnailLabel;
}

void Ticket::uncheckAll(QButtonGroup *group)
{
    // An exclusive group refuses to uncheck its checked button. Removing the button first lets it
    // uncheck, and adding it back restores its membership.
    QAbstractButton *checked = group->checkedButton();
    if (!checked)
        return;
    group->removeButton(checked);
    checked->setChecked(false);
    group->addButton(checked);
}

QMenu *Ticket::createContextMenu()
{
    // The menu has no parent; contextMenuEvent deletes it after exec, and any other caller owns
    // it.
    auto *menu = new QMenu;
    setFontHinting(menu);
    const auto add = [menu](const QString &text, Ticket_Context_Option option) {
        menu->addAction(text)->setData(int(option));
    };
    // History items offer only Design, Batch Print and Query; Copy, Cut, Rename and Delete are
    // left out.
    if (!m_isHistoryItem) {
        add(tr("Copy"), CopyTicket);
        add(tr("Cut"), CutTicket);
        menu->addSeparator();
        add(tr("Rename"), RenameTicket);
        menu->addSeparator();
    }
    add(tr("Design"), DesignTicket);
    add(tr("Batch Print"), BatchPrintTicket);
    add(tr("Query"), QueryTicket);
    if (!m_isHistoryItem) {
        menu->addSeparator();
        add(tr("Delete"), DeleteTicket);
    }
    // Each entry's data is turned back into its option, so a single handler serves every entry.
    connect(menu, &QMenu::triggered, this, [this](QAction *action) {
        emit ticketSignal(m_folderName, ticketName(),
                          Ticket_Context_Option(action->data().toInt()));
    });
    return menu;
}

void Ticket::createAnimations()
{
    // The animations are made at the first lift rather than in the constructor, so the start
    // geometry is read once the label has its laid-out position. For example, at scale 1.5 the
    // lift is int(7.5), which is 7px upward.
    if (m_animationsCreated)
        return;
    m_animationsCreated = true;
    const QRect down = m_thumbnailLabel->geometry();
    const QRect up = down.translated(0, -int(5 * uiScaleFactor));
    m_liftAnimation = new QPropertyAnimation(m_thumbnailLabel, "geometry", this);
    m_liftAnimation->setDuration(200);
    m_liftAnimation->setStartValue(down);
    m_liftAnimation->setEndValue(up);
    m_dropAnimation = new QPropertyAnimation(m_thumbnailLabel, "geometry", this);
    m_dropAnimation->setDuration(200);
    m_dropAnimation->setStartValue(up);
    m_dropAnimation->setEndValue(down);
}

void Ticket::lift(bool up)
{
    createAnimations();
    QPropertyAnimation *animation = up ? m_liftAnimation : m_dropAnimation;
    // Stopping first makes a running animation restart from its start value.
    animation->stop();
    animation->start();
}

void Ticket::onToggled(bool checked)
{
    lift(checked);
    m_shadow->setEnabled(checked);
    m_mask->setVisible(checked);
    if (checked)
        m_mask->showButtons();
    else
        m_mask->hideButtons();
}

// The mask's buttons show on hover as well, so a ticket that is not the
// selected one opens with one click; it is selected first, as a right click
// selects it, so that the picker's later commands apply to it.
void Ticket::selectAndEmit(Ticket_Context_Option option)
{
    // click() goes through the normal toggle and clicked path, so onToggled and group listeners
    // see the selection before the signal is emitted.
    if (!isChecked())
        click();
    emit ticketSignal(m_folderName, ticketName(), option);
}

void Ticket::onClickedPrint()
{
    selectAndEmit(OpenTicket);
}

void Ticket::onClickedDesign()
{
    selectAndEmit(DesignTicket);
}

void Ticket::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPushButton::mouseDoubleClickEvent(event);
    // OpenTicket is emitted after the base handling, whatever the check state.
    emit ticketSignal(m_folderName, ticketName(), OpenTicket);
}

void Ticket::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    // Hovering shows the lifted look whether the ticket is checked or not.
    m_shadow->setEnabled(true);
    lift(true);
    m_mask->show();
    m_mask->showButtons();
}

void Ticket::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    // A checked ticket keeps its shadow, lift and mask when the pointer leaves; only
    // onToggled(false) removes them.
    if (isChecked())
        return;
    m_shadow->setEnabled(false);
    lift(false);
    m_mask->hide();
    m_mask->hideButtons();
}

void Ticket::contextMenuEvent(QContextMenuEvent *event)
{
    // The click goes through the normal toggle path before the menu opens.
    click();
    QMenu *menu = createContextMenu();
    menu->exec(event->globalPos());
    // exec blocks until the menu closes, and the triggered handler has already emitted by then, so
    // deleting the menu here loses nothing.
    delete menu;
}
