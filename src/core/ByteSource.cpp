#include "core/ByteSource.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "core/ByteSink.h"

std::size_t TMemorySource::Read(std::uint8_t* into, std::size_t size)
{
    const std::size_t got = size < FLeft ? size : FLeft;
    if (got != 0)
        std::memcpy(into, FData, got);
    FData += got;
    FLeft -= got;
    return got;
}

TFileSource::TFileSource(const std::string& path) : FPath(path), FFile(std::fopen(path.c_str(), "rb"))
{
    if (!FFile)
        throw EFileError(FileErrorText("Cannot open file", path, errno));
}

TFileSource::~TFileSource()
{
    std::fclose(FFile);
}

std::size_t TFileSource::Read(std::uint8_t* into, std::size_t size)
{
    errno = 0;
    const std::size_t got = std::fread(into, 1, size, FFile);
    if (got < size && std::ferror(FFile))
        throw EFileError(FileErrorText("Cannot read file", FPath, errno ? errno : EIO));
    return got;
}

std::optional<std::uint64_t> TFileSource::KnownSize() const
{
#if defined(_WIN32)
    struct _stat64 info;
    if (_fstat64(_fileno(FFile), &info) != 0 || (info.st_mode & _S_IFREG) == 0)
        return std::nullopt;
#else
    struct stat info;
    if (fstat(fileno(FFile), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
#endif
    return static_cast<std::uint64_t>(info.st_size);
}
