#ifndef WORKSPACE_H
#define WORKSPACE_H

#include "WidgetData.h"

#include <QSizeF>
#include <QStringList>
#include <QWidget>
#include <memory>

class ControlManage;
class FxController;
class GraphicsScene;
class GraphicsView;
class PrintPage;
class QHBoxLayout;
class QPainter;
class TicketsTemplate;

// The canvas of one ticket: loads its template and control-object rows,
// shows them for design (0), filling in (1) or a stored print record (2),
// saves a changed design and renders the page for printing.
//
// The save is derived from a comparison with the names the rows carried at
// the last load or successful save: an object whose stored name is not among
// them is added, one carrying a kept name under another id is renamed, a
// modified one is changed, and a kept name no object carries is removed. So
// a deletion that was undone, or a cut that was pasted back, drops no row
// and no data column. Only a save the database accepted moves the kept names
// on; a failed one keeps every edit for the next try.
class WorkSpace : public QWidget
{
    Q_OBJECT

public:
    WorkSpace(const QString &folderName, const QString &ticketName, bool design,
              QWidget *parent = nullptr);
    ~WorkSpace() override;

    GraphicsScene *scene() const { return m_scene; }
    GraphicsView *view() const { return m_view; }
    ControlManage *controlManage() const { return m_controlManage; }
    QString folderName() const { return m_folderName; }
    QString ticketName() const { return m_ticketName; }
    FxController *fx() const { return m_fx.get(); }

    // The modes setWorkMode takes; other values are only stored.
    enum WorkMode
    {
        DesignMode = 0,
        FillInMode = 1,
        RecordMode = 2 // a stored print record
    };

    void setWorkMode(int mode);
    int workMode() const { return m_workMode; }
    bool save();
    bool isSaved() const;
    void setSaved(bool saved);
    void clearWorkSpace();
    void restoreDesign();
    WIDGET_DATA widgetData() const;
    void loadWidgetData(const WIDGET_DATA &data);
    void applyTicketsTemplate(const TicketsTemplate &ticket);
    // Draws the page in print mode into the target (the scene rectangle when
    // empty), turned by -90 degrees when rotated, with the values and serial
    // numbers the page shows; the page is left as it is.
    void drawPage(QPainter *painter, const QRectF &target, bool rotated);
    // Draws the page of one batch row the same way, from the design, the
    // row's values and the page's serial numbers; the page is left as it is.
    // Returns the values the row's print record keeps; a row that cannot be
    // read is not drawn and gives none. (A batch print draws its rows on one
    // copy of its own, see makePrintPage.)
    WIDGET_DATA drawBatchRow(QPainter *painter, const QRectF &target, bool rotated,
                             const QString &tableName, int row);
    // A copy of the page for the printer, with the values and serial numbers
    // the page shows; drawing on it leaves the page as it is.
    std::unique_ptr<PrintPage> makePrintPage() const;
    // After a printed page: every serial number counts on by one.
    void advanceSerialNums();
    // drawPage or drawBatchRow; a page drawn without a table also counts the
    // page's serial numbers on.
    void paint(QPainter *painter, const QRectF &target, bool fillFromTable,
               const QString &tableName, int row);
    // The same on a painter turned by -90 degrees.
    void paintRotated(QPainter *painter, const QRectF &target, bool fillFromTable,
                      const QString &tableName, int row);
    QSizeF phySize() const;
    QSizeF sceneSize() const;
    void setPrintOffset(double x, double y);
    double printOffsetX() const { return m_printOffsetX; }
    double printOffsetY() const { return m_printOffsetY; }
    void renewObjs();
    void repaintAll();
    void undo();
    void redo();
    // The formula editor on this ticket's formulas, modal.
    void showFormulaEdit();

public slots:
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void onToolChanged(int tool);
    void onObjContentChanged();

signals:
    void sceneCreateModeExit();
    void sceneResized();
    void objContentChanged();
    // Ctrl+S in a design workspace: the design page saves and reports.
    void saveRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void installShortcuts();
    void enterDesignMode();
    void loadTemplate();
    void loadObjects(bool freshInvalidIds);
    void fitSceneToView();
    void showForEditing(bool editable);
    void connectContentChanges();
    void paintOn(QPainter *painter, const QRectF &target, bool rotated, bool fillFromTable,
                 const QString &tableName, int row);
    void warnFormulaFailure(const FxController &fx);
    QStringList currentIds() const;

    GraphicsScene *m_scene;
    GraphicsView *m_view;
    QHBoxLayout *m_layout;
    int m_workMode = 0;
    QString m_folderName;
    QString m_ticketName;
    ControlManage *m_controlManage;
    bool m_printBackground = false;
    bool m_saved = true;
    double m_printOffsetX = 0;
    double m_printOffsetY = 0;
    // The stored names of the rows at the last load or successful save.
    QStringList m_keptNames;
    // The ticket's formulas; loaded on entering fill-in mode.
    std::unique_ptr<FxController> m_fx;
};

#endif // WORKSPACE_H
