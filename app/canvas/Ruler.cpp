/*
 * Draws the ruler from state that other code sets: setRange gives the visible span in scene units,
 * setSizes gives the page in millimetres and the scene size, and setScale gives scene units per
 * millimetre, from which buildTables derives the tick spacings of both unit tables. On each paint,
 * ticks picks a major spacing wide enough for the labels, lays out up to five levels of
 * subdivision, and turns each labelled position into millimetres or inches. The grey selection
 * bars come from the marks the view sets.
 */
#include "Ruler.h"

#include "StyleHelpers.h"

#include <QPainter>
#include <QtMath>

namespace {

// Major spacings in millimetres; the inch list gives tenths of an inch, inches and tens of inches,
// and their multiples, in millimetres.
const double MetricSteps[] = {1, 2, 5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000};
const double InchSteps[] = {1, 2.54, 5.08, 25.4, 50.8, 254, 508, 2540, 5080, 25400, 50800};

} // namespace

Ruler::Ruler(int orientation, GraphicsView *view, QWidget *parent, double scale)
    : QWidget(parent), m_orientation(orientation), m_view(view), m_unitScale(scale)
{
    buildTables();
    m_currentTable = m_metricTable;
    QFont f = font();
    f.setWeight(QFont::Normal);
    f.setPixelSize(10);
    setFont(f);
    setFontHinting(this);
}

void Ruler::buildTables()
{
    m_metricTable = TickTable();
    m_inchTable = TickTable();
    // Each step times the scene units per millimetre is its spacing in scene units; with a scale
    // of 4, the 5 mm step becomes 20. Slots past the list stay 0.
    for (size_t i = 0; i < sizeof(MetricSteps) / sizeof(double); ++i)
        m_metricTable.spacings[i] = m_unitScale * MetricSteps[i];
    for (size_t i = 0; i < sizeof(InchSteps) / sizeof(double); ++i)
        m_inchTable.spacings[i] = m_unitScale * InchSteps[i];
}

void Ruler::setRange(double lower, double upper, double maxSize)
{
    m_lower = lower;
    m_upper = upper;
    m_maxSize = maxSize;
}

void Ruler::setSizes(const QSizeF &pageMm, const QSizeF &sceneSize)
{
    m_pageWidth = pageMm.width();
    m_pageHeight = pageMm.height();
    m_sceneWidth = sceneSize.width();
    m_sceneHeight = sceneSize.height();
}

void Ruler::setScale(double unitsPerMm)
{
    m_unitScale = unitsPerMm;
    buildTables();
    // Both tables were just rebuilt and m_currentTable holds a copy, not a reference, so it has to
    // be taken again for the current unit.
    m_currentTable = m_unit == 0 ? m_metricTable : m_inchTable;
}

void Ruler::setSelectionMarks(const QList<QPointF> &marks1, const QList<QPointF> &marks2,
                              const QList<QPointF> &marks3, const QList<QPointF> &marks4)
{
    if (m_marks1 != marks1)
        m_marks1 = marks1;
    if (m_marks2 != marks2)
        m_marks2 = marks2;
    if (m_marks3 != marks3)
        m_marks3 = marks3;
    if (m_marks4 != marks4)
        m_marks4 = marks4;
    update();
}

QList<QPair<int, int>> Ruler::selectionBars() const
{
    QList<QPair<int, int>> bars;
    // Horizontal bars run from marks3 to marks4 by x and vertical bars from marks1 to marks2 by y,
    // paired by index up to the shorter list. Each end is pulled in by 4 pixels, so marks at 100
    // and 180 give a bar from 104 to 176.
    if (m_orientation == Horizontal) {
        for (int i = 0; i < qMin(m_marks3.size(), m_marks4.size()); ++i)
            bars << qMakePair(int(m_marks3.at(i).x() + 4), int(m_marks4.at(i).x() - 4));
    } else {
        for (int i = 0; i < qMin(m_marks1.size(), m_marks2.size()); ++i)
            bars << qMakePair(int(m_marks1.at(i).y() + 4), int(m_marks2.at(i).y() - 4));
    }
    return bars;
}

void Ruler::changeUint(bool isMm)
{
    setUnit(isMm ? 0 : 1);
}

void Ruler::setUnit(int unit)
{
    // Any unit other than 0 is taken as inches.
    m_unit = unit == 0 ? 0 : 1;
    m_currentTable = m_unit == 0 ? m_metricTable : m_inchTable;
    update();
}

double Ruler::sceneToMm(int v) const
{
    const double page = m_orientation == Horizontal ? m_pageWidth : m_pageHeight;
    const double scene = m_orientation == Horizontal ? m_sceneWidth : m_sceneHeight;
    // The negated tests also catch NaN; while sizes are unknown, every label reads 0.
    if (!(scene > 0) || !(page > 0))
        return 0;
    // A proportion along the axis: a page 210 mm wide on a scene 840 units wide turns 420 into 105
    // mm.
    return v * page / scene;
}

double Ruler::sceneToInch(int v) const
{
    // Divides millimetres by 25.4, so 254 mm gives 10 inches.
    return sceneToMm(v) * 10 / 254;
}

int Ruler::length() const
{
    return m_orientation == Horizontal ? width() : height();
}

int Ruler::thickness() const
{
    return m_orientation == Horizontal ? height() : width();
}

QList<Ruler::Tick> Ruler::ticks(int fontHeight) const
{
    QList<Tick> result;
    // A zero span would divide by zero in the next line.
    if (m_upper - m_lower == 0)
        return result;
    // Pixels per scene unit; this is negative when the range runs backward, so positions still
    // place correctly while the spacing tests use the absolute value.
    const double increment = length() / (m_upper - m_lower);
    const double absIncrement = qAbs(increment);
    const int digits = QString::number(qCeil(m_maxSize)).size();
    // Pixels a label needs: twice the digit count of the largest value times the font height, plus
    // 2. A max size of 840 with a font height of 12 gives 2*(3*12)+2 = 74.
    const double room = 2.0 * (digits * fontHeight) + 2;

    int s = -1;
    int lastNonZero = 0;
    // The first spacing wider in pixels than that room becomes the major step. If none is wide
    // enough, the last filled slot is used.
    for (int i = 0; i < 16; ++i) {
        const double spacing = m_currentTable.spacings[i];
        if (spacing != 0)
            lastNonZero = i;
        if (s < 0 && spacing * absIncrement > room)
            s = i;
    }
    if (s < 0)
        s = lastNonZero;
    // When the second table entry is the major step, level 1 subdivides by exactly one scene unit
    // instead of major/5.
    const bool secondEntry = s == 1;
    const double major = m_currentTable.spacings[s];
    const double majorPixels = absIncrement * major;

    int tickLength = 0;
    int labelCount = 0;
    const int th = thickness();
    // Levels go from finest (divisor 100) to coarsest (1), skipping any whose step is 3 pixels or
    // less. Each kept level's ticks are longer than the last, at least thickness/(level+1)-1, and
    // only level 0, the major step, carries labels. Coarser levels repeat positions of finer ones,
    // so a position can get several ticks of growing length.
    for (int i = 4; i >= 0; --i) {
        const double d = (i == 1 && secondEntry) ? 1.0 : major / m_currentTable.subdivisions[i];
        if (!(d > 0) || d * absIncrement <= 3)
            continue;
        tickLength = qMax(tickLength + 1, th / (i + 1) - 1);
        // Start and end snap outward to multiples of the step, so ticks cover the whole visible
        // span.
        const double start = qFloor(qMin(m_lower, m_upper) / d) * d;
        const double end = qCeil(qMax(m_lower, m_upper) / d) * d;
        const int steps = qRound((end - start) / d);
        for (int k = 0; k <= steps; ++k) {
            const double p = start + k * d;
            Tick tick;
            tick.pos = qRound((p - m_lower) * increment + 1e-12);
            tick.length = tickLength;
            if (i == 0) {
                const bool odd = labelCount % 2 == 1;
                // Labels thin out when major ticks are close: at 6 font heights or less every
                // other label is dropped, and at 3 or less all but every fourth. Position 0 is
                // always kept, and a dropped label still counts, so the pattern stays regular.
                const bool leftOut =
                    (majorPixels <= 6 * fontHeight && odd && p != 0) ||
                    (majorPixels <= 3 * fontHeight && labelCount % 4 != 0 && p != 0);
                const int v = int(p);
                if (leftOut) {
                    ++labelCount;
                } else if (v >= 0) {
                    ++labelCount;
                    // v is the scene position truncated to int; millimetres show no decimals and
                    // inches show two.
                    tick.label = m_unit == 0 ? QString::number(sceneToMm(v), 'f', 0)
                                             : QString::number(sceneToInch(v), 'f', 2);
                }
            }
            result << tick;
        }
    }
    return result;
}

void Ruler::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    const int w = width();
    const int h = height();
    // The baseline lies on the edge facing the page: the bottom of a horizontal ruler or the right
    // of a vertical one.
    if (m_orientation == Horizontal)
        painter.drawLine(0, h - 1, w - 1, h - 1);
    else
        painter.drawLine(w - 1, 0, w - 1, h - 1);

    for (const Tick &tick : ticks(painter.fontMetrics().height())) {
        drawTick(painter, tick);
        if (!tick.label.isEmpty())
            drawLabel(painter, tick);
    }

    QColor grey(Qt::gray);
    grey.setAlpha(150);
    // Bars are 8 pixels wide, half transparent, and centred 10 pixels from the outer edge.
    painter.setPen(QPen(grey, 8));
    for (const auto &bar : selectionBars()) {
        if (m_orientation == Horizontal)
            painter.drawLine(bar.first, 10, bar.second, 10);
        else
            painter.drawLine(10, bar.first, 10, bar.second);
    }
}

void Ruler::drawTick(QPainter &painter, const Tick &tick) const
{
    const int th = thickness();
    // Ticks grow from the page-side edge inward by their length.
    if (m_orientation == Horizontal)
        painter.drawLine(tick.pos, th - tick.length, tick.pos, th - 1);
    else
        painter.drawLine(th - tick.length, tick.pos, th - 1, tick.pos);
}

void Ruler::drawLabel(QPainter &painter, const Tick &tick) const
{
    const int textWidth = painter.fontMetrics().horizontalAdvance(tick.label);
    // Horizontal labels sit 2 pixels right of their tick, aligned to the top.
    if (m_orientation == Horizontal) {
        painter.drawText(QRect(QPoint(tick.pos + 2, 0), QPoint(tick.pos + 1 + textWidth, 24)),
                         Qt::AlignLeft | Qt::AlignTop, tick.label);
        return;
    }
    painter.save();
    // Vertical labels are turned 90 degrees and centred on the tick by shifting half the text
    // width along the ruler before rotating.
    painter.translate(4, tick.pos + textWidth / 2 + 2);
    painter.rotate(90);
    painter.drawText(
        QRect(QPoint(-(textWidth / 2), -12), QPoint(textWidth - textWidth / 2 - 1, 12)),
        Qt::AlignRight, tick.label);
    painter.restore();
}
