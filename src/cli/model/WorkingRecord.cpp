#include "cli/model/WorkingRecord.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Where the fields a restore copies lie within a record: runs of bytes for the plain values, and
// the texts and the logo, which are assigned.
struct TRestoreLayout {
    struct TRun {
        std::size_t Offset, Size;
    };
    std::vector<TRun> Runs;
    std::vector<std::size_t> Texts;
    std::vector<std::size_t> Blobs;
};

class TLayoutCollector {
  public:
    TLayoutCollector(const TPMData& record, TRestoreLayout& layout)
        : Start(reinterpret_cast<const char*>(&record)), Layout(layout)
    {
    }

    template <class T> void Input(const char*, T& value) { Add(value); }
    template <class T> void Result(const char*, T& value) { Add(value); }
    template <class G> void Group(const char*, G& group) { group.VisitFields(*this); }
    template <class T, std::size_t N> void Array(const char*, std::array<T, N>& items)
    {
        if constexpr (std::is_same_v<T, TCombinationResult>)
            return;  // the combination table: the cycle writes it whole
        else
            for (T& item : items)
                item.VisitFields(*this);
    }

  private:
    const char* Start;
    TRestoreLayout& Layout;

    std::size_t OffsetOf(const void* value) const
    {
        return static_cast<std::size_t>(static_cast<const char*>(value) - Start);
    }

    template <class T> void Add(T& value)
    {
        if constexpr (std::is_same_v<T, std::string>)
            Layout.Texts.push_back(OffsetOf(&value));
        else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
            Layout.Blobs.push_back(OffsetOf(&value));
        else {
            static_assert(std::is_trivially_copyable_v<T>, "a field the restore cannot copy");
            Layout.Runs.push_back({OffsetOf(&value), sizeof(T)});
        }
    }
};

const TRestoreLayout& Layout()
{
    static const TRestoreLayout layout = [] {
        TRestoreLayout l;
        TPMData prototype;
        TLayoutCollector collector(prototype, l);
        prototype.VisitFields(collector);
        // Adjacent fields form one run.
        std::sort(l.Runs.begin(), l.Runs.end(),
                  [](const auto& a, const auto& b) { return a.Offset < b.Offset; });
        std::vector<TRestoreLayout::TRun> merged;
        for (const TRestoreLayout::TRun& run : l.Runs)
            if (!merged.empty() && merged.back().Offset + merged.back().Size == run.Offset)
                merged.back().Size += run.Size;
            else
                merged.push_back(run);
        l.Runs = std::move(merged);
        return l;
    }();
    return layout;
}

template <class T> T& At(TPMData& record, std::size_t offset)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&record) + offset);
}

template <class T> const T& At(const TPMData& record, std::size_t offset)
{
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&record) + offset);
}

}  // namespace

void TWorkingRecord::Restore()
{
    const TRestoreLayout& layout = Layout();
    char* to = reinterpret_cast<char*>(&Record_);
    const char* from = reinterpret_cast<const char*>(Base);
    for (const TRestoreLayout::TRun& run : layout.Runs)
        std::memcpy(to + run.Offset, from + run.Offset, run.Size);
    for (std::size_t offset : layout.Texts)
        At<std::string>(Record_, offset) = At<std::string>(*Base, offset);
    for (std::size_t offset : layout.Blobs)
        At<std::vector<std::uint8_t>>(Record_, offset) = At<std::vector<std::uint8_t>>(*Base, offset);
}
