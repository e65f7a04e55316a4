/*
 * Qt Test cases for the outline and font sections of the design bar. Each test opens a slip
 * through DesignFixture, selects an object by its id and drives one section widget. It then checks
 * that exactly one undo step was pushed and that the object's property changed. Undo and redo
 * through the page must restore both the object and the widget's display, and save must write the
 * expected value into a stored column. Colour and font dialogs are answered by values queued in
 * fixture.answers before the button is clicked, one value per dialog opened.
 */
#include "ColorButton.h"
#include "ControlObjRect.h"
#include "ControlObjText.h"
#include "DesignFixture.h"
#include "FontSection.h"
#include "OutLineSection.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

class TestStyleSections : public QObject
{
    Q_OBJECT

private slots:
    void outlineStyleIsOneStepAndStored();
    void outlineWidthStep();
    void pickedColourReachesTheCanvas();
    void fontRowsPerKind_data();
    void fontRowsPerKind();
    void alignmentsAndFillRule_data();
    void alignmentsAndFillRule();
    void fontAnswerIsStored_data();
    void fontAnswerIsStored();
};

namespace {

// Scans the 7x7 square around `at` (offsets -3..3 on each axis), skipping points outside the
// image, and compares only the RGB bits with alpha masked off. It returns on the first match. At
// (0,0) only the 16 in-image points from (0,0) to (3,3) are tested.
bool hasPixelNear(const QImage &image, const QPoint &at, QRgb rgb)
{
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

// Builds the stored print-font string with fixed style flags. QString::arg(double) uses the
// shortest form, so 12 gives "Size=12" and 10.5 gives "Size=10.5".
QString slipFont(const QString &family, double size)
{
    return QStringLiteral("Bold=False,Underline=False,Strikethrough=False,Italic=False,Name=%1,"
                          "Size=%2")
        .arg(family)
        .arg(size);
}

} // namespace

// Showing the selected rectangle only mirrors its values into the section and records nothing.
// Choosing "Dot" is one undo step, and undo and redo move the combo's text along with the object.
// After redo the saved reserve1 column of Rect_0 holds "3".
void TestStyleSections::outlineStyleIsOneStepAndStored()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    auto *rect = static_cast<ControlObjRect *>(fixture.select("Rect_0"));
    OutLineSection *outline = fixture.bar()->outLineSection();
    QCOMPARE(outline->widthSpin()->value(), rect->lineWidthPhy());
    // The OR sets a full alpha byte, so a lineColor without alpha still equals the button's opaque
    // value.
    QCOMPARE(outline->colorButton()->rgb(), rect->lineColor() | 0xFF000000u);
    QCOMPARE(outline->styleCombo()->currentText(), QStringLiteral("Solid"));
    QCOMPARE(fixture.undoStack()->count(), 0);

    outline->styleCombo()->setCurrentIndex(outline->styleCombo()->findText("Dot"));
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(rect->lineStyle(), Qt::DotLine);
    fixture.page->onUndoRequested();
    QCOMPARE(rect->lineStyle(), Qt::SolidLine);
    QCOMPARE(outline->styleCombo()->currentText(), QStringLiteral("Solid"));
    fixture.page->onRedoRequested();
    QCOMPARE(outline->styleCombo()->currentText(), QStringLiteral("Dot"));
    QVERIFY(fixture.save());
    QCOMPARE(fixture.stored("reserve1", "Rect_0"), QStringLiteral("3"));
}

// One Up key on the width spin box raises lineWidthPhy by 0.1 in a single undo step. QCOMPARE on
// doubles is fuzzy, so before + 0.1 matches despite binary rounding.
void TestStyleSections::outlineWidthStep()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    auto *rect = static_cast<ControlObjRect *>(fixture.select("Rect_0"));
    const double before = rect->lineWidthPhy();
    DesignFixture::typeKey(fixture.bar()->outLineSection()->widthSpin(), Qt::Key_Up);
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(rect->lineWidthPhy(), before + 0.1);
    fixture.page->onUndoRequested();
    QCOMPARE(rect->lineWidthPhy(), before);
}

// The colour reaches the drawing; the same colour picked again is one more
// step.
void TestStyleSections::pickedColourReachesTheCanvas()
{
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    auto *rect = static_cast<ControlObjRect *>(fixture.select("Rect_0"));
    // A known black line first, so that picking red is a real change.
    rect->setLineColor(qRgb(0, 0, 0));
    ColorButton *button = fixture.bar()->outLineSection()->colorButton();
    const QRgb red = qRgb(255, 0, 0);
    // Two answers are queued, one for each of the two clicks below; the second click picks the
    // same red again.
    fixture.answers.enqueue(QVariant(QColor(red)));
    fixture.answers.enqueue(QVariant(QColor(red)));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(rect->lineColor() & 0xFFFFFF, red & 0xFFFFFF);
    fixture.manage()->clearSelection(); // no selection frame over the edge
    GraphicsView *view = fixture.page->workSpace()->view();
    // Grabs the viewport as it is drawn, so the check covers painting and not just the stored
    // colour.
    const QImage image = view->viewport()->grab().toImage();
    const QRectF edge = rect->sceneBoundingRect();
    // Samples the middle of the left edge, mapped to viewport pixels; the 3-pixel tolerance of
    // hasPixelNear absorbs line width and rounding.
    QVERIFY(hasPixelNear(image, view->mapFromScene(QPointF(edge.left(), edge.center().y())), red));

    // Selects again after clearSelection, so the colour button acts on Rect_0 for the second
    // click.
    fixture.select("Rect_0");
    QTest::mouseClick(button, Qt::LeftButton);
    // Re-picking an unchanged colour still pushes a step, taking the count from 1 to 2.
    QCOMPARE(fixture.undoStack()->count(), 2);
}

// allRows is true for the edit and label objects and false for the amount and date objects.
void TestStyleSections::fontRowsPerKind_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("allRows");
    QTest::newRow("edit") << "Edit_0" << true;
    QTest::newRow("label") << "Label_0" << true;
    QTest::newRow("amount") << "Money_0" << false;
    QTest::newRow("date") << "Date_0" << false;
}

// The font and colour buttons are visible for every kind. The fill-rule combo, both alignment
// combos and row label 2 are visible only when allRows is true.
void TestStyleSections::fontRowsPerKind()
{
    QFETCH(QString, id);
    QFETCH(bool, allRows);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    fixture.select(id);
    FontSection *font = fixture.bar()->fontSection();
    QVERIFY(font->isVisible());
    QVERIFY(font->fontButton()->isVisible());
    QVERIFY(font->colorButton()->isVisible());
    for (QWidget *row : {static_cast<QWidget *>(font->fillRuleCombo()),
                         static_cast<QWidget *>(font->horAlignCombo()),
                         static_cast<QWidget *>(font->verAlignCombo())})
        QCOMPARE(row->isVisible(), allRows);
    QCOMPARE(font->rowLabel(2)->isVisible(), allRows);
}

// Each row names the combo item to pick, the enum value the object must then report, and the
// column and string that save must write for Edit_0.
void TestStyleSections::alignmentsAndFillRule_data()
{
    QTest::addColumn<int>("editor"); // 0 horizontal, 1 vertical, 2 fill rule
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::newRow("HCenter") << 0 << "HCenter" << int(Qt::AlignHCenter) << "reserve5"
                             << "2";
    QTest::newRow("VCenter") << 1 << "VCenter" << int(Qt::AlignVCenter) << "reserve4"
                             << "2";
    QTest::newRow("Right") << 0 << "Right" << int(Qt::AlignRight) << "reserve5"
                           << "1";
    QTest::newRow("Bottom") << 1 << "Bottom" << int(Qt::AlignBottom) << "reserve4"
                            << "1";
    QTest::newRow("Shrink") << 2 << "Shrink" << int(TextFillingShrink) << "reserve7"
                            << "1";
}

void TestStyleSections::alignmentsAndFillRule()
{
    QFETCH(int, editor);
    QFETCH(QString, item);
    QFETCH(int, value);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    DesignFixture fixture;
    QVERIFY(fixture.openSlip());
    auto *edit = static_cast<ControlObjText *>(fixture.select("Edit_0"));
    FontSection *font = fixture.bar()->fontSection();
    QComboBox *combo = editor == 0   ? font->horAlignCombo()
                       : editor == 1 ? font->verAlignCombo()
                                     : font->fillRuleCombo();
    // Captures by reference and reads the property anew on each call, so the same lambda checks
    // the value after the change, after undo and after redo.
    auto valueOf = [&] {
        return editor == 0   ? int(edit->horAlign())
               : editor == 1 ? int(edit->verAlign())
                             : int(edit->textFillingRule());
    };
    // The value and combo text before the change are what undo must bring back.
    const int before = valueOf();
    const QString shownBefore = combo->currentText();

    combo->setCurrentIndex(combo->findText(item));
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(valueOf(), value);
    fixture.page->onUndoRequested();
    QCOMPARE(valueOf(), before);
    QCOMPARE(combo->currentText(), shownBefore);
    fixture.page->onRedoRequested();
    QCOMPARE(combo->currentText(), item);
    QVERIFY(fixture.save());
    QCOMPARE(fixture.stored(column, "Edit_0"), stored);
}

// chosenFamily is what the dialog answers, and storedFamily is what the object must keep
// afterwards.
void TestStyleSections::fontAnswerIsStored_data()
{
    QTest::addColumn<QString>("chosenFamily");
    QTest::addColumn<QString>("storedFamily");
    // What the stored family is drawn with on this system, as the dialog
    // offers it.
    const QString resolved = QFontInfo(QFont(QStringLiteral("宋体"))).family();
    // Picking the family that the system resolves 宋体 to must keep 宋体 itself, not the resolved
    // name.
    QTest::newRow("substitute of the stored family") << resolved << QStringLiteral("宋体");
    // Any other family is stored just as it was chosen.
    QTest::newRow("another family") << "DejaVu Sans"
                                    << "DejaVu Sans";
}

void TestStyleSections::fontAnswerIsStored()
{
    QFETCH(QString, chosenFamily);
    QFETCH(QString, storedFamily);
    QList<TicketsDetail> rows = DesignFixture::slipRows();
    // The font set on row 2 before opening is the one Edit_0 shows, as the button text checked
    // below bears out.
    rows[2].setPrintFont(slipFont(QStringLiteral("宋体"), 12));
    DesignFixture fixture;
    QVERIFY(fixture.openSlip(rows));
    auto *edit = static_cast<ControlObjText *>(fixture.select("Edit_0"));
    FontSection *font = fixture.bar()->fontSection();
    QCOMPARE(font->fontButton()->text(), QStringLiteral("宋体 ; 12 pt"));
    // The answer changes family, size (12 to 10.5 pt) and boldness at once.
    QFont answer(chosenFamily);
    answer.setPointSizeF(10.5);
    answer.setBold(true);
    fixture.answers.enqueue(QVariant(answer));

    QTest::mouseClick(font->fontButton(), Qt::LeftButton);
    QCOMPARE(fixture.undoStack()->count(), 1);
    QCOMPARE(edit->fontFamily(), storedFamily);
    QCOMPARE(edit->fontPtSz(), 10.5);
    QCOMPARE(font->fontButton()->text(), storedFamily + " ; 10.5 pt");
    // The dialog opens on the family the object is drawn with, one it lists.
    const QString offered = fixture.answers.requests().first().value.value<QFont>().family();
    QCOMPARE(offered, QFontInfo(QFont(QStringLiteral("宋体"))).family());
    // The offered family must be one the font database actually lists.
    QVERIFY(QFontDatabase().families().contains(offered));
    fixture.page->onUndoRequested();
    QCOMPARE(edit->fontFamily(), QStringLiteral("宋体"));
    QCOMPARE(font->fontButton()->text(), QStringLiteral("宋体 ; 12 pt"));
    fixture.page->onRedoRequested();
    QVERIFY(fixture.save());
    // After redo, the saved string carries the chosen size and Bold=True; every other flag stays
    // as slipFont writes it.
    QCOMPARE(fixture.stored("printFont", "Edit_0"),
             slipFont(storedFamily, 10.5).replace("Bold=False", "Bold=True"));
}

QTEST_MAIN(TestStyleSections)
#include "tst_stylesections.moc"
