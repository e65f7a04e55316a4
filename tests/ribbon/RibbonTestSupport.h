#ifndef RIBBONTESTSUPPORT_H
#define RIBBONTESTSUPPORT_H

#include "ApplicationSettings.h"
#include "MainDatabase.h"
#include "QRibbon.h"
#include "QRibbonSection.h"
#include "ShellGlobals.h"
#include "TabPageClientsInfoEdit.h"
#include "TabPageTicketDesignEdit.h"
#include "TabPageTicketManagementSW.h"
#include "TabPageTicketManagementStart.h"
#include "TabPageTicketPrint.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace RibbonTest {

// The scale factor of a desktop 1366 pixels wide.
const double factor1366 = 1366.0 / 1920.0;

// The globals the ribbon reads, set for one test and restored after it, with a
// fresh temporary application folder.
class GlobalsScope
{
public:
    explicit GlobalsScope(double factor = 1.0, const QStringList &names = {},
                          const QString &current = {})
        : m_factor(uiScaleFactor), m_names(printSolutionNameList), m_current(currentPrintSolution),
          m_appDir(appDirPath)
    {
        uiScaleFactor = factor;
        printSolutionNameList = names;
        currentPrintSolution = PrintSolutionParam();
        currentPrintSolution.printerName = current;
        appDirPath = m_dir.path();
    }
    ~GlobalsScope()
    {
        uiScaleFactor = m_factor;
        printSolutionNameList = m_names;
        currentPrintSolution = m_current;
        appDirPath = m_appDir;
    }
    QString settingsPath() const { return m_dir.filePath("Settings.ini"); }

private:
    QTemporaryDir m_dir;
    double m_factor;
    QStringList m_names;
    PrintSolutionParam m_current;
    QString m_appDir;
};

// The page of the ribbon that switchPage(kind) shows.
inline QWidget *pageOfKind(QRibbon &ribbon, int kind)
{
    switch (kind) {
    case 0:
        return (ribbon.m_startPage);
    case 1:
        return (ribbon.m_printPage);
    case 2:
        return (ribbon.m_designPage);
    case 6:
        return (ribbon.m_systemPage);
    default:
        return (ribbon.m_clientsInfoPage);
    }
}

// Every button of a page with this caption and tool tip.
inline QList<QAbstractButton *> buttonsOf(QWidget *page, const QString &caption,
                                          const QString &toolTip)
{
    QList<QAbstractButton *> found;
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
        if (button->text() == caption && button->toolTip() == toolTip)
            found << button;
    return found;
}

// The section of a page whose title is this text: the widget in the page's
// row that holds the title label (sections carry no meta-object of their own).
inline QWidget *sectionOf(QWidget *page, const QString &title)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text() != title)
            continue;
        QWidget *widget = label;
        while (widget->parentWidget() && widget->parentWidget()->parentWidget() != page)
            widget = widget->parentWidget();
        if (widget->parentWidget())
            return widget;
    }
    return nullptr;
}

// Share of pixels of an icon that are drawn (not transparent).
inline double inkedShare(const QIcon &icon)
{
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return 0.0;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0;
    return double(inked) / (image.width() * image.height());
}

} // namespace RibbonTest

#endif // RIBBONTESTSUPPORT_H
