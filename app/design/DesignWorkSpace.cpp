/*
 * Hosts the design page. The constructor lays out only the tool bar; openTicket then adds a
 * WorkSpace in design mode and a PropertyBar built on that workspace's ControlManage, and wires
 * the tool bar, the workspace and this page to each other. closeTicket and quitDesign tear down
 * canvas and bar together, so every command slot checks only m_workSpace before forwarding to the
 * workspace or its ControlManage. A save started from the slot or by the workspace's own request
 * is reported through reportSave.
 */
#include "DesignWorkSpace.h"

#include "ControlManage.h"
#include "DesignToolBar.h"
#include "MessageBoxes.h"
#include "PropertyBar.h"
#include "TicketsTemplate.h"
#include "WorkSpace.h"

#include <QHBoxLayout>
#include <QWheelEvent>

namespace {
// Shows the outcome of a save: a tip on success, or a warning carrying saveFailureDetail() on
// failure.
void reportSave(bool saved)
{
    if (saved)
        showMessageBox(DesignWorkSpace::tr("Saved!"), QString(), Tips, false, StandardBoxSize);
    else
        showMessageBox(DesignWorkSpace::tr("Failed to Save!"), saveFailureDetail(), Warning, false,
                       StandardBoxSize);
}
} // namespace

DesignWorkSpace::DesignWorkSpace(QWidget *parent) : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The tool bar is added to the layout first and stays for the page's whole life; openTicket
    // appends the canvas and the property bar after it, which puts them to its right.
    m_toolBar = new DesignToolBar;
    m_layout->addWidget(m_toolBar);
}

DesignWorkSpace::~DesignWorkSpace()
{
    // Releases an open ticket's canvas and property bar; with none open, closeTicket returns at
    // once.
    closeTicket();
}

void DesignWorkSpace::openTicket(const QString &folderName, const QString &ticketName)
{
    m_workSpace = new WorkSpace(folderName, ticketName, true);
    m_layout->addWidget(m_workSpace);
    // The property bar works on the new workspace's ControlManage, so it can only be built after
    // the workspace exists.
    m_propertyBar = new PropertyBar(m_workSpace->controlManage());
    m_layout->addWidget(m_propertyBar);
    m_propertyBar->refreshTableLists();
    m_workSpace->setWorkMode(WorkSpace::DesignMode);
    // Tool picks go to the canvas. When the canvas leaves its create mode, the bar falls back to
    // the selector without emitting toolChanged again.
    connect(m_toolBar, &DesignToolBar::toolChanged, m_workSpace, &WorkSpace::onToolChanged);
    connect(m_workSpace, &WorkSpace::sceneCreateModeExit, m_toolBar,
            &DesignToolBar::backToSelector);
    connect(m_workSpace, &WorkSpace::saveRequested, this, &DesignWorkSpace::onSaveDesignWorkSpace);
}

void DesignWorkSpace::closeTicket()
{
    if (!m_workSpace)
        return;
    // The workspace is cleared before it is deleted. Both pointers are reset so that later slots
    // and a second call see no open ticket.
    m_workSpace->clearWorkSpace();
    delete m_workSpace;
    m_workSpace = nullptr;
    delete m_propertyBar;
    m_propertyBar = nullptr;
}

bool DesignWorkSpace::quitDesign()
{
    if (!m_workSpace)
        return true;
    // Only an unsaved ticket prompts. Save must succeed before the ticket closes. Don't Save
    // closes it and drops the edits. Any other answer returns false and leaves everything as it
    // was.
    if (!m_workSpace->isSaved()) {
        switch (askSaveModification()) {
        case SaveAnswer:
            if (!m_workSpace->save()) {
                // Only a failure is reported here; a successful save on quitting shows no tip.
                reportSave(false);
                return false;
            }
            break;
        case DontSaveAnswer:
            break;
        default:
            return false;
        }
    }
    closeTicket();
    return true;
}

QString DesignWorkSpace::folderName() const
{
    // Gives an empty string, or a null pointer for controlManage, while no ticket is open.
    return m_workSpace ? m_workSpace->folderName() : QString();
}

QString DesignWorkSpace::ticketName() const
{
    return m_workSpace ? m_workSpace->ticketName() : QString();
}

ControlManage *DesignWorkSpace::controlManage() const
{
    return m_workSpace ? m_workSpace->controlManage() : nullptr;
}

void DesignWorkSpace::onUpdateDesignWorkSpaceRequest(const TicketsTemplate &ticket)
{
    if (m_workSpace)
        m_workSpace->applyTicketsTemplate(ticket);
}

void DesignWorkSpace::onCopyObjRequested()
{
    if (m_workSpace)
        m_workSpace->controlManage()->onCopyRequested();
}

void DesignWorkSpace::onPasteObjRequested()
{
    if (m_workSpace)
        m_workSpace->controlManage()->onPasteRequested();
}

void DesignWorkSpace::onCutObjRequested()
{
    if (m_workSpace)
        m_workSpace->controlManage()->onCutRequested();
}

void DesignWorkSpace::onDeleteObjRequested()
{
    if (m_workSpace)
        m_workSpace->controlManage()->onDeleteRequested();
}

// Reached from the menu's slot and from the workspace's saveRequested; either way the user sees
// whether the save worked.
void DesignWorkSpace::onSaveDesignWorkSpace()
{
    if (m_workSpace)
        reportSave(m_workSpace->save());
}

void DesignWorkSpace::onRestoreDesignWorkSpace()
{
    if (m_workSpace)
        m_workSpace->restoreDesign();
}

void DesignWorkSpace::onShowFormulaEditRequested()
{
    if (m_workSpace)
        m_workSpace->showFormulaEdit();
}

void DesignWorkSpace::onUndoRequested()
{
    if (m_workSpace)
        m_workSpace->undo();
}

void DesignWorkSpace::onRedoRequested()
{
    if (m_workSpace)
        m_workSpace->redo();
}

void DesignWorkSpace::onZoomResetRequested()
{
    if (m_workSpace)
        m_workSpace->zoomReset();
}

void DesignWorkSpace::onZoomInRequested()
{
    if (m_workSpace)
        m_workSpace->zoomIn();
}

void DesignWorkSpace::onZoomOutRequested()
{
    if (m_workSpace)
        m_workSpace->zoomOut();
}

void DesignWorkSpace::showEvent(QShowEvent *event)
{
    // adjustSize runs before the base handler, so the page takes its size hint before it is shown.
    adjustSize();
    QWidget::showEvent(event);
}

void DesignWorkSpace::wheelEvent(QWheelEvent *event)
{
    // The modifiers must be exactly Ctrl; Ctrl+Shift does not zoom. A positive vertical delta
    // zooms in, and zero or a negative delta zooms out. The event is accepted so it goes no
    // further, and any other wheel event goes to QWidget.
    if (m_workSpace && event->modifiers() == Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            m_workSpace->zoomIn();
        else
            m_workSpace->zoomOut();
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}
