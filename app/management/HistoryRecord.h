#ifndef HISTORYRECORD_H
#define HISTORYRECORD_H

#include <QList>
#include <QPair>
#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Ticket;

// The recently opened templates, newest first, three history buttons to a
// row; collapsed to the first row or expanded to all. The list lives in
// memory and in the file "history" of the application folder: the entries
// in order, each the ticket name and then the folder name as QDataStream
// strings, no header. Only a list of exactly 30 loses its oldest entry on
// an add, so a longer file written elsewhere keeps growing.
class HistoryRecord : public QWidget
{
    Q_OBJECT

public:
    // (ticket name, folder name).
    using Entry = QPair<QString, QString>;

    explicit HistoryRecord(QWidget *parent = nullptr);
    ~HistoryRecord() override;

    void addRecord(const QString &folderName, const QString &ticketName);
    void removeTicket(const QString &ticketName);
    // In memory only; the next save writes it.
    void replaceRecord(const QString &oldTicket, const QString &oldFolder, const QString &newTicket,
                       const QString &newFolder);
    void clearHistory();
    void refresh();
    // Whether a button of that name is shown.
    bool containsTicket(const QString &ticketName) const;
    void setTicketThumbnail(const QString &ticketName, const QPixmap &pixmap);
    Ticket *checkedTicket() const;
    void clearTicketSelection();
    int recordItemCount() const;

    QList<Entry> entries() const;
    QList<Ticket *> tickets() const;
    QWidget *recordArea() const;
    QPushButton *expandButton() const;
    QPushButton *clearButton() const;
    QLabel *countLabel() const;
    QPushButton *emptyStateButton() const;

signals:
    void recordSelected(const QString &folderName, const QString &ticketName, int option);
    void selectChanged();
    void historyRecordUnexpanded();
    void emptyRecordClicked();

public slots:
    void onClickedClearButton();
    void onClickedAddButton();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildTitleBar();
    void buildRecordArea();
    void buildExpandBar();
    void buildEmptyState();
    void load();
    void save();
    void showFirstRow();
    void showAllRows();
    void addRecordButton(const Entry &entry);
    void clearRecordButtons();
    void toggleExpanded();
    Ticket *shownTicket(const QString &ticketName) const;

    int m_row = 0;
    int m_column = 0;
    bool m_expanded = false;
    QString m_path;
    QList<Entry> m_entries;
    int m_addTimerId = 0;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_titleBar = nullptr;
    QPushButton *m_clearButton = nullptr;
    QLabel *m_countLabel = nullptr;
    QWidget *m_recordArea = nullptr;
    QGridLayout *m_grid = nullptr;
    QButtonGroup *m_group = nullptr;
    QWidget *m_expandBar = nullptr;
    QPushButton *m_expandButton = nullptr;
    QWidget *m_emptyState = nullptr;
    QPushButton *m_emptyStateButton = nullptr;
};

#endif // HISTORYRECORD_H
