// The inputs that hold a choice from a list (the unit system, the shape, the rebar family, the number
// of pedestals and of layers, the bar sizes) and the values each may take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TPMData;

enum class TChoice { Units, Shape, RebarFamily, PedestalCount, Layers, BarSize };

// Whether a value is one of the choice's values. A bar size is 0 or the designation of a bar in any
// built-in table, in either unit system.
bool ChoiceAllows(TChoice choice, std::int64_t value);
// The values in words, e.g. "0 or 1", "from 0 to 4".
std::string ChoiceValuesText(TChoice choice);

struct TEnumerationFault {
    std::string Field;    // the field's path, as the record's JSON names it
    std::string Allowed;  // ChoiceValuesText of its choice
};

// The first choice of the record outside its values; none when every one is within them.
std::optional<TEnumerationFault> EnumerationFault(const TPMData& record);
