#include "core/Today.h"

#include <chrono>
#include <cmath>

double TodayDayCount()
{
    using namespace std::chrono;
    const auto today = floor<days>(system_clock::now());
    const auto epoch = sys_days{year{1899} / December / 30};
    return static_cast<double>((today - epoch).count());
}

std::optional<long long> DateDayCount(double date)
{
    constexpr double kFirstDay = -657434;  // 1 January 100
    constexpr double kLastDay = 2958465;   // 31 December 9999
    if (!(date >= kFirstDay && date < kLastDay + 1))
        return std::nullopt;
    return static_cast<long long>(std::floor(date));
}
