#ifndef SETTINGSWIDGET_H
#define SETTINGSWIDGET_H

#include <QWidget>

class QToolButton;

// The settings page: large icon buttons, each running one modal dialog
// (print solutions, import of an older version's database, contact
// information, update). After the print-solution dialog the page emits
// printSolutionChanged so that the ribbon refreshes its list.
class SettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsWidget(QWidget *parent = nullptr);

    // The Update button shows that a newer version exists; nothing switches
    // it back.
    void showUpdateAvailable();

signals:
    void printSolutionChanged();

public slots:
    void onClickedPrintSolution();
    void onClickedImportFromOldDB();
    void onClickedContactInfo();
    void onClickedUpdateVersion();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *makeButton(const QString &text, const QString &iconPath);
    void buildLayout();

    QToolButton *m_printSolutionButton = nullptr;
    QToolButton *m_importButton = nullptr;
    QToolButton *m_contactButton = nullptr;
    QToolButton *m_updateButton = nullptr;
};

#endif // SETTINGSWIDGET_H
