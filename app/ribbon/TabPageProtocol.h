#ifndef TABPAGEPROTOCOL_H
#define TABPAGEPROTOCOL_H

#include <QWidget>

class QHBoxLayout;

// The base of every ribbon page: a white page whose sections stand in one row
// at its left edge, as wide as their contents. Pages add their sections with
// addSection and put anything else (spacers, a right-hand block) straight into
// m_sectionLayout. Each derived page declares its own signalType signal.
class TabPageProtocol : public QWidget
{
    Q_OBJECT

public:
    explicit TabPageProtocol(QWidget *parent = nullptr);
    ~TabPageProtocol() override;

    void addSection(QWidget *section);

protected:
    void paintEvent(QPaintEvent *event) override;
    void setupPage();

    QHBoxLayout *m_sectionLayout = nullptr;
};

// Paints the style-sheet background of a plain QWidget subclass (a sheet that
// styles it by class name shows nothing otherwise).
void paintStyledBackground(QWidget *widget);

#endif // TABPAGEPROTOCOL_H
