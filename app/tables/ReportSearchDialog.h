#ifndef REPORTSEARCHDIALOG_H
#define REPORTSEARCHDIALOG_H

#include <QDialog>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Find and replace for the table pages. The dialog searches nothing: it keeps
// the texts and flags the user last gave and sends them with its requests.
// The column combo offers an info table's columns (info-table mode) or a
// template's control objects (ticket mode).
class ReportSearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportSearchDialog(QWidget *parent = nullptr);

    void setTableName(const QString &tableName);
    void setInfoTableMode(bool infoTableMode);
    void clearInputs();

signals:
    void doSearchContent(bool isPrecise, QString searchContent);
    void doReplaceContent(QString searchContent, QString replaceContent);
    void doReplaceAllContent(bool isAllColumns, QString columnName, QString searchContent,
                             QString replaceContent);

public slots:
    void onClickedIsPrecise(bool flag);
    void onClickedIsAllColumns(bool flag);
    void onSelectedColumnName(const QString &colName);
    void onClickedSearch();
    void onClickedReplace();
    void onClickedReplaceAll();
    void onChangedSearchContent();
    void onChangedReplaceContent();

private:
    void initUi();
    void connectSignals();
    QStringList columnNames() const;

    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_rows[5] = {};
    QLabel *m_searchLabel = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QCheckBox *m_preciseBox = nullptr;
    QLabel *m_replaceLabel = nullptr;
    QLineEdit *m_replaceEdit = nullptr;
    QCheckBox *m_allColumnsBox = nullptr;
    QComboBox *m_columnCombo = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_replaceAllButton = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_isPrecise = false;
    bool m_isAllColumns = false;
    QString m_columnName;
    QString m_searchContent;
    QString m_replaceContent;
    QString m_tableName;
    bool m_infoTableMode = false;
};

#endif // REPORTSEARCHDIALOG_H
