#include "legacy/ChildTrial.h"

#include <QtTest>
#include <csignal>
#include <cstdlib>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(std::function<bool()>)

class TestChildTrial : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
};

namespace {

constexpr qint64 memoryLimit = qint64(256) << 20;

// Takes memory until none is left, then gives up as a careless library does: quietly,
// saying all went well.
bool eatsMemoryThenPasses()
{
    static void *volatile taken = nullptr; // kept, so that no allocation is optimised away
    while ((taken = std::malloc(4 << 20))) {
    }
    return true;
}

} // namespace

void TestChildTrial::verdict_data()
{
    QTest::addColumn<std::function<bool()>>("trial");
    QTest::addColumn<bool>("expected");
    QTest::newRow("passes") << std::function<bool()>([] { return true; }) << true;
    QTest::newRow("fails") << std::function<bool()>([] { return false; }) << false;
    QTest::newRow("crashes") << std::function<bool()>([] {
        std::raise(SIGSEGV);
        return true;
    }) << false;
    QTest::newRow("loops past the time limit") << std::function<bool()>([] {
        for (;;) {
            pause();
        }
        return true;
    }) << false;
    QTest::newRow("runs out of memory and still passes")
        << std::function<bool()>(eatsMemoryThenPasses) << false;
    QTest::newRow("uses a little memory") << std::function<bool()>([] {
        std::vector<char> some(std::size_t(16) << 20, 1);
        return some.back() == 1;
    }) << true;
}

void TestChildTrial::verdict()
{
    QFETCH(std::function<bool()>, trial);
    QFETCH(bool, expected);
    QCOMPARE(succeedsInChild(trial, 2000, memoryLimit), expected);
}

QTEST_GUILESS_MAIN(TestChildTrial)
#include "tst_childtrial.moc"
