/*
 * Drives FxController against a scene of edit objects and against a workspace on a temporary
 * database. The check rows give a formula text to checkAll and compare the pass, the line of the
 * first fault and its message. The run rows preset contents, call onContentChanged for one id and
 * compare contents afterwards; followArrivedValues does the same for a set of ids that arrived
 * together. Each row builds a fresh Ticket and controller, so nothing carries over between rows.
 * The last tests call the static script runner directly and store text through a workspace's
 * controller.
 */
#include "CanvasFixture.h"
#include "FxController.h"
#include "WorkSpaceFixture.h"

#include <QtTest>
#include <cmath>

// The formulas of one ticket: checks before storing, runs on content
// changes, the stored text.
class TestFxController : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void run_data();
    void run();
    void followArrivedValues_data();
    void followArrivedValues();
    void watchdogStopsAnEndlessScript();
    void saveStoresAndReloads();
    void saveOfAMissingTicketFails();
};

namespace {

// Every id a formula is meant to find must be in this list; ids outside it (X, Q, Z) are expected
// to be reported as not found. The rows named "ids no script knows" use the last two entries.
const QStringList ids = {"A", "B", "C", "Total", "Sub1", "Sub2", "Sub3", "1号", "new"};

// Objects of every id of the table, on a scene of their own.
struct Ticket : CanvasFixture
{
    Ticket()
    {
        // Each object is 40 by 6 and the tops step by 8, so the nine objects stack from y 5 to y
        // 77 without overlapping.
        for (int i = 0; i < ids.size(); ++i)
            place(OBJ_EDIT, QRectF(10, 5 + 8 * i, 40, 6), ids.at(i));
    }
    // Tests dereference the result directly, so only ids from the list above may be passed.
    ControlObjPrototype *obj(const QString &id) const { return manage()->objById(id); }
};

// The type and text of a content, so that doubles, texts and the invalid
// value compare exactly (and infinity equals itself).
QString shown(const QVariant &value)
{
    // For example 3.5 gives "double:3.5" while the text "3.5" gives "QString:3.5", so a row
    // expecting a computed number fails if the content stayed text; the invalid value gives ":".
    return QString::fromLatin1(value.typeName()) + ':' + value.toString();
}

} // namespace

void TestFxController::check_data()
{
    QTest::addColumn<QString>("text");
    // The number of the first faulty line, counted over non-empty lines from 1; 0 only for the
    // empty text.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message"); // empty: passes

    QTest::newRow("empty text") << "" << 0 << "";
    QTest::newRow("sum") << "[Total]=[Sub1]+[Sub2]+[Sub3]" << 1 << "";
    QTest::newRow("target on the right") << "[Sub1]+[Sub2]=[Total]" << 1 << "";
    QTest::newRow("spaces") << "[A] = [B] + [C]" << 1 << "";
    QTest::newRow("leading minus") << "[A]=-[B]" << 1 << "";
    // × and ÷ are accepted as well as * and /; the "leading product" row shows × reported as '*'.
    QTest::newRow("display signs") << "[A]=[B]×[C]÷2" << 1 << "";
    // An open parenthesis passes the check; the run row "does not compile" shows the same line
    // failing only when evaluated.
    QTest::newRow("parenthesis left open") << "[A]=([B]+1" << 1 << "";
    QTest::newRow("ids no script knows") << "[1号]=[new]*2" << 1 << "";
    // A line with one lone object on each side is an equation and passes.
    QTest::newRow("equation") << "[A]=[B]" << 1 << "";
    QTest::newRow("no equals") << "[A]" << 1 << "Expected '='";
    QTest::newRow("two equals") << "[A]=[B]=[C]" << 1 << "Unexpected '='";
    QTest::newRow("neither side") << "[X]=[Y]" << 1 << "[X] and [Y] not found.";
    // A bare number on the right is reported as if it were an object named 5.
    QTest::newRow("number as equation") << "[A]=5" << 1 << "[5] not found.";
    // When neither side is a lone object, the message shows the right side with its brackets
    // dropped, so [B]+2 reads as [B+2].
    QTest::newRow("no single target") << "[A]+1=[B]+2" << 1 << "[B+2] not found.";
    QTest::newRow("unknown operand") << "[A]=[Q]+1" << 1 << "[Q] not found.";
    QTest::newRow("leading product") << "[A]=×[B]" << 1 << "Unexpected operator '*'.";
    QTest::newRow("trailing plus") << "[A]=[B]+" << 1 << "Unexpected operator '+'.";
    // Two operators in a row are refused, while the single leading minus of "[A]=-[B]" passes;
    // this message names no operator.
    QTest::newRow("two operators") << "[A]=[B]+-[C]" << 1 << "Unexpected operator.";
    QTest::newRow("two objects") << "[A]=[B][C]+1" << 1 << "Expected an operator between two obj.";
    QTest::newRow("number by object")
        << "[A]=2[B]+1" << 1 << "Expected an operator between Number and Obj.";
    // Letters outside brackets are refused, and the message names the first one, the f of
    // function.
    QTest::newRow("endless function")
        << "[A]=1+(function(){while(1);})()" << 1 << "Unexpected character 'f'.";
    QTest::newRow("bracket left open") << "[A]=[B+1" << 1 << "Unexpected character '['.";
    QTest::newRow("first of two faults, empty lines not counted")
        << "[A]=[B]\n\n[A]=[Q]+1\n[A]=[B]+" << 2 << "[Q] not found.";
    const QString tooLong("The formulas are too long: at most 10000 characters.");
    // 7 + 5000 + 3 = 5010 characters is within the limit, so the run of minus signs is parsed and
    // refused as an operator fault.
    QTest::newRow("a run of minus signs")
        << "[A]=[B]" + QString(5000, '-') + "[C]" << 1 << "Unexpected operator.";
    QTest::newRow("100,000 minus signs")
        << "[A]=[B]" + QString(100000, '-') + "[C]" << 1 << tooLong;
    // The text totals 10 + 8 + 10000 = 10018 characters; the first line alone is valid, and the
    // expected line is 2.
    QTest::newRow("second line passes the limit")
        << "[A]=[B]+1\n[A]=[B]+" + QString(10000, '1') << 2 << tooLong;
}

void TestFxController::check()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, message);
    Ticket ticket;
    FxController fx("Bank", "Slip", ticket.manage());
    fx.setFormulaText(text);
    // checkAll returns true exactly when no message is expected; errorLine and errorString are
    // read after it, so they describe this call.
    QCOMPARE(fx.checkAll(), message.isEmpty());
    QCOMPARE(fx.errorLine(), line);
    QCOMPARE(fx.errorString(), message);
}

void TestFxController::run_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("contents");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("message"); // empty: the pass succeeds
    // Only the listed ids are compared; a double means a computed number was written, a string
    // means the content was kept or copied as text.
    QTest::addColumn<QVariantMap>("expected");

    // The empty operand counts as zero: 1 + 2.5 + 0 = 3.5.
    QTest::newRow("sum with an empty operand")
        << "[Total]=[Sub1]+[Sub2]+[Sub3]"
        << QVariantMap{{"Sub1", "1"}, {"Sub2", "2.5"}, {"Sub3", ""}} << "Sub1"
        << "" << QVariantMap{{"Total", 3.5}};
    QTest::newRow("target on the right")
        << "[Sub1]+[Sub2]=[Total]" << QVariantMap{{"Sub1", "1"}, {"Sub2", "2"}} << "Sub2"
        << "" << QVariantMap{{"Total", 3.0}};
    // "-2." is read as -2, so 1 + (-2) = -1.
    QTest::newRow("spaces") << "[A] = [B] + [C]" << QVariantMap{{"B", "1"}, {"C", "-2."}} << "B"
                            << "" << QVariantMap{{"A", -1.0}};
    // B appears in no formula, yet the line still runs and writes 5.
    QTest::newRow("constant") << "[A]=5+0" << QVariantMap{} << "B"
                              << "" << QVariantMap{{"A", 5.0}};
    QTest::newRow("ids no script knows") << "[1号]=[new]×2" << QVariantMap{{"new", "4"}} << "new"
                                         << "" << QVariantMap{{"1号", 8.0}};
    // An equation copies text: a change of A gives B the "1" of A, and the right-hand row does the
    // reverse.
    QTest::newRow("equation from the left")
        << "[A]=[B]" << QVariantMap{{"A", "1"}, {"B", "2"}} << "A"
        << "" << QVariantMap{{"A", "1"}, {"B", "1"}};
    QTest::newRow("equation from the right")
        << "[A]=[B]" << QVariantMap{{"A", "1"}, {"B", "2"}} << "B"
        << "" << QVariantMap{{"A", "2"}, {"B", "2"}};
    // For a change of an id the equation does not name, the right side wins and A takes B's "2".
    QTest::newRow("equation on another change")
        << "[A]=[B]" << QVariantMap{{"A", "1"}, {"B", "2"}} << "C"
        << "" << QVariantMap{{"A", "2"}, {"B", "2"}};
    // A = 1 becomes 2 only once: writing A does not start another pass, as the spy check in run
    // confirms.
    QTest::newRow("a cycle adds once") << "[A]=[A]+1" << QVariantMap{{"A", "1"}} << "A"
                                       << "" << QVariantMap{{"A", 2.0}};
    // Lines run top to bottom, so the second sees the first's result: Sub3 = 3 × 2 = 6, then Total
    // = 6 + 1 = 7.
    QTest::newRow("chain in order")
        << "[Sub3]=[Sub1]*2\n[Total]=[Sub3]+1" << QVariantMap{{"Sub1", "3"}} << "Sub1"
        << "" << QVariantMap{{"Sub3", 6.0}, {"Total", 7.0}};
    const QString noNumber("[A]'s result is not a finite number.");
    // The text passes checkAll but does not evaluate to a number, so A keeps "9".
    QTest::newRow("does not compile") << "[A]=([B]+1" << QVariantMap{{"A", "9"}, {"B", "1"}} << "B"
                                      << noNumber << QVariantMap{{"A", "9"}};
    // 4 / 0 is infinite and 0 / 0 is NaN; both are refused and A keeps "7".
    QTest::newRow("division by zero") << "[A]=[B]/0" << QVariantMap{{"A", "7"}, {"B", "4"}} << "B"
                                      << noNumber << QVariantMap{{"A", "7"}};
    QTest::newRow("zero by zero") << "[A]=[B]/0" << QVariantMap{{"A", "7"}, {"B", "0"}} << "B"
                                  << noNumber << QVariantMap{{"A", "7"}};
    // Thirty-one factors of 9999999999 give about 10^310, beyond the largest double near 1.8 ×
    // 10^308, so the product is infinite.
    QTest::newRow("overflow") << "[A]=" + QString("[B]*").repeated(30) + "[B]"
                              << QVariantMap{{"A", "7"}, {"B", "9999999999"}} << "B" << noNumber
                              << QVariantMap{{"A", "7"}};
    // A text that checkAll refuses can still be stored; the pass reports the same fault and leaves
    // Total as it was.
    QTest::newRow("stored line the editor refuses")
        << "[Total]=[Sub1]+/2/" << QVariantMap{{"Sub1", "5"}, {"Total", "1"}} << "Sub1"
        << "Unexpected operator." << QVariantMap{{"Total", "1"}};
    QTest::newRow("stored run of minus signs")
        << "[A]=[B]" + QString(5000, '-') + "[C]" << QVariantMap{{"A", "7"}, {"B", "1"}} << "B"
        << "Unexpected operator." << QVariantMap{{"A", "7"}};
    // The limit is applied to the whole text before any line runs: the valid first line does not
    // write A either.
    QTest::newRow("stored text beyond the limit")
        << "[A]=[B]+1\n[A]=[B]" + QString(100000, '-') + "[C]"
        << QVariantMap{{"A", "7"}, {"B", "1"}} << "B"
        << "The formulas are too long: at most 10000 characters." << QVariantMap{{"A", "7"}};
    // 010 counts as ten: 10 + 100 × 1.01 + 0.5 = 111.5, where reading it as octal would give
    // 109.5.
    QTest::newRow("numbers are decimal")
        << "[A]=010+[B]*1.010+0.50" << QVariantMap{{"B", "100"}} << "B"
        << "" << QVariantMap{{"A", 111.5}};
    // The pass stops at the first failing line, so the second line is not applied either and A
    // stays "0" although B is "7".
    QTest::newRow("grouping separator stops the pass")
        << "[Total]=[Sub1]+[Sub2]\n[A]=[B]"
        << QVariantMap{{"Sub1", "1,000.00"}, {"Total", "0"}, {"A", "0"}, {"B", "7"}} << "Sub1"
        << "[Sub1]'s content not available for arithmetic."
        << QVariantMap{{"Total", "0"}, {"A", "0"}};
    // Ten digits are taken as content (the overflow row), eleven are refused.
    QTest::newRow("eleven digits")
        << "[Total]=[Sub1]+0" << QVariantMap{{"Sub1", "12345678901"}, {"Total", "0"}} << "Sub1"
        << "[Sub1]'s content not available for arithmetic." << QVariantMap{{"Total", "0"}};
    QTest::newRow("stored with two equals") << "[A]=[B]=[C]" << QVariantMap{} << "B"
                                            << "Unexpected '='" << QVariantMap{};
    QTest::newRow("equation side missing") << "[A]=[Z]" << QVariantMap{} << "A"
                                           << "[Z] not found." << QVariantMap{};
    QTest::newRow("stored endless function")
        << "[A]=1+(function(){while(1);})()+[B]" << QVariantMap{{"A", "3"}, {"B", "1"}} << "B"
        << "Unexpected character 'f'." << QVariantMap{{"A", "3"}};
}

void TestFxController::run()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, contents);
    QFETCH(QString, changed);
    QFETCH(QString, message);
    QFETCH(QVariantMap, expected);
    Ticket ticket;
    // Contents go in before the controller exists, so the pass under test starts from this state.
    for (auto it = contents.cbegin(); it != contents.cend(); ++it)
        ticket.obj(it.key())->setContentData(it.value());
    FxController fx("Bank", "Slip", ticket.manage());
    fx.setFormulaText(text);
    // A is the target in most rows; it is the object watched for writes.
    QSignalSpy written(ticket.obj("A"), &ControlObjPrototype::contentDataChanged);

    QCOMPARE(fx.onContentChanged(changed), message.isEmpty());
    QCOMPARE(fx.errorString(), message);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(shown(ticket.obj(it.key())->contentData()), shown(it.value()));
    // Writes are silent: they never start a pass of their own.
    QCOMPARE(written.count(), 0);
}

void TestFxController::followArrivedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("contents");
    QTest::addColumn<QStringList>("arrived");
    QTest::addColumn<QVariantMap>("expected");

    const QVariantMap aAndB{{"A", "1"}, {"B", "2"}};
    QTest::newRow("equation, left arrived")
        << "[A]=[B]" << aAndB << QStringList{"A"} << QVariantMap{{"A", "1"}, {"B", "1"}};
    QTest::newRow("equation, right arrived")
        << "[A]=[B]" << aAndB << QStringList{"B"} << QVariantMap{{"A", "2"}, {"B", "2"}};
    // With both sides arrived, or neither, the equation copies nothing.
    QTest::newRow("equation, both arrived") << "[A]=[B]" << aAndB << QStringList{"A", "B"} << aAndB;
    // Unlike onContentChanged with an id the equation does not name, where the right side is
    // copied, nothing happens here.
    QTest::newRow("equation, neither arrived") << "[A]=[B]" << aAndB << QStringList{"C"} << aAndB;
    // Sub1 arrived, so A = 4 + 1 = 5; A then counts as arrived, so [B]=[A] writes 5 over B's "9",
    // and Total = 5 × 2 = 10.
    QTest::newRow("a computed target counts as arrived")
        << "[A]=[Sub1]+1\n[B]=[A]\n[Total]=[B]*2" << QVariantMap{{"Sub1", "4"}, {"B", "9"}}
        << QStringList{"Sub1"} << QVariantMap{{"A", 5.0}, {"B", 5.0}, {"Total", 10.0}};
    // No operand arrived, so Total keeps "9".
    QTest::newRow("arithmetic without an arrived operand")
        << "[Total]=[Sub1]+1" << QVariantMap{{"Sub1", "4"}, {"Total", "9"}} << QStringList{"A"}
        << QVariantMap{{"Total", "9"}};
}

// Values that arrive together (a batch row): each line follows what arrived,
// whatever order the objects come in.
void TestFxController::followArrivedValues()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, contents);
    QFETCH(QStringList, arrived);
    QFETCH(QVariantMap, expected);
    Ticket ticket;
    for (auto it = contents.cbegin(); it != contents.cend(); ++it)
        ticket.obj(it.key())->setContentData(it.value());
    FxController fx("Bank", "Slip", ticket.manage());
    fx.setFormulaText(text);

    // followArrivedValues returns true in every row here, including rows where nothing is written.
    QVERIFY(fx.followArrivedValues(QSet<QString>(arrived.cbegin(), arrived.cend())));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(shown(ticket.obj(it.key())->contentData()), shown(it.value()));
}

void TestFxController::watchdogStopsAnEndlessScript()
{
    // Preset so that a failed call can be shown to leave the output untouched.
    QVariant result("kept");
    QVERIFY(!FxController::callScript("(function(){ for (;;) {} })", {}, &result));
    QCOMPARE(result, QVariant("kept"));
    // The engine is usable again right after.
    QVERIFY(FxController::callScript("(function( p0 ){ return  p0*2 ; })", {21}, &result));
    QCOMPARE(result.toDouble(), 42.0);
}

void TestFxController::saveStoresAndReloads()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(
        {WorkSpaceFixture::control("Slip", "A"), WorkSpaceFixture::control("Slip", "B")}));
    WorkSpace *ws = fixture.open(0);
    FxController *fx = ws->fx();
    // Both ids appear twice and there is an empty line; the stored and reread text keeps it,
    // formulaLines drops it, and referencedIds lists each id once.
    const QString text = "[A]=[B]×2\n\n[B]=[A]";

    QVERIFY(fx->save(text));
    QCOMPARE(DataStoreFixture::rows("SELECT ticketFormula FROM TicketsTemplate WHERE id = ?",
                                    {fixture.templateId}),
             QStringList{text});
    QCOMPARE(fx->readFormulaText(), text);
    QCOMPARE(fx->formulaLines(), QStringList({"[A]=[B]×2", "[B]=[A]"}));
    QCOMPARE(fx->referencedIds(), QStringList({"A", "B"}));
}

void TestFxController::saveOfAMissingTicketFails()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    // A slip with no objects; the controllers below name the ticket "Gone".
    QVERIFY(fixture.addSlip({}));
    CanvasFixture canvas;
    // Both a formula and the empty text are refused for that ticket.
    for (const QString &text : {QString("[A]=[B]"), QString()}) {
        FxController fx("Bank", "Gone", canvas.manage());
        QVERIFY2(!fx.save(text), qPrintable(text));
    }
    // Neither attempt wrote a formula into any template row.
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM TicketsTemplate WHERE ticketFormula "
                                    "IS NOT NULL AND ticketFormula <> ''"),
             QStringList{"0"});
}

QTEST_MAIN(TestFxController)
#include "tst_fxcontroller.moc"
