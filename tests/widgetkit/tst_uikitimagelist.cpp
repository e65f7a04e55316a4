/*
 * Tests the icon-mode image list and the styled scroll area. Every picture added to the list is
 * scaled to the current icon size in rem, ignoring its aspect ratio, and an unreadable path still
 * adds an item with a null icon. The list must show no current row after it is shown. The scroll
 * area sets its width in rem but its height in raw pixels.
 */
#include "LenConverter.h"
#include "UIKitImageList.h"
#include "UIKitScrollArea.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestUIKitImageList : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void picturesStretchToIconSize();
    void unreadablePathStillAppends();
    void noCurrentRowAfterShow();
    void scrollAreaSizes_data();
    void scrollAreaSizes();
};

void TestUIKitImageList::picturesStretchToIconSize()
{
    QTemporaryDir dir;
    QImage tall(10, 100, QImage::Format_RGB32);
    tall.fill(Qt::red);
    QVERIFY(tall.save(dir.filePath("tall.png")));
    QImage wide(300, 20, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QVERIFY(wide.save(dir.filePath("wide.png")));

    UIKitImageList list;
    // 4 rem × 3 rem at 12 px per rem gives 48 × 36 px icons for every picture added after this
    // call.
    list.setIconRemSz(4, 3);
    list.addImage(dir.filePath("tall.png"));
    list.addImage(dir.filePath("wide.png"));
    QCOMPARE(list.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const QIcon icon = list.item(i)->icon();
        // Both the 10 × 100 and the 300 × 20 picture come out 48 × 36, so aspect is not kept and
        // no padding is added.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(48, 36)});
        QVERIFY(list.item(i)->text().isEmpty());
    }
    // Pixel x 40 lies outside where a 10 × 100 picture would sit if scaled to fit 36 px high, so
    // red there shows the picture was stretched across the full width.
    QCOMPARE(QColor(list.item(0)->icon().pixmap(48, 36).toImage().pixel(40, 2)).name(),
             QString("#ff0000"));
    QCOMPARE(list.viewMode(), QListView::IconMode);
    QCOMPARE(list.selectionMode(), QAbstractItemView::ExtendedSelection);

    // Pictures already in the list keep their size.
    list.setIconRemSz(2, 2);
    // Changing the icon size later leaves pictures already added at 48 × 36.
    QCOMPARE(list.item(0)->icon().availableSizes(), QList<QSize>{QSize(48, 36)});
}

void TestUIKitImageList::unreadablePathStillAppends()
{
    UIKitImageList list;
    list.addImage("/no/such/picture.png");
    QCOMPARE(list.count(), 1);
    // The item is still appended, with a null icon and no text, so row indexes follow the order of
    // addImage calls even when a file fails.
    QVERIFY(list.item(0)->icon().isNull());
}

// The list sits behind a field that takes the focus: a list that gets the
// focus makes its first row current, as every Qt item view does.
void TestUIKitImageList::noCurrentRowAfterShow()
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    auto *list = new UIKitImageList(&window);
    list->move(0, 30);
    list->addImage("/no/such/a.png");
    list->addImage("/no/such/b.png");
    list->setCurrentRow(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(field->hasFocus());
    // The row set before showing is gone, and a current row set later is cleared again by hiding
    // and showing, so each show resets it.
    QCOMPARE(list->currentRow(), -1);
    list->setCurrentRow(0);
    list->hide();
    list->show();
    QCOMPARE(list->currentRow(), -1);
}

void TestUIKitImageList::scrollAreaSizes_data()
{
    QTest::addColumn<int>("rem");
    QTest::addColumn<QSize>("size");
    // 20 rem × 12 = 240 px wide; the 200.9 height is a pixel count truncated to 200.
    QTest::newRow("rem 12") << 12 << QSize(240, 200);
    QTest::newRow("rem 10") << 10 << QSize(200, 200);
}

// Only the width is in rem; the height is a pixel count, truncated.
void TestUIKitImageList::scrollAreaSizes()
{
    QFETCH(int, rem);
    QFETCH(QSize, size);
    LenConverter::m_rem = rem;
    UIKitScrollArea area("1", "#d3d3d3", "#ffffff");
    area.setRemWidth(20);
    area.setRemHeight(200.9);
    QCOMPARE(area.size(), size);
    // The height is again raw pixels, so 2.5 becomes 2 rather than 2.5 rem.
    area.setRemSz(20, 2.5);
    QCOMPARE(area.height(), 2);
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

QTEST_MAIN(TestUIKitImageList)
#include "tst_uikitimagelist.moc"
