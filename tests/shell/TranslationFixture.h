#ifndef TRANSLATIONFIXTURE_H
#define TRANSLATIONFIXTURE_H

// Translation files made at test time: a .ts source written here and
// compiled by Qt's lrelease into <folder>/<file>.qm.
#include <QFile>
#include <QLibraryInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

struct TranslatedContext
{
    QString context;
    // Each pair becomes one message element inside this context.
    QList<QPair<QString, QString>> texts; // source, translation
};

inline bool writeTranslation(const QString &folder, const QString &file,
                             const QList<TranslatedContext> &contexts)
{
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" language=\"zh_CN\">\n");
    for (const TranslatedContext &context : contexts) {
        ts += QStringLiteral("<context><name>%1</name>\n").arg(context.context);
        // Both texts are HTML-escaped, so a "<" or "&" in a source or translation keeps the XML
        // well formed.
        for (const auto &text : context.texts)
            ts += QStringLiteral(
                      "<message><source>%1</source><translation>%2</translation></message>\n")
                      .arg(text.first.toHtmlEscaped(), text.second.toHtmlEscaped());
        ts += QStringLiteral("</context>\n");
    }
    ts += QStringLiteral("</TS>\n");
    const QString base = folder + QLatin1Char('/') + file;
    QFile out(base + QStringLiteral(".ts"));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(ts.toUtf8());
    out.close();
    const QString lrelease =
        QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    // QProcess::execute returns -2 when the program cannot start and -1 when it crashes, so only a
    // normal exit with 0 counts as success.
    return QProcess::execute(lrelease, {QStringLiteral("-silent"), base + QStringLiteral(".ts"),
                                        QStringLiteral("-qm"), base + QStringLiteral(".qm")}) == 0;
}

#endif // TRANSLATIONFIXTURE_H
