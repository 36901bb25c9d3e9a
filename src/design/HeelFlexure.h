// The top face of the continuous footing's heel. The heel is a cantilever from the high-side face
// of the stem: the wall is centred on the footing, so it reaches Lh = (W - tw) / 2 under the
// retained soil. The soil and concrete above it bend it downwards, the soil pressure under it
// upwards; where the weight wins, the top face is in tension. There is no top steel, so that face
// is plain concrete.
#pragma once

#include "core/Globals.h"

class TPMData;

// Lh = (W - tw) / 2, ft; m; 0 when the stem is as wide as the footing.
Real HeelLength(const TPMData& record);

// 1.2 (gamma GrH + gc tf) Lh^2 / 2 about the stem face: the factored weight of the retained soil
// (none while GrH <= 0) and of the footing over the heel, lb-ft/ft; kN-m/m.
Real HeelWeightMoment(const TPMData& record);

// The moment about the stem face of one combination's service soil pressure under the heel,
// unfactored: less upward pressure only adds to the top tension, so this is conservative. The
// pressure is the one of the bearing check: linear from HeelPressure at the heel edge to
// ToePressure at the toe; triangular over the contact length 3 (W / 2 - |e|) once the heel (or the
// toe) lifts; none when the toe pressure is undefined (the resultant at or beyond the toe).
Real HeelSoilMoment(const TPMData& record, int combination);

// Plain concrete, ACI 318-19 14.5.2.1(a) with phi = 0.60 (21.2.1): 0.60 * 5 lambda sqrt(f'c) S
// (0.42 sqrt(f'c) with f'c in MPa), S = b h^2 / 6 per unit length, lambda = 1 (normal-weight
// concrete, as the stem's shear strength takes it). The footing is cast against soil, so h is tf
// less 2 in (50 mm) (14.5.1.7); 0 when nothing is left. lb-ft/ft; kN-m/m.
Real HeelTopStrength(const TPMData& record);

// Writes Footing.PhiMnHeelTop and each combination's HeelTopMoment: the weight's moment less the
// soil's where that puts the top face in tension, else 0. Runs after the bearing pressures.
void HeelTopFlexure(TPMData& record);
