/*
 * Drives one ticket through the real MainWindow in a temporary application folder. initTestCase
 * prepares the folder, the database and a single print solution named PDF whose printer writes to
 * a file. Each test slot then goes on from the state the previous one left: it makes a folder and
 * a ticket, draws and saves six objects, fills in and prints, imports a workbook and batch-prints
 * some of its rows, and finally exports, deletes and reimports the ticket. Dialogs are answered
 * from a PromptAnswerer queue filled in prompt order before each click, and pendingAnswers() of 0
 * shows that every queued answer was used. Results are read from the database tables, from the
 * printed PDFs' words and ink, and from decoded QR code images.
 */
#include "ApplicationInfo.h"
#include "ApplicationSettings.h"
#include "BarcodeDecoder.h"
#include "BarcodeSection.h"
#include "ControlManage.h"
#include "ControlObjBarcode.h"
#include "ControlObjEdit.h"
#include "ControlObjFinancialEdit.h"
#include "ControlObjSeperateEdit.h"
#include "DesignToolBar.h"
#include "DesignWorkSpace.h"
#include "EditSection.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "FontSection.h"
#include "GraphicsView.h"
#include "IdSection.h"
#include "ImportBatchDialog.h"
#include "LenConverter.h"
#include "MainDatabase.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "OpenFileButton.h"
#include "PdfPrinterOverride.h"
#include "PickupTicketWidget.h"
#include "PrintDialog.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "PropertyBar.h"
#include "QRibbon.h"
#include "QRibbonSpinBox.h"
#include "SeperateEditSection.h"
#include "ShellGlobals.h"
#include "StartUp.h"
#include "TabPageClientsInfoEdit.h"
#include "TabPageTicketDesignEdit.h"
#include "TabPageTicketManagementStart.h"
#include "TabPageTicketPrint.h"
#include "Ticket.h"
#include "TicketManagementWidget.h"
#include "TicketPropertyDlg.h"
#include "UserInput.h"
#include "WorkSpace.h"
#include "Workbooks.h"
#include "datastore/DataStoreFixture.h"
#include "fillin/PdfProbe.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// The objects drawn on the ticket: tool, ID, millimetre rectangle, kind.
struct Drawn
{
    // Text of the design tool bar action clicked before the drag.
    QString tool;
    // ID typed on the property bar; it is the lookup key for objById and a column name in the
    // record tables.
    QString id;
    // Rectangle dragged on the canvas, in millimetres from the page's top-left corner.
    QRectF mm;
    // Kind the object must report from objType() and store as widgetType.
    int type;
};

// The order matters: designObjects draws the objects in this order and expects the stored rows,
// read ORDER BY id, in the same order.
const QList<Drawn> &drawnObjects()
{
    static const QList<Drawn> objects{
        {"Edit", "大写金额", QRectF(20, 10, 110, 10), OBJ_EDIT},
        {"Money", "金额", QRectF(120, 28, 70, 16), OBJ_FINANCIAL_EDIT},
        {"Separator", "邮编", QRectF(10, 30, 60, 10), OBJ_SEPERATE_EDIT},
        {"CheckBox", "加急", QRectF(10, 52, 8, 8), OBJ_CHECKBOX},
        {"Datetime", "日期", QRectF(30, 52, 60, 8), OBJ_DATETIME},
        {"Barcode", "二维码", QRectF(150, 55, 30, 30), OBJ_BARCODE}};
    return objects;
}

// The QR code's preset text, which must come back from the design page, the Query_ record and the
// decoded image.
const char qrText[] = "SW-进账单-0001";

// Where the page lands: the print solution (13, 8) moves it 3 mm left and 2 mm
// down, the print dialog's offsets (1.5, -1), kept for the template, 1.5 mm
// right and 1 mm up.
const QPointF shift(1.5 - 3, -1 + 2);

// A word as poppler reads it back: the CJK font shares some glyphs between a
// character and its radical, which come back as the radical.
QString readBack(const QString &word)
{
    // NFKC first folds compatibility characters; the single radical left over, U+2EC6, is then
    // mapped to U+89D2, and all other characters pass through unchanged.
    return word.normalized(QString::NormalizationForm_KC).replace(QChar(0x2EC6), QChar(0x89D2));
}

// The words of a printed page, sorted.
QStringList pageWords(const QString &pdf)
{
    QStringList printed;
    for (const PdfProbe::Word &word : PdfProbe::words(pdf))
        printed << readBack(word.text);
    // Sorting makes the comparison independent of the order in which the PDF yields its words.
    printed.sort();
    return printed;
}

// The words a ticket prints, sorted: the amount in words, the amount's and the
// postcode's digits one per cell, and the date's parts.
QStringList ticketWords(const QString &inWords, const QString &amountDigits,
                        const QString &postcode, const QDate &date)
{
    // The seven fixed words are the amount in words and the date's year, month and day, each
    // followed by its unit character. "168032" and "100086" then add twelve single-digit words, 19
    // in all, with repeated digits kept as separate entries.
    QStringList words{
        inWords, date.toString(QStringLiteral("yyyy")), "年", date.toString(QStringLiteral("MM")),
        "月",    date.toString(QStringLiteral("dd")),   "日"};
    for (const QChar digit : amountDigits + postcode)
        words << digit;
    words.sort();
    return words;
}

} // namespace

// One ticket's road through the real main window on a fresh application
// folder, driven as a user would: each test function is one step and builds
// on the ones before it, so a failure names the step where the road broke.
class TestRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Sends jobs for the printer named PDF to files in the temporary folder; cleanupTestCase
    // destroys it after the window.
    std::unique_ptr<PdfPrinterOverride> m_printers;
    // One window serves every slot, and the later slots rely on the state the earlier ones left in
    // it.
    std::unique_ptr<MainWindow> m_window;

    MainWidget *widget() const { return m_window->mainWidget(); }

    // Clicks the ribbon page's shown button with this tool tip.
    static bool clickRibbon(QWidget *page, const QString &toolTip)
    {
        // Only visible buttons count, because several pages may carry a button with the same tool
        // tip. The first match is clicked; false means none was found, and callers wrap it in
        // QVERIFY.
        for (QToolButton *button : page->findChildren<QToolButton *>()) {
            if (button->toolTip() == toolTip && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    static QString stored(const QString &sql)
    {
        // Several rows are joined with ';' and no row gives an empty string, while storedRect
        // shows the columns within a row being split on '|'.
        return DataStoreFixture::rows(sql).join(QLatin1Char(';'));
    }

    // The ticket's button on its folder page (not the history's).
    Ticket *ticketButton(const QString &ticketName) const
    {
        // History entries can carry the same ticket name, so they are skipped.
        for (Ticket *ticket :
             widget()->ticketArea()->pickupTicketWidget()->findChildren<Ticket *>())
            if (ticket->ticketName() == ticketName && !ticket->isHistoryItem())
                return ticket;
        return nullptr;
    }

    // A click on the ticket, then the entry of its context menu.
    bool chooseOnTicket(const QString &ticketName, const QString &entry) const
    {
        Ticket *ticket = ticketButton(ticketName);
        if (!ticket)
            return false;
        // The ticket is clicked first, making it the current one; the menu is then built directly
        // without being shown, and deleted when the function returns.
        QTest::mouseClick(ticket, Qt::LeftButton);
        std::unique_ptr<QMenu> menu(ticket->createContextMenu());
        for (QAction *action : menu->actions()) {
            if (action->text() == entry) {
                action->trigger();
                return true;
            }
        }
        return false;
    }

    DesignWorkSpace *design() const { return widget()->ticketArea()->designWorkSpace(); }
    PropertyBar *bar() const { return design()->propertyBar(); }
    ControlObjPrototype *designed(const QString &id) const
    {
        return design()->controlManage()->objById(id);
    }

    // Opens the ticket on the design page from its context menu.
    bool openDesign()
    {
        // Succeeds only if the Design entry exists and is triggered, the design page has a
        // workspace, and the property bar becomes visible within qWaitFor's timeout.
        return chooseOnTicket(QStringLiteral("Slip"), QStringLiteral("Design")) &&
               design()->workSpace() &&
               QTest::qWaitFor([this] { return design()->propertyBar()->isVisible(); });
    }

    // Picks the tool and drags the object's rectangle, in millimetres, on
    // the canvas; the new object is the selected one.
    void draw(const QString &tool, const QRectF &mm)
    {
        DesignToolBar *tools = design()->toolBar();
        // If no action carries this text, nothing is clicked and the drag proceeds with whatever
        // tool was active before.
        for (QAction *action : tools->toolActions())
            if (action->text() == tool)
                QTest::mouseClick(tools->widgetForAction(action), Qt::LeftButton);
        WorkSpace *canvas = design()->workSpace();
        // k converts millimetres to scene units: a rectangle starting at 20 mm is pressed at 20 *
        // k.
        const double k = canvas->sceneSize().width() / canvas->phySize().width();
        UserInput::drag(canvas->view(), mm.topLeft() * k, mm.bottomRight() * k);
        // Events are processed so that the new object is selected and shown on the property bar
        // before the caller checks it.
        QCoreApplication::processEvents();
    }

    // Types the selected object's new ID over the old one.
    void name(const QString &id)
    {
        QLineEdit *edit = bar()->idSection()->idEdit();
        edit->setFocus();
        // Ctrl+A selects the old ID so the typed text replaces it, and Return commits the new one.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        UserInput::type(edit, id);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void select(const QString &id)
    {
        // Selection is cleared first so the property bar edits that follow go to this one object
        // only.
        design()->controlManage()->clearSelection();
        designed(id)->setSelected(true);
        QCoreApplication::processEvents();
    }

    void chooseFont(PromptAnswerer &answers, const QFont &font)
    {
        // The font is queued before the click because the font dialog opens during it.
        answers.enqueue(font);
        QTest::mouseClick(bar()->fontSection()->fontButton(), Qt::LeftButton);
    }

    // The millimetre rectangles the objects were drawn with, as stored.
    static QRectF storedRect(const QString &id)
    {
        // Reads the first matching row, with the ID bound as a parameter. A missing row, or one
        // without four fields, gives an empty QRectF, which then fails the comparisons.
        const QStringList parts =
            DataStoreFixture::rows("SELECT printMarginLeft, printMarginTop, printWidth, "
                                   "printHeight FROM TicketsDetail WHERE ticketName = 'Slip' "
                                   "AND widgetName = ?",
                                   {id})
                .value(0)
                .split(QLatin1Char('|'));
        if (parts.size() != 4)
            return {};
        return QRectF(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(),
                      parts[3].toDouble());
    }

    // The design page shows what the design step made: every object of its
    // kind where it is stored, the fonts, the amount in words, the postcode
    // cells and the QR code's text.
    void checkOpenDesign()
    {
        for (const Drawn &object : drawnObjects()) {
            ControlObjPrototype *obj = designed(object.id);
            QVERIFY2(obj && int(obj->objType()) == object.type, qPrintable(object.id));
            const QRectF saved = storedRect(object.id);
            // Each edge only has to lie within 0.01 mm of the stored value.
            QVERIFY2(qAbs(obj->phyRect().x() - saved.x()) < 0.01 &&
                         qAbs(obj->phyRect().y() - saved.y()) < 0.01 &&
                         qAbs(obj->phyRect().width() - saved.width()) < 0.01 &&
                         qAbs(obj->phyRect().height() - saved.height()) < 0.01,
                     qPrintable(object.id));
        }
        auto *words = static_cast<ControlObjEdit *>(designed(QStringLiteral("大写金额")));
        // The settings chosen in designObjects must survive the save and the reopening.
        QCOMPARE(int(words->formatType()), int(InputFormatMoneyCN1));
        QCOMPARE(words->fontFamily(), QStringLiteral("宋体"));
        QCOMPARE(words->fontPtSz(), 14.0);
        auto *amount = static_cast<ControlObjText *>(designed(QStringLiteral("金额")));
        QCOMPARE(amount->fontFamily(), QStringLiteral("Arial"));
        QCOMPARE(amount->fontPtSz(), 12.0);
        QCOMPARE(int(static_cast<ControlObjSeperateEdit *>(designed(QStringLiteral("邮编")))
                         ->seperateMode()),
                 int(SeperatePostNum));
        auto *qr = static_cast<ControlObjBarcode *>(designed(QStringLiteral("二维码")));
        // Compared as a plain number with what the symbology choice made in designObjects left
        // stored.
        QCOMPARE(qr->symbology(), 58);
        QCOMPARE(qr->presetData().toString(), QString::fromUtf8(qrText));
    }

    WorkSpace *filling() const
    {
        FillInWidget *page = widget()->ticketArea()->fillInWorkSpace()->currentFillInWidget();
        // Null while no fill-in page is open.
        return page ? page->workSpace() : nullptr;
    }

    ControlObjPrototype *filled(const QString &id) const
    {
        return filling()->controlManage()->objById(id);
    }

    // A click on the fill-in canvas at a point of the object (its middle
    // when none is given).
    void clickOn(const QString &id, QPointF itemPoint = QPointF(-1, -1))
    {
        ControlObjPrototype *obj = filled(id);
        // (-1, -1) stands for no point given, so that exact item point can never be asked for.
        if (itemPoint == QPointF(-1, -1))
            itemPoint = obj->boundingRect().center();
        GraphicsView *view = filling()->view();
        // The item point is mapped to the scene and then to viewport pixels, where the click is
        // sent.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->mapFromScene(obj->mapToScene(itemPoint)));
    }

    // Millimetres on the paper of a rectangle of the object.
    QRectF paperMm(const QString &id, const QRectF &itemRect) const
    {
        // Scene coordinates are divided by the scene units per millimetre: with k = 4, a cell at
        // scene x 480 lies at 120 mm on the paper.
        const double k = filling()->sceneSize().width() / filling()->phySize().width();
        const QRectF scene = filled(id)->mapRectToScene(itemRect);
        return QRectF(scene.topLeft() / k, scene.size() / k);
    }

    QString templateId() const
    {
        // Relies on a single template named Slip; several would come back joined with ';'.
        return stored(QStringLiteral("SELECT id FROM TicketsTemplate WHERE ticketName = 'Slip'"));
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createFolderAndTicket();
    void designObjects();
    void fillInAndPrint();
    void importAndBatchPrint();
    void exportDeleteImport();
};

// The first run makes "GGJQ.cr2"; the one print solution is the default in
// "Settings.ini" and its printer writes a PDF.
void TestRoad::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before anything reads it, so the database and the settings land in the temporary folder.
    appDirPath = m_dir.path();
    LenConverter::initRem();
    ApplicationInfo::init();
    setupAppearance();
    // An empty string means the database was prepared without error.
    QCOMPARE(prepareMainDatabase(), QString());
    {
        // The block ends the settings object's life before the print solutions are checked and the
        // window is built.
        ApplicationSettings settings;
        // The offsets 13 and 8 are the print solution half of the shift defined at the top of the
        // file.
        settings.addPrintSolution(PrintSolutionParam{QStringLiteral("PDF"), 13, 8});
        settings.setDefaultPrintSolution(QStringLiteral("PDF"));
        settings.setDontShowUpdateInfo(true);
        readPrintSolutions(settings);
        readUpdateFlag(settings);
    }
    QCOMPARE(currentPrintSolution.printerName, QStringLiteral("PDF"));
    // Jobs for the printer PDF are written to out.pdf in the temporary folder, which
    // fillInAndPrint reads.
    m_printers.reset(new PdfPrinterOverride({QStringLiteral("PDF")},
                                            m_dir.filePath(QStringLiteral("out.pdf")), 600));
    m_window.reset(new MainWindow);
    m_window->show();
    m_window->activateWindow();
    // Waiting for activation makes sure the simulated clicks and keys reach the window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestRoad::cleanupTestCase()
{
    // The window is destroyed before the printer override, and both before the database is closed.
    m_window.reset();
    m_printers.reset();
    closeMainDatabase();
}

void TestRoad::createFolderAndTicket()
{
    QWidget *start = widget()->ribbon()->m_startPage;
    PromptAnswerer answers;
    // Answers are queued in the order the prompts come: the folder name, then the ticket name, the
    // property dialog handler and finally the colour.
    answers.enqueue(QStringLiteral("Bank"));
    QVERIFY(clickRibbon(start, QStringLiteral("Create folder")));
    answers.enqueue(QStringLiteral("Slip"));
    // The handler chooses the fill option and clicks the colour button, whose picker takes the
    // QColor queued next. It then sets 200 by 100 and presses OK, and returns result() so the
    // caller sees how the dialog ended.
    answers.enqueue([](const PromptRequest &request) -> QVariant {
        auto *dialog = qobject_cast<TicketPropertyDlg *>(request.dialog);
        if (!dialog)
            return QDialog::Rejected;
        dialog->fillChoice()->click();
        dialog->colorButton()->click();
        dialog->widthBox()->setValue(200);
        dialog->heightBox()->setValue(100);
        dialog->okButton()->click();
        return dialog->result();
    });
    answers.enqueue(QColor(0xFF, 0xF0, 0xD0));
    QVERIFY(clickRibbon(start, QStringLiteral("Create ticket")));
    QCOMPARE(answers.pendingAnswers(), 0);

    QCOMPARE(stored("SELECT FolderName FROM FolderOrder"), QStringLiteral("Bank"));
    QCOMPARE(stored("SELECT folderName || '/' || ticketName || '/' || ticketWidth || 'x' || "
                    "ticketHeight FROM TicketsTemplate"),
             QStringLiteral("Bank/Slip/200x100"));
    // The colour is stored as an integer QRgb and compared through QColor.
    const QRgb background = stored("SELECT backgroundColor FROM TicketsTemplate").toLongLong();
    QCOMPARE(QColor(background), QColor(0xFF, 0xF0, 0xD0));
    QVERIFY(widget()->ticketArea()->pickupTicketWidget()->ticketExists(QStringLiteral("Slip")));
}

// Six objects drawn with the mouse, named, given fonts, an amount in words
// and a QR code's text on the property bar; one change undone and redone;
// saved, closed and opened again as saved.
void TestRoad::designObjects()
{
    PromptAnswerer answers;
    QVERIFY(openDesign());
    // Each object is drawn, must come out as the selected object of the right kind, and is then
    // given its ID.
    for (const Drawn &object : drawnObjects()) {
        draw(object.tool, object.mm);
        QVERIFY2(bar()->currentObj() && int(bar()->currentObj()->objType()) == object.type,
                 qPrintable(object.tool));
        name(object.id);
        QVERIFY2(designed(object.id), qPrintable(object.id));
    }
    select(QStringLiteral("大写金额"));
    // setCurrentText selects by visible text, so this text must match an item of the combo
    // exactly.
    bar()->editSection()->formatCmbx()->setCurrentText(QStringLiteral("Money Format CN 1"));
    select(QStringLiteral("邮编"));
    bar()->seperateEditSection()->modeCmbx()->setCurrentText(QStringLiteral("Post Num"));
    select(QStringLiteral("二维码"));
    bar()->barcodeSection()->symbologyCmbx()->setCurrentText(QStringLiteral("QR Code"));
    QLineEdit *preset = bar()->barcodeSection()->presetEdit();
    preset->setFocus();
    QTest::keyClick(preset, Qt::Key_A, Qt::ControlModifier);
    // The QR text is typed without Return; selecting another object follows straight after.
    UserInput::type(preset, QString::fromUtf8(qrText));
    select(QStringLiteral("金额"));
    chooseFont(answers, QFont(QStringLiteral("Arial"), 12));
    select(QStringLiteral("大写金额"));
    chooseFont(answers, QFont(QStringLiteral("宋体"), 14));

    auto *words = static_cast<ControlObjEdit *>(designed(QStringLiteral("大写金额")));
    QCOMPARE(words->fontPtSz(), 14.0);
    QWidget *ribbon = widget()->ribbon()->m_designPage;
    // Undo reverts the last change, the 14 pt font, so the size must differ; Redo then brings back
    // both the size and the family.
    QVERIFY(clickRibbon(ribbon, QStringLiteral("Undo")));
    QVERIFY(words->fontPtSz() != 14.0);
    QVERIFY(clickRibbon(ribbon, QStringLiteral("Redo")));
    QCOMPARE(words->fontPtSz(), 14.0);
    QCOMPARE(words->fontFamily(), QStringLiteral("宋体"));

    QHash<QString, QRectF> drawnMm;
    for (const Drawn &object : drawnObjects())
        drawnMm.insert(object.id, designed(object.id)->phyRect());
    // true answers the notice that the save shows, whose headline is checked next.
    answers.enqueue(true);
    QVERIFY(clickRibbon(ribbon, QStringLiteral("Ticket\nSave")));
    QCOMPARE(answers.requests().last().headline, QStringLiteral("Saved!"));
    QVERIFY(clickRibbon(ribbon, QStringLiteral("Back to ticket management.")));
    // Going back to ticket management closes the design workspace.
    QVERIFY(!design()->workSpace());
    QCOMPARE(answers.pendingAnswers(), 0);

    QStringList kinds;
    for (const Drawn &object : drawnObjects()) {
        // Builds "id|type" for each object in draw order, to match the stored rows read ORDER BY
        // id.
        kinds << object.id + QLatin1Char('|') + QString::number(object.type);
        // Drawn where the mouse was pressed, to the canvas's grid.
        QVERIFY2(qAbs(drawnMm[object.id].x() - object.mm.x()) < 1.5 &&
                     qAbs(drawnMm[object.id].y() - object.mm.y()) < 1.5,
                 qPrintable(object.id));
        // The stored rectangle must equal what the design page showed before saving.
        const QRectF saved = storedRect(object.id);
        QVERIFY2(qAbs(saved.x() - drawnMm[object.id].x()) < 0.01 &&
                     qAbs(saved.y() - drawnMm[object.id].y()) < 0.01 &&
                     qAbs(saved.width() - drawnMm[object.id].width()) < 0.01 &&
                     qAbs(saved.height() - drawnMm[object.id].height()) < 0.01,
                 qPrintable(object.id));
    }
    QCOMPARE(DataStoreFixture::rows("SELECT widgetName, widgetType FROM TicketsDetail WHERE "
                                    "ticketName = 'Slip' ORDER BY id"),
             kinds);

    QVERIFY(openDesign());
    for (const Drawn &object : drawnObjects())
        QCOMPARE(designed(object.id)->phyRect(), drawnMm[object.id]);
    checkOpenDesign();
    QVERIFY(clickRibbon(ribbon, QStringLiteral("Back to ticket management.")));
    // Three prompts in all: the two fonts and the save's outcome.
    QCOMPARE(answers.requests().size(), 3); // two fonts and the save's outcome
}

// Values typed into the ticket as a user types them, printed through the
// print dialog with offsets of its own: each value once at its place, the
// QR code readable, one print record with the values.
void TestRoad::fillInAndPrint()
{
    PromptAnswerer answers;
    // A double click on the ticket opens it on a fill-in page.
    QTest::mouseDClick(ticketButton(QStringLiteral("Slip")), Qt::LeftButton);
    QVERIFY(filling());
    GraphicsView *view = filling()->view();
    clickOn(QStringLiteral("大写金额"));
    // Typed into the amount-in-words box; the Query_ record later holds 1680.32 for both amount
    // columns.
    UserInput::type(view, QStringLiteral("1680.32"));
    // The amount's digits go into the cells from the thousands on.
    auto *amount = static_cast<ControlObjFinancialEdit *>(filled(QStringLiteral("金额")));
    // The thousands cell is three cells before the one indxOfYuan gives. 1680.32 has four whole
    // digits, so typing 168032 there fills six cells from the thousands on.
    const int thousands = amount->indxOfYuan() - 3;
    clickOn(QStringLiteral("金额"), amount->rectAt(thousands).center());
    UserInput::type(view, QStringLiteral("168032"));
    auto *postcode = static_cast<ControlObjSeperateEdit *>(filled(QStringLiteral("邮编")));
    clickOn(QStringLiteral("邮编"), postcode->rectAt(0).center());
    UserInput::type(view, QStringLiteral("100086"));
    clickOn(QStringLiteral("加急"));
    // The date is queued before the click on the date box, which opens the calendar that takes it.
    answers.enqueue(QDateTime(QDate(2026, 11, 23), QTime(9, 30)));
    clickOn(QStringLiteral("日期"));

    answers.enqueue([](const PromptRequest &request) -> QVariant {
        auto *dialog = qobject_cast<PrintDialog *>(request.dialog);
        if (!dialog)
            return QDialog::Rejected;
        // The dialog's offsets of 1.5 and -1 make up the second half of the shift.
        dialog->horizontalBox()->setValue(1.5);
        dialog->verticalBox()->setValue(-1);
        QTest::mouseClick(dialog->printButton(), Qt::LeftButton);
        return dialog->result();
    });
    QVERIFY(clickRibbon(widget()->ribbon()->m_printPage, QStringLiteral("Print current ticket")));
    QCOMPARE(answers.pendingAnswers(), 0);
    QCOMPARE(answers.requests().size(), 2); // the calendar and the print dialog
    // A single record is expected, its values in the order of the columns selected.
    QCOMPARE(stored(QStringLiteral("SELECT \"大写金额\", \"金额\", \"邮编\", \"加急\", \"日期\", "
                                   "\"二维码\" FROM Query_") +
                    templateId()),
             QStringLiteral("1680.32|1680.32|100086|2|2026-11-23T09:30:00.000|SW-进账单-0001"));

    const QString pdf = m_dir.filePath(QStringLiteral("out.pdf"));
    // Sorted word lists must match, so each value is printed exactly once and nothing else is
    // printed.
    QCOMPARE(pageWords(pdf),
             ticketWords(QStringLiteral("壹仟陆佰捌拾元叁角贰分"), QStringLiteral("168032"),
                         QStringLiteral("100086"), QDate(2026, 11, 23)));
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    for (const PdfProbe::Word &word : words) {
        const QString text = readBack(word.text);
        QString id = QStringLiteral("日期");
        QRectF place;
        // Words longer than five characters can only be the amount in words, and single digits
        // belong to the amount or postcode cells. Everything else, such as the date's parts and
        // unit characters, is checked against the date box.
        if (text.size() > 5) {
            id = QStringLiteral("大写金额");
            // Left-aligned from the box's edge.
            QVERIFY2(qAbs(word.mm.left() - (filled(id)->phyRect().left() + shift.x())) <= 0.2,
                     qPrintable(text));
        } else if (text.size() == 1 && text.at(0).isDigit()) {
            // A digit sits in the middle of its cell: the amount's from the
            // thousands, the postcode's from the first cell.
            const bool inAmount = word.mm.left() > 100;
            id = inAmount ? QStringLiteral("金额") : QStringLiteral("邮编");
            const QString digits = inAmount ? QStringLiteral("168032") : QStringLiteral("100086");
            const int first = inAmount ? thousands : 0;
            bool centred = false;
            // A digit counts as centred if any cell holding the same digit has its middle within
            // 0.2 mm, so a repeated digit, such as the 0s of 100086, may match any of its cells.
            for (int i = 0; i < digits.size(); ++i) {
                const QRectF cell = inAmount ? amount->rectAt(first + i) : postcode->rectAt(i);
                const QPointF middle = paperMm(id, cell).center() + shift;
                if (digits.at(i) == text.at(0) && qAbs(word.mm.center().x() - middle.x()) <= 0.2)
                    centred = true;
            }
            QVERIFY2(centred,
                     qPrintable(text + QStringLiteral(" at x %1").arg(word.mm.center().x())));
        }
        place = filled(id)->phyRect().translated(shift);
        // Every word must lie inside its box, moved by the shift, with 0.2 mm to spare.
        QVERIFY2(place.adjusted(-0.2, -0.2, 0.2, 0.2).contains(word.mm),
                 qPrintable(text + QStringLiteral(" outside ") + id));
    }

    // The tick and the QR code: ink only inside their places, the code
    // readable by another decoder.
    const QImage page = PdfProbe::raster(pdf);
    for (const QString &id : {QStringLiteral("加急"), QStringLiteral("二维码")}) {
        const QRectF place = filled(id)->phyRect().translated(shift);
        // The ink search covers 2 mm around the place, so ink spilling over its edge is found and
        // then rejected by the containment check.
        const QRectF ink = PdfProbe::inkBox(page, place.adjusted(-2, -2, 2, 2));
        QVERIFY2(!ink.isEmpty() && place.adjusted(-0.2, -0.2, 0.2, 0.2).contains(ink),
                 qPrintable(id));
    }
    const QRectF qr =
        filled(QStringLiteral("二维码"))->phyRect().translated(shift).adjusted(-3, -3, 3, 3);
    // Millimetres are multiplied by 10 to crop pixels, so this relies on PdfProbe::raster giving
    // ten pixels per millimetre; the 3 mm margin keeps the code's quiet zone.
    QCOMPARE(BarcodeDecoder::decode(page.copy(QRectF(qr.topLeft() * 10, qr.size() * 10).toRect())),
             QStringList{QString::fromUtf8(qrText)});
}

// Five batch rows from a workbook of openpyxl's (Chinese headers, numbers, a
// date in every row, empty cells) through the import wizard; rows 2 to 4
// printed: one page each with its row's values, three new print records.
void TestRoad::importAndBatchPrint()
{
    const QString workbook = m_dir.filePath(QStringLiteral("批量.xlsx"));
    // The script turns values prefixed "date:" into date cells and null into empty cells; argv[1]
    // is the workbook path and argv[2] the rows as JSON.
    const QString script = QStringLiteral(
        "import datetime, json, sys, openpyxl\n"
        "wb = openpyxl.Workbook()\n"
        "ws = wb.active\n"
        "ws.title = '批量'\n"
        "for row in json.loads(sys.argv[2]):\n"
        "    ws.append([datetime.date.fromisoformat(v[5:])\n"
        "               if isinstance(v, str) and v.startswith('date:') else v for v in row])\n"
        "wb.save(sys.argv[1])\n");
    // The header row uses the object IDs, which become the batch table's columns.
    const QString rows =
        QStringLiteral("[[\"大写金额\", \"金额\", \"邮编\", \"加急\", \"日期\", \"二维码\"],"
                       " [100, 100, \"100001\", 1, \"date:2026-01-05\", \"Q-0001\"],"
                       " [2500.55, 2500.55, \"200002\", null, \"date:2026-02-14\", \"Q-0002\"],"
                       " [36.08, 36.08, \"300003\", 1, \"date:2026-03-01\", \"Q-0003\"],"
                       " [90000.01, 90000.01, \"400004\", null, \"date:2026-04-30\", \"Q-0004\"],"
                       " [7, 7, \"500005\", 1, \"date:2026-05-31\", \"Q-0005\"]]");
    QString output;
    QVERIFY2(Workbooks::runPython(script, {workbook, rows}, &output), qPrintable(output));

    PromptAnswerer answers;
    // Clicked first so the buttons of the clients info page are visible when clickRibbon looks for
    // them.
    QVERIFY(clickRibbon(widget()->ribbon()->m_printPage, QStringLiteral("Batch Print tickets")));
    QWidget *tables = widget()->ribbon()->m_clientsInfoPage;
    // The wizard's open-file button takes the workbook path queued after this handler, then Next
    // and OK finish the import.
    answers.enqueue([](const PromptRequest &request) -> QVariant {
        auto *wizard = qobject_cast<ImportBatchDialog *>(request.dialog);
        if (!wizard)
            return QDialog::Rejected;
        QTest::mouseClick(wizard->findChild<OpenFileButton *>(), Qt::LeftButton);
        QTest::mouseClick(wizard->findChild<QPushButton *>(QStringLiteral("nextButton")),
                          Qt::LeftButton);
        QTest::mouseClick(wizard->findChild<QPushButton *>(QStringLiteral("okButton")),
                          Qt::LeftButton);
        return wizard->result();
    });
    answers.enqueue(workbook);
    QVERIFY(clickRibbon(tables, QStringLiteral("Import Current Table")));
    QCOMPARE(answers.pendingAnswers(), 0);
    // Each row gains a leading row number, empty cells stay empty and dates are stored as
    // year-month-day.
    QCOMPARE(DataStoreFixture::rowsOf(QStringLiteral("Batch_") + templateId()),
             QStringList({"1|100|100|100001|1|2026-01-05|Q-0001",
                          "2|2500.55|2500.55|200002||2026-02-14|Q-0002",
                          "3|36.08|36.08|300003|1|2026-03-01|Q-0003",
                          "4|90000.01|90000.01|400004||2026-04-30|Q-0004",
                          "5|7|7|500005|1|2026-05-31|Q-0005"}));

    // Each row is a job of its own.
    QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("out.pdf"))));
    // Keeping every job makes each row its own file; the count taken next leaves out files from
    // earlier jobs.
    m_printers->setKeepEveryJob(true);
    const int earlierJobs = m_printers->outputFiles().size();
    answers.enqueue([](const PromptRequest &request) -> QVariant {
        auto *dialog = qobject_cast<PrintDialog *>(request.dialog);
        if (!dialog)
            return QDialog::Rejected;
        // Rows 2 to 4, inclusive, should give three jobs.
        dialog->fromBox()->setValue(2);
        dialog->toBox()->setValue(4);
        QTest::mouseClick(dialog->printButton(), Qt::LeftButton);
        return dialog->result();
    });
    QVERIFY(clickRibbon(tables, QStringLiteral("Print Info Form")));
    QCOMPARE(answers.pendingAnswers(), 0);
    const QStringList jobs = m_printers->outputFiles().mid(earlierJobs);
    QCOMPARE(jobs.size(), 3);
    // Entries 0 to 2 of these lists belong to batch rows 2 to 4.
    const QStringList inWords{"贰仟伍佰元伍角伍分", "叁拾陆元零捌分", "玖万元零壹分"};
    const QStringList amounts{"250055", "3608", "9000001"};
    const QList<QDate> dates{QDate(2026, 2, 14), QDate(2026, 3, 1), QDate(2026, 4, 30)};
    const QRectF tick = filled(QStringLiteral("加急"))->phyRect().translated(shift);
    const QRectF qr =
        filled(QStringLiteral("二维码"))->phyRect().translated(shift).adjusted(-3, -3, 3, 3);
    for (int i = 0; i < jobs.size(); ++i) {
        // The row number builds the expected postcode and QR text: row 3 gives 300003 and Q-0003.
        const QString row = QString::number(i + 2);
        QCOMPARE(pageWords(jobs[i]),
                 ticketWords(inWords[i], amounts[i], row + QStringLiteral("0000") + row, dates[i]));
        const QImage page = PdfProbe::raster(jobs[i]);
        // Only row 3 has 1 in the tick column, so only the second job may show ink in the tick
        // box.
        QCOMPARE(PdfProbe::inkBox(page, tick).isEmpty(), i != 1); // ticked in row 3 only
        QCOMPARE(
            BarcodeDecoder::decode(page.copy(QRectF(qr.topLeft() * 10, qr.size() * 10).toRect())),
            QStringList{QStringLiteral("Q-000") + row});
    }
    // Record 1 came from fillInAndPrint, so only the three batch records are read; their dates
    // gain a midnight time.
    QCOMPARE(DataStoreFixture::rows(QStringLiteral("SELECT * FROM Query_") + templateId() +
                                    QStringLiteral(" WHERE id > 1 ORDER BY id")),
             QStringList({"2|2500.55|2500.55|200002||2026-02-14T00:00:00.000|Q-0002",
                          "3|36.08|36.08|300003|1|2026-03-01T00:00:00.000|Q-0003",
                          "4|90000.01|90000.01|400004||2026-04-30T00:00:00.000|Q-0004"}));
    QCOMPARE(answers.requests().size(), 3); // the wizard, its file and the print dialog
}

// The ticket written to a ticket file, deleted and imported again: its
// template and object rows come back as they were, with empty record tables.
void TestRoad::exportDeleteImport()
{
    PromptAnswerer answers;
    QVERIFY(clickRibbon(widget()->ribbon()->m_printPage,
                        QStringLiteral("Close to ticket management.")));
    // Drops each row's first field, the id, so the rows can be compared after the reimport assigns
    // new ids.
    const auto withoutIds = [](const QString &table) {
        QStringList rows = DataStoreFixture::rows(QStringLiteral("SELECT * FROM ") + table);
        for (QString &row : rows)
            row = row.section(QLatin1Char('|'), 1);
        return rows;
    };
    const QStringList templateRow = withoutIds(QStringLiteral("TicketsTemplate"));
    const QStringList objectRows = withoutIds(QStringLiteral("TicketsDetail"));
    const QString file = m_dir.filePath(QStringLiteral("Slip.sw"));
    QWidget *start = widget()->ribbon()->m_startPage;

    // The ticket is clicked first so the export and delete buttons act on it.
    QTest::mouseClick(ticketButton(QStringLiteral("Slip")), Qt::LeftButton);
    // The queue must follow the prompts: the export path and its success notice, the delete
    // confirmation, then the import path and its notice.
    answers.enqueue(file);
    answers.enqueue(true);
    QVERIFY(clickRibbon(start, QStringLiteral("Export ticket")));
    answers.enqueue(true);
    QVERIFY(clickRibbon(start, QStringLiteral("Delete ticket")));
    // QTRY_VERIFY polls because the ticket's button may be removed only after events are
    // processed.
    QTRY_VERIFY(!ticketButton(QStringLiteral("Slip")));
    QCOMPARE(withoutIds(QStringLiteral("TicketsTemplate")), QStringList());
    QCOMPARE(withoutIds(QStringLiteral("TicketsDetail")), QStringList());
    answers.enqueue(file);
    answers.enqueue(true);
    QVERIFY(clickRibbon(start, QStringLiteral("Import ticket")));
    QCOMPARE(answers.pendingAnswers(), 0);
    QStringList asked;
    for (const PromptRequest &request : answers.requests())
        asked << request.headline;
    QCOMPARE(asked, QStringList({"Export Ticket", "Ticket exported successfully.", "Delete Slip ?",
                                 "Import Ticket", "Ticket imported successfully."}));

    QCOMPARE(withoutIds(QStringLiteral("TicketsTemplate")), templateRow);
    QCOMPARE(withoutIds(QStringLiteral("TicketsDetail")), objectRows);
    // Both record tables exist again under the new template id, and both are empty.
    QCOMPARE(DataStoreFixture::rows("SELECT name FROM sqlite_master WHERE name LIKE 'Batch%' OR "
                                    "name LIKE 'Query%' ORDER BY name"),
             QStringList({"Batch_" + templateId(), "Query_" + templateId()}));
    QCOMPARE(stored("SELECT COUNT(*) FROM Batch_" + templateId()), QStringLiteral("0"));
    QCOMPARE(stored("SELECT COUNT(*) FROM Query_" + templateId()), QStringLiteral("0"));
    // The reimported design must show the same objects, places and settings as the one saved in
    // designObjects.
    QVERIFY(openDesign());
    checkOpenDesign();
    QVERIFY(clickRibbon(widget()->ribbon()->m_designPage,
                        QStringLiteral("Back to ticket management.")));
}

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
