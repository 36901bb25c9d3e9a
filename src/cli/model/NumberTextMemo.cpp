#include "cli/model/NumberTextMemo.h"

#include <cstring>

#include "cli/model/RecordPaths.h"

namespace {

// Whether the value's bytes equal the remembered ones: fixed sizes, so that the test is two loads
// and compares rather than a call.
template <std::size_t N> bool SameBytes(const unsigned char* a, const unsigned char* b)
{
    return std::memcmp(a, b, N) == 0;
}

}  // namespace

void TNumberTextMemo::Append(std::string& out, std::size_t slot, const TPMData& record,
                             const TRecordField& field)
{
    const bool real = field.Type == TFieldType::Real;
    if (!real && field.Type != TFieldType::Double) {  // integers are written as fast as they are copied
        AppendFieldText(out, record, field);
        return;
    }
    if (slot >= Entries.size())
        Entries.resize(slot + 1);
    TEntry& entry = Entries[slot];
    const std::uint8_t size = real ? 10 : 8;
    const unsigned char* bits = reinterpret_cast<const unsigned char*>(&record) + field.Offset;
    if (entry.Size == size && (real ? SameBytes<10>(entry.Bits, bits) : SameBytes<8>(entry.Bits, bits))) {
        out.append(entry.Text, entry.Length);
        return;
    }
    const std::size_t start = out.size();
    AppendFieldText(out, record, field);
    const std::size_t length = out.size() - start;
    if (length > sizeof entry.Text) {
        entry.Size = 0;
        return;
    }
    std::memcpy(entry.Bits, bits, size);
    entry.Size = size;
    entry.Length = static_cast<std::uint8_t>(length);
    std::memcpy(entry.Text, out.data() + start, length);
}
