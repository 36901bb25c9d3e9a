// Where a saved project's bytes go. A save writes every byte, then commits; only a commit makes
// the bytes the result, so a save that fails on the way leaves the previous result whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Globals.h"

// A file that cannot be opened, created, written or replaced; the text names the path and the
// system's reason.
class EFileError : public EPelmarkError {
  public:
    using EPelmarkError::EPelmarkError;
};

// `action` is e.g. "Cannot create file"; `error` an errno value.
std::string FileErrorText(const std::string& action, const std::string& path, int error);
std::string FileErrorText(const std::string& action, const std::string& path, const std::string& reason);

class TByteSink {
  public:
    virtual ~TByteSink() = default;
    virtual void Write(const std::uint8_t* data, std::size_t size) = 0;
    // Makes the bytes written so far the result.
    virtual void Commit() = 0;
};

// Collects the bytes in memory; a commit moves them into `Committed`.
class TMemorySink : public TByteSink {
  public:
    std::vector<std::uint8_t> Pending;
    std::vector<std::uint8_t> Committed;

    void Write(const std::uint8_t* data, std::size_t size) override
    {
        Pending.insert(Pending.end(), data, data + size);
    }
    void Commit() override { Committed.swap(Pending), Pending.clear(); }
};

// A project file that may not be replaced without the user's word: no one may write it, or this
// user may not.
class EReadOnlyFile : public EFileError {
  public:
    using EFileError::EFileError;
};

enum class TReadOnlyTarget { Refuse, Replace };

// Writes a temporary file beside the target; the commit flushes it to the disk and renames it
// over the target, which keeps its permissions and, where the user may, its owner. Without a
// commit the temporary file is removed and the target is untouched. A successful commit removes
// the temporary files that earlier saves of the same target left behind.
//
// When the folder takes no temporary file but the target is writable, the bytes are kept until the
// commit, which copies the target into the system's temporary folder, writes it in place, and
// removes the copy (or restores the target from it when the write fails).
class TFileSink : public TByteSink {
  public:
    // A read-only target raises EReadOnlyFile unless `readOnly` is Replace.
    explicit TFileSink(const std::string& path, TReadOnlyTarget readOnly = TReadOnlyTarget::Refuse);
    ~TFileSink() override;
    TFileSink(const TFileSink&) = delete;
    TFileSink& operator=(const TFileSink&) = delete;

    void Write(const std::uint8_t* data, std::size_t size) override;
    void Commit() override;
    const std::string& TemporaryPath() const { return FTempPath; }
    bool WritesInPlace() const { return FInPlace; }

  private:
    void Discard();
    void CommitInPlace();
    [[noreturn]] void Fail(const std::string& action, int error);

    std::string FShownPath;  // as the caller gave it, for messages
    std::string FPath;       // the file that gets replaced
    std::string FTempPath;
    std::FILE* FFile = nullptr;
    bool FInPlace = false;
    std::vector<std::uint8_t> FPending;  // the bytes of an in-place write
};
