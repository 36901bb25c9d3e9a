// The compute-all cycle: bearing capacity, the linked allowable net bearing capacity, the
// stability analysis, then the square and the continuous footing designs when switched on. The
// combination rows belong to the square design's run: without it they hold nothing.
#include "analysis/ComputeAll.h"

#include <exception>

#include "analysis/BearingCapacity.h"
#include "analysis/StabilityAnalysis.h"
#include "core/PMClasses.h"
#include "design/ContinuousFootingDesign.h"
#include "design/SquareFootingCombinations.h"
#include "design/SquareFootingDesign.h"

// The allowable net bearing capacity follows the computed allowable pressure while it is unset
// (0 or NaN) or still shows the value of the previous run, compared in hundredths of ksf (kPa).
bool AllowNetBearingIsLinked(const TPMData& record)
{
    const Real typed = RoundHalfEven(100 * record.AllowNetBearing);
    if (IsNaN(record.AllowNetBearing) || typed == 0)
        return true;
    const Real computed = MinValid({record.QallTerzaghi, record.QallVesic});
    return RoundHalfEven(record.UnitValue(100, 0.1L) * computed) == typed;
}

void ComputeBearing(TPMData& record, bool linkedNetBearing)
{
    BearingCapacity(record);
    if (linkedNetBearing)
        record.AllowNetBearing =
            MinValid({record.QallTerzaghi, record.QallVesic}) / record.UnitValue(1, 1000);
}

void ComputeAll(TPMData& record)
{
    ComputeBearing(record, AllowNetBearingIsLinked(record));
    StabilityAnalysis(record);
    if (SquareFootingDesignApplies(record))
        SquareFootingDesign(record);
    else
        ClearCombinationTable(record.Square);  // the other results of an earlier design stay
    if (record.Continuous.UseContinuousReinforcement != 0) {
        try {
            ContinuousFootingDesign(record);
        } catch (const std::exception&) {
            // A failure of the continuous design keeps what it wrote; the cycle carries on.
        }
    }
}
