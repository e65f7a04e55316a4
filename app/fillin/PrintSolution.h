#ifndef PRINTSOLUTION_H
#define PRINTSOLUTION_H

#include <QDialog>
#include <memory>

class ApplicationSettings;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

// The modal list of print solutions: one entry per printer, the default one
// marked, the offsets of the selected one, and Modify, Delete and Create.
// Every change is written to "Settings.ini" at once and keeps the globals
// currentPrintSolution and printSolutionNameList up to date.
class PrintSolution : public QDialog
{
    Q_OBJECT

public:
    explicit PrintSolution(QWidget *parent = nullptr);
    ~PrintSolution() override;

    QListWidget *list() const { return m_list; }
    QLabel *topLabel() const { return m_topLabel; }
    QLabel *leftLabel() const { return m_leftLabel; }
    QPushButton *modifyButton() const { return m_modifyButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *createButton() const { return m_createButton; }
    // The context menu for the entry at a position of the list's viewport;
    // null outside any entry. Its one action sets that entry as default.
    QMenu *createContextMenu(const QPoint &listPos);

public slots:
    void onClickedModify();
    void onClickedDelete();
    void onClickedCreate();
    void onCurrentSelectedChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildLayout();
    void reloadList();
    void markDefault(const QString &name);
    void setAsDefault();
    void reportRefusedSolutions();

    QPushButton *m_modifyButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_createButton = nullptr;
    QLabel *m_topLabel = nullptr;
    QLabel *m_leftLabel = nullptr;
    QListWidget *m_list = nullptr;
    std::unique_ptr<ApplicationSettings> m_settings;
    QString m_contextName;
};

#endif // PRINTSOLUTION_H
