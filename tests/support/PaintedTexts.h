#ifndef PAINTEDTEXTS_H
#define PAINTEDTEXTS_H

// The texts a widget paints, each with the clip its painter had: where the
// text really went and what room the style really left it, whichever style,
// base style or style sheet rule painted it. A style sheet can size a box by
// one rule and leave its label to the base style, which clips it tighter.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <limits>

struct PaintedText
{
    QString text;
    qreal baseline;
    QRectF drawn; // from the pen position by the advance, ascent to descent
    QRectF clip;  // the painter's clip; the widget's rectangle where none
};

class PaintedTexts
{
public:
    // The text runs the widget paints (its children left out), in the
    // widget's coordinates. Runs on one line (one font after another for
    // mixed scripts) come as one.
    static QList<PaintedText> of(QWidget *widget)
    {
        Device device(widget);
        widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return joinedLines(device.engine.runs);
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

        QRectF bounds;
        QList<PaintedText> runs;

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        Type type() const override { return QPaintEngine::User; }

        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const QRectF drawn(p.x(), p.y() - item.ascent(), item.width(),
                               item.ascent() + item.descent());
            const QRectF clip =
                painter()->hasClipping() ? painter()->clipBoundingRect() & bounds : bounds;
            runs.append({item.text(), p.y(), drawn, clip});
        }
    };

    // Of the widget's size and resolution, so that fonts measure as on screen.
    class Device : public QPaintDevice
    {
    public:
        explicit Device(QWidget *widget) : m_widget(widget)
        {
            engine.bounds = QRectF(widget->rect());
        }

        Engine engine;

        QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&engine); }

    protected:
        int metric(PaintDeviceMetric metric) const override
        {
            switch (metric) {
            case PdmWidth:
                return m_widget->width();
            case PdmHeight:
                return m_widget->height();
            case PdmWidthMM:
                return m_widget->widthMM();
            case PdmHeightMM:
                return m_widget->heightMM();
            case PdmDpiX:
                return m_widget->logicalDpiX();
            case PdmDpiY:
                return m_widget->logicalDpiY();
            case PdmPhysicalDpiX:
                return m_widget->physicalDpiX();
            case PdmPhysicalDpiY:
                return m_widget->physicalDpiY();
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return std::numeric_limits<int>::max();
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            }
            return 0;
        }

    private:
        QWidget *m_widget;
    };

    static QList<PaintedText> joinedLines(QList<PaintedText> runs)
    {
        std::stable_sort(runs.begin(), runs.end(), [](const PaintedText &a, const PaintedText &b) {
            return a.baseline < b.baseline ||
                   (a.baseline == b.baseline && a.drawn.left() < b.drawn.left());
        });
        QList<PaintedText> lines;
        for (const PaintedText &run : runs) {
            PaintedText *last = lines.isEmpty() ? nullptr : &lines.last();
            const bool sameLine = last && last->baseline == run.baseline && last->clip == run.clip;
            if (!sameLine) {
                lines.append(run);
                continue;
            }
            last->text += run.text;
            last->drawn |= run.drawn;
        }
        return lines;
    }
};

#endif // PAINTEDTEXTS_H
