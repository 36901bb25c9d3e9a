#include "design/HeelFlexure.h"

#include <algorithm>

#include "core/PMClasses.h"

namespace {

// A linear soil pressure over the part of the footing in contact, x measured from the heel edge
// towards the toe.
struct TContactPressure {
    Real From = 0, To = 0;      // ft; m
    Real AtFrom = 0, AtTo = 0;  // psf; kPa
};

// The bearing check's pressure distribution of one combination; an empty one (From == To) when
// nothing presses on the soil.
TContactPressure ContactPressure(const TPMData& record, int combination)
{
    const TContinuousData& cd = record.Continuous;
    const TLoadCase& lc = cd.LoadCases.at(static_cast<std::size_t>(combination));
    const Real w = cd.W;
    const Real heel = lc.HeelPressure, toe = lc.ToePressure;
    if (IsNaN(toe) || IsNaN(heel))
        return {};
    if (heel > 0 && toe >= 0)
        return {0, w, heel, toe};  // the whole width presses
    if (heel > 0) {
        // The toe lifts under a moment towards the heel: a triangle from the heel edge carrying
        // the same load Ps = W (heel + toe) / 2.
        const Real contact = std::min(w, 3 * (w / 2 + lc.Eccentricity));
        if (!(contact > 0))
            return {};
        return {0, contact, w * (heel + toe) / contact, 0};
    }
    if (toe > 0) {
        // The heel lifts: the triangle of the toe pressure over 3 (W / 2 - e).
        const Real contact = std::min(w, 3 * (w / 2 - lc.Eccentricity));
        if (!(contact > 0))
            return {};
        return {w - contact, w, 0, toe};
    }
    return {};
}

}  // namespace

Real HeelLength(const TPMData& record)
{
    const TContinuousData& cd = record.Continuous;
    const Real length = (cd.W - cd.TwLen) / 2;
    return length > 0 ? length : 0;
}

Real HeelWeightMoment(const TPMData& record)
{
    const TContinuousData& cd = record.Continuous;
    const Real soil = cd.GrH > 0 ? cd.Gamma * cd.GrH : 0;
    const Real lh = HeelLength(record);
    return 1.2L * (soil + cd.Gc * cd.TfLen) * lh * lh / 2;
}

Real HeelSoilMoment(const TPMData& record, int combination)
{
    const Real lh = HeelLength(record);
    const TContactPressure p = ContactPressure(record, combination);
    // The part of the contact under the heel, from x0 to x1.
    const Real x0 = p.From;
    const Real x1 = std::min(p.To, lh);
    if (!(x1 > x0))
        return 0;
    auto at = [&](Real x) { return p.AtFrom + (p.AtTo - p.AtFrom) * (x - p.From) / (p.To - p.From); };
    const Real q0 = at(x0), q1 = at(x1), length = x1 - x0;
    // A linear load: its resultant times the stem face's lever arm less the first moment about
    // the heel edge, L (q0 (2 x0 + x1) + q1 (x0 + 2 x1)) / 6.
    const Real resultant = length * (q0 + q1) / 2;
    return resultant * lh - length * (q0 * (2 * x0 + x1) + q1 * (x0 + 2 * x1)) / 6;
}

Real HeelTopStrength(const TPMData& record)
{
    const TContinuousData& cd = record.Continuous;
    const bool si = record.Units == 1;
    const Real h = cd.Tf - record.UnitValue(50, 2);  // in; mm
    if (!(h > 0))
        return 0;
    if (si)  // N-mm per 1000 mm to kN-m/m
        return 0.60L * 0.42L * CheckedSqrt(cd.Fc) * 1000 * h * h / 6 * 1e-6L;
    // psi times in^3 per 12 in: lb-in/ft, over 12 to lb-ft/ft.
    return 0.60L * 5 * CheckedSqrt(1000 * cd.Fc) * 12 * h * h / 6 / 12;
}

void HeelTopFlexure(TPMData& record)
{
    TContinuousData& cd = record.Continuous;
    cd.Footing.PhiMnHeelTop = HeelTopStrength(record);
    const Real weight = HeelWeightMoment(record);
    for (int j = lcWind; j <= lcGeneral; ++j) {
        const Real net = weight - HeelSoilMoment(record, j);
        cd.LoadCases[j].HeelTopMoment = IsNaN(net) || net > 0 ? net : 0;
    }
}
