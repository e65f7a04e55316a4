/*
 * Checks ControlFactory::factory for each stored kind number: 1 to 12 each give a new object of
 * one class with that objType, outside any scene and without a parent, while numbers just outside
 * that range give null. Class identity is checked by comparing typeid names of the dynamic type,
 * so a subclass would not pass for its base. The label case also checks through dynamic_cast that
 * a label counts as an edit.
 */
#include "ControlFactory.h"
#include "ControlObjBarcode.h"
#include "ControlObjCheckBox.h"
#include "ControlObjCombx.h"
#include "ControlObjDatetime.h"
#include "ControlObjEdit.h"
#include "ControlObjFinancialEdit.h"
#include "ControlObjLabel.h"
#include "ControlObjLine.h"
#include "ControlObjPicture.h"
#include "ControlObjRect.h"
#include "ControlObjSeperateEdit.h"
#include "ControlObjTable.h"
#include "TestFonts.h"

#include <QtTest>

#include <memory>
#include <typeinfo>

namespace {

// The implementation-defined typeid name is only compared with another typeid name from the same
// build, never read as text.
template <class T> QString nameOf()
{
    return QString::fromLatin1(typeid(T).name());
}

} // namespace

// Every stored kind number gives an object of its class; others give none.
class TestControlFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void makesEachKind_data();
    void makesEachKind();
    void labelIsAnEdit();
    void noKindGivesNull_data();
    void noKindGivesNull();
};

void TestControlFactory::makesEachKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::newRow("line") << 1 << nameOf<ControlObjLine>();
    QTest::newRow("rectangle") << 2 << nameOf<ControlObjRect>();
    QTest::newRow("edit") << 3 << nameOf<ControlObjEdit>();
    QTest::newRow("amount box") << 4 << nameOf<ControlObjFinancialEdit>();
    QTest::newRow("separated digits") << 5 << nameOf<ControlObjSeperateEdit>();
    QTest::newRow("check box") << 6 << nameOf<ControlObjCheckBox>();
    QTest::newRow("label") << 7 << nameOf<ControlObjLabel>();
    QTest::newRow("combo box") << 8 << nameOf<ControlObjCombx>();
    QTest::newRow("date and time") << 9 << nameOf<ControlObjDatetime>();
    QTest::newRow("picture") << 10 << nameOf<ControlObjPicture>();
    QTest::newRow("barcode") << 11 << nameOf<ControlObjBarcode>();
    QTest::newRow("table") << 12 << nameOf<ControlObjTable>();
}

void TestControlFactory::makesEachKind()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    // The caller owns the returned object, and unique_ptr deletes it at the end of each row.
    std::unique_ptr<ControlObjPrototype> obj(ControlFactory::factory(static_cast<ObjType>(type)));
    QVERIFY(obj);
    // typeid on a reference to a polymorphic object gives its dynamic type, whereas typeid on the
    // pointer would give only the static pointer type.
    ControlObjPrototype &made = *obj;
    QCOMPARE(QString::fromLatin1(typeid(made).name()), className);
    QCOMPARE(int(obj->objType()), type);
    // A new object must stand alone, with no parent item and no scene.
    QVERIFY(!obj->parentItem());
    QVERIFY(!obj->scene());
}

void TestControlFactory::labelIsAnEdit()
{
    std::unique_ptr<ControlObjPrototype> obj(ControlFactory::factory(OBJ_LABEL));
    // A label passes as both ControlObjLabel and ControlObjEdit yet reports OBJ_LABEL, so checking
    // objType tells them apart while a dynamic_cast to ControlObjEdit accepts both.
    QVERIFY(dynamic_cast<ControlObjLabel *>(obj.get()));
    QVERIFY(dynamic_cast<ControlObjEdit *>(obj.get()));
    QCOMPARE(obj->objType(), OBJ_LABEL);
}

void TestControlFactory::noKindGivesNull_data()
{
    QTest::addColumn<int>("type");
    // 0, 13 and -1 sit just outside the 1 to 12 range that the other rows cover.
    QTest::newRow("0") << 0;
    QTest::newRow("13") << 13;
    QTest::newRow("-1") << -1;
}

void TestControlFactory::noKindGivesNull()
{
    QFETCH(int, type);
    QVERIFY(!ControlFactory::factory(static_cast<ObjType>(type)));
}

QTEST_MAIN(TestControlFactory)
#include "tst_controlfactory.moc"
