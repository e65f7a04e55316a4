/*
 * A bottom-positioned, movable tab widget in which each tab is a QScrollArea wrapping one
 * InfoTabPage; pageAt unwraps it and yields null for any other widget. It also holds the Excel
 * export writer and the import connection that InfoRecordRunnable drives in order: open, write or
 * read, then close. A right-click on a tab shows a menu that emits rename or delete signals
 * carrying that tab's index.
 */
#include "InfoTabWidget.h"

#include "ConnectionFactory.h"
#include "DatabaseConnectionParam.h"
#include "ErrorMessage.h"
#include "InfoTabPage.h"
#include "OLEDBConnection.h"
#include "StyleHelpers.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOption>
#include <QTabBar>

#include <memory>

InfoTabWidget::InfoTabWidget(QWidget *parent) : QTabWidget(parent)
{
    applyStyle();
    // A drag of a tab is forwarded as folderTabMoved.
    connect(tabBar(), &QTabBar::tabMoved, this, &InfoTabWidget::folderTabMoved);
}

void InfoTabWidget::applyStyle()
{
    setMovable(true);
    setTabPosition(QTabWidget::South);
    tabBar()->setDrawBase(true);
    setStyleSheet(styleSheet() +
                  QStringLiteral("InfoTabWidget{background-color: #E4E6E8; border: none;}"
                                 "QTabBar{font-size: 12px;}"
                                 "QTabBar::tab{background: #E4E6E8; color: #404040; padding: 5px "
                                 "10px 3px 10px; margin: 0px;}"
                                 "QTabBar::tab:selected{background: #FFFFFF; border-bottom: 2px "
                                 "solid #0E75CC; border-top: none; border-left: 1px solid "
                                 "#B6B9C1; border-right: 1px solid #B6B9C1;}"));
    setFontHinting(this);
}

int InfoTabWidget::addPage(InfoTabPage *page)
{
    auto *area = new QScrollArea(this);
    area->setWidgetResizable(true);
    area->setWidget(page);
    area->setAlignment(Qt::AlignHCenter);
    area->setStyleSheet(QStringLiteral("QScrollArea{background-color: white; border: none;}"));
    // The tab text is the page's infoName at creation; setPageTabText later changes only the text.
    return addTab(area, page->infoName());
}

void InfoTabWidget::removePage(int index)
{
    QWidget *area = widget(index);
    removeTab(index);
    // removeTab does not delete the widget, so the scroll area is deleted here, taking its page
    // with it.
    delete area;
}

void InfoTabWidget::setPageTabText(int index, const QString &text)
{
    setTabText(index, text);
}

InfoTabPage *InfoTabWidget::currentPage() const
{
    return pageAt(currentIndex());
}

InfoTabPage *InfoTabWidget::pageAt(int index) const
{
    auto *area = qobject_cast<QScrollArea *>(widget(index));
    return area ? qobject_cast<InfoTabPage *>(area->widget()) : nullptr;
}

int InfoTabWidget::saveCurrentPage()
{
    InfoTabPage *page = currentPage();
    // With no current page, the save reports SaveOrCommandFailed.
    return page ? page->saveTable() : int(ErrorMessage::SaveOrCommandFailed);
}

void InfoTabWidget::revertCurrentPage()
{
    if (InfoTabPage *page = currentPage())
        page->revertTable();
}

void InfoTabWidget::updateLockIcon(int index)
{
    InfoTabPage *page = pageAt(index);
    const bool locked = page && page->isLocked();
    setTabIcon(index, QIcon(locked ? QStringLiteral(":/common/Images/lock.svg")
                                   : QStringLiteral(":/common/Images/unlock.svg")));
}

QMenu *InfoTabWidget::createTabMenu(int index)
{
    // The menu has no parent; showTabMenu owns it through unique_ptr and deletes it after exec
    // returns. Each lambda keeps the index it was built with.
    auto *menu = new QMenu;
    QFont font = menu->font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    menu->setFont(font);
    connect(menu->addAction(tr("Rename")), &QAction::triggered, this,
            [this, index] { emit folderNameRenameClicked(index); });
    connect(menu->addAction(tr("Delete")), &QAction::triggered, this,
            [this, index] { emit folderDeleteClicked(index); });
    return menu;
}

void InfoTabWidget::showTabMenu(int index, const QPoint &globalPos)
{
    std::unique_ptr<QMenu> menu(createTabMenu(index));
    menu->exec(globalPos);
}

void InfoTabWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Maps the event position into tab-bar coordinates; -1 means the click was not on a tab.
    const int index = tabBar()->tabAt(tabBar()->mapFrom(this, event->pos()));
    if (index != -1)
        showTabMenu(index, event->globalPos());
    // The event is passed on to the base class whether or not a menu was shown.
    QWidget::contextMenuEvent(event);
}

void InfoTabWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QTabWidget::paintEvent(event);
}

bool InfoTabWidget::openExcelExport(const QString &path)
{
    return m_exportWriter.open(path);
}

bool InfoTabWidget::closeExcelExport()
{
    return m_exportWriter.close();
}

QString InfoTabWidget::excelExportError() const
{
    return m_exportWriter.errorText();
}

bool InfoTabWidget::createExcelSheet(const QString &sheet, const QStringList &columnNames)
{
    return m_exportWriter.addSheet(sheet, columnNames);
}

// The row goes to the sheet made last, which is the one named.
bool InfoTabWidget::insertExcelRow(const QString &, const QStringList &columnNames,
                                   const QStringList &values)
{
    // The sheet-name argument is ignored. A row whose length differs from the column count is
    // refused without being written.
    return values.size() == columnNames.size() && m_exportWriter.addRow(values);
}

bool InfoTabWidget::openExcelImport(const QString &path, bool flag)
{
    // Any earlier connection is closed first, so at most one import connection exists at a time.
    closeExcelImport();
    m_importConnection =
        static_cast<OLEDBConnection *>(createDatabaseConnection(QStringLiteral("Microsoft Excel")));
    if (!m_importConnection)
        return false;
    DatabaseConnectionParam param;
    param.databaseName = path;
    param.type = QStringLiteral("Microsoft Excel");
    m_importConnection->setParameters(param);
    // importWorkbook passes false, so imports open with IMEX set to "1".
    m_importConnection->setImex(flag ? QStringLiteral("0") : QStringLiteral("1"));
    const QString error = m_importConnection->open();
    if (error.isEmpty())
        return true;
    // On failure the connection is kept rather than deleted, and the caller must still call
    // closeExcelImport, as importWorkbook does.
    m_lastError = error;
    return false;
}

void InfoTabWidget::closeExcelImport()
{
    if (!m_importConnection)
        return;
    // Closes, deletes and nulls the connection, so a second call does nothing.
    m_importConnection->close();
    delete m_importConnection;
    m_importConnection = nullptr;
}

OLEDBConnection *InfoTabWidget::excelImportConnection() const
{
    return m_importConnection;
}
