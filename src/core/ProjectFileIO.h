// The field encodings of a project file, as a reader from a byte source and a writer into a sink.
// Both offer the same operations, so each block of the file lists its fields once for both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ByteSink.h"
#include "core/ByteSource.h"
#include "core/Globals.h"
#include "core/Jpeg.h"
#include "design/InputEnumerations.h"

// Texts longer than this are cut at saving; a longer length in a file is a damaged file.
inline constexpr std::size_t kMaxTextBytes = 255;

// The largest project file: the header and every field with empty texts and no logo, then four
// texts and a logo at their limits. A longer file is not a project.
inline constexpr std::size_t kEmptyProjectBytes = 1978;
inline constexpr std::size_t kMaxProjectBytes = kEmptyProjectBytes + 4 * kMaxTextBytes + kMaxLogoBytes;

// Reads the fields from a source as a stream; a source that ends early, or a length beyond its
// field's limit, is "Wrong file format".
class TProjectReader {
  public:
    explicit TProjectReader(TByteSource& source) : FSource(source) {}

    void Byte(std::uint8_t& value);
    void LongInt(std::int32_t& value);
    void Double(double& value);
    void Extended(Real& value);
    void Text(std::string& utf8);                   // 2-byte length, Windows-1252 bytes
    void Picture(std::vector<std::uint8_t>& jpeg);  // 8-byte length, JPEG bytes proven to decode
    void Reserved(std::size_t size);
    // A byte or a LongInt holding a choice from a list; a value outside the list is a damaged file.
    void Choice(std::uint8_t& value, TChoice choice);
    void Choice(std::int32_t& value, TChoice choice);

    // Whether the source holds no further byte (reads one to find out).
    bool AtEnd();

  private:
    void Take(std::uint8_t* into, std::size_t size);
    std::uint64_t Unsigned(std::size_t size);

    TByteSource& FSource;
};

class TProjectWriter {
  public:
    explicit TProjectWriter(TByteSink& sink) : FSink(sink) {}

    void Byte(std::uint8_t value) { Put(&value, 1); }
    void LongInt(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
    void Double(double value);
    void Extended(Real value);
    void Text(const std::string& utf8);
    void Picture(const std::vector<std::uint8_t>& jpeg);
    void Reserved(std::size_t size);
    void Choice(std::uint8_t value, TChoice) { Byte(value); }
    void Choice(std::int32_t value, TChoice) { LongInt(value); }
    void Put(const std::uint8_t* data, std::size_t size) { FSink.Write(data, size); }

  private:
    void Unsigned(std::uint64_t value, std::size_t size);

    TByteSink& FSink;
};
