// Where a project's bytes are read from: memory, or a file read as a stream, so that reading never
// holds more of a file than the fields it has read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

class TByteSource {
  public:
    virtual ~TByteSource() = default;
    // Reads up to `size` bytes into `into`; fewer only at the end of the data.
    virtual std::size_t Read(std::uint8_t* into, std::size_t size) = 0;
};

class TMemorySource : public TByteSource {
  public:
    TMemorySource(const std::uint8_t* data, std::size_t size) : FData(data), FLeft(size) {}
    std::size_t Read(std::uint8_t* into, std::size_t size) override;

  private:
    const std::uint8_t* FData;
    std::size_t FLeft;
};

// A file opened for reading; a file that cannot be opened or read raises EFileError naming it.
class TFileSource : public TByteSource {
  public:
    explicit TFileSource(const std::string& path);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    std::size_t Read(std::uint8_t* into, std::size_t size) override;
    // The size of a regular file; none for a device or a pipe, whose end shows only when read.
    std::optional<std::uint64_t> KnownSize() const;

  private:
    std::string FPath;
    std::FILE* FFile = nullptr;
};
