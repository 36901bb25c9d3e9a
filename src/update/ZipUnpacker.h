// Unpacks a downloaded zip archive into a folder of its own.
#pragma once

#include <QString>

struct TUnpackResult {
    bool Ok = false;
    QString ErrorText;
};

// Whether an archive entry's name stays inside the folder it is unpacked into: no absolute
// path, no drive prefix, no backslash, no ".." component.
bool IsSafeEntryName(const QString& name);

// What an archive may unpack to: bytes in all its entries, and entries.
struct TUnpackLimits {
    qint64 MaxBytes = 0;
    qint64 MaxEntries = 0;
};

// Writes every entry of `zipPath` below `folder` (which must exist), restoring the executable
// bit of entries made on Unix. The whole archive is refused, before anything is written, when
// it cannot be read, an entry is a link or would land outside `folder`, it has more entries
// than allowed or its entries declare more bytes than allowed. Unpacking also stops, refused,
// as soon as the bytes written pass the limit, whatever the entries declared; what was written
// stays for the caller to remove.
TUnpackResult UnpackZip(const QString& zipPath, const QString& folder, const TUnpackLimits& limits);
