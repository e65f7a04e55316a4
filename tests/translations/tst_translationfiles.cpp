// The translation sources against the code: every entry translated, no text
// of the code missing, placeholders and mnemonics kept, and the translated id
// prefixes usable as column names.
#include "ShellGlobals.h"
#include "TsFile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Combined as "<language>_<part>.ts" in SW_TS_DIR, which gives six files.
const QStringList languages{QStringLiteral("Chinese"), QStringLiteral("Japanese")};
const QStringList parts{QStringLiteral("basic"), QStringLiteral("LANG"),
                        QStringLiteral("TextControl")};

QString tsPath(const QString &language, const QString &part)
{
    return QStringLiteral(SW_TS_DIR "/%1_%2.ts").arg(language, part);
}

// Any part other than LANG gets the TextControl folders, so only LANG and TextControl should be
// passed. The macros hold paths separated by "|", and empty items are dropped.
QStringList sourceFolders(const QString &part)
{
    const QString folders = part == QLatin1String("LANG") ? QStringLiteral(SW_LANG_SOURCES)
                                                          : QStringLiteral(SW_TEXTCONTROL_SOURCES);
    return folders.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// "%1", "%L2", "%n": sorted, each once.
QStringList placeholders(const QString &text)
{
    // Matches one or two digits with an optional L, or %n. For example, "Page %1 of %n, %1" gives
    // ["%1", "%n"], so a translation may use %1 once and still match.
    static const QRegularExpression marker(QStringLiteral("%(L?[0-9]{1,2}|n)"));
    QSet<QString> found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    QStringList sorted = found.values();
    sorted.sort();
    return sorted;
}

bool hasMnemonic(const QString &text)
{
    // A single "&" followed by a character that is neither a space nor "&". "&Open" and "打开(&O)"
    // match, while "A && B" does not, because each "&" there has another "&" on one side.
    static const QRegularExpression mnemonic(QStringLiteral("(^|[^&])&[^&\\s]"));
    return mnemonic.match(text).hasMatch();
}

// Read and parse errors only produce a warning, so a missing file gives an empty list;
// everyEntryFinished therefore checks that the file exists on its own.
QList<TsMessage> liveMessages(const QString &path)
{
    QString error;
    QList<TsMessage> messages = readTsFile(path, &error);
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
    QList<TsMessage> live;
    for (const TsMessage &message : messages) {
        if (!message.isGone())
            live << message;
    }
    return live;
}

// Texts that the program shows in English in every language; they must not
// reach the translator. An empty context stands for every context.
const QList<QPair<QString, QString>> keptInEnglish{
    {QStringLiteral("TabPageTicketManagementStart"), QStringLiteral("Change the print solution")},
    {QString(), QStringLiteral("New Version Found")}, // update dialog title
    {QString(), QStringLiteral("KEY1")},              // keyword row of the information browser
    {QString(), QStringLiteral("KEY2")},
    {QString(), QStringLiteral("KEY3")},
    {QString(), QStringLiteral("Customize...")},
    {QString(), QStringLiteral("Ver %1")}, // QR versions
};

// Matches when the source equals an entry's text and that entry's context is empty or equal to the
// message's context.
bool keptInEnglishText(const TsMessage &message)
{
    for (const auto &kept : keptInEnglish) {
        if (kept.second == message.source &&
            (kept.first.isEmpty() || kept.first == message.context))
            return true;
    }
    return false;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    // Shared by the per-file tests: one row per language and part, named like "Japanese_basic".
    void everyFile_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &language : languages) {
            for (const QString &part : parts)
                QTest::newRow(qPrintable(language + QLatin1Char('_') + part))
                    << tsPath(language, part);
        }
    }

    void everyEntryFinished_data() { everyFile_data(); }

    // Collects every offending entry before failing, so one run lists all of them.
    void everyEntryFinished()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QStringList unfinished;
        for (const TsMessage &message : liveMessages(path)) {
            if (!message.isFinished())
                unfinished << message.describe();
        }
        QVERIFY2(unfinished.isEmpty(),
                 qPrintable(QStringLiteral("%1 entries not translated:\n").arg(unfinished.size()) +
                            unfinished.join(QLatin1Char('\n'))));
    }

    void markersKept_data() { everyFile_data(); }

    void markersKept()
    {
        QFETCH(QString, path);
        QStringList broken;
        for (const TsMessage &message : liveMessages(path)) {
            // Unfinished entries are already reported by everyEntryFinished.
            if (!message.isFinished())
                continue;
            for (const QString &translation : message.translations) {
                // Each numerus form is checked on its own, and the mnemonic is checked only when
                // the placeholders agree. For example, source "&Save %1" with translation "保存 %1"
                // is reported as losing its mnemonic.
                if (placeholders(translation) != placeholders(message.source))
                    broken << message.describe() + QStringLiteral(" -> ") + translation;
                else if (hasMnemonic(message.source) && !hasMnemonic(translation))
                    broken << message.describe() + QStringLiteral(" lost its mnemonic: ") +
                                  translation;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    // lupdate run on the code as it stands finds no text the sources lack.
    void noSourceTextMissing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("part");
        // The basic files are left out, so only LANG and TextControl are compared with the code.
        for (const QString &language : languages) {
            for (const QString &part : {QStringLiteral("LANG"), QStringLiteral("TextControl")})
                QTest::newRow(qPrintable(language + QLatin1Char('_') + part))
                    << tsPath(language, part) << part;
        }
    }

    void noSourceTextMissing()
    {
        QFETCH(QString, path);
        QFETCH(QString, part);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fromCode = dir.filePath(QStringLiteral("code.ts"));
        QProcess lupdate;
        // Merged so that, on failure, readAll returns lupdate's error output too.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The arguments are the options, then the part's source folders, then -ts with an output
        // file in the temporary folder; "-locations none" keeps file references out of that file.
        lupdate.start(QStringLiteral(SW_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                  QStringLiteral("none")}
                          << sourceFolders(part) << QStringList{QStringLiteral("-ts"), fromCode});
        // Waits up to two minutes; a timeout fails the row.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        // The key combines context, source and disambiguation, so the same text under another
        // context or comment counts as missing.
        QSet<QString> known;
        for (const TsMessage &message : liveMessages(path))
            known.insert(message.key());
        QStringList missing;
        // Only texts found in the code but absent from the checked-in file are reported; extra
        // entries in the checked-in file pass.
        for (const TsMessage &message : liveMessages(fromCode)) {
            if (!known.contains(message.key()))
                missing << message.describe();
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts of the code are missing from %2 (run the "
                                           "update_translations target):\n")
                                .arg(missing.size())
                                .arg(QFileInfo(path).fileName()) +
                            missing.join(QLatin1Char('\n'))));
    }

    void englishOnPurpose_data() { everyFile_data(); }

    void englishOnPurpose()
    {
        QFETCH(QString, path);
        // The basic files are skipped.
        if (path.endsWith(QLatin1String("_basic.ts")))
            return;
        QStringList translated;
        for (const TsMessage &message : liveMessages(path)) {
            // Any live entry for a kept-in-English text fails, whether or not it is translated.
            if (keptInEnglishText(message))
                translated << message.describe();
        }
        QVERIFY2(translated.isEmpty(), qPrintable(translated.join(QLatin1Char('\n'))));
    }

    // Default ids of new objects start with the translated prefix and become
    // column names.
    void idPrefixesAreColumnNames_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << tsPath(language, QStringLiteral("LANG"));
    }

    void idPrefixesAreColumnNames()
    {
        QFETCH(QString, path);
        // Sources made of ASCII letters and one trailing underscore, in the ControlManage context.
        static const QRegularExpression prefix(QStringLiteral("^[A-Za-z]+_$"));
        int prefixes = 0;
        for (const TsMessage &message : liveMessages(path)) {
            if (message.context != QLatin1String("ControlManage") ||
                !prefix.match(message.source).hasMatch())
                continue;
            ++prefixes;
            // The first translation plus "1" stands for the first default id; if there is no
            // translation, value(0) gives an empty prefix. An empty result from validatedName
            // fails the row.
            const QString id = message.translations.value(0) + QLatin1Char('1');
            QVERIFY2(!validatedName(id).isEmpty(), qPrintable(message.describe() + " -> " + id));
        }
        // Without this check, a wrong context or pattern would match nothing and the test would
        // pass anyway.
        QVERIFY(prefixes > 0);
    }
};

QTEST_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
