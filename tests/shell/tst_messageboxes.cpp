/*
 * Drives the shell's prompt functions through their real dialogs. Each test hands onNextModal a
 * callback that inspects the dialog that opens, then answers it by key, by the close button or by
 * a labelled row button, and the test checks the value the prompt function returns. Data rows pair
 * each kind of box with an action, the button labels expected and the result. Other tests check
 * that texts are shown as plain text beside a 26×26 icon, and how a box grows to fit its headline
 * and detail lines without going past the screen's width.
 */
#include "MessageBoxes.h"
#include "ModalDriver.h"
#include "ShellGlobals.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
    void inputBox_data();
    void inputBox();
    void messageBoxShowsPlainTextAndIcon();
    void boxGrowsToItsTexts_data();
    void boxGrowsToItsTexts();
};

namespace {
// Data rows store these as ints, and runBox() maps each one to a call of its prompt function.
enum Box
{
    Message,
    MessageWithCancel,
    OkBox,
    SaveQuestion,
    RecordQuestion
};

int runBox(int box)
{
    switch (box) {
    case Message:
        // The designed panel size 416×188 gives a 492×286 dialog.
        return showMessageBox("Headline", "Detail", Tips, false, QSize(416, 188));
    case MessageWithCancel:
        return showMessageBox("Headline", "Detail", Warning, true, QSize(486, 248));
    case OkBox:
        return showOkBox("Headline", "Detail");
    case SaveQuestion:
        return askSaveModification();
    // RecordQuestion and any other value reach askRecordAction().
    default:
        return askRecordAction();
    }
}

// "enter", "escape", "close" or the text of a button to click.
void act(QDialog *dialog, const QString &action)
{
    // The key names are checked first; any other text clicks each row button whose label equals
    // it.
    if (action == "enter")
        typeKey(dialog, Qt::Key_Return);
    else if (action == "escape")
        typeKey(dialog, Qt::Key_Escape);
    else if (action == "close")
        QTest::mouseClick(closeButtonOf(dialog), Qt::LeftButton);
    else
        for (QPushButton *button : rowButtons(dialog))
            if (button->text() == action)
                QTest::mouseClick(button, Qt::LeftButton);
}
} // namespace

void TestMessageBoxes::boxes_data()
{
    // The save and record questions answer 0, 1 or 2, while the other boxes answer 1 for accepted
    // and 0 for rejected.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("result");

    // Labels are listed in the order rowButtons() returns them.
    const QStringList ok{"Ok"};
    const QStringList cancelOk{"Cancel", "Ok"};
    const QStringList save{"Cancel", "Don't Save", "Save"};
    const QStringList record{"Cancel", "Update", "Insert"};
    // In every box Enter gives the same result as the last listed button: Ok gives 1, Save and
    // Insert give 0.
    QTest::newRow("message: Enter") << int(Message) << "enter" << ok << 1;
    QTest::newRow("message: Ok") << int(Message) << "Ok" << ok << 1;
    QTest::newRow("message: Escape") << int(Message) << "escape" << ok << 0;
    QTest::newRow("message: close") << int(Message) << "close" << ok << 0;
    QTest::newRow("with cancel: Enter") << int(MessageWithCancel) << "enter" << cancelOk << 1;
    QTest::newRow("with cancel: Cancel") << int(MessageWithCancel) << "Cancel" << cancelOk << 0;
    QTest::newRow("ok box: Enter") << int(OkBox) << "enter" << ok << 1;
    QTest::newRow("ok box: close") << int(OkBox) << "close" << ok << 0;
    QTest::newRow("save: Enter") << int(SaveQuestion) << "enter" << save << 0;
    QTest::newRow("save: Don't Save") << int(SaveQuestion) << "Don't Save" << save << 1;
    QTest::newRow("save: Cancel") << int(SaveQuestion) << "Cancel" << save << 2;
    // Escape and the close button give the same result as Cancel: 2 in the save question, 0 in a
    // message box.
    QTest::newRow("save: Escape") << int(SaveQuestion) << "escape" << save << 2;
    QTest::newRow("save: close") << int(SaveQuestion) << "close" << save << 2;
    QTest::newRow("record: Enter") << int(RecordQuestion) << "enter" << record << 0;
    QTest::newRow("record: Insert") << int(RecordQuestion) << "Insert" << record << 0;
    QTest::newRow("record: Update") << int(RecordQuestion) << "Update" << record << 1;
    QTest::newRow("record: Cancel") << int(RecordQuestion) << "Cancel" << record << 2;
    QTest::newRow("record: Escape") << int(RecordQuestion) << "escape" << record << 2;
}

void TestMessageBoxes::boxes()
{
    QFETCH(int, box);
    QFETCH(QString, action);
    QStringList seen;
    // The labels are read before act(), because the action closes the dialog.
    onNextModal([&](QDialog *dialog) {
        for (QPushButton *button : rowButtons(dialog))
            seen << button->text();
        act(dialog, action);
    });
    QTEST(runBox(box), "result");
    QTEST(seen, "buttons");
}

void TestMessageBoxes::inputBox_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");

    // An empty text is still accepted.
    QTest::newRow("Ok on empty") << ""
                                 << ""
                                 << "Ok" << true << "";
    QTest::newRow("Enter after typing") << ""
                                        << "Table_1"
                                        << "enter" << true << "Table_1";
    // "Folder" plus the typed "_2" gives "Folder_2", because the cursor is moved to the end before
    // typing.
    QTest::newRow("initial text kept") << "Folder"
                                       << "_2"
                                       << "Ok" << true << "Folder_2";
    // A rejected box returns an empty text even after typing.
    QTest::newRow("Cancel after typing") << ""
                                         << "abc"
                                         << "Cancel" << false << "";
    QTest::newRow("Escape after typing") << ""
                                         << "abc"
                                         << "escape" << false << "";
}

void TestMessageBoxes::inputBox()
{
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QString placeholder;
    onNextModal([&](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        placeholder = edit->placeholderText();
        edit->setFocus();
        // Puts the cursor at the end with no selection, so typing adds to the initial text instead
        // of replacing it.
        edit->end(false);
        QTest::keyClicks(edit, typed);
        act(dialog, action);
    });
    const InputBoxResult result =
        showInputBox(":/common/Images/Tips.svg", "Name of the folder", "New folder", initial);
    QTEST(result.accepted, "accepted");
    QTEST(result.text, "text");
    QCOMPARE(placeholder, QString("New folder"));
}

void TestMessageBoxes::messageBoxShowsPlainTextAndIcon()
{
    QStringList texts;
    bool iconShown = false;
    QSize size;
    onNextModal([&](QDialog *dialog) {
        size = dialog->size();
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            // A label that holds a pixmap is taken as the icon; every other label has its text
            // recorded, with a "(rich)" mark unless it is plain text.
            if (label->pixmap(Qt::ReturnByValue).isNull())
                texts << label->text() + (label->textFormat() == Qt::PlainText ? "" : " (rich)");
            else
                iconShown = label->size() == QSize(26, 26);
        }
        typeKey(dialog, Qt::Key_Escape);
    });
    // The markup and the ampersand must come back exactly as given, so both texts are shown as
    // plain text.
    showMessageBox("<b>Tab</b>", "a & b", Correct, false, QSize(416, 188));
    // Sorted, because the test does not rely on the order of findChildren.
    texts.sort();
    QCOMPARE(texts, QStringList({"<b>Tab</b>", "a & b"}));
    QVERIFY(iconShown);
    // The designed 416×188 gives the same 492×286 window as the base dialog.
    QCOMPARE(size, QSize(492, 286));
}

void TestMessageBoxes::boxGrowsToItsTexts_data()
{
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("headlineUnwrapped");
    QTest::newRow("short texts keep the designed box") << "Headline"
                                                       << "Detail" << true;
    QTest::newRow("a headline a little too long for it")
        << "The default login cannot be stored, try again later"
        << "Detail" << true;
    QTest::newRow("detail lines longer than it")
        << "Headline"
        << "A detail line that runs well past the designed width of the box\nand two" << true;
    // Sixty words run past twice the designed width, so this headline must wrap.
    QTest::newRow("a headline longer than twice its width wraps")
        << QString("Word ").repeated(60).trimmed() << "Detail" << false;
    // This detail is wider than any screen: the box stops at the screen's width, and the fit check
    // skips the detail.
    QTest::newRow("a detail line longer than the screen")
        << "Headline" << QString("Word ").repeated(300).trimmed() << true;
    // A headline with an explicit line break and no spaces: its two lines must be laid out without
    // further wrapping.
    QTest::newRow("two lines of a translation")
        << QString::fromUtf8("使用できる印刷プロファイルがありません。\n"
                             "印刷プロファイルを作成してください。")
        << "Detail" << true;
}

// A box is never smaller than designed; it grows to show its headline on one
// line (up to twice its width) and its detail lines whole, high enough for
// them, and never beyond the screen's width.
void TestMessageBoxes::boxGrowsToItsTexts()
{
    QFETCH(QString, headline);
    QFETCH(QString, detail);
    QFETCH(bool, headlineUnwrapped);
    QSize box;
    QLabel *headlineLabel = nullptr;
    bool headlineWrapped = false;
    int screenWidth = 0;
    bool textsFit = true;
    onNextModal([&](QDialog *dialog) {
        box = dialog->size();
        screenWidth = dialog->screen()->availableGeometry().width();
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            const QFontMetrics fm(label->font());
            if (label->text() == headline) {
                headlineLabel = label;
                // The label's own wrapping, against its lines unwrapped.
                const int laidOut = label->heightForWidth(label->width());
                // At a width of 100000 the label wraps only at its explicit line breaks, so a
                // greater height at its real width means it wrapped.
                headlineWrapped = laidOut > label->heightForWidth(100000);
                // The label must be at least as high as its laid-out text.
                textsFit = textsFit && laidOut <= label->height();
            } else if (label->text() == detail && box.width() < screenWidth) {
                // Flags of 0 measure the text with each newline starting a new line.
                const QSize needed = fm.size(0, detail);
                textsFit = textsFit && needed.width() <= label->width() &&
                           needed.height() <= label->height();
            }
        }
        typeKey(dialog, Qt::Key_Escape);
    });
    showMessageBox(headline, detail, Tips, false, QSize(416, 188));
    QVERIFY(headlineLabel);
    // A box never shrinks below the designed 492×286.
    QVERIFY(box.width() >= 492 && box.height() >= 286);
    QVERIFY(box.width() <= screenWidth);
    QCOMPARE(!headlineWrapped, headlineUnwrapped);
    QVERIFY(textsFit);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
