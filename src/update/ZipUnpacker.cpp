/*
 * Unpacks a zip archive into a folder with libzip in two passes. The first pass reads each entry's
 * name, Unix mode and declared size, and refuses the whole archive on an unsafe name, a link or
 * special file, too many entries or too large a declared total. Only then does the second pass
 * create folders and write files. WriteEntry counts the bytes actually inflated against the same
 * limit, so an entry larger than it declares still stops. The closer structs let unique_ptr close
 * the archive and each entry on every return.
 */
#include "update/ZipUnpacker.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <zip.h>

namespace {

struct TArchiveCloser {
    // zip_discard closes the archive without writing anything back to it.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using TArchive = std::unique_ptr<zip_t, TArchiveCloser>;

struct TEntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

struct TEntry {
    zip_uint64_t Index = 0;
    QString Name;
    bool IsFolder = false;
    bool Executable = false;
};

TUnpackResult Refuse(const QString& why)
{
    return {false, why};
}

// The Unix file mode an entry was stored with, or 0 when it was made elsewhere.
mode_t UnixMode(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Unix archives keep st_mode in the high 16 bits of the external attributes; other systems
    // give 0, treated as a plain non-executable entry.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return 0;
    return static_cast<mode_t>(attributes >> 16);
}

// Writes one entry; `budget` is what the archive may still write, and shrinks by what is written.
TUnpackResult WriteEntry(zip_t* archive, const TEntry& entry, const QString& target, qint64& budget)
{
    // Parent folders are created even when the archive has no folder entry for them.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return Refuse(QStringLiteral("Cannot create the folder of %1").arg(target));
    std::unique_ptr<zip_file_t, TEntryCloser> source(zip_fopen_index(archive, entry.Index, 0));
    if (!source)
        return Refuse(QStringLiteral("Cannot read %1 in the archive").arg(entry.Name));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Refuse(QStringLiteral("Cannot write %1").arg(target));
    char buffer[16384];
    for (;;) {
        const zip_int64_t count = zip_fread(source.get(), buffer, sizeof buffer);
        if (count < 0)
            return Refuse(QStringLiteral("Damaged entry %1 in the archive").arg(entry.Name));
        if (count == 0)
            break;
        // One budget spans all entries and is charged before writing, so an overflowing chunk is
        // never written: with 10000 left, a 16384-byte read gives -6384 and a refusal.
        budget -= count;
        if (budget < 0)
            return Refuse(
                QStringLiteral("Entry %1 unpacks to more bytes than the archive may hold").arg(entry.Name));
        if (out.write(buffer, count) != count)
            return Refuse(QStringLiteral("Cannot write %1").arg(target));
    }
    // Closed before setPermissions so the mode is set on the finished file.
    out.close();
    // Any stored execute bit gives the file all three execute bits.
    if (entry.Executable)
        out.setPermissions(out.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return {true, {}};
}

}  // namespace

bool IsSafeEntryName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    // Rejects absolute names, backslashes and drive letters such as "C:x".
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(drive))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    // Only whole parts are compared: "a/../b" is refused, "a..b/c" passes.
    return !parts.contains(QStringLiteral(".."));
}

TUnpackResult UnpackZip(const QString& zipPath, const QString& folder, const TUnpackLimits& limits)
{
    int error = 0;
    // encodeName gives the local 8-bit file-name encoding that libzip expects.
    TArchive archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return Refuse(QStringLiteral("%1 is not a readable zip archive").arg(zipPath));

    // Every entry is checked before the first one is written.
    std::vector<TEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > limits.MaxEntries)
        return Refuse(QStringLiteral("The archive holds %1 entries, more than the %2 allowed")
                          .arg(count)
                          .arg(limits.MaxEntries));
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // ZIP_FL_ENC_GUESS makes libzip return the name converted to UTF-8, matching fromUtf8
        // below.
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!rawName)
            return Refuse(QStringLiteral("Damaged archive %1").arg(zipPath));
        TEntry entry{index, QString::fromUtf8(rawName)};
        if (!IsSafeEntryName(entry.Name))
            return Refuse(QStringLiteral("Archive entry %1 points outside its folder").arg(entry.Name));
        const mode_t mode = UnixMode(archive.get(), index);
        const mode_t kind = mode & S_IFMT;
        // Kind 0 means no Unix mode was stored, so only folders and regular files pass.
        if (kind != 0 && kind != S_IFREG && kind != S_IFDIR)
            return Refuse(QStringLiteral("Archive entry %1 is a link or a special file").arg(entry.Name));
        // A trailing slash or a directory mode marks a folder.
        entry.IsFolder = entry.Name.endsWith(QLatin1Char('/')) || kind == S_IFDIR;
        entry.Executable = (mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return Refuse(QStringLiteral("Damaged archive %1").arg(zipPath));
        // Each size is clamped to MaxBytes + 1 so the sum cannot overflow: with MaxBytes 1000, a
        // huge declared size adds 1001 and fails at once.
        declared += qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(limits.MaxBytes) + 1));
        if (declared > limits.MaxBytes)
            return Refuse(
                QStringLiteral("The archive unpacks to more than the %1 bytes allowed").arg(limits.MaxBytes));
        entries.push_back(entry);
    }

    const QDir root(folder);
    // Declared sizes can be wrong, so the actual inflated bytes are counted again from the full
    // limit.
    qint64 budget = limits.MaxBytes;
    // Entries are written in archive order; a failure leaves the earlier files in the folder.
    for (const TEntry& entry : entries) {
        const QString target = root.filePath(entry.Name);
        if (entry.IsFolder) {
            if (!QDir().mkpath(target))
                return Refuse(QStringLiteral("Cannot create %1").arg(target));
            continue;
        }
        const TUnpackResult written = WriteEntry(archive.get(), entry, target, budget);
        if (!written.Ok)
            return written;
    }
    return {true, {}};
}
