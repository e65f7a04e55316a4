#ifndef TABLESETTINGSWIDGET_H
#define TABLESETTINGSWIDGET_H

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QRibbonSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QVBoxLayout;

// Step 3 of the batch import wizard: the workbook's path with a close mark,
// the import method (Append 0, Cover 1), the import content (All 0, Part 1
// with First and To, counted from 1 = the first data row) and the matching
// table, whose row r pairs table column r with a combo box of the sheet's
// columns. It knows nothing of workbooks or tables.
class TableSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TableSettingsWidget(QWidget *parent = nullptr);

    void setFileName(const QString &fileName);
    void setColumns(const QStringList &worksheetColumns, const QStringList &tableColumns);
    void setRowCount(int n);
    int importMethod() const;
    int importContent() const;
    int firstRow() const;
    int lastRow() const;
    // One entry per matching row, in order: {row, the chosen sheet column},
    // the name empty when nothing is chosen.
    QList<QMap<int, QString>> columnMatches() const;

signals:
    void closeFileAndBack();

private:
    void buildFileNameRow();
    void buildMethodRow();
    void buildContentRow();
    void buildMatchingView();

    QVBoxLayout *m_mainLayout = nullptr;
    QLabel *m_fileNameLabel = nullptr;
    QHBoxLayout *m_fileNameRow = nullptr;
    QHBoxLayout *m_tableRow = nullptr;
    QTableView *m_matchingView = nullptr;
    QStandardItemModel *m_matchingModel = nullptr;
    QButtonGroup *m_methodGroup = nullptr;
    QLabel *m_methodLabel = nullptr;
    QToolButton *m_appendButton = nullptr;
    QToolButton *m_coverButton = nullptr;
    QHBoxLayout *m_methodRow = nullptr;
    QButtonGroup *m_contentGroup = nullptr;
    QLabel *m_contentLabel = nullptr;
    QRadioButton *m_allButton = nullptr;
    QRadioButton *m_partButton = nullptr;
    QLabel *m_firstLabel = nullptr;
    QRibbonSpinBox *m_firstBox = nullptr;
    QLabel *m_toLabel = nullptr;
    QRibbonSpinBox *m_toBox = nullptr;
    QHBoxLayout *m_contentRow = nullptr;
};

#endif // TABLESETTINGSWIDGET_H
