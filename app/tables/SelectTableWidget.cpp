#include "SelectTableWidget.h"

#include "QRibbonComboBox.h"
#include "QRibbonScale.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

SelectTableWidget::SelectTableWidget(QWidget *parent) : QWidget(parent)
{
    m_promptLabel = new QLabel(tr("Please select the sheet to import:"));
    setLabelStyle(m_promptLabel, 14, QStringLiteral("#959595"));
    setFontHinting(m_promptLabel);

    m_sheetCombo = new QRibbonComboBox(QString(), QSize(200, 31));
    m_sheetCombo->setObjectName(QStringLiteral("sheetCombo"));

    m_pictureLabel = new QLabel;
    m_pictureLabel->setPixmap(
        QPixmap(QStringLiteral(":/TicketPrint/Edit/Images/TicketPrint_Batch_Sheet.png")));
    m_pictureLabel->setScaledContents(true);
    m_pictureLabel->setFixedSize(ribbonScaledSize(QSize(242, 120)));

    // The step's room is small at low resolutions: only scaled spacings, and
    // no margins around the column, so that the picture stays clear of the
    // wizard's button row.
    m_centerColumn = new QVBoxLayout;
    m_centerColumn->setAlignment(Qt::AlignCenter);
    m_centerColumn->setSpacing(scaledPx(6));
    m_centerColumn->addWidget(m_promptLabel);
    m_centerColumn->addWidget(m_sheetCombo);
    m_centerColumn->addSpacing(5);
    m_centerColumn->addWidget(m_pictureLabel);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addLayout(m_centerColumn);
}

// The user reads the sheet's own name; the listed name, "$" included, rides
// along as the item's data for the reader.
void SelectTableWidget::setSheets(const QStringList &names)
{
    m_sheetCombo->clear();
    for (const QString &name : names) {
        if (name.endsWith(QLatin1Char('$')))
            m_sheetCombo->addItem(name.chopped(1), name);
    }
}

QString SelectTableWidget::currentSheet() const
{
    return m_sheetCombo->currentData().toString();
}
