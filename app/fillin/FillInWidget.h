#ifndef FILLINWIDGET_H
#define FILLINWIDGET_H

#include "WidgetData.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QueryWidget;
class WorkSpace;

// The page on which one open ticket is filled in: the title path, the ticket
// in fill-in mode with its zoom, Print and Close buttons, and its print
// history below, scrolling together. Saves the values as a print record and
// remembers whether they changed since the last save or print; it prints
// nothing itself (printTicket goes to the fill-in area).
class FillInWidget : public QWidget
{
    Q_OBJECT

public:
    FillInWidget(const QString &folderName, const QString &ticketName, QWidget *parent = nullptr);
    ~FillInWidget() override;

    // Stores the values as a print record (a new one, or in place of the
    // record shown); a failed store says so and keeps the page modified.
    void save();
    bool isModified() const { return m_modified; }
    void clearModified() { m_modified = false; }
    bool checkRequiredObjs();
    QString ticketName() const;
    QString folderName() const;
    WorkSpace *workSpace() const { return m_workSpace; }
    QueryWidget *queryWidget() const { return m_queryWidget; }
    QPushButton *printButton() const { return m_printButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    QPushButton *zoomInButton() const { return m_zoomInButton; }
    QPushButton *zoomOutButton() const { return m_zoomOutButton; }
    QWidget *upperWidget() const { return m_upperWidget; }
    bool isRepaintTimerRunning() const { return m_repaintTimerId != 0; }

signals:
    void printTicket();
    void aboutToClose(const QString &ticketName);

public slots:
    void onDoubleClickedRec(const WIDGET_DATA &data, int recordId);
    void onSceneResized();
    void onClickedClose();
    void onWorkSpaceContentChanged();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initTitleBar();
    void initWorkArea(const QString &folderName, const QString &ticketName);
    void initQueryWidget(const QString &folderName, const QString &ticketName);
    void initScrollArea();
    void scrollToTop();
    bool storeRecord(int workMode);

    WorkSpace *m_workSpace = nullptr;
    QWidget *m_upperWidget = nullptr;
    QueryWidget *m_queryWidget = nullptr;
    QWidget *m_titleBar = nullptr;
    QLabel *m_editLabel = nullptr;
    QPushButton *m_zoomInButton = nullptr;
    QPushButton *m_zoomOutButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contentWidget = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    int m_extraHeight = 0;
    bool m_modified = false;
    int m_repaintTimerId = 0;
};

#endif // FILLINWIDGET_H
