/*
 * Builds one ribbon page that holds the buttons of three table views and switches between the
 * views by visibility alone. buildPage creates every section and button through the register
 * helpers, which file each widget in m_registry under a string key. connectButtons then looks
 * those keys up to turn clicks into signalType codes. The three menu buttons get a QRibbonMenu
 * instead, and the page forwards the menu's signalType. Each show...Layout call hides everything
 * in the registry, shows one view's keys and tells the row (and, for the info view, the column)
 * menu which entries to offer.
 */
#include "TabPageClientsInfoEdit.h"

#include "QRibbonMenu.h"
#include "QRibbonSection.h"
#include "QRibbonToolButton.h"
#include "WidgetFactories.h"

#include <QStyle>

namespace {

// Menu kinds of QRibbonMenu and the page modes of QRibbonMenu::showEntries.
const int tableMenuKind = 0;
// Passed both as the menu kind to the QRibbonMenu constructor and as the second argument of
// showEntries.
const int rowMenuKind = 1;
const int columnMenuKind = 2;
const int infoTableMode = 0;
const int reportMode = 2;

// Items shown in both report views (batch and print-record table).
const QStringList reportItems = {"sectionFiles",
                                 "saveRTB",
                                 "RefreshRTB",
                                 "clearRTB",
                                 "exportPrintRecordRTB",
                                 "sectionColumnAndRow",
                                 "rowRTB",
                                 "sectionCommonUse",
                                 "findReplaceRTB",
                                 "sectionExit",
                                 "exitPTB"};

} // namespace

TabPageClientsInfoEdit::TabPageClientsInfoEdit(QWidget *parent) : TabPageProtocol(parent)
{
    buildPage();
}

TabPageClientsInfoEdit::~TabPageClientsInfoEdit() = default;

QRibbonToolButton *TabPageClientsInfoEdit::registerToolButton(const QString &key, const QIcon &icon,
                                                              const QString &text,
                                                              const QString &toolTip,
                                                              const QSize &size, bool checkable)
{
    // The button is made with no parent. Registering it places it nowhere; the caller adds it to a
    // section.
    auto *button = new QRibbonToolButton(icon, text, toolTip, size, checkable);
    // QHash::insert replaces on a repeated key, so an earlier widget under the same key would drop
    // out of hideAllItems and every lookup.
    m_registry.insert(key, button);
    return button;
}

QRibbonSection *TabPageClientsInfoEdit::registerSection(const QString &key, QWidget *parent,
                                                        const QString &title, bool whiteSeparator)
{
    auto *section = new QRibbonSection(parent, title, whiteSeparator);
    m_registry.insert(key, section);
    return section;
}

void TabPageClientsInfoEdit::hideAllItems()
{
    // Hides sections and buttons alike, so after this call nothing on the page shows until
    // showItems names it.
    for (QWidget *item : qAsConst(m_registry))
        item->hide();
}

// Qt keeps an explicitly hidden child hidden when its parent is shown again. A view must therefore
// list each section key and also every button key inside it.
void TabPageClientsInfoEdit::showItems(const QStringList &keys)
{
    for (const QString &key : keys)
        m_registry.value(key)->show();
}

void TabPageClientsInfoEdit::buildPage()
{
    // Design size; each button scales it for the screen.
    const QSize large(86, 86);
    // Creates a non-checkable button, registers it under key and adds it to the section as a large
    // widget. It returns the button so the menu buttons can be handed on to attachMenu.
    auto add = [this](QRibbonSection *section, const QString &key, const char *icon,
                      const QString &text, const QString &tip, const QSize &size) {
        QRibbonToolButton *button = registerToolButton(key, QIcon(icon), text, tip, size, false);
        section->addLargeWidget(button, 1);
        return button;
    };

    QRibbonSection *files = registerSection("sectionFiles", this, tr("Files"), false);
    addSection(files);
    add(files, "saveRTB", ":/common/Images/Commen_save.svg", tr("Save"), tr("Save Info Form"),
        large);
    add(files, "RefreshRTB", ":/Info/Files/Images/Info_Refresh.svg", tr("Refresh\nTable"),
        tr("Refresh Current Table"), large);
    add(files, "clearRTB", ":/Info/Files/Images/Info_Clear.svg", tr("Clear\nTable"),
        tr("Clear Current Table"), large);
    // importBatchRecordRTB and importInfoRecordRTB share icon and caption but emit different codes
    // and belong to different views. The info one is narrower, 62 design pixels wide.
    add(files, "importBatchRecordRTB", ":/Info/Files/Images/Info_Import.svg", tr("Import\nTable"),
        tr("Import Current Table"), large);
    add(files, "exportPrintRecordRTB", ":/Info/Files/Images/Info_Export.svg", tr("Export\nTable"),
        tr("Export Print History Table"), large);
    add(files, "importInfoRecordRTB", ":/Info/Files/Images/Info_Import.svg", tr("Import\nTable"),
        tr("Import Current Table"), QSize(62, 86));
    add(files, "exportInfoRecordRTB", ":/Info/Files/Images/Info_Export.svg", tr("Export\nTable"),
        tr("Export Current Table"), large);

    QRibbonSection *table = registerSection("sectionTableProcess", this, tr("Table"), false);
    addSection(table);
    // The table, column and row buttons open a menu instead of emitting a code of their own, so
    // connectButtons leaves them out.
    m_tableMenu = attachMenu(add(table, "tableRTB", ":/Info/Edit/Images/Info_Table.svg",
                                 tr("Info\nTable"), tr("More info table options"), large),
                             tableMenuKind);
    add(table, "lockTableRTB", ":/Info/Edit/Images/Info_lockTable.svg", tr("Lock\nTable"),
        tr("Lock Table"), large);

    QRibbonSection *columnAndRow =
        registerSection("sectionColumnAndRow", this, tr("Column And Row"), false);
    addSection(columnAndRow);
    m_columnMenu = attachMenu(add(columnAndRow, "columnRTB", ":/Info/Edit/Images/Info_Column.svg",
                                  tr("Column"), tr("More column options"), large),
                              columnMenuKind);
    m_rowMenu = attachMenu(add(columnAndRow, "rowRTB", ":/Info/Edit/Images/Info_Row.svg", tr("Row"),
                               tr("More row options"), large),
                           rowMenuKind);

    QRibbonSection *common = registerSection("sectionCommonUse", this, tr("Common Use"), false);
    addSection(common);
    add(common, "findReplaceRTB", ":/Info/Edit/Images/Info_FindReplace.svg", tr("Find\nReplace"),
        tr("Find and replace"), large);

    QRibbonSection *print = registerSection("sectionPrint", this, tr("Print"), false);
    addSection(print);
    add(print, "printRTB", ":/common/Images/Commen_Print.svg", tr("Print"), tr("Print Info Form"),
        QSize(62, 86));

    // The blank title is a fixed text, not translated.
    QRibbonSection *exit = registerSection("sectionExit", this, " ", true);
    addSection(exit);
    add(exit, "exitPTB", ":/common/Images/Commen_Back.svg", tr("Back"),
        tr("Back to ticket management."), large);

    // Runs last, once every key it looks up has been registered.
    connectButtons();
}

QRibbonMenu *TabPageClientsInfoEdit::attachMenu(QRibbonToolButton *button, int kind)
{
    auto *menu = new QRibbonMenu(kind, button);
    // InstantPopup opens the menu on a press of the button.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    // The drop-down arrow sits in the bottom right corner, beside the
    // caption's last line: the centred caption keeps clear of it.
    const int arrow = button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    // Widens the button to fit its caption plus room for the arrow on both sides of the centred
    // text. With an arrow metric of 10 that is 2 × 10 + 4 = 24 extra pixels.
    growFixedWidthToText(button, button->text(), 2 * arrow + 4);
    // Signal-to-signal connection: the menu's code reaches this page's listeners unchanged.
    connect(menu, &QRibbonMenu::signalType, this, &TabPageClientsInfoEdit::signalType);
    return menu;
}

void TabPageClientsInfoEdit::connectButtons()
{
    const QList<QPair<QString, MENU_SIGNAL_TYPE>> codes = {
        {"saveRTB", MENU_SAVE_TABLE},
        {"RefreshRTB", MENU_REFRESH_TABLE},
        {"clearRTB", MENU_CLEAR_TABLE},
        {"importBatchRecordRTB", MENU_IMPORT_BATCH_ROWS},
        {"exportPrintRecordRTB", MENU_EXPORT_REPORT_TABLE},
        {"importInfoRecordRTB", MENU_IMPORT_INFO_TABLE},
        {"exportInfoRecordRTB", MENU_EXPORT_INFO_TABLE},
        {"printRTB", MENU_PRINT_BATCH_ROWS},
        {"lockTableRTB", MENU_LOCK_INFO_TABLE},
        {"findReplaceRTB", MENU_FIND_REPLACE},
        {"exitPTB", MENU_BACK_FROM_TABLE},
    };
    for (const auto &entry : codes) {
        auto *button = static_cast<QAbstractButton *>(m_registry.value(entry.first));
        const MENU_SIGNAL_TYPE code = entry.second;
        // code is captured by value, so each lambda keeps its own entry's code after the loop
        // moves on.
        connect(button, &QAbstractButton::clicked, this, [this, code] { emit signalType(code); });
    }
}

void TabPageClientsInfoEdit::showBatchTableLayout()
{
    hideAllItems();
    showItems(reportItems);
    // The batch view is the print-record view plus batch import and the Print section with its
    // button.
    showItems({"importBatchRecordRTB", "sectionPrint", "printRTB"});
    // Only the row menu is switched here; the table and column buttons stay hidden in both report
    // views.
    m_rowMenu->showEntries(reportMode, rowMenuKind);
}

void TabPageClientsInfoEdit::showPrintRecordTableLayout()
{
    hideAllItems();
    showItems(reportItems);
    m_rowMenu->showEntries(reportMode, rowMenuKind);
}

void TabPageClientsInfoEdit::showInfoTableLayout()
{
    hideAllItems();
    // The info view shows the info import and export pair, the Table section and both the row and
    // column menus. It leaves out Clear, the print-record export, batch import, Print and Back.
    showItems({"sectionFiles", "saveRTB", "RefreshRTB", "importInfoRecordRTB",
               "exportInfoRecordRTB", "sectionTableProcess", "tableRTB", "lockTableRTB",
               "sectionColumnAndRow", "columnRTB", "rowRTB", "sectionCommonUse", "findReplaceRTB"});
    m_rowMenu->showEntries(infoTableMode, rowMenuKind);
    m_columnMenu->showEntries(infoTableMode, columnMenuKind);
}
