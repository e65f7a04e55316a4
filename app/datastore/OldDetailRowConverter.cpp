#include "OldDetailRowConverter.h"

#include "TicketsDetailColumns.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace {

const QString noneText = QStringLiteral("<无>");

// Old column name -> index into ticketsDetailColumns(). After the key, the old
// columns follow the new ones in order; "分类" is known but never requested.
const QHash<QString, int> &columnIndexes()
{
    static const QHash<QString, int> indexes = [] {
        QHash<QString, int> result;
        const QStringList names = TicketsDetail::oldColumnNames();
        for (int i = 1; i < names.size(); ++i)
            result.insert(names.at(i), i - 1);
        result.insert(QStringLiteral("分类"), int(ticketsDetailColumns().size()) - 1);
        return result;
    }();
    return indexes;
}

// Texts that are not a decimal integer count as 0.
int intOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Old sizes were screen pixels; the new ones are millimetres in the ratio of
// print to display width. Without a usable display width the ratio is
// unknown and the number stays as it was rather than becoming inf or nan.
QString physicalSize(const QString &pixels, double printWidth, double displayWidth)
{
    const double n = intOf(pixels);
    double size = n;
    if (displayWidth > 0.0 && std::isfinite(printWidth)) {
        const double scaled = n * printWidth / displayWidth;
        if (std::isfinite(scaled))
            size = scaled;
    }
    return QString::number(size, 'g', 6);
}

QString reversedUnitPlace(const QString &text)
{
    return QString::number(11 - intOf(text));
}

QString newFormatCode(const QString &oldCode)
{
    static const int codes[] = {2, 3, 4, 5, 6, 0, 0, 0, 7, 8, 1, 10, 9};
    const int code = intOf(oldCode);
    return QString::number(code >= 1 && code <= 13 ? codes[code - 1] : 0);
}

} // namespace

TicketsDetail OldDetailRowConverter::applyOldColumn(const QString &oldName, const QVariant &value,
                                                    TicketsDetail record)
{
    if (oldName == QStringLiteral("模板明细ID")) {
        record.setId(value.toInt());
        return record;
    }
    if (oldName == QStringLiteral("M控件类型")) {
        record.setWidgetType(TicketsDetail::objTypeOfOldName(value.toString()));
        return record;
    }
    const auto found = columnIndexes().constFind(oldName);
    if (found != columnIndexes().constEnd())
        ticketsDetailColumns()[std::size_t(found.value())].setValue(record, value);
    return record;
}

void OldDetailRowConverter::convertOldRow(TicketsDetail &record)
{
    static const QRegularExpression outsideRule(QStringLiteral("[^0-9a-zA-Z\\x{4E00}-\\x{9FA5}_]"));
    QString name = record.widgetName();
    record.setWidgetName(name.replace(outsideRule, QStringLiteral("_")));
    switch (record.widgetType()) {
    case 3: // edit
    case 7: // label
        convertTextFormat(record);
        break;
    case 4:
        convertFinancialEdit(record);
        break;
    case 5:
        convertSeperateEdit(record);
        break;
    case 9: {
        QString sizes = record.reserve5();
        record.setReserve5(sizes.replace(QLatin1Char(','), QLatin1Char(';')));
        break;
    }
    default:
        break;
    }
    convertRelevance(record);
}

void OldDetailRowConverter::convertTextFormat(TicketsDetail &record)
{
    if (record.reserve3() == noneText)
        record.setReserve3(QString());
    record.setReserve1(newFormatCode(record.reserve1()));
}

// The old unit places were counted from the left, the new ones from the right.
void OldDetailRowConverter::convertFinancialEdit(TicketsDetail &record)
{
    record.setReserve2(physicalSize(record.reserve2(), record.printWidth(), record.displayWidth()));
    record.setReserve3(reversedUnitPlace(record.reserve3()));
    record.setReserve4(reversedUnitPlace(record.reserve4()));
}

void OldDetailRowConverter::convertSeperateEdit(TicketsDetail &record)
{
    record.setReserve7(physicalSize(record.reserve7(), record.printWidth(), record.displayWidth()));
    record.setReserve3(reversedUnitPlace(record.reserve3()));
    record.setReserve4(reversedUnitPlace(record.reserve4()));
    const QString mode = record.reserve5();
    if (mode == QStringLiteral("×"))
        record.setReserve5(QStringLiteral("1"));
    else if (mode == QStringLiteral("零"))
        record.setReserve5(QStringLiteral("2"));
    else
        record.setReserve5(QStringLiteral("0"));
}

void OldDetailRowConverter::convertRelevance(TicketsDetail &record)
{
    if (record.relevanceTable() == noneText || record.relevanceColumn() == noneText) {
        record.setRelevanceTable(QString());
        record.setRelevanceColumn(QString());
        record.setRelevanceGroup(QString());
    }
}
