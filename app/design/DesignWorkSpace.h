#ifndef DESIGNWORKSPACE_H
#define DESIGNWORKSPACE_H

#include <QWidget>

class ControlManage;
class DesignToolBar;
class PropertyBar;
class QHBoxLayout;
class TicketsTemplate;
class WorkSpace;

// The design page: the tool bar, the open ticket's canvas in design mode and
// its property bar, left to right. The page lives for the whole run; canvas
// and bar exist only while a ticket is open, both or neither. With no ticket
// open every command slot does nothing and leaving the design succeeds.
class DesignWorkSpace : public QWidget
{
    Q_OBJECT

public:
    explicit DesignWorkSpace(QWidget *parent = nullptr);
    ~DesignWorkSpace() override;

    void openTicket(const QString &folderName, const QString &ticketName);
    void closeTicket();
    // Asks about unsaved changes. True when the ticket was closed (or none
    // was open); false on Cancel and when the chosen save failed, which
    // keeps the ticket open with its edits.
    bool quitDesign();
    QString folderName() const;
    QString ticketName() const;
    ControlManage *controlManage() const;
    WorkSpace *workSpace() const { return m_workSpace; }
    PropertyBar *propertyBar() const { return m_propertyBar; }
    DesignToolBar *toolBar() const { return m_toolBar; }

public slots:
    void onUpdateDesignWorkSpaceRequest(const TicketsTemplate &ticket);
    void onCopyObjRequested();
    void onPasteObjRequested();
    void onCutObjRequested();
    void onDeleteObjRequested();
    void onSaveDesignWorkSpace();
    void onRestoreDesignWorkSpace();
    void onShowFormulaEditRequested();
    void onUndoRequested();
    void onRedoRequested();
    void onZoomResetRequested();
    void onZoomInRequested();
    void onZoomOutRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QHBoxLayout *m_layout;
    WorkSpace *m_workSpace = nullptr;
    PropertyBar *m_propertyBar = nullptr;
    DesignToolBar *m_toolBar;
};

#endif // DESIGNWORKSPACE_H
