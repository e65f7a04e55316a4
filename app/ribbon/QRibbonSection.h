#ifndef QRIBBONSECTION_H
#define QRIBBONSECTION_H

#include <QWidget>

class QAbstractButton;
class QGridLayout;

// One titled group of ribbon buttons: the buttons on a two-row grid, the grey
// title centred under them and a thin vertical line at the right edge.
// Size kinds of the added buttons: 0 one row high (small buttons), 1 two rows
// high (large buttons); the icon size follows the button's fixed size.
class QRibbonSection : public QWidget
{
public:
    QRibbonSection(QWidget *parent, const QString &title, const bool &whiteSeparator);
    ~QRibbonSection() override;

    // A two-row button to the right of everything placed so far.
    void addLargeWidget(QAbstractButton *button, int sizeKind);
    // A one-row button at the grid cursor, which then moves right.
    void addSmallWidget(QAbstractButton *button, int sizeKind, int columnSpan);
    // Moves the cursor to the next row, in the last column.
    void nextRow();
    // Moves the cursor to row 0 of a new column at the right end.
    void beginColumn();

private:
    void setupSection(const QString &title);
    int usedColumns() const;
    static void adjustButton(QAbstractButton *button, int sizeKind);

    QGridLayout *m_gridLayout = nullptr;
    int m_row = 0;
    int m_column = 0;
    int m_savedRow = 0;
    bool m_whiteSeparator;
};

#endif // QRIBBONSECTION_H
