#include "InfoBrowseWidget.h"

#include "ErrorMessage.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "InputSearchWidget.h"
#include "MessageBoxes.h"

#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

InfoBrowseWidget::InfoBrowseWidget(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(28, 0, 28, 0);
    m_tabs = new InfoTabWidget;
    m_searchBox = new InputSearchWidget(1, tr("Please Input The Key Word"), tr("Search"));
    m_layout->addWidget(m_searchBox);
    m_layout->addSpacing(30);
    m_layout->addWidget(m_tabs);
    connect(m_searchBox, &InputSearchWidget::dosSearch, this, &InfoBrowseWidget::doSearch);
}

InfoBrowseWidget::~InfoBrowseWidget() = default;

InfoTabWidget *InfoBrowseWidget::infoTabWidget() const
{
    return m_tabs;
}

bool InfoBrowseWidget::askSaveModifiedTables()
{
    const QSize boxSize(416, 188);
    for (int index = 0; index < m_tabs->count(); ++index) {
        InfoTabPage *page = m_tabs->pageAt(index);
        if (!page || !page->isDirty())
            continue;
        if (!showMessageBox(tr("Save %1 modified data before level ?").arg(m_tabs->tabText(index)),
                            QString(), Tips, true, boxSize)) {
            page->revertTable();
            continue;
        }
        const int result = page->saveTable();
        if (result == ErrorMessage::NoError)
            showMessageBox(tr("Save modified data Success!"), QString(), Correct, false, boxSize);
        else if (result == ErrorMessage::SaveOrCommandFailed)
            showMessageBox(tr("Save modified data error!"), QString(), Warning, false, boxSize);
    }
    return true;
}

void InfoBrowseWidget::exportToExcel() {}

void InfoBrowseWidget::importFromExcel() {}

bool InfoBrowseWidget::importSheet(const QString &)
{
    return false;
}

void InfoBrowseWidget::addImportedColumn(const QString &columnName, InfoTabPage *page)
{
    page->createColumn(ReportSpace::importedColumnName(columnName));
}

void InfoBrowseWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
