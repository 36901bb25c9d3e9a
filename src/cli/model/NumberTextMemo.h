// The text each numeric field of a study wrote last on a working record: a study varies a few
// inputs, so the results those inputs do not reach repeat from case to case, and their text is
// copied rather than written again. An entry holds its field's key with the text, so a memo serves
// one selection of fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ShortestNumber.h"

class TPMData;
struct TRecordField;

class TNumberTextMemo {
  public:
    // Appends `key`, then what AppendFieldText appends; `slot` is the field's place in the
    // selection, and `key` the same for a slot at every call.
    void Append(std::string& out, std::size_t slot, std::string_view key, const TPMData& record,
                const TRecordField& field);

  private:
    // Room for a key with the text: keys longer than the rest go through without the memo.
    static constexpr std::size_t kTextRoom = 128;
    struct TEntry {
        unsigned char Bits[10];  // the value as the record holds it: 10 bytes a Real, 8 a double
        std::uint8_t Size = 0;   // 0: nothing written yet
        std::uint8_t Length = 0;
        char Text[kTextRoom];  // the key, then the value's text
    };
    std::vector<TEntry> Entries;
};
