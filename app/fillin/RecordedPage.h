#ifndef RECORDEDPAGE_H
#define RECORDEDPAGE_H

#include <QPicture>
#include <QSize>

class QPainter;
class QPrinter;

// A page drawn once on the GUI thread and played later onto a printer on
// another thread. It answers the device questions (size, resolution) as the
// printer it stands in for does, so that fonts and positions come out on the
// paper as if the page had been drawn onto that printer directly.
class RecordedPage : public QPicture
{
public:
    explicit RecordedPage(const QPrinter &printer);

    // Plays the page onto a painter begun on a printer like the one it was
    // recorded for, at the same positions and sizes as a direct drawing.
    void playOn(QPainter &painter) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_pixels;
    QSizeF m_millimetres;
    int m_dpi;
};

#endif // RECORDEDPAGE_H
