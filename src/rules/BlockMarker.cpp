/*
 * Clears a marker's block and checks column and row separately, so one bad coordinate spares the
 * other.
 */
#include "rules/BlockMarker.h"

void BlockMarker::initProc(const int newWidth, const int newHeight, const int newX, const int newY)
{
    number = 0;
    handle = nullptr;
    x = newX >= 0 && newX < newWidth ? newX : 0;
    y = newY >= 0 && newY < newHeight ? newY : 0;
    width = newWidth;
    height = newHeight;
}
