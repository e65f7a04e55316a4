#include "ForkFailure.h"
#include "legacy/ChildTrial.h"
#include "legacy/LegacyError.h"

#include <QScopeGuard>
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
// Far above what a quick trial takes even on a busy machine; only the looping trial waits
// for its limit, a short one.
constexpr int roomyLimitMs = 60000;
constexpr int shortLimitMs = 2000;

// Takes memory until none is left, then gives up as a careless library does: quietly,
// saying all went well.
bool eatsMemoryThenPasses()
{
    static void *volatile taken = nullptr; // kept, so that no allocation is optimised away
    while ((taken = std::malloc(4 << 20))) {
    }
    return true;
}

bool crashes()
{
    std::raise(SIGSEGV);
    return true;
}

} // namespace

void TestChildTrial::verdict_data()
{
    QTest::addColumn<std::function<bool()>>("trial");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<int>("failingForks");
    // SIGCHLD ignored: the system collects every child as it ends, so its end is not seen.
    QTest::addColumn<bool>("childrenIgnored");
    // "passed", "failed", or "refused" when there was no child to ask.
    QTest::addColumn<QString>("expected");
    const std::function<bool()> passes = [] { return true; };
    QTest::newRow("passes") << passes << roomyLimitMs << 0 << false << "passed";
    QTest::newRow("fails") << std::function<bool()>([] { return false; }) << roomyLimitMs << 0
                           << false << "failed";
    QTest::newRow("crashes") << std::function<bool()>(crashes) << roomyLimitMs << 0 << false
                             << "failed";
    QTest::newRow("loops past the time limit") << std::function<bool()>([] {
        for (;;) {
            pause();
        }
        return true;
    }) << shortLimitMs << 0 << false << "failed";
    QTest::newRow("runs out of memory and still passes")
        << std::function<bool()>(eatsMemoryThenPasses) << roomyLimitMs << 0 << false << "failed";
    QTest::newRow("uses a little memory") << std::function<bool()>([] {
        std::vector<char> some(std::size_t(16) << 20, 1);
        return some.back() == 1;
    }) << roomyLimitMs << 0 << false << "passed";
    QTest::newRow("passes after two failed forks")
        << passes << roomyLimitMs << 2 << false << "passed";
    QTest::newRow("crashes after two failed forks")
        << std::function<bool()>(crashes) << roomyLimitMs << 2 << false << "failed";
    QTest::newRow("no child can be made")
        << passes << roomyLimitMs << int(ForkFailure::always) << false << "refused";
    QTest::newRow("crashes, its end collected unseen")
        << std::function<bool()>(crashes) << roomyLimitMs << 0 << true << "failed";
}

void TestChildTrial::verdict()
{
    QFETCH(std::function<bool()>, trial);
    QFETCH(int, timeLimitMs);
    QFETCH(int, failingForks);
    QFETCH(bool, childrenIgnored);
    QFETCH(QString, expected);
    const ForkFailure forks(failingForks);
    struct sigaction children = {};
    struct sigaction before = {};
    children.sa_handler = childrenIgnored ? SIG_IGN : SIG_DFL;
    QCOMPARE(sigaction(SIGCHLD, &children, &before), 0);
    const auto restore = qScopeGuard([&before] { sigaction(SIGCHLD, &before, nullptr); });
    QString outcome;
    try {
        outcome = succeedsInChild(trial, timeLimitMs, memoryLimit) ? "passed" : "failed";
    } catch (const LegacyError &error) {
        // A plain error that tells why, not a fault of the file.
        QVERIFY(!error.isFault());
        QVERIFY2(error.description().contains(qt_error_string(EAGAIN)),
                 qPrintable(error.description()));
        outcome = "refused";
    }
    QCOMPARE(outcome, expected);
}

QTEST_GUILESS_MAIN(TestChildTrial)
#include "tst_childtrial.moc"
