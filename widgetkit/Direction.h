#ifndef DIRECTION_H
#define DIRECTION_H

// The direction of the kit's box layouts: children top to bottom or left to right.
enum Direction
{
    VERTICAL = 0,
    HORIZONTAL = 1
};

#endif // DIRECTION_H
