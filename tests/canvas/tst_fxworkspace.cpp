/*
 * Opens a workspace on a temporary database with a slip of Sub1, Sub2 and Total and a stored
 * formula, then changes contents as filling in a ticket does. contentChangeRunsFormulas records
 * Total at the moment the workspace sends objContentChanged, which shows whether the formulas ran
 * before the signal; failing formulas are expected to bring up one warning box, answered by
 * PromptAnswerer. showFormulaEditStoresTheText answers the editor dialog from inside the prompt,
 * edits and confirms it, then reads the stored text back.
 */
#include "ControlManage.h"
#include "FxController.h"
#include "FxEditArea.h"
#include "FxEditDialog.h"
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "WorkSpaceFixture.h"

#include <QPushButton>
#include <QtTest>

// Formulas in a workspace on a temporary main database: run while a ticket
// is filled in, edited through the workspace's editor.
class TestFxWorkSpace : public QObject
{
    Q_OBJECT

private slots:
    void contentChangeRunsFormulas_data();
    void contentChangeRunsFormulas();
    void showFormulaEditStoresTheText();
};

namespace {

// Type and text together, so 4.0 and "4" compare as different.
QString shown(const QVariant &value)
{
    return QString::fromLatin1(value.typeName()) + ':' + value.toString();
}

bool addSlipWithFormula(WorkSpaceFixture &fixture, const QString &formula)
{
    // False if either step fails; the formula is bound as a parameter, so texts the editor would
    // refuse can be stored as well.
    return fixture.addSlip({WorkSpaceFixture::row("Sub1", OBJ_EDIT, QRectF(10, 10, 40, 8)),
                            WorkSpaceFixture::row("Sub2", OBJ_EDIT, QRectF(10, 20, 40, 8)),
                            WorkSpaceFixture::row("Total", OBJ_EDIT, QRectF(10, 30, 40, 8))}) &&
           DataStoreFixture::exec("UPDATE TicketsTemplate SET ticketFormula = ? WHERE id = ?",
                                  {formula, fixture.templateId});
}

} // namespace

void TestFxWorkSpace::contentChangeRunsFormulas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("box");    // the Warning box's headline; empty: none
    QTest::addColumn<QVariant>("total"); // invalid: unchanged

    // The empty Sub2 counts as zero, so Total becomes 4.0.
    QTest::newRow("computed before the signal") << "[Total]=[Sub1]+[Sub2]"
                                                << "Sub1"
                                                << "4"
                                                << "" << QVariant(4.0);
    // Sub2 is not named by the formula, so Total keeps its value and no box comes.
    QTest::newRow("an object no formula names") << "[Total]=[Sub1]+1"
                                                << "Sub2"
                                                << "4"
                                                << "" << QVariant();
    // The box headline is the controller's error message, with no detail and no cancel button.
    QTest::newRow("failing line") << "[Total]=[Sub1]+[Sub2]"
                                  << "Sub1"
                                  << "1,000.00"
                                  << "[Sub1]'s content not available for arithmetic." << QVariant();
    QTest::newRow("function stored by hand") << "[Total]=1+(function(){while(1);})()+[Sub1]"
                                             << "Sub1"
                                             << "1"
                                             << "Unexpected character 'f'." << QVariant();
}

void TestFxWorkSpace::contentChangeRunsFormulas()
{
    QFETCH(QString, formula);
    QFETCH(QString, changed);
    QFETCH(QString, value);
    QFETCH(QString, box);
    QFETCH(QVariant, total);
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(addSlipWithFormula(fixture, formula));
    WorkSpace *ws = fixture.open(1, false);
    ControlObjPrototype *totalObj = ws->controlManage()->objById("Total");
    // Kept for the rows that expect Total unchanged.
    const QString before = shown(totalObj->contentData());
    QStringList totalsAtSignal;
    connect(ws, &WorkSpace::objContentChanged, this,
            [&] { totalsAtSignal << shown(totalObj->contentData()); });
    PromptAnswerer answerer;
    if (!box.isEmpty())
        answerer.enqueue(true);

    // This single write is expected to run the formulas and then send the signal once.
    ws->controlManage()->objById(changed)->setContentData(value);

    // Exactly one signal came, and at that moment Total already held the expected value.
    QCOMPARE(totalsAtSignal, QStringList{total.isValid() ? shown(total) : before});
    QCOMPARE(answerer.requests().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        const PromptRequest request = answerer.requests().first();
        QCOMPARE(request.kind, PromptRequest::MessageBox);
        QCOMPARE(request.headline, box);
        QCOMPARE(request.detail, QString());
        QCOMPARE(request.icon, int(Warning));
        QVERIFY(!request.withCancel);
    }
}

void TestFxWorkSpace::showFormulaEditStoresTheText()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(addSlipWithFormula(fixture, "[Total]=[Sub1]"));
    WorkSpace *ws = fixture.open(0);
    QString shownText;
    PromptAnswerer answerer;
    answerer.enqueue([&](const PromptRequest &request) -> QVariant {
        auto *dialog = qobject_cast<FxEditDialog *>(request.dialog);
        // Any other prompt is answered with 0.
        if (!dialog)
            return 0;
        shownText = dialog->editArea()->toPlainText();
        dialog->editArea()->setPlainText("[Total]=[Sub1]×[Sub2]");
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        // The dialog's own result is returned, as its exec would return it.
        return dialog->result();
    });

    ws->showFormulaEdit();

    QCOMPARE(answerer.requests().size(), 1);
    // The headline of the dialog request is the dialog's class name.
    QCOMPARE(answerer.requests().first().headline, QString("FxEditDialog"));
    QCOMPARE(shownText, QString("[Total]=[Sub1]"));
    QCOMPARE(DataStoreFixture::rows("SELECT ticketFormula FROM TicketsTemplate WHERE id = ?",
                                    {fixture.templateId}),
             QStringList{"[Total]=[Sub1]×[Sub2]"});
}

QTEST_MAIN(TestFxWorkSpace)
#include "tst_fxworkspace.moc"
