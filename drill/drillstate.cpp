/*
 * Holds the one shared DrillState and lets callers reach or reset it.
 */
#include "drill/drillstate.h"

namespace zorvan::Module1 {

namespace {
DrillState state;
}

DrillState &drill()
{
    return state;
}

void resetDrill()
{
    state = DrillState{};
}

} // namespace zorvan::Module1
