#include "cli/model/NumberTextMemo.h"

#include <cstring>

#include "cli/model/RecordPaths.h"

void TNumberTextMemo::Append(std::string& out, std::size_t slot, const TPMData& record,
                             const TRecordField& field)
{
    const std::size_t size = field.Type == TFieldType::Real ? 10 : field.Type == TFieldType::Double ? 8 : 0;
    if (size == 0) {  // integers are written as fast as they are copied
        AppendFieldText(out, record, field);
        return;
    }
    if (slot >= Entries.size())
        Entries.resize(slot + 1);
    TEntry& entry = Entries[slot];
    const unsigned char* bits = reinterpret_cast<const unsigned char*>(&record) + field.Offset;
    if (entry.Size == size && std::memcmp(entry.Bits, bits, size) == 0) {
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
    entry.Size = static_cast<std::uint8_t>(size);
    entry.Length = static_cast<std::uint8_t>(length);
    std::memcpy(entry.Text, out.data() + start, length);
}
