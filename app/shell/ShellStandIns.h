// Temporary development stand-ins for the shell foundation; never landed.
#ifndef SHELLSTANDINS_H
#define SHELLSTANDINS_H
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <cmath>
// An inline variable is a single object across all translation units; at 1.0 the scaling helpers
// return sizes unchanged.
inline double uiScaleFactor = 1.0;
inline int scaledPx(int px)
{
    return int(px * uiScaleFactor);
}
// At factor 1.5, 9 gives 13.5, rounded up to 14; any result below 12 becomes 12.
inline int scaledFontPx(int px)
{
    return std::max(12, int(std::ceil(px * uiScaleFactor)));
}
inline void setFontHinting(QWidget *w)
{
    QFont f = w->font();
    f.setHintingPreference(QFont::PreferVerticalHinting);
    w->setFont(f);
}
// The size is scaled through scaledFontPx, while the colour goes into the sheet as given.
inline void setLabelStyle(QWidget *w, const int &px, const QString &color)
{
    w->setStyleSheet(
        QStringLiteral("QLabel{font-size: %1px; color: %2;}").arg(scaledFontPx(px)).arg(color));
}
// The sizes are used unscaled, and 0 leaves that dimension free; the label has no parent until it
// is put into a layout.
inline QLabel *createLabel(const QString &text, int width, int height)
{
    auto *l = new QLabel;
    if (width)
        l->setFixedWidth(width);
    if (height)
        l->setFixedHeight(height);
    l->setText(text);
    setFontHinting(l);
    return l;
}
// The test is on the scaled size, so a nonzero size that scales to 0 (1 at factor 0.5) leaves that
// dimension free.
inline QPushButton *createPushButton(int width, int height, const QString &text)
{
    auto *b = new QPushButton;
    setFontHinting(b);
    if (scaledPx(width))
        b->setFixedWidth(scaledPx(width));
    if (scaledPx(height))
        b->setFixedHeight(scaledPx(height));
    b->setText(text);
    return b;
}
inline QToolButton *createToolButton(int width, int height, const QString &text,
                                     Qt::ToolButtonStyle style)
{
    auto *b = new QToolButton;
    setFontHinting(b);
    // Both sizes are set even when zero, unlike createPushButton.
    b->setFixedSize(scaledPx(width), scaledPx(height));
    b->setText(text);
    b->setToolButtonStyle(style);
    return b;
}
inline void setImageButtonStyle(QWidget *w, const QString &n, const QString &h, const QString &p,
                                int v, int hp)
{
    w->setStyleSheet(
        QStringLiteral(
            "QPushButton{padding-top: %1px;padding-bottom: %1px;padding-left: %2px;padding-right: "
            "%2px;image: url(%3);border: none;}QPushButton:hover{image: "
            "url(%4);}QPushButton:pressed{image: url(%5);}")
            .arg(v)
            .arg(hp)
            .arg(n, h, p));
}
inline void setWhiteIconButtonStyle(QAbstractButton *b, const QString &icon)
{
    b->setIcon(QIcon(icon));
    b->setStyleSheet(QStringLiteral("QAbstractButton{background-color: white;}"));
}
#endif
