/*
 * Registers font fallbacks with Qt so that template family names draw with installed fonts. It
 * also reports which family Qt actually resolves for a given name.
 */
#include "FontSubstitutions.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>

void installFontSubstitutions()
{
    const QStringList cjk{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), cjk);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), cjk);
    QFont::insertSubstitutions(QStringLiteral("思源黑体 CN Medium"),
                               {QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}

QString installedFamilyFor(const QString &family)
{
    // QFontInfo reports the family matched on this system after substitution, not the family that
    // was requested.
    return QFontInfo(QFont(family)).family();
}
