/*
 * Checks two search widgets through their public accessors. The input widget's search button emits
 * dosSearch with false and the trimmed text, while Return in its line edit emits nothing. Each
 * style number gives fixed line edit and button sizes, with the button placed inside the line edit
 * at its right edge. The keyword row must hold one button per keyword, each sized from its text's
 * font width times a scale factor, with spacers between them in a horizontal layout.
 */
#include "InputSearchWidget.h"
#include "ShellGlobals.h"
#include "ShortcutsSearchWidget.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestSearchWidgets : public QObject
{
    Q_OBJECT

private slots:
    void buttonEmitsTrimmedText_data();
    void buttonEmitsTrimmedText();
    void returnEmitsNothing();
    void styleSizes_data();
    void styleSizes();
    void keywordButtonsFollowTheirText();
};

void TestSearchWidgets::buttonEmitsTrimmedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("emitted");
    // Leading and trailing blanks are dropped before emitting; empty text is still emitted once
    // rather than suppressed.
    QTest::newRow("blanks around") << "  abc  "
                                   << "abc";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSearchWidgets::buttonEmitsTrimmedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, emitted);
    InputSearchWidget widget(0, "Key", "Search");
    QSignalSpy spy(&widget, &InputSearchWidget::dosSearch);
    widget.lineEdit()->setText(typed);
    QTest::mouseClick(widget.findChild<QPushButton *>(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The first signal argument is false in both rows of a button search.
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(0).at(1).toString(), emitted);
}

void TestSearchWidgets::returnEmitsNothing()
{
    InputSearchWidget widget(0, "Key", "Search");
    QSignalSpy spy(&widget, &InputSearchWidget::dosSearch);
    widget.lineEdit()->setText("abc");
    QTest::keyClick(widget.lineEdit(), Qt::Key_Return);
    QCOMPARE(spy.count(), 0);
}

void TestSearchWidgets::styleSizes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("edit");
    QTest::addColumn<QSize>("button");
    // Button height always equals the line edit height in these rows, as the button sits inside
    // the line edit.
    QTest::newRow("folder tabs") << 0 << QSize(270, 23) << QSize(48, 23);
    QTest::newRow("information browser") << 1 << QSize(522, 40) << QSize(68, 40);
    QTest::newRow("record query") << 2 << QSize(261, 33) << QSize(68, 33);
}

void TestSearchWidgets::styleSizes()
{
    QFETCH(int, style);
    QFETCH(QSize, edit);
    QFETCH(QSize, button);
    InputSearchWidget widget(style, "Key", "Search");
    widget.show();
    QCOMPARE(widget.lineEdit()->size(), edit);
    auto *searchButton = widget.findChild<QPushButton *>();
    QCOMPARE(searchButton->size(), button);
    QCOMPARE(searchButton->parentWidget(), widget.lineEdit());
    // geometry() is in the line edit's coordinates because the button is its child, so the two
    // right edges must coincide.
    QCOMPARE(searchButton->geometry().right(), widget.lineEdit()->rect().right());
    QCOMPARE(searchButton->text(), QString("Search"));
    QCOMPARE(widget.lineEdit()->placeholderText(), QString("Key"));
}

void TestSearchWidgets::keywordButtonsFollowTheirText()
{
    ShortcutsSearchWidget row(0);
    QCOMPARE(row.sizeFactor(), 1.0);
    // Setting keywords twice checks that the second call replaces the first buttons instead of
    // adding to them: four buttons are expected, not six.
    row.setKeywords({"OLD1", "OLD2"});
    const QStringList words{"KEY1", "KEY2", "KEY3", "Customize..."};
    row.setKeywords(words);

    const QFontMetricsF metrics(QFont(QStringLiteral("思源黑体 CN Medium")));
    // The factor comes from scaledFontPx for a 14-pixel font; the fresh row reports 1.0, so
    // setKeywords is what applies the scale.
    const double factor = scaledFontPx(14) / 14.0;
    QCOMPARE(row.sizeFactor(), factor);
    const QList<QAbstractButton *> buttons = row.buttonGroup()->buttons();
    QCOMPARE(buttons.size(), words.size());
    auto *layout = static_cast<QHBoxLayout *>(row.layout());
    QCOMPARE(layout->itemAt(0)->spacerItem()->sizeHint().width(), 43);
    for (int i = 0; i < words.size(); ++i) {
        QCOMPARE(buttons.at(i)->text(), words.at(i));
        // Worked example: a text whose bounding box is 40.4 wide rounds to 40, and with a factor
        // of 1.5 the button must be int(60) by int(45).
        const int width = qRound(metrics.boundingRect(words.at(i)).width());
        QCOMPARE(buttons.at(i)->size(), QSize(int(factor * width), int(factor * 30)));
        // The layout holds a leading 43-pixel spacer, then each button followed by a 30-pixel
        // spacer, so button i sits at item 1 + 2i.
        QCOMPARE(layout->itemAt(1 + 2 * i)->widget(), buttons.at(i));
        QCOMPARE(layout->itemAt(2 + 2 * i)->spacerItem()->sizeHint().width(), 30);
    }
    QCOMPARE(layout->count(), 1 + 2 * words.size());
}

QTEST_MAIN(TestSearchWidgets)
#include "tst_searchwidgets.moc"
