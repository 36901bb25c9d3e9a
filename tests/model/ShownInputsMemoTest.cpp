// A memo of shown inputs, kept across records, normalizes each record as a normalization without
// it does: the memo must forget or re-show whatever a change of units, shape or the spacing's
// bounds makes stale, and keep a value shown differently from how it stands.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "ContinuousTestRecord.h"
#include "core/InputCatalogue.h"

namespace {

struct TStep {
    const char* What;
    std::function<void(TPMData&)> Change;
};

TEST(ShownInputsMemo, NormalizesEachRecordAsAFreshNormalization)
{
    const TPMData base = ContinuousTestRecord();
    const TStep steps[] = {
        {"the base", [](TPMData&) {}},
        {"the base again", [](TPMData&) {}},
        {"a width of many digits", [](TPMData& r) { r.B = 7.123456789L; }},
        {"the same width again", [](TPMData& r) { r.B = 7.123456789L; }},
        {"a negative zero", [](TPMData& r) { r.Df = -0.0L; }},
        {"a NaN", [](TPMData& r) { r.Phi = std::numeric_limits<Real>::quiet_NaN(); }},
        {"SI units", [](TPMData& r) { r.Units = usSI; }},
        {"English units again", [](TPMData& r) { r.B = 7.123456789L; }},
        {"another shape", [](TPMData& r) { r.Shape = shCircle; }},
        {"a narrow footing", [](TPMData& r) { r.Continuous.W = 1.1L; }},
        {"a spacing beyond the narrow footing", [](TPMData& r) { r.Continuous.Footing.StSpacing = 1.4L; }},
        {"the same spacing on the base's width", [](TPMData& r) { r.Continuous.Footing.StSpacing = 1.4L; }},
        {"a deep cover", [](TPMData& r) { r.Continuous.Footing.StCover = 9; }},
        {"a plan beyond its bound", [](TPMData& r) { r.Square.FootingDim1 = 1e6L; }},
    };
    TShownInputsMemo memo;
    for (const TStep& step : steps) {
        TPMData withMemo = base, without = base;
        step.Change(withMemo);
        step.Change(without);
        NormalizeInputsAsShown(withMemo, &memo);
        NormalizeInputsAsShown(without);
        for (const TInputField& input : InputCatalogue()) {
            const Real a = input.Field(withMemo), b = input.Field(without);
            EXPECT_EQ(std::memcmp(&a, &b, 10), 0)
                << step.What << ": " << input.Path << " " << static_cast<double>(a) << " against "
                << static_cast<double>(b);
        }
    }
}

}  // namespace
