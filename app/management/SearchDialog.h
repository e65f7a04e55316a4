#ifndef SEARCHDIALOG_H
#define SEARCHDIALOG_H

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

// One template found by the search: folder name, then ticket name.
struct Search_Result
{
    QString folderName;
    QString ticketName;
};

// Finds templates by name, exactly or as a part of the name, in all folders
// or in one; a click on a result row names that row's template. Built once
// and only hidden by Close, so inputs and results stay between showings.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SearchDialog(QWidget *parent = nullptr);

    QList<Search_Result> results() const;
    QLineEdit *keyword() const;
    QPushButton *searchButton() const;
    QCheckBox *preciseCheckBox() const;
    QRadioButton *allFolders() const;
    QRadioButton *oneFolder() const;
    QComboBox *folderList() const;
    QTableWidget *resultTable() const;
    QPushButton *closeButton() const;

signals:
    void searchResultSelected(const Search_Result &result);

public slots:
    void show();
    void onClickedSearch();
    void onClickedResult(QTableWidgetItem *item);
    void changeFolderListEnabled();

private:
    void buildWidgets();
    void loadFolderNames();
    void showResults();

    QLabel *m_label = nullptr;
    QLineEdit *m_keyword = nullptr;
    QPushButton *m_searchButton = nullptr;
    QCheckBox *m_precise = nullptr;
    QRadioButton *m_allFolders = nullptr;
    QRadioButton *m_oneFolder = nullptr;
    QComboBox *m_folderList = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_closeButton = nullptr;
    QList<Search_Result> m_results;
};

Q_DECLARE_METATYPE(Search_Result)

#endif // SEARCHDIALOG_H
