/*
 * Keeps a cell index inside bounds that the caller passes on each move, and one blink timer that
 * is started and killed on the owning object.
 */
#include "DigitCellCursor.h"

#include <QObject>

void DigitCellCursor::increase(int count)
{
    if (m_index < count - 1)
        ++m_index;
}

void DigitCellCursor::decrease(int floor)
{
    if (m_index > 0 && m_index > floor)
        --m_index;
}

void DigitCellCursor::moveTo(int i, int count)
{
    if (i >= 0 && i < count)
        m_index = i;
}

void DigitCellCursor::startBlink(QObject *owner)
{
    // Any earlier timer is killed first, so a cursor never runs two blink timers at once.
    if (m_timerId != 0)
        owner->killTimer(m_timerId);
    m_timerId = owner->startTimer(500, Qt::CoarseTimer);
}

void DigitCellCursor::stopBlink(QObject *owner)
{
    if (m_timerId != 0)
        owner->killTimer(m_timerId);
    m_timerId = 0;
    m_isShown = false;
}
