/*
 * Checks the test doubles that take the place of user prompts and program launches. While a
 * PromptAnswerer lives, message boxes, input boxes, file, colour, font and date dialogs and
 * execDialog take their results from its queue in call order, and it records each request. While a
 * LaunchRecorder lives, Launcher calls are recorded and return the recorder's set result. Several
 * doubles can be alive at once, and the last test checks which one is installed as they are
 * destroyed in either order.
 */
#include "BaseInteractDlg.h"
#include "LaunchRecorder.h"
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class TestPromptLayer : public QObject
{
    Q_OBJECT

private slots:
    void boxesTakeQueuedAnswers();
    void dialogsTakeQueuedAnswers();
    void execDialogLetsTheAnswerDriveTheDialog();
    void unansweredPromptFailsAndCancels();
    void launcherRecordsInsteadOfStarting();
    void newestDoubleStaysInstalled_data();
    void newestDoubleStaysInstalled();
};

void TestPromptLayer::boxesTakeQueuedAnswers()
{
    PromptAnswerer answerer;
    // Answers are taken in call order: true for the message box, a text for the first input box, a
    // null value to cancel the second, 1 for the save question, and a function for the record
    // question.
    answerer.enqueue(true);
    answerer.enqueue(QString("表1"));
    answerer.enqueue(QVariant());
    answerer.enqueue(1);
    // The test expects 0 here, so the record request carries the Tips icon.
    answerer.enqueue([](const PromptRequest &request) { return request.icon == Tips ? 0 : 2; });

    QVERIFY(showMessageBox("Delete?", "All rows go.", Warning, true, QSize(416, 188)));
    const InputBoxResult named = showInputBox(":/icon.svg", "Name", "New table", "old");
    QVERIFY(named.accepted);
    QCOMPARE(named.text, QString("表1"));
    const InputBoxResult cancelled = showInputBox(":/icon.svg", "Name", "", "");
    // The null answer cancels the input box and leaves an empty text.
    QVERIFY(!cancelled.accepted);
    QVERIFY(cancelled.text.isEmpty());
    QCOMPARE(askSaveModification(), 1);
    QCOMPARE(askRecordAction(), 0);
    // Every queued answer has been used.
    QCOMPARE(answerer.pendingAnswers(), 0);

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 5);
    QCOMPARE(requests[0].kind, PromptRequest::MessageBox);
    QCOMPARE(requests[0].headline, QString("Delete?"));
    QCOMPARE(requests[0].detail, QString("All rows go."));
    QCOMPARE(requests[0].icon, int(Warning));
    QVERIFY(requests[0].withCancel);
    QCOMPARE(requests[1].kind, PromptRequest::InputBox);
    // The input box's prompt text is recorded as the detail.
    QCOMPARE(requests[1].detail, QString("Name"));
    QCOMPARE(requests[1].placeholder, QString("New table"));
    QCOMPARE(requests[1].initialText, QString("old"));
    QCOMPARE(requests[1].path, QString(":/icon.svg"));
    QCOMPARE(requests[3].kind, PromptRequest::SaveModification);
    QCOMPARE(requests[4].kind, PromptRequest::RecordAction);
}

void TestPromptLayer::dialogsTakeQueuedAnswers()
{
    PromptAnswerer answerer;
    answerer.enqueue(QString("/tmp/a.xlsx"));
    answerer.enqueue(QStringList{"/tmp/a.sw", "/tmp/b.sw"});
    // An empty text answers the save dialog, which returns an empty name.
    answerer.enqueue(QString());
    answerer.enqueue(QColor(Qt::red));
    // A null answer makes getFont() return false and leaves the font unchanged, not set to the
    // initial "Sans".
    answerer.enqueue(QVariant());
    answerer.enqueue(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));

    QCOMPARE(PromptLayer::getOpenFileName(nullptr, "Open", "/home", "Excel(*.xlsx)"),
             QString("/tmp/a.xlsx"));
    QCOMPARE(PromptLayer::getOpenFileNames(nullptr, "Open", "/home", "*.sw"),
             QStringList({"/tmp/a.sw", "/tmp/b.sw"}));
    QVERIFY(PromptLayer::getSaveFileName(nullptr, "Save", "/home/x.sw", "*.sw").isEmpty());
    QCOMPARE(PromptLayer::getColor(Qt::blue, nullptr, "Colour"), QColor(Qt::red));
    QFont font("Serif");
    QVERIFY(!PromptLayer::getFont(&font, QFont("Sans"), nullptr, "Font"));
    QCOMPARE(font.family(), QString("Serif"));
    QCOMPARE(PromptLayer::getDateTime(QDateTime(), QRect()),
             QDateTime(QDate(2026, 3, 4), QTime(5, 6)));

    const QList<PromptRequest> requests = answerer.requests();
    QCOMPARE(requests.size(), 6);
    QCOMPARE(requests[0].kind, PromptRequest::OpenFileName);
    QCOMPARE(requests[0].filter, QString("Excel(*.xlsx)"));
    QCOMPARE(requests[0].path, QString("/home"));
    QCOMPARE(requests[2].kind, PromptRequest::SaveFileName);
    QCOMPARE(requests[2].path, QString("/home/x.sw"));
    // The colour request records the initial colour, blue, not the answer.
    QCOMPARE(requests[3].value.value<QColor>(), QColor(Qt::blue));
    QCOMPARE(requests[4].kind, PromptRequest::Font);
    QCOMPARE(requests[5].kind, PromptRequest::Calendar);
}

void TestPromptLayer::execDialogLetsTheAnswerDriveTheDialog()
{
    BaseInteractDlg dialog(QSize(416, 188));
    auto *edit = new QLineEdit;
    auto *layout = new QVBoxLayout(dialog.contentWidget());
    layout->addWidget(edit);

    PromptAnswerer answerer;
    // An answer function gets the dialog itself, can edit its widgets, and returns the result
    // code.
    answerer.enqueue([](const PromptRequest &request) {
        request.dialog->findChild<QLineEdit *>()->setText("typed");
        return int(QDialog::Accepted);
    });
    QCOMPARE(PromptLayer::execDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(edit->text(), QString("typed"));
    // execDialog() leaves the dialog hidden after it has been answered.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(answerer.requests().first().kind, PromptRequest::Dialog);
    // A dialog request records the dialog's class name as its headline.
    QCOMPARE(answerer.requests().first().headline, QString("BaseInteractDlg"));
}

void TestPromptLayer::unansweredPromptFailsAndCancels()
{
    PromptAnswerer answerer;
    // The answerer fails the test when asked with an empty queue; QEXPECT_FAIL with Continue marks
    // that failure as expected, so the test goes on to check the cancel answer 2 and the recorded
    // request.
    QEXPECT_FAIL("", "a prompt without a queued answer fails the test", Continue);
    const int answer = askSaveModification();
    QCOMPARE(answer, 2);
    QCOMPARE(answerer.requests().size(), 1);
}

void TestPromptLayer::launcherRecordsInsteadOfStarting()
{
    LaunchRecorder recorder;
    // Returns true while the recorder is at its starting result; setResult(false) makes the next
    // call return false.
    QVERIFY(Launcher::startDetached("/opt/app/Slipwright", {"--restart", "a b"}, "/opt/app"));
    recorder.setResult(false);
    QVERIFY(!Launcher::openUrl(QUrl::fromLocalFile("/opt/app/instructions/book.chm")));

    const QList<LaunchRecorder::Launch> launches = recorder.launches();
    QCOMPARE(launches.size(), 2);
    QCOMPARE(launches[0].program, QString("/opt/app/Slipwright"));
    QCOMPARE(launches[0].arguments, QStringList({"--restart", "a b"}));
    QCOMPARE(launches[0].workingDirectory, QString("/opt/app"));
    QCOMPARE(launches[1].url, QUrl::fromLocalFile("/opt/app/instructions/book.chm"));
}

void TestPromptLayer::newestDoubleStaysInstalled_data()
{
    QTest::addColumn<bool>("olderGoesFirst");
    QTest::newRow("replaced: the next made before the last goes") << true;
    QTest::newRow("nested: the inner one goes first") << false;
}

// A double made while another is alive is installed until it goes itself;
// then the one left is installed again, and after both, none. A program that
// does not exist starts only where no recorder is installed, and fails.
void TestPromptLayer::newestDoubleStaysInstalled()
{
    QFETCH(bool, olderGoesFirst);
    // Starting this missing program for real would fail, so a true result shows that a recorder
    // took the call.
    const QString missing = QStringLiteral("/nonexistent/Slipwright");
    auto olderAnswerer = std::make_unique<PromptAnswerer>();
    auto olderRecorder = std::make_unique<LaunchRecorder>();
    auto newerAnswerer = std::make_unique<PromptAnswerer>();
    auto newerRecorder = std::make_unique<LaunchRecorder>();
    // Only the newer answerer has an answer, so the prompt can only be answered by the newest
    // double.
    newerAnswerer->enqueue(1);
    QCOMPARE(askSaveModification(), 1);
    QVERIFY(Launcher::startDetached(missing, {}, QString()));
    QCOMPARE(newerAnswerer->requests().size(), 1);
    QCOMPARE(newerRecorder->launches().size(), 1);

    // Either the older pair goes while the newer one lives, or the newer pair goes and the older
    // one is installed again.
    if (olderGoesFirst) {
        olderAnswerer.reset();
        olderRecorder.reset();
    } else {
        newerAnswerer.reset();
        newerRecorder.reset();
    }
    PromptAnswerer *answerer = olderGoesFirst ? newerAnswerer.get() : olderAnswerer.get();
    LaunchRecorder *recorder = olderGoesFirst ? newerRecorder.get() : olderRecorder.get();
    QVERIFY(PromptLayer::hasAnswerer());
    answerer->enqueue(QVariant(0));
    QCOMPARE(askSaveModification(), 0);
    QVERIFY(Launcher::startDetached(missing, {}, QString()));
    // The newer pair already holds one request and one launch, so it reaches 2; the older pair had
    // none and reaches 1.
    QCOMPARE(answerer->requests().size(), olderGoesFirst ? 2 : 1);
    QCOMPARE(recorder->launches().size(), olderGoesFirst ? 2 : 1);

    olderAnswerer.reset();
    olderRecorder.reset();
    newerAnswerer.reset();
    newerRecorder.reset();
    QVERIFY(!PromptLayer::hasAnswerer());
    // With no recorder installed, the missing program really is started, and that fails.
    QVERIFY(!Launcher::startDetached(missing, {}, QString()));
}

QTEST_MAIN(TestPromptLayer)
#include "tst_promptlayer.moc"
