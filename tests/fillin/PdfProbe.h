/*
 * Reads printed PDF files back through poppler's command-line tools, which TestSupport::runTool
 * runs with their output captured. pdftotext and pdfinfo report points, turned into millimetres at
 * 25.4/72 mm per point. pdftoppm renders at 254 dpi, so inkBox can divide a pixel index by ten to
 * get millimetres. When a tool fails, each reader returns an empty value, so callers check for
 * empty before they compare.
 */
#ifndef PDFPROBE_H
#define PDFPROBE_H

#include "ToolRun.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads printed PDF files back with poppler's tools, in millimetres from the
// paper's top-left corner.
namespace PdfProbe {

struct Word
{
    QString text;
    QRectF mm;
};

inline bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    return TestSupport::runTool(program, arguments, output);
}

// The words of the first page.
inline QList<Word> words(const QString &pdf)
{
    QByteArray html;
    if (!run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}, &html))
        return {};
    // Only attributes written as plain decimals match, and the word's text is kept as it stands
    // between the tags, without decoding any entities.
    const QRegularExpression pattern(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    // One point is 25.4 / 72 ≈ 0.3528 mm, so a word at xMin 72 starts 25.4 mm from the left edge.
    const double mmPerPt = 25.4 / 72;
    QList<Word> result;
    for (auto it = pattern.globalMatch(QString::fromUtf8(html)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRectF pt(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        result << Word{m.captured(5), QRectF(pt.topLeft() * mmPerPt, pt.size() * mmPerPt)};
    }
    return result;
}

inline Word word(const QString &pdf, const QString &text)
{
    for (const Word &w : words(pdf))
        if (w.text == text)
            return w;
    // A missing word gives empty text and a null rectangle, which tests check with isNull or
    // isEmpty.
    return {};
}

// The first page's size and the number of pages.
inline QSizeF pageSizeMm(const QString &pdf, int *pages = nullptr)
{
    QByteArray info;
    if (!run("pdfinfo", {pdf}, &info))
        return {};
    const QString text = QString::fromUtf8(info);
    const QRegularExpressionMatch size =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(text);
    // When the line is missing the capture is empty and toInt gives 0.
    if (pages)
        *pages = QRegularExpression("Pages:\\s+(\\d+)").match(text).captured(1).toInt();
    const double mmPerPt = 25.4 / 72;
    return QSizeF(size.captured(1).toDouble() * mmPerPt, size.captured(2).toDouble() * mmPerPt);
}

// The first page rendered at 254 dpi: ten pixels per millimetre.
inline QImage raster(const QString &pdf)
{
    const QString base = pdf + "-raster";
    // With -gray and -singlefile the tool writes one file, base + ".pgm", which is the file loaded
    // next.
    if (!run("pdftoppm", {"-r", "254", "-gray", "-singlefile", "-f", "1", "-l", "1", pdf, base}))
        return {};
    return QImage(base + ".pgm");
}

// The bounding box of the pixels darker than the threshold, in millimetres,
// within a region given in millimetres.
inline QRectF inkBox(const QImage &page, const QRectF &regionMm, int threshold = 200)
{
    // Millimetres times ten give pixels: QRectF(15, 5, 27, 10) becomes QRect(150, 50, 270, 100),
    // clipped to the image.
    const QRect region = QRect(int(regionMm.x() * 10), int(regionMm.y() * 10),
                               int(regionMm.width() * 10), int(regionMm.height() * 10))
                             .intersected(page.rect());
    // right stays -1 until a dark pixel is found, so it also marks "nothing found".
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(page.pixel(x, y)) < threshold) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    if (right < 0)
        return {};
    // The pixel bounds are inclusive, hence the +1: ink from column 150 to 159 gives a width of
    // 1.0 mm.
    return QRectF(left / 10.0, top / 10.0, (right - left + 1) / 10.0, (bottom - top + 1) / 10.0);
}

} // namespace PdfProbe

#endif // PDFPROBE_H
