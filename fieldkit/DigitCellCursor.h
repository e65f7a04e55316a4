#ifndef DIGITCELLCURSOR_H
#define DIGITCELLCURSOR_H

#include "FieldKitGlobal.h"

class QObject;

// The cursor of a row of character cells: the cell it stands on and its
// blink phase, driven by a timer of the owning object while it has focus.
class FIELDKIT_EXPORT DigitCellCursor
{
public:
    int index() const { return m_index; }
    void reset() { m_index = 0; }
    // One cell right unless on the last of `count` cells.
    void increase(int count);
    // One cell left unless on cell 0 or on cell `floor` (-1: no floor).
    void decrease(int floor = -1);
    // Onto cell i when 0 <= i < count, else nowhere.
    void moveTo(int i, int count);

    bool isShown() const { return m_isShown; }
    void toggle() { m_isShown = !m_isShown; }
    // Blink every 500 ms with a timer of `owner`; stopping hides the cursor.
    void startBlink(QObject *owner);
    void stopBlink(QObject *owner);
    bool isBlinkTimer(int timerId) const { return m_timerId != 0 && timerId == m_timerId; }

private:
    int m_index = 0;
    int m_timerId = 0;
    bool m_isShown = false;
};

#endif // DIGITCELLCURSOR_H
