/*
 * Step 1 of the import wizard: a picture button that opens an Excel file dialog, and a Cancel
 * button that emits canceled. A chosen path is stored for filePath() and also sent with
 * selectFileOk.
 */
#include "OpenFileWidget.h"

#include "OpenFileButton.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

OpenFileWidget::OpenFileWidget(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);

    m_openFileButton = new OpenFileButton;
    m_openFileButton->setObjectName(QStringLiteral("openFileButton"));
    // The Cancel button is 90 by 30 with 14 px text, in its own centred row under the picture
    // button.
    m_cancelButton = createSecondaryButton(90, 30, 14, tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("fileCancelButton"));

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setAlignment(Qt::AlignCenter);
    m_buttonRow->addWidget(m_cancelButton);

    m_centerColumn = new QVBoxLayout;
    m_centerColumn->setAlignment(Qt::AlignCenter);
    // Scaled gaps of 30 px above the picture button and 40 px between it and the Cancel row.
    m_centerColumn->addSpacing(scaledPx(30));
    m_centerColumn->addWidget(m_openFileButton);
    m_centerColumn->addSpacing(scaledPx(40));
    m_centerColumn->addLayout(m_buttonRow);
    m_layout->addLayout(m_centerColumn);

    connect(m_openFileButton, &OpenFileButton::clicked, this, &OpenFileWidget::chooseFile);
    connect(m_cancelButton, &QPushButton::clicked, this, &OpenFileWidget::canceled);
}

QString OpenFileWidget::filePath() const
{
    return m_filePath;
}

void OpenFileWidget::chooseFile()
{
    // The dialog starts at the desktop folder and lists only .xls and .xlsx files.
    const QString path =
        PromptLayer::getOpenFileName(this, tr("Select Microsoft Excel file"), desktopLocation(),
                                     tr("Microsoft Excel(*.xls *.xlsx)"));
    // An empty path means the dialog was cancelled; the earlier path is kept and no signal is
    // emitted.
    if (path.isEmpty())
        return;
    m_filePath = path;
    emit selectFileOk(path);
}
