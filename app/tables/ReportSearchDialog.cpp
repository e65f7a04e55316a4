/*
 * Builds a modal find-and-replace form of five rows and turns its use into three requests. As the
 * line edits, check boxes and combo change, they write the search text, the replacement, the
 * precise and all-columns flags and the column name into members. The action buttons emit those
 * members, not the widgets' contents. setTableName and setInfoTableMode choose where columnNames
 * reads the combo's choices, and switching the mode clears the form.
 */
#include "ReportSearchDialog.h"

#include "DAOFactory.h"
#include "InfoTableService.h"
#include "StyleHelpers.h"
#include "TicketsDetailFacade.h"
#include "WidgetFactories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

ReportSearchDialog::ReportSearchDialog(QWidget *parent) : QDialog(parent)
{
    initUi();
    connectSignals();
}

void ReportSearchDialog::initUi()
{
    resize(500, 200);
    setModal(true);
    setWindowTitle(tr("Search or Replace"));
    // This replaces every window flag with the close-button hint alone.
    setWindowFlags(Qt::WindowCloseButtonHint);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setAlignment(Qt::AlignLeft);
    // From top to bottom, rows 0 to 4 hold the search field, the precise box, the replace field,
    // the all-columns box with its combo, and the buttons.
    for (QHBoxLayout *&row : m_rows) {
        row = new QHBoxLayout;
        row->setAlignment(Qt::AlignLeft);
        m_mainLayout->addLayout(row);
    }
    m_searchLabel = createLabel(tr("Search Content:"), 100, 24);
    m_searchEdit = createLineEdit(350, 24, 0, QString(), nullptr);
    m_rows[0]->addWidget(m_searchLabel);
    m_rows[0]->addWidget(m_searchEdit);
    m_preciseBox = new QCheckBox(tr("Precise Search"));
    setFontHinting(m_preciseBox);
    m_rows[1]->addWidget(m_preciseBox);
    m_replaceLabel = createLabel(tr("Replace Content"), 100, 24);
    // Both captions share the width the longer one needs, the designed 100
    // at least, so that the fields line up.
    for (QLabel *label : {m_searchLabel, m_replaceLabel}) {
        growFixedWidthToText(label, m_searchLabel->text());
        growFixedWidthToText(label, m_replaceLabel->text());
    }
    m_replaceEdit = createLineEdit(350, 24, 0, QString(), nullptr);
    m_rows[2]->addWidget(m_replaceLabel);
    m_rows[2]->addWidget(m_replaceEdit);
    m_allColumnsBox = new QCheckBox(tr("Replace all the Columns"));
    setFontHinting(m_allColumnsBox);
    m_columnCombo = createComboBox(200, 24, false, nullptr);
    // The combo stays disabled until the all-columns box is checked, which also fills it.
    m_columnCombo->setEnabled(false);
    m_rows[3]->addWidget(m_allColumnsBox);
    m_rows[3]->addWidget(m_columnCombo);
    m_replaceButton = createPushButton(80, 24, tr("Replace"));
    m_replaceAllButton = createPushButton(80, 24, tr("Replace All"));
    m_searchButton = createPushButton(80, 24, tr("Search"));
    m_cancelButton = createPushButton(80, 24, tr("Cancel"));
    for (QPushButton *button :
         {m_replaceButton, m_replaceAllButton, m_searchButton, m_cancelButton}) {
        fitButtonToCaption(button);
        m_rows[4]->addWidget(button);
    }
    // Return in the dialog's fields searches; it never replaces.
    m_searchButton->setDefault(true);
}

void ReportSearchDialog::connectSignals()
{
    connect(m_preciseBox, &QCheckBox::clicked, this, &ReportSearchDialog::onClickedIsPrecise);
    connect(m_allColumnsBox, &QCheckBox::clicked, this, &ReportSearchDialog::onClickedIsAllColumns);
    connect(m_columnCombo, &QComboBox::currentTextChanged, this,
            &ReportSearchDialog::onSelectedColumnName);
    connect(m_replaceButton, &QPushButton::clicked, this, &ReportSearchDialog::onClickedReplace);
    connect(m_replaceAllButton, &QPushButton::clicked, this,
            &ReportSearchDialog::onClickedReplaceAll);
    connect(m_searchButton, &QPushButton::clicked, this, &ReportSearchDialog::onClickedSearch);
    // Cancel only hides, so the dialog and the values it holds survive until the next show.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_searchEdit, &QLineEdit::textChanged, this,
            &ReportSearchDialog::onChangedSearchContent);
    connect(m_replaceEdit, &QLineEdit::textChanged, this,
            &ReportSearchDialog::onChangedReplaceContent);
}

void ReportSearchDialog::setTableName(const QString &tableName)
{
    m_tableName = tableName;
}

void ReportSearchDialog::setInfoTableMode(bool infoTableMode)
{
    m_infoTableMode = infoTableMode;
    clearInputs();
}

// With the widgets' signals blocked, the stored values keep what the user
// last gave until the widgets are used again.
void ReportSearchDialog::clearInputs()
{
    const QList<QObject *> widgets = {m_searchEdit,    m_preciseBox,  m_replaceEdit,
                                      m_allColumnsBox, m_columnCombo, m_replaceButton};
    for (QObject *widget : widgets)
        widget->blockSignals(true);
    m_searchEdit->clear();
    m_preciseBox->setChecked(false);
    m_replaceEdit->clear();
    m_allColumnsBox->setChecked(false);
    m_columnCombo->clear();
    // This is re-enabled because checking the all-columns box disables it, and the box is now
    // unchecked.
    m_replaceButton->setEnabled(true);
    for (QObject *widget : widgets)
        widget->blockSignals(false);
}

void ReportSearchDialog::onClickedIsPrecise(bool flag)
{
    m_isPrecise = flag;
}

void ReportSearchDialog::onClickedIsAllColumns(bool flag)
{
    // Emptying the combo first keeps names from piling up across clicks. addItems on the emptied
    // combo makes its first name current, and that name reaches m_columnName through
    // currentTextChanged, on checking and unchecking alike.
    m_columnCombo->clear();
    m_columnCombo->setEnabled(flag);
    // While the flag is set, only Replace All acts; the single-cell Replace is disabled.
    m_replaceButton->setEnabled(!flag);
    m_isAllColumns = flag;
    m_columnCombo->addItems(columnNames());
}

QStringList ReportSearchDialog::columnNames() const
{
    QStringList names;
    if (m_infoTableMode) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        // The first column the service names is left out. In ticket mode, every control object's
        // widget name is offered instead.
        names = service->columnNames(m_tableName).mid(1);
    } else {
        std::unique_ptr<TicketsDetailFacade> facade(createTicketsDetailFacade());
        const QList<TicketsDetail> details = facade->widgetList(m_tableName);
        for (const TicketsDetail &detail : details)
            names << detail.widgetName();
    }
    return names;
}

void ReportSearchDialog::onSelectedColumnName(const QString &colName)
{
    m_columnName = colName;
}

void ReportSearchDialog::onClickedSearch()
{
    // Search sends only the precise flag and the text; the replacement and the column choice are
    // not sent.
    emit doSearchContent(m_isPrecise, m_searchContent);
}

void ReportSearchDialog::onClickedReplace()
{
    emit doReplaceContent(m_searchContent, m_replaceContent);
}

void ReportSearchDialog::onClickedReplaceAll()
{
    // The column name is whatever the combo made current last, and it is sent along with the flag
    // whichever way the flag is set.
    emit doReplaceAllContent(m_isAllColumns, m_columnName, m_searchContent, m_replaceContent);
}

void ReportSearchDialog::onChangedSearchContent()
{
    // The text is read from the edit on each change, so this member follows the field except while
    // clearInputs blocks the signals.
    m_searchContent = m_searchEdit->text();
}

void ReportSearchDialog::onChangedReplaceContent()
{
    m_replaceContent = m_replaceEdit->text();
}
