/*
 * Runs the import of an older version's database file from a small dialog. Browse fills the path
 * edit, and Import checks that path in three steps: it must not be empty, the file must open, and
 * it must contain a NUL byte. The dialog then hides, and ImportFromAccessRunnable runs on the
 * global thread pool while a modal WaitProgressDlg waits for it. Only a wait result of 1 counts as
 * success. Success ends in requestRestart(); failure ends in a warning box. Either way the dialog
 * closes afterwards.
 */
#include "ImportFromOldDbDialog.h"

#include "ImportFromAccessRunnable.h"
#include "MessageBoxes.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "StartUp.h"
#include "StyleHelpers.h"
#include "WaitProgressDlg.h"
#include "WidgetFactories.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

ImportFromOldDbDialog::ImportFromOldDbDialog(QWidget *parent)
    : BaseInteractDlg(QSize(450, 180), parent)
{
    // The buttons only exist once buildView() has run, so it must come before the connect calls
    // below; connecting before it would pass null senders.
    buildView();
    connect(m_browseButton, &QPushButton::clicked, this,
            &ImportFromOldDbDialog::onClickedBrowseButton);
    connect(m_importButton, &QPushButton::clicked, this,
            &ImportFromOldDbDialog::onClickedImportButton);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportFromOldDbDialog::buildView()
{
    auto *layout = new QVBoxLayout(contentWidget());
    layout->setSpacing(scaledPx(5));
    layout->setContentsMargins(scaledPx(20), scaledPx(10), 0, 0);

    QLabel *label = createLabel(tr("Select file to import:"), 270, 25);
    setLabelStyle(label, 14, QStringLiteral("#404040"));
    layout->addWidget(label, 1);

    auto *pathRow = new QHBoxLayout;
    m_pathEdit = createLineEdit(280, 25, 0, QString(), nullptr);
    m_browseButton = createPrimaryButton(25, 25, 10, QStringLiteral("..."));
    pathRow->addStretch();
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(m_browseButton);
    pathRow->addStretch();
    layout->addLayout(pathRow);
    // This stretch takes the free height, so the Cancel/Import row sits at the bottom of the
    // content area.
    layout->addStretch();

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignRight);
    buttonRow->setSpacing(scaledPx(20));
    buttonRow->setContentsMargins(0, 0, scaledPx(20), scaledPx(15));
    m_cancelButton = createSecondaryButton(90, 30, 14, QObject::tr("Cancel"));
    m_importButton = createPrimaryButton(90, 30, 14, QObject::tr("Import"));
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_importButton);
    layout->addLayout(buttonRow);
}

void ImportFromOldDbDialog::onClickedBrowseButton()
{
    // A cancelled choice empties the edit, as the user asked for no file.
    m_pathEdit->setText(PromptLayer::getOpenFileName(
        nullptr, tr("Select Database File"), desktopLocation(), tr("Files (*.P16 *.P17 )")));
}

// Old database files are binary: a file without a single NUL character is
// no database of the older version.
bool ImportFromOldDbDialog::isOldDatabaseFile(const QString &path, bool *opened) const
{
    // For an empty file, atEnd() is true at once, so the loop never runs and the result is false:
    // the caller then shows the "invalid file" box.
    QFile file(path);
    *opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*opened)
        return false;
    while (!file.atEnd()) {
        // The scan stops at the first line that holds a NUL, so for a binary file usually only the
        // first few lines are read.
        if (file.readLine().contains('\0'))
            return true;
    }
    return false;
}

void ImportFromOldDbDialog::onClickedImportButton()
{
    const QString path = m_pathEdit->text();
    if (path.isEmpty()) {
        showMessageBox(tr("Please specify a file to import."), QString(), Tips, false,
                       StandardBoxSize);
        return;
    }
    bool opened = false;
    const bool valid = isOldDatabaseFile(path, &opened);
    // A file that cannot be opened ends the click with no message, and the dialog stays visible
    // with the path unchanged.
    if (!opened)
        return;
    if (!valid) {
        showMessageBox(tr("This is an invalid file\nPlease specify a file to import."), QString(),
                       Tips, false, StandardBoxSize);
        return;
    }
    // Hiding first leaves only the wait dialog on screen during the import; close() at the end
    // ends this dialog on both outcomes.
    hide();
    if (runImport(path)) {
        // The imported database has replaced the open one: the program
        // cannot go on, so the box only informs and the restart follows
        // however it is closed.
        showMessageBox(tr("Data Imported! Slipwright is going to restart."),
                       tr("Your previous database is kept as GGJQ.cr2.bak in the program folder."),
                       Tips, false, StandardBoxSize);
        requestRestart();
    } else {
        showMessageBox(tr("Failed to import!"), QString(), Warning, false, StandardBoxSize);
    }
    close();
}

bool ImportFromOldDbDialog::runImport(const QString &path)
{
    auto *task = new ImportFromAccessRunnable;
    task->setFilePath(path);
    // The wait dialog is given the task before the pool starts it, and its exec result decides the
    // outcome.
    WaitProgressDlg wait(task);
    QThreadPool::globalInstance()->start(task, 0);
    // execDialog blocks here until the wait dialog ends; any result other than 1 is reported as a
    // failed import.
    return PromptLayer::execDialog(&wait) == 1;
}
