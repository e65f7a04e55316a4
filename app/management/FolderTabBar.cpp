/*
 * Tab bar for the folder tabs, whose tabs can be reordered. A tabMoved signal only sets
 * m_orderChanged. The mouse release then starts or restarts a 300 ms timer, and its tick stores
 * the tab order once through a FolderOrderFacade, with m_timerId 0 while no store is pending. If
 * storing fails, restoreOrder moves the tabs back to the order the facade reports.
 */
#include "FolderTabBar.h"

#include "DAOFactory.h"
#include "FolderOrderFacade.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

#include <QTimerEvent>
#include <memory>

FolderTabBar::FolderTabBar(QWidget *parent) : QTabBar(parent)
{
    setMovable(true);
    setDrawBase(true);
    setFontHinting(this);
    // Sizes go through the scale helpers, so text and spacing follow the display scale; before
    // scaling, tabs get 20 px margins above and below and 5 px at the sides.
    const QString font = QString::number(scaledFontPx(18));
    const QString padding = QString::number(scaledPx(8));
    const QString margin = QString::number(scaledPx(20));
    const QString side = QString::number(scaledPx(5));
    setStyleSheet(QStringLiteral("FolderTabBar{font-size: ") + font +
                  QStringLiteral("px;border-bottom: none;}FolderTabBar::tab{ background: "
                                 "#FFFFFF;padding: ") +
                  padding + QStringLiteral("px;border-radius: 3px;margin: ") + margin +
                  QStringLiteral("px ") + side + QStringLiteral("px ") + margin +
                  QStringLiteral("px ") + side +
                  QStringLiteral("px;}FolderTabBar::tab:selected {color: #FFFFFF;background: "
                                 "#0E75CC;}FolderTabBar::tab:!selected {color: #404040;}"));
    connect(this, &QTabBar::tabMoved, this, &FolderTabBar::onOrderChanged);
}

void FolderTabBar::onOrderChanged()
{
    m_orderChanged = true;
}

void FolderTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    if (m_orderChanged) {
        // A second release within 300 ms replaces the pending timer, so only one store follows.
        if (m_timerId)
            killTimer(m_timerId);
        m_timerId = startTimer(300, Qt::CoarseTimer);
    }
}

void FolderTabBar::timerEvent(QTimerEvent *event)
{
    QTabBar::timerEvent(event);
    // Timers started by the base class arrive here too; only this class's own timer id triggers
    // the store.
    if (m_timerId && event->timerId() == m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
        saveFolderOrder();
    }
}

void FolderTabBar::saveFolderOrder()
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << tabText(i);
    if (!names.isEmpty()) {
        std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
        if (!facade->reorderFolders(names))
            restoreOrder(facade->folderNames());
    }
    // The flag is cleared even when there are no tabs, so a later release without a move starts no
    // timer.
    m_orderChanged = false;
}

// After a reorder that was not stored, tab i must again be the folder at
// position i, or a later rename would aim at another folder's row.
void FolderTabBar::restoreOrder(const QStringList &storedNames)
{
    // Works like a selection sort: each position takes, from further right, the tab with the
    // stored name. With stored [A, B, C] and tabs [C, A, B], A moves from 1 to 0 giving [A, C, B],
    // then B moves from 2 to 1 giving [A, B, C]. A stored name with no matching tab is passed
    // over.
    for (int target = 0; target < storedNames.size() && target < count(); ++target) {
        if (tabText(target) == storedNames.at(target))
            continue;
        for (int from = target + 1; from < count(); ++from) {
            if (tabText(from) == storedNames.at(target)) {
                moveTab(from, target);
                break;
            }
        }
    }
}

void FolderTabBar::wheelEvent(QWheelEvent *) {}
