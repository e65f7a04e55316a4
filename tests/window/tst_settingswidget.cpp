/*
 * Drives SettingsWidget with the shared globals appDirPath and uiScaleFactor set, and checks its
 * button sizes, the prompts their clicks raise and the update icon. A PromptAnswerer stands in for
 * the user: a test enqueues an answer before clicking, then reads the requests it recorded.
 * Buttons are found by the caption the user sees.
 */
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "SettingsWidget.h"
#include "ShellGlobals.h"

#include <QBoxLayout>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Renders at a fixed 64 x 64 so two icons can be compared as images.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(64, 64).toImage();
}

} // namespace

class TestSettingsWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QToolButton *button(SettingsWidget &page, const QString &text)
    {
        for (QToolButton *b : page.findChildren<QToolButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

private slots:
    // Points the shared application folder at a temporary directory before any widget is built, so
    // the widget's files resolve there.
    void initTestCase() { appDirPath = m_dir.path(); }
    // A test may change the global scale; resetting it keeps the next test at full size.
    void cleanup() { uiScaleFactor = 1.0; }

    void sizesAtHalfScale()
    {
        uiScaleFactor = 0.5;
        SettingsWidget page;
        const QList<QToolButton *> buttons = page.findChildren<QToolButton *>();
        // At factor 0.5 all four buttons share one size: 75 px high, at least 75 wide, with 53 px
        // icons.
        QCOMPARE(buttons.size(), 4);
        for (QToolButton *b : buttons) {
            // The scaled side, widened where the caption needs more.
            QCOMPARE(b->height(), 75);
            QVERIFY(b->width() >= 75);
            QVERIFY(b->width() >= b->fontMetrics().horizontalAdvance(b->text()));
            QCOMPARE(b->iconSize(), QSize(53, 53));
        }
        auto *layout = qobject_cast<QVBoxLayout *>(page.layout());
        // Layout items 0 and 2 are spacers, expected at 80 and 20 px at this scale.
        QCOMPARE(layout->itemAt(0)->spacerItem()->sizeHint().height(), 80);
        QCOMPARE(layout->itemAt(2)->spacerItem()->sizeHint().height(), 20);
    }

    void dialogsRunThroughRunner_data()
    {
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("print solutions") << "Print Solutions"
                                         << "PrintSolution";
        QTest::newRow("import") << "Import From Old DB"
                                << "ImportFromOldDbDialog";
        QTest::newRow("contact") << "Contact Info"
                                 << "ContactInfoDialog";
        QTest::newRow("update") << "Update"
                                << "UpdateDialog";
    }

    void dialogsRunThroughRunner()
    {
        QFETCH(QString, buttonText);
        QFETCH(QString, dialogClass);
        PromptAnswerer answers;
        // One answer meets the dialog's prompt; exactly one request must follow, a Dialog whose
        // headline is the dialog's class name.
        answers.enqueue(QVariant(0));
        SettingsWidget page;
        page.show();
        QTest::mouseClick(button(page, buttonText), Qt::LeftButton);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests()[0].kind, PromptRequest::Dialog);
        QCOMPARE(answers.requests()[0].headline, dialogClass);
    }

    void printSolutionsMayHaveChangedAfterTheDialog()
    {
        PromptAnswerer answers;
        answers.enqueue(QVariant(0));
        SettingsWidget page;
        // The signal must fire once after the dialog, even with the page never shown.
        QSignalSpy changed(&page, &SettingsWidget::printSolutionChanged);
        QTest::mouseClick(button(page, QStringLiteral("Print Solutions")), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
    }

    void updateAvailableStays()
    {
        SettingsWidget page;
        QToolButton *update = button(page, QStringLiteral("Update"));
        const QImage available =
            iconImage(QIcon(QStringLiteral(":/Settings/Images/update_enable.svg")));
        QVERIFY(iconImage(update->icon()) != available);
        // Called twice to show the change holds: the second call leaves the update-enabled picture
        // in place.
        page.showUpdateAvailable();
        page.showUpdateAvailable();
        QCOMPARE(iconImage(update->icon()), available);

        PromptAnswerer answers;
        answers.enqueue(QVariant(0));
        QTest::mouseClick(update, Qt::LeftButton);
        // value(0) yields a default request when none was recorded, so a missing prompt fails the
        // comparison instead of indexing out of range.
        QCOMPARE(answers.requests().value(0).headline, QStringLiteral("UpdateDialog"));
    }
};

QTEST_MAIN(TestSettingsWidget)
#include "tst_settingswidget.moc"
