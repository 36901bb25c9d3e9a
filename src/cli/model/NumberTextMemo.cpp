#include "cli/model/NumberTextMemo.h"

#include <cstring>

#include "cli/model/RecordPaths.h"

void TNumberTextMemo::AppendText(std::string& out, const char* text, std::size_t length)
{
    out.append(text, length);
}

void TNumberTextMemo::AppendAgain(std::string& out, std::size_t slot, std::string_view key,
                                  const TPMData& record, const TRecordField& field)
{
    const bool real = field.Type == TFieldType::Real;
    if ((!real && field.Type != TFieldType::Double) || key.size() > kTextRoom - kShortestTextRoom) {
        // Integers are written as fast as they are copied; a long key goes without the memo.
        out.append(key);
        AppendFieldText(out, record, field);
        return;
    }
    if (slot >= Entries.size())
        Entries.resize(slot + 1);
    TEntry& entry = Entries[slot];
    const std::uint8_t size = real ? 10 : 8;
    const unsigned char* bits = reinterpret_cast<const unsigned char*>(&record) + field.Offset;
    // A new value (Append found no entry with its bytes): the key and its text are written in the
    // entry, then copied to the line.
    const long double value = real ? *reinterpret_cast<const long double*>(bits)
                                   : static_cast<long double>(*reinterpret_cast<const double*>(bits));
    std::memcpy(entry.Text, key.data(), key.size());
    char* const text = entry.Text + key.size();
    const std::size_t length = key.size() + static_cast<std::size_t>(WriteNumberText(text, value) - text);
    std::memcpy(entry.Bits, bits, size);
    entry.Size = size;
    entry.Length = static_cast<std::uint8_t>(length);
    AppendText(out, entry.Text, length);
}
