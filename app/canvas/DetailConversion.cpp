/*
 * Converts between a control object and a TicketsDetail row, the stored form of one object of a
 * ticket. detailFromObj fills the columns every kind shares and then writeKind the kind's own
 * settings into numbered reserve columns; objFromDetail builds an object of the row's widget type
 * and readKind reads those columns back. Numbers, flags, alignments and fonts all travel as text.
 * A reserve column means something different for each kind, so a kind's write and read cases must
 * agree column by column.
 */
#include "DetailConversion.h"

#include "ControlFactory.h"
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

#include <QFont>
#include <QImage>
#include <QRegularExpression>

namespace {

QString num(double value)
{
    // Six significant digits: 12.5 gives "12.5", but 1234567.0 gives "1.23457e+06", so longer
    // values lose digits on the round trip.
    return QString::number(value, 'g', 6);
}

QString num(int value)
{
    return QString::number(value);
}

QString num(uint value)
{
    return QString::number(value);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool isFlag(const QString &text)
{
    // Only the exact text "1" is true; "", "0", "true" and "2" are all false.
    return text == QLatin1String("1");
}

// ---- object to row ----

template <typename LineKind> void writeLine(const LineKind *line, TicketsDetail &row)
{
    // The line and the rectangle share these three columns: style, physical width and colour as an
    // unsigned number.
    row.setReserve1(num(int(line->lineStyle())));
    row.setReserve2(num(line->lineWidthPhy()));
    row.setReserve3(num(line->lineColor()));
}

// The columns every text kind but the label writes alike.
void writeInputText(const ControlObjText *obj, TicketsDetail &row)
{
    row.setIsRequired(obj->isRequired());
    row.setIsUsed(obj->isObjEnabled());
    row.setIsOnlyRead(obj->isReadOnly());
    row.setIsResetOnNewTicket(obj->isResetAtRenew());
    // The preset is stored in its string form; readFont gives it back as a string QVariant,
    // whatever type it had.
    row.setDefaultValue(obj->presetData().toString());
    row.setPrintFont(fontToText(obj));
    row.setPrintFontColor(int(obj->fontColor()));
}

void writeEdit(const ControlObjEdit *edit, TicketsDetail &row)
{
    // Reserve1 to 5 and 7; the edit case adds Reserve6, 11 and 12, none of which the label case
    // writes.
    row.setReserve1(num(int(edit->formatType())));
    row.setReserve2(edit->customizedFormat());
    row.setReserve3(edit->prefix());
    row.setReserve4(alignToText(edit->verAlign()));
    row.setReserve5(alignToText(edit->horAlign()));
    row.setReserve7(num(int(edit->textFillingRule())));
}

void writeKind(const ControlObjPrototype *obj, TicketsDetail &row)
{
    // Each case casts by objType alone, so the object must be of the class its type names; a type
    // with no case, such as OBJ_TABLE, writes only the shared columns.
    switch (obj->objType()) {
    case OBJ_LINE:
        writeLine(static_cast<const ControlObjLine *>(obj), row);
        break;
    case OBJ_RECT:
        writeLine(static_cast<const ControlObjRect *>(obj), row);
        break;
    case OBJ_EDIT: {
        auto *edit = static_cast<const ControlObjEdit *>(obj);
        writeInputText(edit, row);
        writeEdit(edit, row);
        row.setReserve6(flag(edit->isZeroClear()));
        row.setReserve11(edit->usrRegExpPattern());
        row.setReserve12(edit->placeholder());
        break;
    }
    case OBJ_LABEL: {
        // A label is cast to ControlObjEdit and shares writeEdit, but writes none of the input
        // flags, so reading it back leaves those as the new object had them.
        auto *label = static_cast<const ControlObjEdit *>(obj);
        row.setDefaultValue(label->presetData().toString());
        row.setPrintFont(fontToText(label));
        row.setPrintFontColor(int(label->fontColor()));
        writeEdit(label, row);
        break;
    }
    case OBJ_FINANCIAL_EDIT: {
        auto *amount = static_cast<const ControlObjFinancialEdit *>(obj);
        writeInputText(amount, row);
        row.setReserve1(num(int(amount->currencySign())));
        row.setReserve2(num(amount->unitRowPhyHeight()));
        // Reserve3 holds the range's end and Reserve4 its start; the read passes them to
        // setUnitRange as start, then end.
        row.setReserve3(num(amount->unitRange().end));
        row.setReserve4(num(amount->unitRange().start));
        row.setReserve5(flag(amount->isDrawMonetaryUnit()));
        row.setReserve7(flag(amount->isShowZero()));
        break;
    }
    case OBJ_SEPERATE_EDIT: {
        auto *cells = static_cast<const ControlObjSeperateEdit *>(obj);
        writeInputText(cells, row);
        // Every column is written whatever the mode, but readSeperate reads the unit range, prefix
        // and unit flags only in monetary mode, and the editable count only in the other modes.
        row.setReserve1(num(int(cells->seperateMode())));
        row.setReserve2(num(cells->numOfEditable()));
        row.setReserve3(num(cells->unitRange().end));
        row.setReserve4(num(cells->unitRange().start));
        row.setReserve5(num(int(cells->prefixMode())));
        row.setReserve6(flag(cells->isPrefixAll()));
        row.setReserve7(num(cells->phyWidthOfSeperator()));
        row.setReserve8(flag(cells->isDrawMonetaryUnit()));
        break;
    }
    case OBJ_CHECKBOX: {
        auto *check = static_cast<const ControlObjCheckBox *>(obj);
        row.setReserve1(num(int(check->checkStyle())));
        row.setReserve2(check->checkGroupId());
        // Any nonzero state, partly checked included, is stored as "1" and read back as
        // Qt::Checked.
        row.setReserve3(flag(check->presetData().toInt() != 0));
        row.setIsResetOnNewTicket(check->isResetAtRenew());
        break;
    }
    case OBJ_COMBX: {
        auto *combo = static_cast<const ControlObjCombx *>(obj);
        row.setReserve1(flag(combo->isOptionsFromDB()));
        row.setReserve5(alignToText(combo->verAlign()));
        row.setReserve6(alignToText(combo->horAlign()));
        // Options are joined by ';': an option holding a ';' comes back as two options, and an
        // empty list comes back as one empty option.
        row.setReserve8(combo->optionList().join(QLatin1Char(';')));
        writeInputText(combo, row);
        row.setReserve7(num(int(combo->textFillingRule())));
        break;
    }
    case OBJ_DATETIME: {
        auto *date = static_cast<const ControlObjDatetime *>(obj);
        // The date writes only the enabled and read-only flags; readDatetime reads the same two.
        row.setIsUsed(date->isObjEnabled());
        row.setIsOnlyRead(date->isReadOnly());
        row.setDefaultValue(date->presetData().toString());
        row.setPrintFont(fontToText(date));
        row.setPrintFontColor(int(date->fontColor()));
        row.setReserve9(flag(date->isRealTime()));
        row.setReserve1(num(int(date->dateTimeFormat())));
        row.setReserve4(num(int(date->seperatorType())));
        row.setReserve2(num(date->orderType()));
        row.setReserve6(flag(date->isShowSeperator()));
        row.setReserve3(date->customDatetimeFormat());
        // Each size is followed by ';': sizes 40 and 30 give "40;30;".
        QString sizes;
        for (int size : date->splitSizes())
            sizes += num(size) + QLatin1Char(';');
        row.setReserve5(sizes);
        break;
    }
    case OBJ_PICTURE: {
        auto *picture = static_cast<const ControlObjPicture *>(obj);
        // The content bytes go in the picture column and the path in Reserve1; restorePicture
        // takes both back.
        row.setPicture(picture->contentData().toByteArray());
        row.setReserve1(picture->imgPath());
        row.setReserve2(num(int(picture->fillMode())));
        row.setReserve6(flag(picture->canQuery()));
        break;
    }
    case OBJ_BARCODE: {
        auto *barcode = static_cast<const ControlObjBarcode *>(obj);
        row.setDefaultValue(barcode->presetData().toString());
        row.setReserve3(num(barcode->symbology()));
        row.setReserve4(flag(barcode->hasReadableTxt()));
        row.setReserve11(num(barcode->QRcodeVersion()));
        row.setReserve12(num(barcode->QRcodeErrCorrection()));
        row.setReserve20(flag(barcode->isKeepRegionSz()));
        break;
    }
    default:
        break;
    }
}

// ---- row to object ----

template <typename LineKind> void readLine(const TicketsDetail &row, LineKind *line)
{
    // Text that does not parse reads as 0, so an empty row gives Qt::NoPen, width 0 and colour 0.
    line->setLineStyle(Qt::PenStyle(row.reserve1().toInt()));
    line->setLineWidthPhy(row.reserve2().toDouble());
    line->setLineColor(row.reserve3().toUInt());
}

void readFont(const TicketsDetail &row, ControlObjText *obj)
{
    obj->setPresetData(QVariant(row.defaultValue()));
    // Fonts are set only when the stored text splits into exactly six values; otherwise the object
    // keeps its font.
    textToFont(row.printFont(), obj);
    obj->setFontColor(uint(row.printFontColor()));
}

void readInputFlags(const TicketsDetail &row, ControlObjPrototype *obj)
{
    obj->setIsRequired(row.isRequired());
    obj->setObjEnabled(row.isUsed());
    obj->setIsReadOnly(row.isOnlyRead());
    obj->setIsResetAtRenew(row.isResetOnNewTicket());
}

void readEdit(const TicketsDetail &row, ControlObjEdit *edit)
{
    // Shared by the edit and the label; the filling rule in Reserve7 is read by each caller, not
    // here.
    readFont(row, edit);
    edit->setFormatType(Input_Format(row.reserve1().toInt()));
    edit->setCustomizedFormat(row.reserve2());
    edit->setPrefix(row.reserve3());
    edit->setVerAlign(textToVerAlign(row.reserve4()));
    edit->setHorAlign(textToHorAlign(row.reserve5()));
}

void readSeperate(const TicketsDetail &row, ControlObjSeperateEdit *cells)
{
    readInputFlags(row, cells);
    readFont(row, cells);
    cells->setSeperateMode(SeperateMode(row.reserve1().toInt()));
    // The mode is set first, since it decides which of the columns after it are read.
    if (cells->seperateMode() == SeperateMonetary) {
        cells->setUnitRange(row.reserve4().toInt(), row.reserve3().toInt());
        cells->setPrefixMode(Prefix_Mode(row.reserve5().toInt()));
        cells->setIsPrefixAll(isFlag(row.reserve6()));
        cells->setIsDrawMonetaryUnit(isFlag(row.reserve8()));
    } else {
        cells->setNumOfEditable(row.reserve2().toInt());
    }
    cells->setPhyWidthOfSeperator(row.reserve7().toDouble());
}

void readDatetime(const TicketsDetail &row, ControlObjDatetime *date)
{
    date->setObjEnabled(row.isUsed());
    date->setIsReadOnly(row.isOnlyRead());
    // Rebuilding of the section editors is held while the format settings arrive one by one and
    // released once after them.
    date->holdSectionRebuilds();
    readFont(row, date);
    date->setIsRealTime(isFlag(row.reserve9()));
    date->setDateTimeFormat(Datetime_Format(row.reserve1().toInt()));
    date->setSeperatorType(Datetime_Seperator_Type(row.reserve4().toInt()));
    date->setOrderType(row.reserve2().toInt());
    date->setIsShowSeperator(isFlag(row.reserve6()));
    date->setCustomDatetimeFormat(row.reserve3());
    date->releaseSectionRebuilds();
    QList<int> sizes;
    // An empty column splits into one empty part, which reads as size 0.
    for (const QString &part : row.reserve5().split(QLatin1Char(';')))
        sizes << part.toInt();
    date->setSplitSizes(sizes);
}

void readKind(const TicketsDetail &row, ControlObjPrototype *obj)
{
    switch (obj->objType()) {
    case OBJ_LINE:
        readLine(row, static_cast<ControlObjLine *>(obj));
        break;
    case OBJ_RECT:
        readLine(row, static_cast<ControlObjRect *>(obj));
        break;
    case OBJ_EDIT: {
        auto *edit = static_cast<ControlObjEdit *>(obj);
        // The edit reads the same four flags as readInputFlags, one by one.
        edit->setObjEnabled(row.isUsed());
        edit->setIsReadOnly(row.isOnlyRead());
        edit->setIsResetAtRenew(row.isResetOnNewTicket());
        edit->setIsRequired(row.isRequired());
        readEdit(row, edit);
        edit->setIsZeroClear(row.reserve6().toInt() == 1);
        edit->setTextFillingRule(Text_Filling_Rule(row.reserve7().toInt()));
        edit->setUsrRegExpPattern(row.reserve11());
        edit->setPlaceholder(row.reserve12());
        break;
    }
    case OBJ_LABEL: {
        auto *label = static_cast<ControlObjEdit *>(obj);
        readEdit(row, label);
        label->setTextFillingRule(Text_Filling_Rule(row.reserve7().toInt()));
        break;
    }
    case OBJ_FINANCIAL_EDIT: {
        auto *amount = static_cast<ControlObjFinancialEdit *>(obj);
        readInputFlags(row, amount);
        readFont(row, amount);
        amount->setUnitRange(row.reserve4().toInt(), row.reserve3().toInt());
        amount->setIsDrawMonetaryUnit(isFlag(row.reserve5()));
        amount->setIsShowZero(isFlag(row.reserve7()));
        // Reserve1, written from currencySign, is read back through setCurrency.
        amount->setCurrency(Currency(row.reserve1().toInt()));
        amount->setUnitRowPhyHeight(row.reserve2().toDouble());
        break;
    }
    case OBJ_SEPERATE_EDIT:
        readSeperate(row, static_cast<ControlObjSeperateEdit *>(obj));
        break;
    case OBJ_CHECKBOX: {
        auto *check = static_cast<ControlObjCheckBox *>(obj);
        check->setCheckStyle(Check_Style(row.reserve1().toInt()));
        check->setCheckGroupId(row.reserve2());
        // The preset is the check state as an int: "1" gives Qt::Checked, any other text
        // Qt::Unchecked.
        check->setPresetData(QVariant(int(isFlag(row.reserve3()) ? Qt::Checked : Qt::Unchecked)));
        check->setIsResetAtRenew(row.isResetOnNewTicket());
        break;
    }
    case OBJ_COMBX: {
        auto *combo = static_cast<ControlObjCombx *>(obj);
        combo->setIsOptionsFromDB(isFlag(row.reserve1()));
        combo->setVerAlign(textToVerAlign(row.reserve5()));
        combo->setHorAlign(textToHorAlign(row.reserve6()));
        combo->setOptionList(row.reserve8().split(QLatin1Char(';')));
        combo->setObjEnabled(row.isUsed());
        combo->setIsReadOnly(row.isOnlyRead());
        combo->setIsResetAtRenew(row.isResetOnNewTicket());
        combo->setIsRequired(row.isRequired());
        readFont(row, combo);
        combo->setTextFillingRule(Text_Filling_Rule(row.reserve7().toInt()));
        break;
    }
    case OBJ_DATETIME:
        readDatetime(row, static_cast<ControlObjDatetime *>(obj));
        break;
    case OBJ_PICTURE: {
        auto *picture = static_cast<ControlObjPicture *>(obj);
        // The image and content come from the stored bytes, the path from Reserve1.
        restorePicture(picture, row.reserve1(), row.picture());
        picture->setFillMode(Picture_Fill_Mode(row.reserve2().toInt()));
        picture->setCanQuery(isFlag(row.reserve6()));
        break;
    }
    case OBJ_BARCODE: {
        auto *barcode = static_cast<ControlObjBarcode *>(obj);
        // The barcode's content is its preset, stored as text; no font or input flags are kept for
        // it.
        barcode->setPresetData(QVariant(row.defaultValue()));
        barcode->setSymbology(row.reserve3().toInt());
        barcode->setHasReadableTxt(isFlag(row.reserve4()));
        barcode->setQRcodeVersion(row.reserve11().toInt());
        barcode->setQRcodeErrCorrection(row.reserve12().toInt());
        barcode->setIsKeepRegionSz(isFlag(row.reserve20()));
        break;
    }
    default:
        break;
    }
}

} // namespace

void detailFromObj(const QString &ticketName, const ControlObjPrototype *obj, TicketsDetail &row)
{
    // Shared columns first, then the kind's own through writeKind.
    row.setTicketName(ticketName);
    row.setWidgetName(obj->controlObjID());
    row.setWidgetType(int(obj->objType()));
    row.setPrintMarginLeft(obj->phyPos().x());
    row.setPrintMarginTop(obj->phyPos().y());
    row.setPrintWidth(obj->phyWidth());
    row.setPrintHeight(obj->phyHeight());
    row.setIsLocked(obj->isLocked());
    row.setIsVisible(obj->isObjVisible());
    row.setIsPrint(obj->isPrint());
    // The z value is truncated to an int: 3.7 is saved as 3 and restored as 3.0.
    row.setZOrder(int(obj->zValue()));
    row.setRelevanceTable(obj->tableDB());
    row.setRelevanceColumn(obj->columnDB());
    writeKind(obj, row);
}

ControlObjPrototype *objFromDetail(const TicketsDetail &row)
{
    // A type outside OBJ_LINE to OBJ_TABLE gives no object, as does a type inside it that the
    // factory does not build.
    if (row.widgetType() < OBJ_LINE || row.widgetType() > OBJ_TABLE)
        return nullptr;
    // A date object's section editors are built once, when readDatetime()
    // releases them for the row's settings: built at construction they would
    // only be thrown away there.
    ControlObjPrototype *obj = row.widgetType() == OBJ_DATETIME
                                   ? new ControlObjDatetime(nullptr, SectionBuild::Held)
                                   : ControlFactory::factory(ObjType(row.widgetType()));
    if (!obj)
        return nullptr;
    // The stored name becomes both the current and the original id.
    obj->setControlObjID(row.widgetName());
    obj->setOriginalID(row.widgetName());
    obj->setPhyRect(
        QRectF(row.printMarginLeft(), row.printMarginTop(), row.printWidth(), row.printHeight()));
    obj->setIsLocked(row.isLocked());
    obj->setObjVisible(row.isVisible());
    obj->setIsPrint(row.isPrint());
    obj->setZValue(double(row.zOrder()));
    obj->bindToDB(row.relevanceTable(), row.relevanceColumn());
    // The kind's columns come last, after the shared ones, and readKind casts by the type this
    // object was built for.
    readKind(row, obj);
    return obj;
}

QString fontToText(const ControlObjText *obj)
{
    // The QFont only carries the flags; bold is written as True for a weight above Medium. Arial,
    // bold, 10.5 pt gives
    // "Bold=True,Underline=False,Strikethrough=False,Italic=False,Name=Arial,Size=10.5".
    QFont font(obj->fontFamily());
    font.setWeight(obj->isBold() ? QFont::Bold : QFont::Normal);
    font.setItalic(obj->isItalic());
    font.setUnderline(obj->isUnderline());
    font.setStrikeOut(obj->isStrikeOut());
    auto trueFalse = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    return QStringLiteral("Bold=%1,Underline=%2,Strikethrough=%3,Italic=%4,Name=%5,Size=%6")
        .arg(trueFalse(font.weight() > QFont::Medium), trueFalse(font.underline()),
             trueFalse(font.strikeOut()), trueFalse(font.style() != QFont::StyleNormal),
             font.family(), num(obj->fontPtSz()));
}

void textToFont(const QString &text, ControlObjText *obj)
{
    // Each run of letters followed by '=' is removed and the rest split on commas, so values are
    // taken by position: 0 bold, 1 underline, 2 strikethrough, 3 italic, 4 family, 5 size. A
    // family name with a comma gives more than six parts, and then nothing is set.
    static const QRegularExpression keys(QStringLiteral("([a-z]|[A-Z])*="));
    QString values = text;
    values.remove(keys);
    const QStringList parts = values.split(QLatin1Char(','));
    if (parts.size() != 6)
        return;
    // Only the exact text "True" counts as on.
    const auto isTrue = [&parts](int i) { return parts.at(i) == QLatin1String("True"); };
    obj->setFontStyle(parts.at(4), isTrue(0), isTrue(1), isTrue(2), isTrue(3));
    obj->setFontPtSz(parts.at(5).toDouble());
}

QString alignToText(Qt::Alignment align)
{
    // Right and bottom both give "1", the two centres "2", and anything else, left, top or a
    // combined alignment, "0"; the reader for the axis gives the direction back.
    switch (int(align)) {
    case Qt::AlignRight:
    case Qt::AlignBottom:
        return QStringLiteral("1");
    case Qt::AlignHCenter:
    case Qt::AlignVCenter:
        return QStringLiteral("2");
    default:
        return QStringLiteral("0");
    }
}

Qt::Alignment textToHorAlign(const QString &text)
{
    if (text == QLatin1String("0"))
        return Qt::AlignLeft;
    if (text == QLatin1String("1"))
        return Qt::AlignRight;
    // Any text but "0" and "1", an empty column included, reads as centred; textToVerAlign below
    // does the same.
    return Qt::AlignHCenter;
}

Qt::Alignment textToVerAlign(const QString &text)
{
    if (text == QLatin1String("0"))
        return Qt::AlignTop;
    if (text == QLatin1String("1"))
        return Qt::AlignBottom;
    return Qt::AlignVCenter;
}

void restorePicture(ControlObjPicture *picture, const QString &path, const QByteArray &bytes)
{
    // Bytes that do not decode give a null QImage.
    picture->setImage(QImage::fromData(bytes));
    // setImage stores its own PNG encoding of the decoded image; the stored
    // bytes, which decode to that same image, stay the content instead.
    picture->ControlObjPrototype::setContentData(QVariant(bytes));
    picture->restoreImgPath(path);
}
