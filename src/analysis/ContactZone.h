// The part of the stability footing's base that bears on the soil, for the bearing plan: the
// contact zone as a polygon and the neutral line that bounds it, in footing coordinates (x along L,
// y along B, origin at the centre). A footing in full contact has the whole rectangle and no line.
#pragma once

#include <vector>

#include "core/StabilityData.h"

struct TPlanPoint {
    Real X = 0, Y = 0;
};

struct TContactZone {
    std::vector<TPlanPoint> Polygon;      // empty when the pressures are undefined
    std::vector<TPlanPoint> NeutralLine;  // its two ends, or none in full contact
};

TContactZone ContactZone(const TStabilityData& s);
