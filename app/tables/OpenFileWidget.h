#ifndef OPENFILEWIDGET_H
#define OPENFILEWIDGET_H

#include <QString>
#include <QWidget>

class OpenFileButton;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// Step 1 of the batch import wizard: a large picture button that asks for a
// workbook, and Cancel. A chosen file is kept and sent with selectFileOk; a
// cancelled file dialog changes nothing.
class OpenFileWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OpenFileWidget(QWidget *parent = nullptr);

    QString filePath() const;

public slots:
    void chooseFile();

signals:
    void selectFileOk(QString path);
    void canceled();

private:
    QVBoxLayout *m_layout = nullptr;
    QString m_filePath;
    OpenFileButton *m_openFileButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QVBoxLayout *m_centerColumn = nullptr;
};

#endif // OPENFILEWIDGET_H
