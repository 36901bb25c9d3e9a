#include "core/PedestalInputs.h"

#include <algorithm>

void SizeAddedPedestals(TStabilityData& stability, int from, int to, std::uint8_t units)
{
    const int slots = static_cast<int>(stability.Pedestals.size());
    const TPedestal& first = stability.Pedestals[0];
    const bool firstHasPlan = from > 0 && first.Lpx > 0 && first.Lpy > 0;
    const Real side = units == 1 ? 0.3L : 1;  // m ; ft
    for (int k = std::max(from, 0); k < std::min(to, slots); ++k) {
        TPedestal& p = stability.Pedestals[static_cast<std::size_t>(k)];
        if (p.Lpx != 0 || p.Lpy != 0)
            continue;
        p.Lpx = firstHasPlan && k > 0 ? first.Lpx : side;
        p.Lpy = firstHasPlan && k > 0 ? first.Lpy : side;
        if (firstHasPlan && k > 0 && p.H == 0)
            p.H = first.H;
    }
}
