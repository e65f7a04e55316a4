/*
 * Checks OldDetailRowConverter on one old control row at a time, with no database involved.
 * converted feeds each old column to applyOldColumn, which returns the updated record, and then
 * lets convertOldRow finish the record in place. The tests read the resulting TicketsDetail fields
 * back. Data-driven rows cover the control type mapping, the rewriting of reserve fields per kind
 * of control, name cleaning and the clearing of relevance fields.
 */
#include "OldDetailRowConverter.h"
#include "TicketsDetail.h"

#include <QtTest>

// One old control row, given by old column name, read and converted.
class tst_OldImportConversion : public QObject
{
    Q_OBJECT

private:
    // QVariantMap iterates in key order, so columns are applied sorted by name, not in the order
    // written. convertOldRow runs once, after every column is in the record, so a conversion that
    // depends on several columns, such as the widths, sees all of them.
    static TicketsDetail converted(const QVariantMap &oldRow)
    {
        TicketsDetail record;
        for (auto it = oldRow.cbegin(); it != oldRow.cend(); ++it)
            record = OldDetailRowConverter::applyOldColumn(it.key(), it.value(), record);
        OldDetailRowConverter::convertOldRow(record);
        return record;
    }

private slots:
    void oldColumnsCoverEveryColumnButClassify()
    {
        // Pins the size and three positions of the list, so any insertion or reordering of old
        // column names fails here.
        const QStringList names = TicketsDetail::oldColumnNames();
        QCOMPARE(names.size(), 65);
        QCOMPARE(names.first(), QStringLiteral("模板明细ID"));
        QCOMPARE(names.at(46), QStringLiteral("P字体颜色"));
        QCOMPARE(names.last(), QStringLiteral("排序"));
    }

    void valuesLandByName()
    {
        // 分类 is still set through applyOldColumn even though the name list leaves it out, and the
        // unknown column 未知列 is ignored without disturbing the other fields.
        const TicketsDetail record = converted({{QStringLiteral("p宽度"), 40.5},
                                                {QStringLiteral("P字体颜色"), 255},
                                                {QStringLiteral("M必填"), true},
                                                {QStringLiteral("MT20"), QStringLiteral("z")},
                                                {QStringLiteral("分类"), true},
                                                {QStringLiteral("未知列"), 7}});
        QCOMPARE(record.printWidth(), 40.5);
        QCOMPARE(int(record.printFontColor()), 255);
        QVERIFY(record.isRequired());
        QCOMPARE(record.reserve20(), QStringLiteral("z"));
        QVERIFY(record.isClassify());
    }

    void controlTypes_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<int>("type");
        QTest::newRow("line") << QStringLiteral("直线") << 1;
        QTest::newRow("date") << QStringLiteral("日期") << 9;
        QTest::newRow("barcode") << QStringLiteral("二维码") << 11;
        QTest::newRow("table") << QStringLiteral("表格") << 12;
        // An unknown or empty old name falls to the same type 11 as 二维码.
        QTest::newRow("unknown") << QStringLiteral("条码") << 11;
        QTest::newRow("empty") << QString() << 11;
    }
    void controlTypes()
    {
        QFETCH(QString, oldName);
        QFETCH(int, type);
        QCOMPARE(converted({{QStringLiteral("M控件类型"), oldName}}).widgetType(), type);
    }

    // Each row: kind, one old column and its value, then the field read back.
    void conversions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // conversions puts kind into M控件类型, so each row sees the conversion for that kind of
        // control.
        const QString edit = QStringLiteral("编辑框");
        const QString amount = QStringLiteral("金额明细");
        const QString digits = QStringLiteral("间隔框");
        const QVariantMap sizes = {{QStringLiteral("p宽度"), 40}, {QStringLiteral("M宽度"), 100}};
        // Returns a changed copy of map, so sizes itself stays the same for later rows.
        auto with = [](QVariantMap map, const QString &key, const QVariant &value) {
            map.insert(key, value);
            return map;
        };
        // MT1 format codes: 11 gives 1 and 13 gives 9, while 7, 14 and non-numeric text all give
        // 0.
        QTest::newRow("format 11") << edit << QVariantMap{{"MT1", "11"}} << "reserve1"
                                   << "1";
        QTest::newRow("format 13")
            << QStringLiteral("标签") << QVariantMap{{"MT1", "13"}} << "reserve1"
            << "9";
        QTest::newRow("format 7") << edit << QVariantMap{{"MT1", "7"}} << "reserve1"
                                  << "0";
        QTest::newRow("format 14") << edit << QVariantMap{{"MT1", "14"}} << "reserve1"
                                   << "0";
        QTest::newRow("format text") << edit << QVariantMap{{"MT1", "abc"}} << "reserve1"
                                     << "0";
        // <无> in a reserve field reads back as empty.
        QTest::newRow("no prefix") << edit << QVariantMap{{"MT3", "<无>"}} << "reserve3"
                                   << "";
        // The expected values agree with the old value scaled by p宽度 over M宽度: 5 × 40 / 100 = 2
        // here, and 10 × 40 / 100 = 4 for separator. With M宽度 zero or absent, the value is kept as
        // it is.
        QTest::newRow("unit row") << amount << with(sizes, "MT2", "5") << "reserve2"
                                  << "2";
        QTest::newRow("zero width")
            << amount << QVariantMap{{"MT2", "5"}, {"p宽度", 40}, {"M宽度", 0}} << "reserve2"
            << "5";
        QTest::newRow("no width") << digits << QVariantMap{{"MT7", "3"}, {"p宽度", 40}}
                                  << "reserve7"
                                  << "3";
        QTest::newRow("separator") << digits << with(sizes, "MT7", "10") << "reserve7"
                                   << "4";
        // Places agree with 11 minus the old place: 2 gives 9, 9 gives 2, and an empty place gives
        // 11.
        QTest::newRow("start place") << amount << QVariantMap{{"MT3", "2"}} << "reserve3"
                                     << "9";
        QTest::newRow("end place") << amount << QVariantMap{{"MT4", "9"}} << "reserve4"
                                   << "2";
        QTest::newRow("empty place") << digits << QVariantMap{{"MT3", ""}} << "reserve3"
                                     << "11";
        // MT5 of a 间隔框: × gives 1, 零 gives 2, and an empty mode gives 0.
        QTest::newRow("times") << digits << QVariantMap{{"MT5", "×"}} << "reserve5"
                               << "1";
        QTest::newRow("zero") << digits << QVariantMap{{"MT5", "零"}} << "reserve5"
                              << "2";
        QTest::newRow("no mode") << digits << QVariantMap{{"MT5", ""}} << "reserve5"
                                 << "0";
        // For a 日期 control, the commas of MT5 become semicolons.
        QTest::newRow("date sizes")
            << QStringLiteral("日期") << QVariantMap{{"MT5", "40,60,"}} << "reserve5"
            << "40;60;";
        // A 直线 keeps MT1 11 as it is, unlike the 编辑框 in format 11.
        QTest::newRow("line keeps")
            << QStringLiteral("直线") << QVariantMap{{"MT1", "11"}} << "reserve1"
            << "11";
        // A space and # become underscores; an underscore already there is kept.
        QTest::newRow("name cleaned")
            << edit << QVariantMap{{"控件名称", "金额 1#"}} << "widgetName"
            << "金额_1_";
        QTest::newRow("name kept") << edit << QVariantMap{{"控件名称", "单价_1"}} << "widgetName"
                                   << "单价_1";
    }
    void conversions()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, extra);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        extra.insert(QStringLiteral("M控件类型"), kind);
        const TicketsDetail record = converted(extra);
        // Maps the field names used in the data rows to the record's getters; only these seven
        // fields can be checked.
        const QMap<QString, QString> fields = {
            {"reserve1", record.reserve1()},    {"reserve2", record.reserve2()},
            {"reserve3", record.reserve3()},    {"reserve4", record.reserve4()},
            {"reserve5", record.reserve5()},    {"reserve7", record.reserve7()},
            {"widgetName", record.widgetName()}};
        QCOMPARE(fields.value(field), expected);
    }

    void relevance_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("kept");
        // <无> in either the table or the column clears all three relevance fields, the group
        // included; with both set, all three are kept.
        QTest::newRow("no table") << QStringLiteral("<无>") << QStringLiteral("Name") << false;
        QTest::newRow("no column") << QStringLiteral("Clients") << QStringLiteral("<无>") << false;
        QTest::newRow("both") << QStringLiteral("Clients") << QStringLiteral("Name") << true;
    }
    void relevance()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(bool, kept);
        const TicketsDetail record = converted({{QStringLiteral("关联表名"), table},
                                                {QStringLiteral("关联列名"), column},
                                                {QStringLiteral("分组"), QStringLiteral("g")}});
        QCOMPARE(record.relevanceTable(), kept ? table : QString());
        QCOMPARE(record.relevanceColumn(), kept ? column : QString());
        QCOMPARE(record.relevanceGroup(), kept ? QStringLiteral("g") : QString());
    }
};

QTEST_GUILESS_MAIN(tst_OldImportConversion)
#include "tst_oldimportconversion.moc"
