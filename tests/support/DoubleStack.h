#ifndef DOUBLESTACK_H
#define DOUBLESTACK_H

#include <QList>

// The live test doubles of one kind, in the order they were made. The seam
// belongs to the newest: a double made while another is installed covers
// it, and when any of them goes the seam is given to the newest one left, or
// to none. The order in which they go does not matter, so a fixture may make
// its next double before the one it replaces goes.
template <typename Double> class DoubleStack
{
public:
    static void push(Double *made) { live().append(made); }
    // Takes the double out; returns the one the seam belongs to now, or null.
    static Double *remove(Double *gone)
    {
        live().removeOne(gone);
        return live().isEmpty() ? nullptr : live().constLast();
    }

private:
    static QList<Double *> &live()
    {
        static QList<Double *> doubles;
        return doubles;
    }
};

#endif // DOUBLESTACK_H
