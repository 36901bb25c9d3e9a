// The calendar of stored dates: a project keeps its date as whole days since 30 December 1899
// (core/Today.h), which the window and the report turn into a calendar date from here.
#pragma once

#include <QDate>

inline const QDate kDayZero(1899, 12, 30);
