/*
 * Shows an FxEditDialog for a workspace whose stored formula is '[A]=[B]' and drives it through
 * keys, the pad buttons, the object list, Ok and three ways of closing. PromptAnswerer answers the
 * save question and message boxes from a queue and records each request, so a test can check which
 * prompt came. The stored text is read back from TicketsTemplate after each action. The red
 * marking of a faulty paragraph is read from the character formats of the edit area.
 */
#include "ControlObjPrototype.h"
#include "FxController.h"
#include "FxEditArea.h"
#include "FxEditDialog.h"
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "WorkSpaceFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

// The formula editor, shown and driven as a user would.
class TestFxEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void ctrlVPastesAnyText();
    void padsInsertTheirSigns_data();
    void padsInsertTheirSigns();
    void objectListInsertsOverTheSelection();
    void okOnAFaultyText();
    void okOnAValidText();
    void closing_data();
    void closing();
    void errorMarksTheParagraph_data();
    void errorMarksTheParagraph();
    void failedStoreKeepsTheDialogOpen();
    void okAndCancelAreScaledOnce();
};

namespace {

// The same color the check label's style sheet is expected to hold as #F04134; redParagraphs
// compares foregrounds with it exactly.
const QColor errorRed(0xF0, 0x41, 0x34);

// Objects A, B, C and Edit_1 of "Slip" with the stored formula '[A]=[B]',
// and the editor shown on the workspace's formulas.
struct Editor : WorkSpaceFixture
{
    Editor()
    {
        // The steps run in order and stop at the first failure, which leaves ready false and the
        // dialog null.
        ready =
            opened &&
            addSlip({row("A", OBJ_EDIT, QRectF(10, 10, 40, 8)),
                     row("B", OBJ_EDIT, QRectF(10, 20, 40, 8)),
                     row("C", OBJ_EDIT, QRectF(10, 30, 40, 8)),
                     row("Edit_1", OBJ_EDIT, QRectF(10, 40, 40, 8))}) &&
            exec("UPDATE TicketsTemplate SET ticketFormula = '[A]=[B]' WHERE id = ?", {templateId});
        // Every test checks ready first, since the dialog is only built past this point.
        if (!ready)
            return;
        open(0);
        // The dialog works on the workspace's controller, so Ok stores into this fixture's
        // template row.
        dialog.reset(new FxEditDialog(workSpace->fx()));
        dialog->show();
    }

    FxEditArea *area() const { return dialog->editArea(); }

    // Typed at the end of the text, as a change of the user's.
    void append(const QString &text) const
    {
        // The closing rows rely on this path marking the text modified: each row that appends
        // expects the save question.
        area()->moveCursor(QTextCursor::End);
        area()->insertAtCursor(text);
    }

    QString stored() const
    {
        // value(0) gives an empty string when the row does not exist.
        return rows("SELECT ticketFormula FROM TicketsTemplate WHERE id = ?", {templateId})
            .value(0);
    }

    QPushButton *button(const QString &nameOrText) const
    {
        // The digit and point pads are found by their text "7" and "."; the other pads by object
        // name.
        for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
            if (b->objectName() == nameOrText || b->text() == nameOrText)
                return b;
        }
        return nullptr;
    }

    // The numbers (from 1) of the paragraphs with red text; a paragraph
    // counts when any of its text is red, and is listed with a minus when
    // only part of it is.
    QList<int> redParagraphs() const
    {
        // For example "[A]=[B]+" in red is 8 characters in a block of length 9, the separator
        // included, so it lists as 1.
        QList<int> red;
        for (QTextBlock b = area()->document()->begin(); b.isValid(); b = b.next()) {
            int redChars = 0;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().foreground().color() == errorRed)
                    redChars += it.fragment().length();
            }
            if (redChars)
                red << (redChars == b.length() - 1 ? 1 : -1) * (b.blockNumber() + 1);
        }
        return red;
    }

    bool ready = false;
    std::unique_ptr<FxEditDialog> dialog;
};

} // namespace

void TestFxEditDialog::keyFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");

    // Typing * shows ×, from the main keys and the keypad alike.
    QTest::newRow("star") << "*" << Qt::KeyboardModifiers() << "×";
    QTest::newRow("star on the keypad") << "*" << Qt::KeyboardModifiers(Qt::KeypadModifier) << "×";
    // + and / typed on the keyboard are dropped, though the pads insert + and ÷.
    QTest::newRow("plus and slash") << "+/" << Qt::KeyboardModifiers() << "";
    // Letters, spaces and brackets are refused when typed; objects come from the list or a paste.
    QTest::newRow("letters, space, brackets") << "ab [x]" << Qt::KeyboardModifiers() << "";
    // Digits, parentheses, minus, point and = are typed as they are.
    QTest::newRow("digits and signs typed as usual")
        << "12(3)-4.5=6" << Qt::KeyboardModifiers() << "12(3)-4.5=6";
}

void TestFxEditDialog::keyFilter()
{
    QFETCH(QString, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    Editor editor;
    QVERIFY(editor.ready);
    // Cleared first so the text holds only what the keys produced.
    editor.area()->setPlainText(QString());
    QTest::keyClicks(editor.area(), keys, modifiers);
    QCOMPARE(editor.area()->toPlainText(), text);
}

void TestFxEditDialog::ctrlVPastesAnyText()
{
    Editor editor;
    QVERIFY(editor.ready);
    editor.area()->setPlainText(QString());
    // The clipboard holds brackets, letters, + and /, all refused when typed, yet a paste inserts
    // them unchanged.
    QApplication::clipboard()->setText("[Edit_1]=[A]+[B]/2");
    QTest::keyClick(editor.area(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.area()->toPlainText(), QString("[Edit_1]=[A]+[B]/2"));
}

void TestFxEditDialog::padsInsertTheirSigns_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("inserted");

    QTest::newRow("plus") << "plus"
                          << "+";
    QTest::newRow("minus") << "minus"
                           << "-";
    QTest::newRow("product") << "product"
                             << "×";
    QTest::newRow("division") << "division"
                              << "÷";
    QTest::newRow("left parenthesis") << "leftParenthesis"
                                      << "(";
    QTest::newRow("right parenthesis") << "rightParenthesis"
                                       << ")";
    QTest::newRow("equal") << "equal"
                           << "=";
    // Digit and point pads carry no object name and are found by their text.
    QTest::newRow("digit") << "7"
                           << "7";
    QTest::newRow("point") << "."
                           << ".";
}

void TestFxEditDialog::padsInsertTheirSigns()
{
    QFETCH(QString, button);
    QFETCH(QString, inserted);
    Editor editor;
    QVERIFY(editor.ready);
    QPushButton *pad = editor.button(button);
    QVERIFY(pad);
    // With the cursor at the end, the sign follows the stored "[A]=[B]".
    editor.area()->moveCursor(QTextCursor::End);
    QTest::mouseClick(pad, Qt::LeftButton);
    QCOMPARE(editor.area()->toPlainText(), "[A]=[B]" + inserted);
}

void TestFxEditDialog::objectListInsertsOverTheSelection()
{
    Editor editor;
    QVERIFY(editor.ready);
    QListWidget *list = editor.dialog->objList();
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    QCOMPARE(items, QStringList({"A", "B", "C", "Edit_1"}));

    editor.area()->setPlainText("[A]=[B]+xx");
    QTextCursor cursor = editor.area()->textCursor();
    // Positions 8 to 10 select the "xx" after the plus.
    cursor.setPosition(8);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    editor.area()->setTextCursor(cursor);
    // Item 3 is Edit_1; a click replaces the selection with the id wrapped in brackets.
    const QRect item = list->visualItemRect(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QCOMPARE(editor.area()->toPlainText(), QString("[A]=[B]+[Edit_1]"));
}

void TestFxEditDialog::okOnAFaultyText()
{
    Editor editor;
    QVERIFY(editor.ready);
    editor.area()->setPlainText("[A]=[B]+");
    QTest::mouseClick(editor.dialog->okButton(), Qt::LeftButton);

    QCOMPARE(editor.dialog->checkLabel()->text(),
             QString("Error at line 1: Unexpected operator '+'."));
    QVERIFY(editor.dialog->checkLabel()->styleSheet().contains("color: #F04134"));
    // The whole of paragraph 1 is red, and the stored text and the open dialog are untouched.
    QCOMPARE(editor.redParagraphs(), QList<int>{1});
    QCOMPARE(editor.stored(), QString("[A]=[B]"));
    QVERIFY(editor.dialog->isVisible());
}

void TestFxEditDialog::okOnAValidText()
{
    Editor editor;
    QVERIFY(editor.ready);
    editor.area()->setPlainText("[A]=[B]×[C]÷2\n[Edit_1]=[A]");
    QTest::mouseClick(editor.dialog->okButton(), Qt::LeftButton);

    QCOMPARE(editor.stored(), QString("[A]=[B]×[C]÷2\n[Edit_1]=[A]"));
    QVERIFY(!editor.dialog->isVisible());
    // A result of 1 means accepted, and the controller's references now include Edit_1.
    QCOMPARE(editor.dialog->result(), 1);
    QVERIFY(editor.workSpace->fx()->isReferenced("Edit_1"));
}

enum Way
{
    CancelButton,
    EscapeKey,
    CloseButton
};

void TestFxEditDialog::closing_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("appended"); // empty: the text stays unmodified
    // For the answers, 0 saves, 1 discards and 2 cancels the question, as the row names show.
    QTest::addColumn<int>("answer");       // to the save question; -1: none asked
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored");

    // With nothing typed, no question is asked and the dialog closes with result 0.
    QTest::newRow("cancel, unmodified") << int(CancelButton) << "" << -1 << false << 0 << "[A]=[B]";
    QTest::newRow("cancel, don't save")
        << int(CancelButton) << "+1" << 1 << false << 0 << "[A]=[B]";
    QTest::newRow("cancel, save") << int(CancelButton) << "+1" << 0 << false << 1 << "[A]=[B]+1";
    // Saving a faulty text keeps the dialog open and stores nothing.
    QTest::newRow("cancel, save a faulty text")
        << int(CancelButton) << "+" << 0 << true << 0 << "[A]=[B]";
    QTest::newRow("escape, unmodified") << int(EscapeKey) << "" << -1 << false << 0 << "[A]=[B]";
    QTest::newRow("escape, save") << int(EscapeKey) << "+1" << 0 << false << 1 << "[A]=[B]+1";
    QTest::newRow("escape, save a faulty text")
        << int(EscapeKey) << "+" << 0 << true << 0 << "[A]=[B]";
    // Cancelling the question keeps the dialog open without an error shown.
    QTest::newRow("escape, cancel") << int(EscapeKey) << "+1" << 2 << true << 0 << "[A]=[B]";
    QTest::newRow("close, don't save") << int(CloseButton) << "+1" << 1 << false << 0 << "[A]=[B]";
    QTest::newRow("close, save a faulty text")
        << int(CloseButton) << "+" << 0 << true << 0 << "[A]=[B]";
    QTest::newRow("close, cancel") << int(CloseButton) << "+1" << 2 << true << 0 << "[A]=[B]";
}

void TestFxEditDialog::closing()
{
    QFETCH(int, way);
    QFETCH(QString, appended);
    QFETCH(int, answer);
    QFETCH(bool, open);
    QFETCH(int, result);
    QFETCH(QString, stored);
    Editor editor;
    QVERIFY(editor.ready);
    if (!appended.isEmpty())
        editor.append(appended);
    PromptAnswerer answerer;
    if (answer >= 0)
        answerer.enqueue(answer);

    if (way == CancelButton)
        QTest::mouseClick(editor.dialog->cancelButton(), Qt::LeftButton);
    else if (way == EscapeKey)
        QTest::keyClick(editor.dialog.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(editor.dialog->findChild<QPushButton *>("closeButton"), Qt::LeftButton);

    // Exactly one question is asked when an answer is queued, none otherwise.
    QCOMPARE(answerer.requests().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0)
        QCOMPARE(answerer.requests().first().kind, PromptRequest::SaveModification);
    QCOMPARE(editor.dialog->isVisible(), open);
    if (!open)
        QCOMPARE(editor.dialog->result(), result);
    QCOMPARE(editor.stored(), stored);
    if (open) {
        // Nothing typed is lost; a faulty text names its error.
        QCOMPARE(editor.area()->toPlainText(), "[A]=[B]" + appended);
        // The label is empty only after the question was cancelled; after a failed save it names
        // the error.
        QCOMPARE(editor.dialog->checkLabel()->text().isEmpty(), answer == 2);
    }
}

void TestFxEditDialog::errorMarksTheParagraph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrapped"); // a paragraph that must wrap; 0: none
    QTest::addColumn<int>("paragraph");

    // 4 + 60 × 4 + 3 = 247 characters, long enough to wrap in the editor, as the test asserts.
    const QString longLine = "[A]=" + QString("[B]+").repeated(60) + "[C]";
    QTest::newRow("below an empty line") << "[A]=[B]\n\n[A]=[B]+" << 0 << 3;
    // The leading empty paragraph counts too; only the first fault, in paragraph 4, is marked.
    QTest::newRow("below two empty lines, first of two faults")
        << "\n[A]=[B]\n\n[A]=[B]+\n[A]=[Q]" << 0 << 4;
    QTest::newRow("below a wrapped line") << longLine + "\n[A]=[B]+" << 1 << 2;
    QTest::newRow("a wrapped faulty line") << "[A]=[B]\n" + longLine + "+" << 2 << 2;
}

void TestFxEditDialog::errorMarksTheParagraph()
{
    QFETCH(QString, text);
    QFETCH(int, wrapped);
    QFETCH(int, paragraph);
    Editor editor;
    QVERIFY(editor.ready);
    editor.area()->setPlainText(text);
    if (wrapped) {
        const QTextBlock block = editor.area()->document()->findBlockByNumber(wrapped - 1);
        // Asks the layout for the block's rectangle so its lines are laid out before lineCount is
        // read.
        editor.area()->document()->documentLayout()->blockBoundingRect(block);
        QVERIFY(block.layout()->lineCount() > 1);
    }
    QTest::mouseClick(editor.dialog->okButton(), Qt::LeftButton);

    QVERIFY2(editor.dialog->checkLabel()->text().startsWith(
                 QString("Error at line %1: ").arg(paragraph)),
             qPrintable(editor.dialog->checkLabel()->text()));
    QCOMPARE(editor.redParagraphs(), QList<int>{paragraph});
    // Ok also moves the cursor to the start of the faulty paragraph.
    QCOMPARE(editor.area()->textCursor().block().blockNumber(), paragraph - 1);
    QCOMPARE(editor.area()->textCursor().positionInBlock(), 0);
}

void TestFxEditDialog::failedStoreKeepsTheDialogOpen()
{
    Editor editor;
    QVERIFY(editor.ready);
    // A controller whose template row is gone by the time Ok stores.
    FxController gone("Bank", "Gone", editor.workSpace->controlManage());
    FxEditDialog dialog(&gone);
    dialog.show();
    dialog.editArea()->setPlainText("[A]=[B]+1");
    PromptAnswerer answerer;
    // The answer closes the warning that the failed store brings up.
    answerer.enqueue(true);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    // One warning box, and the dialog stays open with the typed text kept.
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().kind, PromptRequest::MessageBox);
    QCOMPARE(answerer.requests().first().icon, int(Warning));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.editArea()->toPlainText(), QString("[A]=[B]+1"));
}

void TestFxEditDialog::okAndCancelAreScaledOnce()
{
    const double saved = uiScaleFactor;
    // The factor is set only while the Editor is built and restored before any check, so a failing
    // check cannot leave it changed.
    uiScaleFactor = 0.5;
    Editor editor;
    uiScaleFactor = saved;
    QVERIFY(editor.ready);
    // Both buttons must come out at 64 by 19 under that factor.
    for (QPushButton *b : {editor.dialog->okButton(), editor.dialog->cancelButton()})
        QCOMPARE(b->size(), QSize(64, 19));
}

QTEST_MAIN(TestFxEditDialog)
#include "tst_fxeditdialog.moc"
