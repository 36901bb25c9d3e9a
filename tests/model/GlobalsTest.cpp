#include <gtest/gtest.h>

#include "core/Globals.h"

TEST(RoundHalfEven, TakesHalvesToTheEvenNeighbour)
{
    struct Case {
        Real in, out;
    };
    constexpr Real k62 = 4611686018427387904.0L;  // 2^62: halves are still exact there
    constexpr Real k63 = 9223372036854775808.0L;  // 2^63: every value from here on is whole
    for (Case c : {Case{0.5L, 0},
                   {1.5L, 2},
                   {2.5L, 2},
                   {-0.5L, 0},
                   {-1.5L, -2},
                   {2.4999L, 2},
                   {2.5001L, 3},
                   {0.49999999999999999995L, 0},
                   {-2.5L, -2},
                   {-3.5L, -4},
                   {-0.7L, -1},
                   {1e-30L, 0},
                   {k62 + 0.5L, k62},
                   {k62 + 1.5L, k62 + 2},
                   {-(k62 + 1.5L), -(k62 + 2)},
                   {k63, k63},
                   {-k63, -k63},
                   {1e30L, 1e30L}})
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << static_cast<double>(c.in);
    // Zero keeps its sign; what is not finite passes through.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.0L)));
    EXPECT_FALSE(std::signbit(RoundHalfEven(0.0L)));
    EXPECT_EQ(RoundHalfEven(-std::numeric_limits<Real>::infinity()), -std::numeric_limits<Real>::infinity());
    EXPECT_TRUE(IsNaN(RoundHalfEven(NaN())));
}

TEST(ValidExtremes, SkipNaNAndGiveNaNWhenNothingCounts)
{
    EXPECT_EQ(MinValid({3, NaN(), 2}), 2);
    EXPECT_EQ(MaxValid({3, NaN(), 2}), 3);
    EXPECT_TRUE(IsNaN(MinValid({NaN(), NaN()})));
    EXPECT_TRUE(IsNaN(MaxValid({})));
}

TEST(CheckedDiv, RaisesTheFloatingPointMessages)
{
    EXPECT_EQ(CheckedDiv(6, 3), 2);
    try {
        CheckedDiv(1, 0);
        FAIL();
    } catch (const EPelmarkError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    try {
        CheckedDiv(0, 0);
        FAIL();
    } catch (const EPelmarkError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

TEST(RoundDecimals, RoundsAtTheDecimalWithHalvesToEven)
{
    EXPECT_EQ(RoundDecimals(2.125L, 2), 2.12L);  // 2.125 is exact in binary: a true half
    EXPECT_EQ(RoundDecimals(2.375L, 2), 2.38L);
    EXPECT_EQ(RoundDecimals(-1.5L, 0), -2);
    EXPECT_EQ(RoundDecimals(1.2345678L, 6), 1.234568L);
}
