// Dates as whole day counts since 30 December 1899.
#pragma once

#include <optional>

double TodayDayCount();

// The whole days of a stored date from 1 January 100 to 31 December 9999, the dates a project can
// carry; none for any other value, NaN and the infinities included, so that no caller converts
// such a value to an integer.
std::optional<long long> DateDayCount(double date);
