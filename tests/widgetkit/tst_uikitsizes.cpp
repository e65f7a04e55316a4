// Rem sizes become device pixels when they are set: one table at both rems.
#include "LenConverter.h"
#include "UIKitContainer.h"
#include "UIKitSeperateLine.h"
#include "UIKitSlider.h"
#include "UIKitSpinbox.h"

#include <QLayout>
#include <QtTest>

#include <functional>

using Measure = std::function<QSize()>;
// Lets the data table hold a callable, so each row measures a widget it builds itself.
Q_DECLARE_METATYPE(Measure)

class TestUIKitSizes : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets the rem itself. The reset keeps the last value, 10, from outliving the test.
    void cleanup() { LenConverter::m_rem = 0; }
    void sizesAtBothRems_data();
    void sizesAtBothRems();
};

namespace {
// The gap the container leaves between two small widgets.
QSize containerGap(const std::function<void(UIKitContainer &)> &between,
                   const std::function<void(UIKitContainer &)> &setUp)
{
    // Zero border, padding and margin plus left alignment leave the spacing as the only thing
    // between the two 5×5 widgets. setUp runs before they are added, and between runs after the
    // first one.
    UIKitContainer c(HORIZONTAL, "#ffffff", "0", "#ffffff", "0", "0");
    c.removeMargins();
    c.setAlignment(Qt::AlignLeft);
    setUp(c);
    QWidget a, b;
    a.setFixedSize(5, 5);
    b.setFixedSize(5, 5);
    c.addWidget(&a);
    between(c);
    c.addWidget(&b);
    c.resize(300, 20);
    // activate lays out the widgets now, without showing the container. For example, with a at x 0
    // to 4 and b starting at 17, the gap is 17 - 4 - 1 = 12, the pixels strictly between them.
    c.layout()->activate();
    return QSize(b.x() - a.geometry().right() - 1, 0);
}
} // namespace

void TestUIKitSizes::sizesAtBothRems_data()
{
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<QSize>("atRem12");
    QTest::addColumn<QSize>("atRem10");

    // 10 × 2.5 rem is 120 × 30 px at rem 12 and 100 × 25 px at rem 10.
    QTest::newRow("spin box setRemSize(10, 2.5)") << Measure([] {
        UIKitSpinbox s(0, 9, 1);
        s.setRemSize(10, 2.5);
        return s.size();
    }) << QSize(120, 30) << QSize(100, 25);
    // Double arguments are read as rem and int ones as pixels, so (15.0, 2) scales with the rem
    // while (200, 30) stays the same at both.
    QTest::newRow("slider in rem (15.0, 2)")
        << Measure([] { return UIKitSlider(15.0, 2).size(); }) << QSize(180, 24) << QSize(150, 20);
    QTest::newRow("slider in pixels (200, 30)")
        << Measure([] { return UIKitSlider(200, 30).size(); }) << QSize(200, 30) << QSize(200, 30);
    // The separator is 1 px high either way; only a double width scales.
    QTest::newRow("separator in rem (1.0)")
        << Measure([] { return UIKitSeperateLine(1.0).size(); }) << QSize(12, 1) << QSize(10, 1);
    QTest::newRow("separator in pixels (280)")
        << Measure([] { return UIKitSeperateLine(280).size(); }) << QSize(280, 1) << QSize(280, 1);
    QTest::newRow("container setSpacing(1.0)") << Measure([] {
        return containerGap([](UIKitContainer &) {}, [](UIKitContainer &c) { c.setSpacing(1.0); });
    }) << QSize(12, 0) << QSize(10, 0);
    // addSpacing with an int adds fixed pixels, and setSpacing(0) leaves the added 10 as the whole
    // gap.
    QTest::newRow("container addSpacing(10)") << Measure([] {
        return containerGap([](UIKitContainer &c) { c.addSpacing(10); },
                            [](UIKitContainer &c) { c.setSpacing(0); });
    }) << QSize(10, 0) << QSize(10, 0);
    // 5 × 2.5 rem is 60 × 30 px at rem 12 and 50 × 25 px at rem 10.
    QTest::newRow("container setRemSize(5, 2.5)") << Measure([] {
        UIKitContainer c(VERTICAL, "#ffffff", "0", "#ffffff", "0", "0");
        c.setRemSize(QSizeF(5, 2.5));
        return c.size();
    }) << QSize(60, 30) << QSize(50, 25);
}

void TestUIKitSizes::sizesAtBothRems()
{
    QFETCH(Measure, measure);
    QFETCH(QSize, atRem12);
    QFETCH(QSize, atRem10);
    // The measure builds a fresh widget on each call, so running it after each assignment measures
    // the same code at both rems.
    LenConverter::m_rem = 12;
    QCOMPARE(measure(), atRem12);
    LenConverter::m_rem = 10;
    QCOMPARE(measure(), atRem10);
}

QTEST_MAIN(TestUIKitSizes)
#include "tst_uikitsizes.moc"
