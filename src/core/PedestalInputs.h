// Input rules of the pedestal slots.
#pragma once

#include <cstdint>

#include "core/StabilityData.h"

// A pedestal added by raising the count from `from` to `to` takes the plan and height of pedestal
// #1, or 1 ft (0.3 m) square when there is none with a plan, so that it is drawn and weighs
// something; a slot that already has a plan keeps it. `units` is the record's unit system.
void SizeAddedPedestals(TStabilityData& stability, int from, int to, std::uint8_t units);
