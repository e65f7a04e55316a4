/*
 * Checks the editor's undo commands. A data-driven table runs each property command through push,
 * undo and redo on a freshly placed object of a matching kind, comparing the property as text.
 * Further tests cover font weight mapped to bold, a macro of lock commands, geometry commands
 * under the scene scale, re-adding an object after the scale changed, and picture path changes
 * that carry their image bytes. PropertyCase bundles how to build one command and how to read its
 * property back. addCase fills it from a command type, an object class, a new value and a getter,
 * choosing at compile time between constructors with and without the registry.
 */
#include "CanvasFixture.h"
#include "DetailConversion.h"

#include "AddCommand.h"
#include "BcHasReadableTextCommand.h"
#include "BcQrErrCorrectCommand.h"
#include "BcQrVersionCommand.h"
#include "BcSymbologyCommand.h"
#include "CheckStyleCommand.h"
#include "ColumnNameCommand.h"
#include "DTCustomFormatCommand.h"
#include "DTFormatCommand.h"
#include "DTIsRealTimeCommand.h"
#include "DTIsShowSeperatorCommand.h"
#include "DTOrderTypeCommand.h"
#include "DTSeperatorTypeCommand.h"
#include "DeleteCommand.h"
#include "EditCustomFormatCommand.h"
#include "EditFormatTypeCommand.h"
#include "EditIsZeroClearCommand.h"
#include "EditPlaceholderCommand.h"
#include "EditPrefixCommand.h"
#include "EditUsrRegExpCommand.h"
#include "FinancialCurrencySignCommand.h"
#include "FinancialDrawUnitCommand.h"
#include "FinancialShowZeroCommand.h"
#include "FinancialUnitHeightCommand.h"
#include "FinancialUnitRangeCommand.h"
#include "FontColorCommand.h"
#include "FontCommand.h"
#include "GeometeryCommand.h"
#include "HorAlignCommand.h"
#include "IsLockedCommand.h"
#include "IsObjEnableCommand.h"
#include "IsObjVisibleCommand.h"
#include "IsOptionsFromDbCommand.h"
#include "IsPrintCommand.h"
#include "IsReadOnlyCommand.h"
#include "IsRequiredCommand.h"
#include "IsResetAtRenewCommand.h"
#include "LineColorCommand.h"
#include "LineStyleCommand.h"
#include "LineWidthCommand.h"
#include "OptionListCommand.h"
#include "PicCanQueryCommand.h"
#include "PicFillModeCommand.h"
#include "PicImgPathCommand.h"
#include "PresetDataCommand.h"
#include "SeperateIsDrawUnitCommand.h"
#include "SeperateIsPrefixAllCommand.h"
#include "SeperateModeCommand.h"
#include "SeperateNumOfEditCommand.h"
#include "SeperatePrefixModeCommand.h"
#include "SeperateUnitRangeCommand.h"
#include "SeperatorWidthCommand.h"
#include "TableColumnNameCommand.h"
#include "TableNameCommand.h"
#include "TextFillingCommand.h"
#include "VerAlignCommand.h"

#include "ControlObjBarcode.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjDatetime.h"
#include "ControlObjEdit.h"
#include "ControlObjFinancialEdit.h"
#include "ControlObjLine.h"
#include "ControlObjPicture.h"
#include "ControlObjRect.h"
#include "ControlObjSeperateEdit.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>

// One property command: how to make it for an object (reading the old value
// from the object) and how to read the property back as text.
struct PropertyCase
{
    // Called once per test run, after the object is placed. It reads the object's current value as
    // the old value and builds the command from it.
    std::function<QUndoCommand *(ControlObjPrototype *, ControlManage *)> make;
    // Goes through the text overloads, so values of any type compare as strings, for example true
    // as "true" or a list as "A|B".
    std::function<QString(ControlObjPrototype *)> read;
    // The text that read must return after the push and again after the redo.
    QString newText;
    bool refreshesGeometry = false; // the scene rectangle follows phyRect
};
Q_DECLARE_METATYPE(PropertyCase)

class TestUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void propertyCommands_data();
    void propertyCommands();
    void fontCommandBoldFromWeight_data();
    void fontCommandBoldFromWeight();
    void lockMacroRestoresEachOldValue();
    void geometryCommandFollowsTheScale();
    void addCommandResizesToTheCurrentScale();
    void pictureUndoNeedsNoFile();
};

namespace {

// bool reads as true/false, so a flipped flag always changes the text.
QString text(bool v)
{
    return v ? "true" : "false";
}
QString text(int v)
{
    return QString::number(v);
}
QString text(uint v)
{
    return QString::number(v);
}
QString text(double v)
{
    return QString::number(v);
}
QString text(const QString &v)
{
    return v;
}
// {"A", "B"} becomes "A|B". An empty list becomes an empty string.
QString text(const QStringList &v)
{
    return v.join('|');
}
QString text(const QVariant &v)
{
    return v.toString();
}
// _UnitRange{1, 9} reads as "1..9".
QString text(const _UnitRange &v)
{
    return QStringLiteral("%1..%2").arg(v.start).arg(v.end);
}
// Qt::Alignment is a flags type rather than an enum, so it needs its own overload. Qt::AlignRight
// reads as its integer flag value.
QString text(Qt::Alignment v)
{
    return QString::number(int(v));
}
// The template matches any enum exactly, so enums come here rather than to a numeric overload,
// printed as their integer value.
template <typename E> typename std::enable_if<std::is_enum<E>::value, QString>::type text(E v)
{
    return QString::number(int(v));
}

// A row for the command Cmd on an object of class Obj: old value read with
// get, new value given; Cmd takes the registry after the two values when its
// constructor asks for it.
template <typename Cmd, typename Obj, typename T, typename Getter>
void addCase(const char *name, ObjType kind, const T &newValue, Getter get)
{
    PropertyCase c;
    // newValue and get are captured by value. The old value is read when make runs, that is after
    // the object has been placed.
    c.make = [newValue, get](ControlObjPrototype *o, ControlManage *manage) -> QUndoCommand * {
        auto *obj = static_cast<Obj *>(o);
        const T oldValue = get(obj);
        // Commands that take the registry after the two values get it here. Others are built from
        // the object and the two values alone.
        if constexpr (std::is_constructible<Cmd, Obj *, T, T, ControlManage *>::value)
            return new Cmd(obj, oldValue, newValue, manage);
        else
            return new Cmd(obj, oldValue, newValue);
    };
    c.read = [get](ControlObjPrototype *o) { return text(get(static_cast<Obj *>(o))); };
    c.newText = text(newValue);
    // Only registry-taking commands are expected to rebuild scene geometry, and LineWidthCommand
    // is excluded from that check even though it takes the registry.
    c.refreshesGeometry = std::is_constructible<Cmd, Obj *, T, T, ControlManage *>::value &&
                          !std::is_same<Cmd, LineWidthCommand>::value;
    // The row carries the object kind as an int and the case itself, as registered by
    // Q_DECLARE_METATYPE.
    QTest::newRow(name) << int(kind) << c;
}

// Encodes an 8 x 8 PNG of one colour into memory, so the picture test can pass bytes without
// touching the disk.
QByteArray pngBytes(QColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void TestUndoCommands::propertyCommands_data()
{
    using P = ControlObjPrototype;
    using E = ControlObjEdit;
    using T = ControlObjText;
    using F = ControlObjFinancialEdit;
    using S = ControlObjSeperateEdit;
    using D = ControlObjDatetime;
    using B = ControlObjBarcode;
    QTest::addColumn<int>("kind");
    QTest::addColumn<PropertyCase>("command");

    // The new values below are chosen to differ from each freshly placed object's value.
    // propertyCommands checks that before pushing.
    addCase<PresetDataCommand, P>("preset", OBJ_EDIT, QVariant("12"),
                                  [](P *o) { return o->presetData(); });
    addCase<IsRequiredCommand, P>("required", OBJ_EDIT, true, [](P *o) { return o->isRequired(); });
    addCase<IsReadOnlyCommand, P>("read only", OBJ_EDIT, true,
                                  [](P *o) { return o->isReadOnly(); });
    addCase<IsResetAtRenewCommand, P>("reset", OBJ_EDIT, false,
                                      [](P *o) { return o->isResetAtRenew(); });
    addCase<IsPrintCommand, P>("print", OBJ_LABEL, false, [](P *o) { return o->isPrint(); });
    addCase<IsLockedCommand, P>("locked", OBJ_RECT, true, [](P *o) { return o->isLocked(); });
    addCase<IsObjVisibleCommand, P>("visible", OBJ_EDIT, false,
                                    [](P *o) { return o->isObjVisible(); });
    addCase<IsObjEnableCommand, P>("enabled", OBJ_EDIT, false,
                                   [](P *o) { return o->isObjEnabled(); });
    addCase<TableNameCommand, P>("table", OBJ_EDIT, QString("Info_1"),
                                 [](P *o) { return o->tableDB(); });
    addCase<ColumnNameCommand, P>("column", OBJ_EDIT, QString("Name"),
                                  [](P *o) { return o->columnDB(); });
    // TableColumnNameCommand changes two properties at once, so its case is built by hand and read
    // back as "table.column".
    PropertyCase both;
    both.make = [](P *o, ControlManage *) -> QUndoCommand * {
        return new TableColumnNameCommand(o, o->tableDB(), "Info_2", o->columnDB(), "City");
    };
    both.read = [](P *o) { return o->tableDB() + '.' + o->columnDB(); };
    both.newText = "Info_2.City";
    QTest::newRow("table and column") << int(OBJ_COMBX) << both;
    // Line width is tested on both a line and a rect, in millimetres. It takes the registry but is
    // not held to the geometry check.
    addCase<LineWidthCommand, P>("line width", OBJ_LINE, 0.8, [](P *o) {
        return static_cast<ControlObjLine *>(o)->lineWidthPhy();
    });
    addCase<LineWidthCommand, P>("frame width", OBJ_RECT, 0.8, [](P *o) {
        return static_cast<ControlObjRect *>(o)->lineWidthPhy();
    });
    // The unsigned literal makes T uint, so text(uint) prints the decimal value of the colour.
    addCase<LineColorCommand, P>("line colour", OBJ_LINE, 0xFF0000u, [](P *o) {
        return static_cast<ControlObjLine *>(o)->lineColor();
    });
    addCase<LineStyleCommand, P>("frame style", OBJ_RECT, Qt::DashLine, [](P *o) {
        return static_cast<ControlObjRect *>(o)->lineStyle();
    });
    addCase<FontColorCommand, T>("font colour", OBJ_COMBX, 0x00FF00u,
                                 [](T *o) { return o->fontColor(); });
    addCase<TextFillingCommand, T>("filling", OBJ_EDIT, TextFillingShrink,
                                   [](T *o) { return o->textFillingRule(); });
    addCase<HorAlignCommand, T>("horizontal", OBJ_LABEL, Qt::Alignment(Qt::AlignRight),
                                [](T *o) { return o->horAlign(); });
    addCase<VerAlignCommand, T>("vertical", OBJ_DATETIME, Qt::Alignment(Qt::AlignBottom),
                                [](T *o) { return o->verAlign(); });
    addCase<EditPrefixCommand, T>("prefix", OBJ_EDIT, QString("No."),
                                  [](T *o) { return o->prefix(); });
    // Integer casts pick enum values by number, and they print through the enum template.
    addCase<EditFormatTypeCommand, E>("format", OBJ_EDIT, Input_Format(2),
                                      [](E *o) { return o->formatType(); });
    addCase<EditIsZeroClearCommand, E>("zero clear", OBJ_EDIT, false,
                                       [](E *o) { return o->isZeroClear(); });
    addCase<EditUsrRegExpCommand, E>("pattern", OBJ_EDIT, QString("[0-9]+"),
                                     [](E *o) { return o->usrRegExpPattern(); });
    addCase<EditCustomFormatCommand, E>("number pattern", OBJ_LABEL, QString("0.000"),
                                        [](E *o) { return o->customizedFormat(); });
    addCase<EditPlaceholderCommand, E>("placeholder", OBJ_EDIT, QString("name"),
                                       [](E *o) { return o->placeholder(); });
    addCase<FinancialUnitRangeCommand, F>("amount range", OBJ_FINANCIAL_EDIT, _UnitRange{1, 9},
                                          [](F *o) { return o->unitRange(); });
    addCase<FinancialDrawUnitCommand, F>("amount units", OBJ_FINANCIAL_EDIT, false,
                                         [](F *o) { return o->isDrawMonetaryUnit(); });
    addCase<FinancialShowZeroCommand, F>("amount zero", OBJ_FINANCIAL_EDIT, true,
                                         [](F *o) { return o->isShowZero(); });
    addCase<FinancialCurrencySignCommand, F>("currency", OBJ_FINANCIAL_EDIT, CurrencyDollar,
                                             [](F *o) { return o->currencySign(); });
    addCase<FinancialUnitHeightCommand, F>("unit row", OBJ_FINANCIAL_EDIT, 7.5,
                                           [](F *o) { return o->unitRowPhyHeight(); });
    addCase<SeperateModeCommand, S>("cells mode", OBJ_SEPERATE_EDIT, SeperatePostNum,
                                    [](S *o) { return o->seperateMode(); });
    addCase<SeperateNumOfEditCommand, S>("cells", OBJ_SEPERATE_EDIT, 9,
                                         [](S *o) { return o->numOfEditable(); });
    addCase<SeperatorWidthCommand, S>("gap", OBJ_SEPERATE_EDIT, 2.5,
                                      [](S *o) { return o->phyWidthOfSeperator(); });
    addCase<SeperateUnitRangeCommand, S>("cells range", OBJ_SEPERATE_EDIT, _UnitRange{2, 8},
                                         [](S *o) { return o->unitRange(); });
    addCase<SeperateIsDrawUnitCommand, S>("cells units", OBJ_SEPERATE_EDIT, false,
                                          [](S *o) { return o->isDrawMonetaryUnit(); });
    addCase<SeperateIsPrefixAllCommand, S>("prefix all", OBJ_SEPERATE_EDIT, true,
                                           [](S *o) { return o->isPrefixAll(); });
    addCase<SeperatePrefixModeCommand, S>("prefix mode", OBJ_SEPERATE_EDIT, PrefixZero,
                                          [](S *o) { return o->prefixMode(); });
    addCase<CheckStyleCommand, ControlObjCheckBox>(
        "check style", OBJ_CHECKBOX, Check_Style(3),
        [](ControlObjCheckBox *o) { return o->checkStyle(); });
    addCase<IsOptionsFromDbCommand, ControlObjCombx>(
        "options from table", OBJ_COMBX, false,
        [](ControlObjCombx *o) { return o->isOptionsFromDB(); });
    addCase<OptionListCommand, ControlObjCombx>("options", OBJ_COMBX, QStringList{"A", "B"},
                                                [](ControlObjCombx *o) { return o->optionList(); });
    addCase<DTIsRealTimeCommand, D>("real time", OBJ_DATETIME, true,
                                    [](D *o) { return o->isRealTime(); });
    addCase<DTFormatCommand, D>("date format", OBJ_DATETIME, DatetimeFormatArabic2,
                                [](D *o) { return o->dateTimeFormat(); });
    addCase<DTSeperatorTypeCommand, D>("date separators", OBJ_DATETIME, Datetime_Seperator_Type(2),
                                       [](D *o) { return o->seperatorType(); });
    // The order here is a plain int 2, read back by text(int).
    addCase<DTOrderTypeCommand, D>("date order", OBJ_DATETIME, 2,
                                   [](D *o) { return o->orderType(); });
    addCase<DTIsShowSeperatorCommand, D>("show separators", OBJ_DATETIME, false,
                                         [](D *o) { return o->isShowSeperator(); });
    addCase<DTCustomFormatCommand, D>("own date format", OBJ_DATETIME, QString("dd.MM.yyyy"),
                                      [](D *o) { return o->customDatetimeFormat(); });
    addCase<PicFillModeCommand, ControlObjPicture>(
        "fill", OBJ_PICTURE, FILL_STRETCH, [](ControlObjPicture *o) { return o->fillMode(); });
    addCase<PicCanQueryCommand, ControlObjPicture>(
        "query", OBJ_PICTURE, true, [](ControlObjPicture *o) { return o->canQuery(); });
    // Symbology, version and error level are plain ints, so a mismatch with the getter's type
    // would show up as a compile error in addCase.
    addCase<BcSymbologyCommand, B>("symbology", OBJ_BARCODE, 20,
                                   [](B *o) { return o->symbology(); });
    addCase<BcHasReadableTextCommand, B>("readable", OBJ_BARCODE, false,
                                         [](B *o) { return o->hasReadableTxt(); });
    addCase<BcQrVersionCommand, B>("qr version", OBJ_BARCODE, 5,
                                   [](B *o) { return o->QRcodeVersion(); });
    addCase<BcQrErrCorrectCommand, B>("qr level", OBJ_BARCODE, 3,
                                      [](B *o) { return o->QRcodeErrCorrection(); });
}

void TestUndoCommands::propertyCommands()
{
    QFETCH(int, kind);
    QFETCH(PropertyCase, command);
    CanvasFixture canvas;
    // Every case uses the same 40 x 10 mm rect at (10, 20). Casting to ObjType gives the factory
    // the row's kind.
    ControlObjPrototype *obj = canvas.place(ObjType(kind), QRectF(10, 20, 40, 10));
    const QString oldText = command.read(obj);
    // If the new text equalled the old, push and undo would show nothing. The old text is printed
    // on failure.
    QVERIFY2(oldText != command.newText, qPrintable(oldText));
    // Shrinking the item to 1 x 1 means only a command that recomputes scene geometry from phyRect
    // can restore it.
    obj->setBoundingRect(QRectF(0, 0, 1, 1)); // stale scene geometry

    canvas.manage()->pushUndoCommand(command.make(obj, canvas.manage()));
    QCOMPARE(command.read(obj), command.newText);
    if (command.refreshesGeometry)
        QCOMPARE(obj->sceneBoundingRect(), QRectF(50, 100, 200, 50));
    canvas.manage()->onUndoRequested();
    QCOMPARE(command.read(obj), oldText);
    canvas.manage()->onRedoRequested();
    QCOMPARE(command.read(obj), command.newText);
    // The undo and redo round trip leaves exactly the one pushed entry on the stack.
    QCOMPARE(canvas.manage()->undoStack()->count(), 1);
}

void TestUndoCommands::fontCommandBoldFromWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("bold");
    // Weight 57 is the highest that counts as not bold, and 58 the lowest that counts as bold.
    QTest::newRow("57 is not bold") << 57 << false;
    QTest::newRow("58 is bold") << 58 << true;
}

void TestUndoCommands::fontCommandBoldFromWeight()
{
    QFETCH(int, weight);
    QFETCH(bool, bold);
    CanvasFixture canvas;
    auto *edit = canvas.place<ControlObjText>(OBJ_EDIT, QRectF(10, 20, 40, 10));
    QFont oldFont("Arial");
    oldFont.setWeight(weight);
    oldFont.setItalic(true);
    QFont newFont("Arial");
    // The new weight is always on the other side of the threshold (50 or 75), so the push flips
    // bold in both rows.
    newFont.setWeight(bold ? 50 : 75);
    newFont.setUnderline(true);

    // The arguments are the old font and point size, then the new font and point size.
    canvas.manage()->pushUndoCommand(
        new FontCommand(edit, canvas.manage(), oldFont, 10.5, newFont, 12.0));
    QCOMPARE(edit->isBold(), !bold);
    // Underline comes only from the new font and italic only from the old, so each one shows which
    // font is applied.
    QVERIFY(edit->isUnderline() && !edit->isItalic());
    QCOMPARE(edit->fontPtSz(), 12.0);
    canvas.manage()->onUndoRequested();
    QCOMPARE(edit->isBold(), bold);
    QVERIFY(!edit->isUnderline() && edit->isItalic());
    QCOMPARE(edit->fontPtSz(), 10.5);
    // The family stays Arial through the whole round trip.
    QCOMPARE(edit->fontFamily(), QStringLiteral("Arial"));
}

void TestUndoCommands::lockMacroRestoresEachOldValue()
{
    CanvasFixture canvas;
    ControlObjPrototype *locked = canvas.place(OBJ_EDIT, QRectF(0, 0, 10, 5));
    ControlObjPrototype *unlocked = canvas.place(OBJ_LABEL, QRectF(0, 10, 10, 5));
    locked->setIsLocked(true);
    // A parentless QUndoCommand serves as the macro. Each IsLockedCommand made with it as parent
    // becomes a child, so the whole set forms one stack entry.
    auto *macro = new QUndoCommand;
    for (ControlObjPrototype *obj : {locked, unlocked})
        new IsLockedCommand(obj, obj->isLocked(), true, macro);
    canvas.manage()->pushUndoCommand(macro);
    QVERIFY(locked->isLocked() && unlocked->isLocked());
    QCOMPARE(canvas.manage()->undoStack()->count(), 1);
    canvas.manage()->onUndoRequested();
    // Undo restores each object's own old value rather than one shared value.
    QVERIFY(locked->isLocked());
    QVERIFY(!unlocked->isLocked());
}

void TestUndoCommands::geometryCommandFollowsTheScale()
{
    CanvasFixture canvas;
    ControlObjPrototype *edit = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5));
    const QRectF before = edit->phyRect();
    edit->moveBy(50, 25); // 10 mm right, 5 mm down
    canvas.manage()->syncObjPhyRect(edit);
    // The command is given the rect from before the move. The object's current phyRect already
    // holds the moved one.
    canvas.manage()->pushUndoCommand(new GeometeryCommand(edit, before, canvas.manage()));
    // (20, 25, 30, 5) mm times 5 gives (100, 125, 150, 25).
    QCOMPARE(edit->sceneBoundingRect(), QRectF(100, 125, 150, 25));

    canvas.manage()->onUndoRequested();
    QCOMPARE(edit->phyRect(), before);
    QCOMPARE(edit->sceneBoundingRect(), QRectF(50, 100, 150, 25));

    // A separator width command on a second object takes the registry. Its undo and redo must
    // leave the edit at its restored rect.
    canvas.manage()->pushUndoCommand(new SeperatorWidthCommand(
        canvas.place<ControlObjSeperateEdit>(OBJ_SEPERATE_EDIT, QRectF(0, 0, 40, 8)), 4.0, 3.0,
        canvas.manage()));
    canvas.manage()->onUndoRequested();
    canvas.manage()->onRedoRequested();
    QCOMPARE(edit->sceneBoundingRect(), QRectF(50, 100, 150, 25));
}

void TestUndoCommands::addCommandResizesToTheCurrentScale()
{
    CanvasFixture canvas;
    ControlObjPrototype *edit = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5));
    // DeleteCommand takes the edit out of the scene while keeping it for undo.
    canvas.manage()->pushUndoCommand(new DeleteCommand(edit, &canvas.scene));
    // The page is shown at 10 units per millimetre while the object is away.
    canvas.scene.setSceneRect(0, 0, 2100, 1000);
    // 2100 / 210 = 10 units per mm, so on return the rect (10, 20, 30, 5) mm becomes (100, 200,
    // 300, 50).
    canvas.manage()->onUndoRequested();
    QCOMPARE(edit->scene(), &canvas.scene);
    QCOMPARE(edit->sceneBoundingRect(), QRectF(100, 200, 300, 50));

    // A factory-new object has no millimetres yet and keeps its size.
    ControlObjPrototype *fresh = ControlFactory::factory(OBJ_EDIT);
    fresh->setBoundingRect(QRectF(0, 0, 120, 40));
    // This object has never had a millimetre rect, so adding it leaves its scene rect exactly as
    // set.
    canvas.manage()->addObjWithUndo(fresh);
    QCOMPARE(fresh->sceneBoundingRect(), QRectF(0, 0, 120, 40));
}

void TestUndoCommands::pictureUndoNeedsNoFile()
{
    // The temporary directory yields valid paths, but no file is ever written to them.
    QTemporaryDir dir;
    const QString oldPath = dir.filePath("old.png");
    const QString newPath = dir.filePath("new.png");
    const QByteArray oldBytes = pngBytes(Qt::red);
    const QByteArray newBytes = pngBytes(Qt::blue);
    CanvasFixture canvas;
    auto *picture = canvas.place<ControlObjPicture>(OBJ_PICTURE, QRectF(0, 0, 20, 20));
    restorePicture(picture, oldPath, oldBytes); // neither file exists

    // The command carries both paths and both byte arrays, so each direction restores the image
    // from bytes alone.
    canvas.manage()->pushUndoCommand(
        new PicImgPathCommand(picture, oldPath, newPath, oldBytes, newBytes));
    QCOMPARE(picture->imgPath(), newPath);
    QCOMPARE(picture->contentData().toByteArray(), newBytes);
    // Blue at (1, 1) shows the image was decoded from the new bytes, as there is no file to read.
    QCOMPARE(picture->image().pixelColor(1, 1), QColor(Qt::blue));
    canvas.manage()->onUndoRequested();
    QCOMPARE(picture->imgPath(), oldPath);
    QCOMPARE(picture->contentData().toByteArray(), oldBytes);
    // Undo brings back the old path, the old bytes and the red image together.
    QCOMPARE(picture->image().pixelColor(1, 1), QColor(Qt::red));
}

QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
