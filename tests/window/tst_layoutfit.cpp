// Every page, ribbon page, property-bar section and dialog, built as the
// program builds them, in each language at the two common screen sizes:
// every text must fit the room its widget gives it (see TextRoom.h).
#include "AboutDialog.h"
#include "ApplicationInfo.h"
#include "ApplicationSettings.h"
#include "Batch_Query_Report.h"
#include "CalendarWidget.h"
#include "ContactInfoDialog.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "DesignWorkSpace.h"
#include "FxEditDialog.h"
#include "ImportBatchDialog.h"
#include "ImportFromOldDbDialog.h"
#include "LenConverter.h"
#include "LoginDlg.h"
#include "MainWidget.h"
#include "MainWidgetController.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ModalDriver.h"
#include "NavigationBar.h"
#include "PrintDialog.h"
#include "PrintPreview.h"
#include "PrintSolution.h"
#include "PrintSolutionWizard.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QRibbon.h"
#include "ReportSearchDialog.h"
#include "SearchDialog.h"
#include "SectionPrototype.h"
#include "ShellGlobals.h"
#include "SplashScreen.h"
#include "StartUp.h"
#include "TabPageClientsInfoEdit.h"
#include "TabPageTicketDesignEdit.h"
#include "TabPageTicketManagementSW.h"
#include "TabPageTicketManagementStart.h"
#include "TabPageTicketPrint.h"
#include "TextRoom.h"
#include "Ticket.h"
#include "TicketPropertyDlg.h"
#include "UpdateDialog.h"
#include "WorkSpace.h"
#include "canvas/WorkSpaceFixture.h"
#include "design/KindsFixture.h"
#include "support/Workbooks.h"
#include "translations/BuiltTranslations.h"

#include <QLabel>
#include <QPrinter>
#include <QSettings>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Texts shown shortened on purpose, whatever room they lack.
struct ElidedOnPurpose
{
    // Compared by exact text with CutText::widget, the class name of the widget whose text was
    // cut.
    const char *widget;
    // Only for readers; onPurpose never looks at it.
    const char *reason;
};

// Entries match by widget alone, so every cut text of a listed widget is excused, whatever the
// text is.
const ElidedOnPurpose elidedOnPurpose[] = {
    {"TopTabBar", "the tab of an open ticket elides a long ticket name in the middle; no width "
                  "would hold every name a user can give"},
};

// A linear scan. It returns true as soon as the cut text's widget equals any entry's name.
bool onPurpose(const CutText &cut)
{
    for (const ElidedOnPurpose &entry : elidedOnPurpose) {
        if (cut.widget == QLatin1String(entry.widget))
            return true;
    }
    return false;
}

// The offscreen screen notes for every window what it cannot do (raise it,
// grab the keyboard, pass on size hints); the test's log takes only so many
// lines, and these would crowd out the list of cut texts.
QtMessageHandler testLogHandler = nullptr;

// Passes every other message to the handler that was installed before this one. initTestCase must
// store that handler first, because it is called without a null check.
void dropScreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        testLogHandler(type, context, message);
}

// The slip with one object of every kind, in a folder the picker shows.
class LayoutFixture : public WorkSpaceFixture
{
public:
    // Adds folder 'Bank', the slip with every kind of object, a two-column 'Clients' table and the
    // built translations, then writes the language choice to the fixture's Settings.ini for
    // setupLanguage to read.
    bool prepare(int languageOption)
    {
        if (!opened || !copyBuiltTranslations(dir.path()) ||
            !exec("INSERT INTO FolderOrder (OrderOfFolder, FolderName) VALUES (0, 'Bank')") ||
            !addSlip(KindsFixture::kindRows()) ||
            !KindsFixture::addInfoTable("Clients", 0, {"Name", "Phone"}))
            return false;
        {
            // Scoped so the setting is written to the file before ApplicationSettings reads it.
            QSettings ini(dir.filePath(QStringLiteral("Settings.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language/languageOption"), languageOption);
        }
        ApplicationSettings settings;
        setupLanguage(settings);
        // Compares with the global ::languageOption, not the parameter. A language that failed to
        // load therefore fails the row instead of checking the wrong texts.
        return languageOption == ::languageOption;
    }
};

} // namespace

// For each row, builds the main window, its pages and the dialogs under one language, screen size
// and font size. Cut texts are collected page by page into m_pages, and the row fails once, on the
// whole report.
class TestLayoutFit : public QObject
{
    Q_OBJECT

    // Cut texts by page, in the order the pages were checked.
    QList<QPair<QString, QList<CutText>>> m_pages;
    // The current row's screen. Windows and the splash get this size less 40 px of height.
    QSize m_screen;
    // A workbook for the batch import wizard's sheet and matching pages.
    QTemporaryDir m_files;
    // The path of the workbook that initTestCase writes.
    QString m_workbook;

    void check(const QString &page, QWidget *root)
    {
        // Pending layout and resize events run first, so widgets are measured at their final
        // sizes.
        QCoreApplication::processEvents();
        QList<CutText> cut;
        for (const CutText &text : TextRoom::cutTexts(root)) {
            if (!onPurpose(text))
                cut << text;
        }
        // Every page gets an entry, even with nothing cut, because checkSplash and checkBoxBorder
        // append to m_pages.last().
        m_pages.append({page, cut});
    }

    // A dialog shown on its own at the size it gives itself.
    void checkDialog(const QString &page, QWidget *dialog)
    {
        // One that asks to be maximized takes the screen's available area,
        // which the offscreen screen would not give it.
        if (dialog->windowState() & Qt::WindowMaximized) {
            dialog->setWindowState(Qt::WindowNoState);
            // For example, on a 1366x768 row the dialog is placed at the origin at 1366x728.
            dialog->setGeometry(QRect(QPoint(0, 0), m_screen - QSize(0, 40)));
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        check(page, dialog);
        // Only closed, so a wizard can be shown again at its next step.
        dialog->close();
    }

    // Builds one line per page that has cuts, then an indented "also" line for each further cut.
    // An empty result means every text fitted.
    QString report() const
    {
        QString text;
        for (const auto &page : m_pages) {
            if (page.second.isEmpty())
                continue;
            const CutText &first = page.second.first();
            text += QStringLiteral("\n%1: \"%2\" (%3, %4)")
                        .arg(page.first, first.text, first.widget, first.why);
            for (int i = 1; i < page.second.size(); ++i)
                text += QStringLiteral("\n    also \"%1\" (%2, %3)")
                            .arg(page.second[i].text, page.second[i].widget, page.second[i].why);
        }
        return text;
    }

    // Every ribbon page keeps its row of commands within the ribbon, which
    // spans the window to its right edge: a wider row would run past it.
    void checkRibbon(MainWindow *window, int screenWidth)
    {
        QRibbon *ribbon = window->mainWidget()->ribbon();
        // The ribbon spans the window, so a window wider than the screen would hide a row of
        // commands that runs past the screen.
        QVERIFY(window->width() <= screenWidth);
        const QList<QWidget *> pages{ribbon->m_startPage, ribbon->m_printPage, ribbon->m_designPage,
                                     ribbon->m_clientsInfoPage, ribbon->m_systemPage};
        for (QWidget *page : pages) {
            // For example, a page that needs 1400 px inside a 1366 px ribbon is reported with both
            // numbers.
            const int needed = page->minimumSizeHint().width();
            QList<CutText> cut;
            if (needed > ribbon->width())
                cut.append(
                    {QString::fromLatin1(page->metaObject()->className()),
                     QStringLiteral("(its row of commands)"),
                     QStringLiteral("needs %1 px wide, has %2").arg(needed).arg(ribbon->width())});
            m_pages.append({QStringLiteral("ribbon page ") + page->metaObject()->className(), cut});
        }
    }

    void checkMainWindow(MainWindow *window)
    {
        MainWidget *main = window->mainWidget();
        MainWidgetController *controller = main->controller();
        // Only navigation index 0 shows the ticket picker, and the later steps return to it before
        // opening the slip.
        check(QStringLiteral("ticket picker"), window);
        // A selected card shows its mask with the Design and Print buttons.
        auto *card = window->findChild<Ticket *>();
        QVERIFY(card);
        // The first Ticket found must become checked when clicked, so that its mask with the
        // Design and Print buttons is measured.
        QTest::mouseClick(card, Qt::LeftButton);
        QVERIFY(card->isChecked());
        check(QStringLiteral("selected ticket card"), card);
        controller->onNavigationIndxChanged(1);
        check(QStringLiteral("information tables"), window);
        controller->onNavigationIndxChanged(2);
        check(QStringLiteral("settings"), window);
        controller->onNavigationIndxChanged(0);

        // The last argument picks the page the slip opens in: 0 fill-in, 1 batch report, 3 query
        // report and 2 design, as the page names say.
        controller->onTicketRequested(QStringLiteral("Bank"), QStringLiteral("Slip"), 0);
        check(QStringLiteral("fill-in"), window);
        // The fill-in tab is closed by ticket name before the slip is opened again in batch mode.
        controller->onTabAboutToClose(QStringLiteral("Slip"));

        controller->onTicketRequested(QStringLiteral("Bank"), QStringLiteral("Slip"), 1);
        check(QStringLiteral("batch report"), window);
        auto *batch = window->findChild<Batch_Query_Report *>();
        QVERIFY(batch);
        // The wizard is parented to the open batch report, so it is checked before
        // onQuitPrintRequested leaves that page.
        checkImportWizard(batch);
        controller->onQuitPrintRequested();

        controller->onTicketRequested(QStringLiteral("Bank"), QStringLiteral("Slip"), 3);
        check(QStringLiteral("query report"), window);

        controller->onTicketRequested(QStringLiteral("Bank"), QStringLiteral("Slip"), 2);
        auto *design = window->findChild<DesignWorkSpace *>();
        // checkSections and the formula editor both need the design's ControlManage and workspace.
        QVERIFY(design && design->controlManage());
        check(QStringLiteral("design"), window);
        checkSections(design, window);
        FxEditDialog formula(design->workSpace()->fx());
        checkDialog(QStringLiteral("formula editor"), &formula);
    }

    // The property bar with each kind of object selected.
    void checkSections(DesignWorkSpace *design, QWidget *window)
    {
        // Each kind is checked with only its own object selected. The final clearSelection leaves
        // nothing selected for the formula editor.
        ControlManage *manage = design->controlManage();
        for (const TicketsDetail &row : KindsFixture::kindRows()) {
            manage->clearSelection();
            // Objects are looked up by widget name, so a kind missing from the slip fails here.
            ControlObjPrototype *object = manage->objById(row.widgetName());
            QVERIFY(object);
            object->setSelected(true);
            QCoreApplication::processEvents();
            check(QStringLiteral("property bar of ") + row.widgetName(), window);
        }
        manage->clearSelection();
    }

    void checkImportWizard(Batch_Query_Report *batch)
    {
        // One wizard goes file, then sheet after reading m_workbook, then settings, then back to
        // sheet. Each step is shown, checked and closed in turn.
        ImportBatchDialog wizard(batch);
        checkDialog(QStringLiteral("import wizard, file"), &wizard);
        wizard.onClickedFirstNext(m_workbook);
        checkDialog(QStringLiteral("import wizard, sheet"), &wizard);
        wizard.onClickedSecondNext();
        checkDialog(QStringLiteral("import wizard, settings"), &wizard);
        wizard.onClickedSecondPrevious();
        checkDialog(QStringLiteral("import wizard, sheet again"), &wizard);
    }

    // The update dialog with each of its answers: no address set (the
    // fixture's settings name none), and a newer version with its notes.
    void checkUpdateDialog()
    {
        // Shown once. The two slots change its texts in place, and each result is checked.
        UpdateDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.onNoNewVersionFound();
        check(QStringLiteral("update, no address"), &dialog);
        dialog.onNewVersionFound(1000, QStringLiteral("Slipwright-9.0"),
                                 QStringLiteral("Batch printing is faster."));
        check(QStringLiteral("update, newer version"), &dialog);
    }

    // The splash on a screen of the size, wholly on it.
    void checkSplash()
    {
        // The same area the main window gets. The splash must fit inside it as well as keep its
        // texts whole.
        const QRect area(QPoint(0, 0), m_screen - QSize(0, 40));
        SplashScreen splash(nullptr);
        splash.fitInto(area);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        check(QStringLiteral("splash"), &splash);
        // check has just added the splash page, so last() is the splash entry.
        if (!area.contains(splash.geometry()))
            m_pages.last().second.append({QStringLiteral("SplashScreen"),
                                          QStringLiteral("(the picture)"),
                                          QStringLiteral("runs off the screen")});
    }

    void checkDialogs()
    {
        // Each factory builds a fresh dialog, owned by a unique_ptr and deleted after its check.
        const QList<QPair<QString, std::function<QWidget *()>>> dialogs{
            {QStringLiteral("about"), [] { return new AboutDialog; }},
            {QStringLiteral("contact"), [] { return new ContactInfoDialog; }},
            {QStringLiteral("old database import"), [] { return new ImportFromOldDbDialog; }},
            {QStringLiteral("login"), [] { return new LoginDlg; }},
            {QStringLiteral("ticket property"), [] { return new TicketPropertyDlg; }},
            {QStringLiteral("ticket search"), [] { return new SearchDialog; }},
            {QStringLiteral("report search"), [] { return new ReportSearchDialog; }},
            {QStringLiteral("print solutions"), [] { return new PrintSolution; }},
            {QStringLiteral("calendar"), [] { return new CalendarWidget; }},
        };
        for (const auto &dialog : dialogs) {
            std::unique_ptr<QWidget> widget(dialog.second());
            checkDialog(dialog.first, widget.get());
        }
        checkUpdateDialog();
        // Start ids 0 to 4, each on a fresh wizard, so every page is seen as its own first page.
        for (int page = 0; page < 5; ++page) {
            PrintSolutionWizard wizard(true, PrintSolutionParam{});
            wizard.setStartId(page);
            checkDialog(QStringLiteral("print solution wizard, page %1").arg(page), &wizard);
        }
        QPrinter printer;
        // A PDF printer gives the print dialog and preview a printer object that needs no system
        // printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        {
            PrintDialog dialog(&printer);
            checkDialog(QStringLiteral("print"), &dialog);
        }
        {
            PrintPreview preview(QStringLiteral("Slip"), &printer);
            checkDialog(QStringLiteral("print preview"), &preview);
        }
    }

    // The texts of a box keep off its panel's border.
    void checkBoxBorder(QDialog *box)
    {
        // The labels are searched only under the panel named m_centerWidget. A box without that
        // panel fails here.
        auto *panel = box->findChild<QWidget *>(QStringLiteral("m_centerWidget"));
        QVERIFY(panel);
        // A 4 px margin on each side. For example, a 400x200 panel leaves 392x192 starting at (4,
        // 4).
        const QRect inside = panel->rect().adjusted(4, 4, -4, -4);
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            const QRect shown(label->mapTo(panel, QPoint(0, 0)), label->size());
            // A hit is added to the box's page, which check appended just before this helper runs.
            if (label->isVisible() && !label->text().isEmpty() && !inside.contains(shown))
                m_pages.last().second.append({QStringLiteral("QLabel"), label->text(),
                                              QStringLiteral("within 4 px of the box's border")});
        }
    }

    // A box the way the program runs it, checked once it is shown.
    void checkBox(const QString &page, const std::function<void()> &open)
    {
        bool shown = false;
        // The callback runs when the box is shown modally. Rejecting it lets open() return; if
        // shown is still false, no box came up.
        onNextModal([&](QDialog *box) {
            shown = true;
            check(page, box);
            checkBoxBorder(box);
            box->reject();
        });
        open();
        QVERIFY2(shown, qPrintable(page));
    }

    void checkBoxes()
    {
        // Texts are translated in the program's MainWidgetController context, so the box shows the
        // same words the program would.
        const auto controller = [](const char *text) {
            return QCoreApplication::translate("MainWidgetController", text);
        };
        checkBox(QStringLiteral("rename error box"), [&] {
            showMessageBox(controller("Failed to rename ticket!"),
                           controller("Ticket name should contain Chinese characters, \nEnglish "
                                      "letters, Digits, underline only, \nand not be empty!"),
                           Warning, false, StandardBoxSize);
        });
        checkBox(QStringLiteral("rename box"), [&] {
            showInputBox(QStringLiteral(":/TicketManagement/Start/Images/"
                                        "TicketManagement_RenameTicket.svg"),
                         controller("Rename Ticket"), controller("Ticket Name"),
                         QStringLiteral("Slip"));
        });
        checkBox(QStringLiteral("failure box"), [] {
            showMessageBox(QCoreApplication::translate("PickupTicketWidget",
                                                       "Cannot access the source template."),
                           QString(), Warning, true, StandardBoxSize);
        });
        checkBox(QStringLiteral("no print solution box"), [] {
            showMessageBox(QCoreApplication::translate(
                               "FillInWorkSpace",
                               "No Available Print Solution. \nPlease create a print solution."),
                           QString(), Tips, false, StandardBoxSize);
        });
        checkBox(QStringLiteral("ok box"), [] {
            showOkBox(QCoreApplication::translate("QObject", "The default login cannot be stored."),
                      saveFailureDetail());
        });
        checkBox(QStringLiteral("second copy box"), [] {
            // The folder as a user's folder may read: long, without a blank.
            const QString folder =
                QStringLiteral("/home/someone/Documents/Office/Slipwright/Installation/Program");
            showMessageBox(
                QCoreApplication::translate("QObject", "The program is already running!"),
                QCoreApplication::translate("QObject",
                                            "Another copy of the program is already\nrunning on "
                                            "the folder %1.\nUse that copy, or close it first.")
                    .arg(folder),
                Warning, false, StandardBoxSize);
        });
        // These questions are built by the program's own helpers, so whatever texts they choose
        // are the ones measured.
        checkBox(QStringLiteral("save question"), [] { askSaveModification(); });
        checkBox(QStringLiteral("record question"), [] { askRecordAction(); });
    }

private slots:
    void initTestCase()
    {
        // Installed before any window is shown, so the notes from the first show are already
        // dropped.
        testLogHandler = qInstallMessageHandler(dropScreenNotes);
        LenConverter::initRem();
        ApplicationInfo::init();
        setupAppearance();
        QVERIFY(m_files.isValid());
        m_workbook = m_files.filePath(QStringLiteral("rows.xlsx"));
        QString why;
        // A header row and one data row are enough for the wizard's sheet and settings pages to
        // show content.
        QVERIFY2(Workbooks::write(m_workbook,
                                  {{QStringLiteral("Sheet1"),
                                    {{QStringLiteral("Name"), QStringLiteral("Amount")},
                                     {QStringLiteral("Li"), QStringLiteral("12")}}}},
                                  &why),
                 qPrintable(why));
    }

    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // The program's font takes the desktop's size: 9 points where the
    // desktop sets none (as Qt gives it), 12 as the offscreen screen gives.
    void textsFit_data()
    {
        QTest::addColumn<int>("languageOption");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("points");
        const QList<QPair<const char *, int>> languages{
            {"Chinese", 0}, {"English", 1}, {"Japanese", 2}};
        // Three languages by two screens by two font sizes gives 12 rows. For example, "English
        // 1366x768 12pt" runs with languageOption 1.
        for (const auto &language : languages) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)}) {
                for (int points : {9, 12}) {
                    const QByteArray name = QByteArray(language.first) + ' ' +
                                            QByteArray::number(screen.width()) + 'x' +
                                            QByteArray::number(screen.height()) + ' ' +
                                            QByteArray::number(points) + "pt";
                    QTest::newRow(name.constData()) << language.second << screen << points;
                }
            }
        }
    }

    void textsFit()
    {
        QFETCH(int, languageOption);
        QFETCH(QSize, screen);
        QFETCH(int, points);
        // Cleared so each row reports only its own cuts.
        m_pages.clear();
        m_screen = screen;
        QFont font = QApplication::font();
        font.setPointSize(points);
        // Set before the fixture and the window are built, so every widget takes this point size.
        QApplication::setFont(font);
        LayoutFixture fixture;
        QVERIFY(fixture.prepare(languageOption));
        // Derived from the screen width alone, so both heights of a width would share a factor.
        uiScaleFactor = scaleFactorForWidth(screen.width());
        {
            // Whatever a page asks when it is left or closed is answered
            // with its cancelling answer.
            PromptAnswerer answers;
            // Twenty queued answers, each the cancelling answer for whatever kind of prompt asks.
            for (int i = 0; i < 20; ++i)
                answers.enqueue([](const PromptRequest &request) {
                    return PromptLayer::cancellingAnswer(request.kind);
                });
            MainWindow window;
            window.setWindowState(Qt::WindowNoState);
            // Not maximized but given the screen less 40 px of height, for example 1920x1040.
            window.setGeometry(QRect(QPoint(0, 0), screen - QSize(0, 40)));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            checkRibbon(&window, screen.width());
            checkMainWindow(&window);
            checkDialogs();
            checkSplash();
            window.hide();
        }
        // Runs after the answerer's scope has ended and the window is hidden. These boxes are met
        // through onNextModal instead.
        checkBoxes();
        // The whole lists go to the log; a failure message would be cut.
        const QString cut = report();
        if (!cut.isEmpty())
            qInfo().noquote() << "Cut texts, first of each page:" << cut;
        QVERIFY2(cut.isEmpty(), "texts cut, listed above");
    }
};

// QTEST_MAIN makes a full application object, which the windows and dialogs need.
QTEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
