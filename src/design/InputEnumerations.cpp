#include "design/InputEnumerations.h"

#include <array>

#include "core/PMClasses.h"
#include "design/RebarTables.h"

namespace {

constexpr std::int32_t kDesignationBound = 128;  // above every designation of the tables

bool IsBarDesignation(std::int64_t size)
{
    // Every designation of every table, marked once: a study checks each case.
    static const std::array<bool, kDesignationBound> known = [] {
        std::array<bool, kDesignationBound> marks{};
        marks[0] = true;
        for (std::int32_t family : {rfUS, rfEuropean, rfCanadian})
            for (std::uint8_t units : {std::uint8_t{0}, std::uint8_t{1}})
                for (const RebarSize& bar : RebarTableOf(family, units))
                    marks.at(static_cast<std::size_t>(bar.Designation)) = true;
        return marks;
    }();
    return size >= 0 && size < kDesignationBound && known[static_cast<std::size_t>(size)];
}

// The largest value of a choice that is a range from 0.
std::int64_t Largest(TChoice choice)
{
    switch (choice) {
    case TChoice::Units:
        return 1;
    case TChoice::Shape:
        return 3;
    case TChoice::RebarFamily:
    case TChoice::Layers:
        return 2;
    case TChoice::PedestalCount:
        return 4;
    case TChoice::BarSize:
        break;
    }
    return 0;
}

}  // namespace

bool ChoiceAllows(TChoice choice, std::int64_t value)
{
    if (choice == TChoice::BarSize)
        return IsBarDesignation(value);
    return value >= 0 && value <= Largest(choice);
}

std::string ChoiceValuesText(TChoice choice)
{
    if (choice == TChoice::BarSize)
        return "0 or a bar size of the rebar tables";
    const std::int64_t largest = Largest(choice);
    return largest == 1 ? "0 or 1" : "from 0 to " + std::to_string(largest);
}

std::optional<TEnumerationFault> EnumerationFault(const TPMData& record)
{
    struct TField {
        const char* Path;
        TChoice Choice;
        std::int64_t Value;
    };
    const auto& wall = record.Continuous.StemWall;
    const auto& footing = record.Continuous.Footing;
    const TField fields[] = {
        {"Units", TChoice::Units, record.Units},
        {"Shape", TChoice::Shape, record.Shape},
        {"Square.RebarFamily", TChoice::RebarFamily, record.Square.RebarFamily},
        {"Square.FootingBarSize", TChoice::BarSize, record.Square.FootingBarSize},
        {"Stability.PedestalCount", TChoice::PedestalCount, record.Stability.PedestalCount},
        {"Continuous.StemWall.VertBarSize", TChoice::BarSize, wall.VertBarSize},
        {"Continuous.StemWall.Layers", TChoice::Layers, wall.Layers},
        {"Continuous.StemWall.HorBarSize", TChoice::BarSize, wall.HorBarSize},
        {"Continuous.Footing.FootBarSize", TChoice::BarSize, footing.FootBarSize},
        {"Continuous.Footing.StBarSize", TChoice::BarSize, footing.StBarSize},
    };
    for (const TField& field : fields)
        if (!ChoiceAllows(field.Choice, field.Value))
            return TEnumerationFault{field.Path, ChoiceValuesText(field.Choice)};
    return std::nullopt;
}
