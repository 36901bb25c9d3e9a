// The text each numeric field of a study wrote last on a working record: a study varies a few
// inputs, so the results those inputs do not reach repeat from case to case, and their text is
// copied rather than written again. An entry holds its field's key with the text, so a memo serves
// one selection of fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/ShortestNumber.h"

#include "cli/model/RecordPaths.h"

class TPMData;

class TNumberTextMemo {
  public:
    // Appends `key`, then what AppendFieldText appends; `slot` is the field's place in the
    // selection, and `key` the same for a slot at every call.
    void Append(std::string& out, std::size_t slot, std::string_view key, const TPMData& record,
                const TRecordField& field)
    {
        // The test of a repeated value inline: its bytes against the entry's, fixed sizes so that
        // it is two loads and compares. The entry's size is the field's, set when it was written.
        if (slot < Entries.size()) {
            const TEntry& e = Entries[slot];
            const unsigned char* bits = reinterpret_cast<const unsigned char*>(&record) + field.Offset;
            if (e.Size == 10 ? std::memcmp(e.Bits, bits, 10) == 0
                             : e.Size == 8 && std::memcmp(e.Bits, bits, 8) == 0) {
                AppendText(out, e.Text, e.Length);
                return;
            }
        }
        AppendAgain(out, slot, key, record, field);
    }

  private:
    // Room for a key with the text: keys longer than the rest go through without the memo.
    static constexpr std::size_t kTextRoom = 128;
    struct TEntry {
        unsigned char Bits[10];  // the value as the record holds it: 10 bytes a Real, 8 a double
        std::uint8_t Size = 0;   // 0: nothing written yet, or a field the memo leaves alone
        std::uint8_t Length = 0;
        char Text[kTextRoom];  // the key, then the value's text
    };
    std::vector<TEntry> Entries;

    // Appends out of line: inlined, the compiler knows a text is at most 255 characters long and
    // copies it with a string instruction whose start costs more than a short copy.
    static void AppendText(std::string& out, const char* text, std::size_t length);
    void AppendAgain(std::string& out, std::size_t slot, std::string_view key, const TPMData& record,
                     const TRecordField& field);
};
