#ifndef IMPORTFROMOLDDBDIALOG_H
#define IMPORTFROMOLDDBDIALOG_H

#include "BaseInteractDlg.h"

class QLineEdit;
class QPushButton;

// "Import From Old DB": the user picks an older version's database file
// (".P16", ".P17"); Import checks it, runs the import behind the wait dialog
// and, after a successful import, has the program restart on the imported
// database (the replaced one is kept as "GGJQ.cr2.bak").
class ImportFromOldDbDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit ImportFromOldDbDialog(QWidget *parent = nullptr);

public slots:
    void onClickedImportButton();
    void onClickedBrowseButton();

private:
    void buildView();
    bool isOldDatabaseFile(const QString &path, bool *opened) const;
    bool runImport(const QString &path);

    QLineEdit *m_pathEdit = nullptr;
    QPushButton *m_browseButton = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

#endif // IMPORTFROMOLDDBDIALOG_H
