// Stored dates become whole day counts only within the calendar a project can carry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/Today.h"

TEST(DateDayCount, OnlyDatesFromYear100To9999Convert)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double date;
        std::optional<long long> days;
    };
    const Case cases[] = {
        {0, 0},
        {45000, 45000},
        {45000.75, 45000},
        {-657434, -657434},  // 1 January 100
        {2958465, 2958465},  // 31 December 9999
        {-657435, std::nullopt},
        {2958466, std::nullopt},
        {1e308, std::nullopt},
        {-1e308, std::nullopt},
        {kInfinity, std::nullopt},
        {-kInfinity, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateDayCount(c.date), c.days) << c.date;
}
