#ifndef RULER_H
#define RULER_H

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>

class GraphicsView;

// A ruler along the top (orientation 1) or the left (2) edge of the design
// view: the visible part of the page in millimetres (or inches), with ticks
// whose spacing follows the zoom, labels, and a grey bar over the extent of
// each selected object. The view feeds it the visible range in scene units.
class Ruler : public QWidget
{
    Q_OBJECT

public:
    enum Orientation
    {
        Horizontal = 1,
        Vertical = 2
    };

    // One tick: its place along the ruler in pixels, its length across, and
    // its label (empty for none).
    struct Tick
    {
        int pos = 0;
        int length = 0;
        QString label;
    };

    Ruler(int orientation, GraphicsView *view, QWidget *parent = nullptr, double scale = 1.0);

    int orientation() const { return m_orientation; }
    GraphicsView *view() const { return m_view; }
    void setRange(double lower, double upper, double maxSize);
    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    double maxSize() const { return m_maxSize; }
    void setSizes(const QSizeF &pageMm, const QSizeF &sceneSize);
    void setScale(double unitsPerMm);
    double unitScale() const { return m_unitScale; }
    void setSelectionMarks(const QList<QPointF> &marks1, const QList<QPointF> &marks2,
                           const QList<QPointF> &marks3, const QList<QPointF> &marks4);
    // The grey bars as (start, end) pixels along the ruler, one per mark.
    QList<QPair<int, int>> selectionBars() const;
    void setUnit(int unit);
    int unit() const { return m_unit; }

    // 0 while the sizes are unknown.
    double sceneToMm(int v) const;
    double sceneToInch(int v) const;

    // The ticks and labels that a paint draws, for a font of that height.
    QList<Tick> ticks(int fontHeight) const;

public slots:
    void changeUint(bool isMm);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct TickTable
    {
        double spacings[16] = {};
        int subdivisions[5] = {1, 5, 10, 50, 100};
    };

    void buildTables();
    int length() const;
    int thickness() const;
    void drawTick(QPainter &painter, const Tick &tick) const;
    void drawLabel(QPainter &painter, const Tick &tick) const;

    int m_orientation;
    GraphicsView *m_view;
    QList<QPointF> m_marks1, m_marks2, m_marks3, m_marks4;
    QColor m_backgroundColor = QColor(QStringLiteral("#F1F2F6"));
    double m_lower = 0;
    double m_upper = 0;
    double m_maxSize = 0;
    double m_pageWidth = 0, m_sceneWidth = 0, m_pageHeight = 0, m_sceneHeight = 0;
    double m_unitScale = 1.0;
    TickTable m_metricTable, m_inchTable, m_currentTable;
    int m_unit = 0;
};

#endif // RULER_H
