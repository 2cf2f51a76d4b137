/*
 * Walks the table in order and stops at count or at the first lowered threshold the level does not
 * strictly exceed.
 */
#include "controls/LevelSegments.h"

int LevelToSegments(double level, std::span<const float> table, int count)
{
    int segments = 0;
    for (const float entry : table) {
        if (segments >= count)
            break;
        if (static_cast<double>(entry - kThresholdOffset) >= level)
            break;
        ++segments;
    }
    return segments;
}
