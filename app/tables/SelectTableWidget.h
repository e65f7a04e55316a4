#ifndef SELECTTABLEWIDGET_H
#define SELECTTABLEWIDGET_H

#include <QStringList>
#include <QWidget>

class QLabel;
class QRibbonComboBox;
class QVBoxLayout;

// Step 2 of the batch import wizard: the choice of one worksheet. Only
// worksheets ("Name$") are offered, in workbook order, shown without their
// "$"; currentSheet() gives the listed name, "$" included.
class SelectTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectTableWidget(QWidget *parent = nullptr);

    void setSheets(const QStringList &names);
    QString currentSheet() const;

private:
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_promptLabel = nullptr;
    QRibbonComboBox *m_sheetCombo = nullptr;
    QLabel *m_pictureLabel = nullptr;
    QVBoxLayout *m_centerColumn = nullptr;
};

#endif // SELECTTABLEWIDGET_H
