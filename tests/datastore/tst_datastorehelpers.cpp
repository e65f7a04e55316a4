/*
 * Tests the free helpers that build and check table and column names and hash passwords, each
 * against a table of inputs and expected results. The naming checks are compared case by case with
 * fixed texts. The password hash is recomputed with QCryptographicHash from the password's UTF-8
 * and a fixed suffix, checked for length and stability, and compared with known values.
 */
#include "DataStoreHelpers.h"

#include <QCryptographicHash>
#include <QtTest>

// Registered so that ControlIdFault values can be stored as a column of test data.
Q_DECLARE_METATYPE(ControlIdFault)

class TestDataStoreHelpers : public QObject
{
    Q_OBJECT

private slots:
    void tableNameOf_data();
    void tableNameOf();
    void validatedName_data();
    void validatedName();
    void controlIdFault_data();
    void controlIdFault();
    void isDataTableName_data();
    void isDataTableName();
    void quotedName_data();
    void quotedName();
    void hashPassword_data();
    void hashPassword();
    void hashPasswordDiffers();
};

void TestDataStoreHelpers::tableNameOf_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Kinds 0, 1 and 2 put Info_, Batch_ or Query_ before the text, which is used as given, blanks
    // included; any other kind gives an empty text.
    QTest::newRow("info") << 0 << "7"
                          << "Info_7";
    QTest::newRow("batch") << 1 << "12"
                           << "Batch_12";
    QTest::newRow("query") << 2 << "12"
                           << "Query_12";
    QTest::newRow("unchanged text") << 2 << " x"
                                    << "Query_ x";
    QTest::newRow("kind 3") << 3 << "12"
                            << "";
    QTest::newRow("kind -1") << -1 << "12"
                             << "";
}

void TestDataStoreHelpers::tableNameOf()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::tableNameOf(kind, text), expected);
}

void TestDataStoreHelpers::validatedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // validatedName returns the name itself when valid and an empty text otherwise; keywords are
    // refused in any case, but a keyword with more after it passes.
    QTest::newRow("select") << "select" << false;
    QTest::newRow("Select") << "Select" << false;
    QTest::newRow("SELECT") << "SELECT" << false;
    QTest::newRow("SELECTION") << "SELECTION" << true;
    QTest::newRow("Select_1") << "Select_1" << true;
    QTest::newRow("rowid") << "rowid" << true;
    // Letters, digits, underscores and Chinese characters pass; a blank, dash, dot, quote, kana or
    // trailing newline makes the name invalid, as does an empty name.
    QTest::newRow("chinese") << "表1" << true;
    QTest::newRow("digits") << "2024" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "a b" << false;
    QTest::newRow("dash") << "表-1" << false;
    QTest::newRow("dot") << "x.y" << false;
    QTest::newRow("kana") << "かな" << false;
    QTest::newRow("quote") << "a\"b" << false;
    QTest::newRow("trailing newline") << "abc\n" << false;
}

void TestDataStoreHelpers::validatedName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(::validatedName(name), valid ? name : QString());
}

void TestDataStoreHelpers::controlIdFault_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<ControlIdFault>("fault");
    const ControlIdFault none = ControlIdFault::None, rule = ControlIdFault::NameRule,
                         reserved = ControlIdFault::ReservedWord;
    QTest::newRow("free") << "Amount" << none;
    QTest::newRow("Chinese") << "金额" << none;
    // Key names are compared against the whole id in any case: id and the rowid aliases rowid, oid
    // and _rowid_ are reserved, while rowid_1 is free.
    QTest::newRow("key's name inside another") << "rowid_1" << none;
    // An empty id or one with a blank breaks the name rule, a fault kept apart from reserved
    // words.
    QTest::newRow("empty") << "" << rule;
    QTest::newRow("blank") << "a b" << rule;
    QTest::newRow("keyword") << "Select" << reserved;
    QTest::newRow("data tables' key") << "id" << reserved;
    QTest::newRow("key in capitals") << "ID" << reserved;
    QTest::newRow("rowid") << "rowid" << reserved;
    QTest::newRow("ROWID") << "ROWID" << reserved;
    QTest::newRow("oid") << "Oid" << reserved;
    QTest::newRow("_rowid_") << "_RowID_" << reserved;
}

void TestDataStoreHelpers::controlIdFault()
{
    QFETCH(QString, id);
    QFETCH(ControlIdFault, fault);
    QCOMPARE(::controlIdFault(id), fault);
}

void TestDataStoreHelpers::isDataTableName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("info") << "Info_3" << true;
    QTest::newRow("batch") << "Batch_12" << true;
    QTest::newRow("query") << "Query_7" << true;
    // A data table name needs one of the three prefixes and a non-negative number after it;
    // anything more after the number, as in the injection row, is refused.
    QTest::newRow("no id") << "Query_" << false;
    QTest::newRow("negative") << "Batch_-1" << false;
    QTest::newRow("other") << "TicketsDetail" << false;
    QTest::newRow("injection") << "Info_1; DROP TABLE x" << false;
}

void TestDataStoreHelpers::isDataTableName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(::isDataTableName(name), valid);
}

void TestDataStoreHelpers::quotedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Edit1"
                           << "\"Edit1\"";
    QTest::newRow("digits") << "2024"
                            << "\"2024\"";
    // An embedded double quote is doubled inside the surrounding quotes.
    QTest::newRow("embedded quote") << "a\"b"
                                    << "\"a\"\"b\"";
}

void TestDataStoreHelpers::quotedName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(::quotedName(name), expected);
}

void TestDataStoreHelpers::hashPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << "";
    QTest::newRow("default") << "517";
    QTest::newRow("chinese") << "密码";
}

void TestDataStoreHelpers::hashPassword()
{
    QFETCH(QString, password);
    const QString hash = ::hashPassword(password);
    // Keccak-512 gives 64 bytes; base64 turns 63 of them into 84 characters and the last byte into
    // 4 more with two padding signs, so 88 characters ending in "==".
    QCOMPARE(hash.size(), 88);
    QVERIFY(hash.endsWith("=="));
    QCOMPARE(::hashPassword(password), hash);
    // The hash is computed over the password's UTF-8 with a fixed suffix appended.
    const QByteArray salted = password.toUtf8() + "QuillHarborMoss";
    QCOMPARE(hash,
             QString::fromLatin1(
                 QCryptographicHash::hash(salted, QCryptographicHash::Keccak_512).toBase64()));
    // Keccak-512 and SHA3-512 differ in padding, so the SHA3 result of the same input must not
    // match.
    QVERIFY(hash != QString::fromLatin1(
                        QCryptographicHash::hash(salted, QCryptographicHash::Sha3_512).toBase64()));
}

void TestDataStoreHelpers::hashPasswordDiffers()
{
    // UTF-8, not UTF-16, of the password is hashed.
    const QString chinese = QStringLiteral("密码");
    // The same password as raw UTF-16 bytes, two per character, must give a different hash.
    const QByteArray utf16(reinterpret_cast<const char *>(chinese.utf16()), chinese.size() * 2);
    const QByteArray wrong =
        QCryptographicHash::hash(utf16 + "QuillHarborMoss", QCryptographicHash::Keccak_512);
    QVERIFY(::hashPassword(chinese) != QString::fromLatin1(wrong.toBase64()));
    // Passwords one character apart give different hashes.
    QVERIFY(::hashPassword("517") != ::hashPassword("518"));
    // Known values pin the salt and the algorithm that stored logins use.
    QCOMPARE(::hashPassword(""),
             QStringLiteral("JIMpPyc7kTjpQj2SrZc2c74ytefp+PsI1+"
                            "iwl848w9Lk8QYAxvyWTo2k9EA4nRjfjDA0j0G+qtyYUZlwAxd6gw=="));
    QCOMPARE(::hashPassword("517"),
             QStringLiteral("AXh2C23uLk+Gd5qe5uZrp0uqx1BCCsLfAJl4BiOJsmRFhkNMciYsAPm/"
                            "2p8GvNMWOe3c2ZftRv159jxql8zzXw=="));
}

QTEST_MAIN(TestDataStoreHelpers)
#include "tst_datastorehelpers.moc"
