/*
 * Tests for UnpackZip and IsSafeEntryName. Each fixture test builds an archive with MakeZip,
 * writes it to package.zip in a fresh temporary folder, unpacks it into the out subfolder, and
 * then inspects both folders. The tests check that every entry is written and the executable bit
 * is kept, and that one escaping name or link rejects the whole archive before anything is
 * written. They also check that byte and entry limits hold even when a header understates an
 * entry's size, and that a non-archive is rejected.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TestZip.h"
#include "update/ZipUnpacker.h"

namespace {

// One mebibyte (1 << 20 = 1048576 bytes) and 100 entries, far above what any archive here needs.
// The field order is bytes first, then entries, as in StopsAtItsLimits.
const TUnpackLimits kRoomy{1 << 20, 100};

class ZipUnpacker : public ::testing::Test {
  protected:
    // <root>/package.zip is unpacked into <root>/out; nothing may appear elsewhere under <root>.
    QString WriteArchive(const std::vector<TZipEntry>& entries)
    {
        const QByteArray bytes = MakeZip(entries);
        EXPECT_FALSE(bytes.isEmpty());
        QFile file(root.filePath("package.zip"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile closes when this returns, so the bytes are on disk before UnpackZip opens the
        // path.
        return file.fileName();
    }
    QString Out() const { return root.filePath("out"); }
    // Lists only the folder's top level, including hidden entries and sorted by name, so results
    // can be compared with a literal list.
    QStringList Everything(const QString& folder) const
    {
        QStringList names;
        for (const QFileInfo& info :
             QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            names << info.fileName();
        return names;
    }
    // The QTemporaryDir already exists when the fixture is built, and it is removed with
    // everything under it after each test.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(Out())); }

    QTemporaryDir root;
};

// Only a whole ".." component counts as escaping, so "a..b/c.." is accepted while "docs/.." is
// not. Backslashes, drive prefixes, absolute paths and the empty name are all rejected.
TEST(ZipEntryNames, SafeOnlyInsideTheFolder)
{
    const struct {
        const char* Name;
        bool Safe;
    } cases[] = {
        {"setup.exe", true},
        {"docs/readme.txt", true},
        {"docs/", true},
        {"./setup.exe", true},
        {"a..b/c..", true},
        {"../setup.exe", false},
        {"docs/../../setup.exe", false},
        {"docs/..", false},
        {"/etc/passwd", false},
        {"docs\\setup.exe", false},
        {"C:setup.exe", false},
        {"c:/setup.exe", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IsSafeEntryName(c.Name), c.Safe);
    }
}

TEST_F(ZipUnpacker, WritesEveryEntryAndKeepsTheExecutableBit)
{
    const QString zip = WriteArchive({
        {"docs/", {}, 0, true},
        {"docs/readme.txt", "read me", S_IFREG | 0644},
        {"setup.sh", "#!/bin/sh\n", S_IFREG | 0755},
        {"plain.dat", "xyz"},
    });
    const TUnpackResult result = UnpackZip(zip, Out(), kRoomy);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(Everything(Out()), QStringList({"docs", "plain.dat", "setup.sh"}));
    QFile readme(QDir(Out()).filePath("docs/readme.txt"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_EQ(readme.readAll(), "read me");
    // Only setup.sh was stored with mode 0755. readme.txt, stored with 0644, must stay
    // non-executable.
    EXPECT_TRUE(QFileInfo(QDir(Out()).filePath("setup.sh")).isExecutable());
    EXPECT_FALSE(QFileInfo(QDir(Out()).filePath("docs/readme.txt")).isExecutable());
}

TEST_F(ZipUnpacker, RefusesTheWholeArchiveForOneEscapingEntry)
{
    const struct {
        const char* Why;
        TZipEntry Bad;
    } cases[] = {
        {"parent folder", {"../evil.sh", "x"}},
        {"parent inside the path", {"docs/../../evil.sh", "x"}},
        {"absolute path", {"/tmp/pelmark-evil.sh", "x"}},
        {"backslash", {"..\\evil.sh", "x"}},
        {"drive prefix", {"C:evil.sh", "x"}},
        {"link", {"evil.sh", "/etc/passwd", S_IFLNK | 0777}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // A harmless entry comes first, so an empty out folder shows that the check runs before
        // any writing.
        const QString zip = WriteArchive({{"first.txt", "written first?"}, c.Bad});
        const TUnpackResult result = UnpackZip(zip, Out(), kRoomy);
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.ErrorText.isEmpty());
        EXPECT_TRUE(Everything(Out()).isEmpty());
        // Nothing may appear beside out and package.zip under the root, not even a partial file.
        EXPECT_EQ(Everything(root.path()), QStringList({"out", "package.zip"}));
    }
    // The absolute-path case must not have reached the real /tmp either.
    EXPECT_FALSE(QFileInfo::exists("/tmp/pelmark-evil.sh"));
}

// Entries of 4 and 6 bytes: 10 bytes in 2 entries.
TEST_F(ZipUnpacker, StopsAtItsLimits)
{
    const struct {
        const char* Why;
        TUnpackLimits Limits;
        bool Ok;
    } cases[] = {
        {"exactly the bytes and entries allowed", {10, 2}, true},
        {"one byte too many", {9, 2}, false},
        {"one entry too many", {10, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The passing case leaves two files behind, so out is recreated empty before each case.
        QDir(Out()).removeRecursively();
        QDir().mkpath(Out());
        const QString zip = WriteArchive({{"four.txt", "aaaa"}, {"six.txt", "bbbbbb"}});
        const TUnpackResult result = UnpackZip(zip, Out(), c.Limits);
        EXPECT_EQ(result.Ok, c.Ok) << result.ErrorText.toStdString();
        // A refused archive is refused before anything is written.
        EXPECT_EQ(Everything(Out()), c.Ok ? QStringList({"four.txt", "six.txt"}) : QStringList());
    }
}

// An archive whose entry declares 10 bytes but holds 1000: what is written is counted too.
TEST_F(ZipUnpacker, EntryLargerThanItDeclaresIsStopped)
{
    // Both size fields are patched to claim 10 bytes, which passes the 100-byte limit, while the
    // entry really holds 1000.
    QByteArray bytes = MakeZip({{"big.bin", QByteArray(1000, 'x')}});
    ASSERT_FALSE(bytes.isEmpty());
    // The uncompressed size sits 22 bytes into the local header and 24 into the central one.
    const auto declareTen = [&](const QByteArray& signature, int offset) {
        const qsizetype header = bytes.indexOf(signature);
        ASSERT_GE(header, 0);
        bytes.replace(header + offset, 4, QByteArray("\x0a\x00\x00\x00", 4));
    };
    declareTen(QByteArray("PK\x03\x04", 4), 22);
    declareTen(QByteArray("PK\x01\x02", 4), 24);
    QFile file(root.filePath("package.zip"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The declared total of 10 bytes is within the limit, so the check runs while the entry is
    // being written.
    const TUnpackResult result = UnpackZip(file.fileName(), Out(), {100, 10});
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.ErrorText.contains("more bytes")) << result.ErrorText.toStdString();
    QFile written(QDir(Out()).filePath("big.bin"));
    // Whatever part was written before the stop must not exceed the 100-byte limit.
    EXPECT_LE(written.size(), 100);
}

TEST_F(ZipUnpacker, RefusesAFileThatIsNoArchive)
{
    QFile file(root.filePath("package.zip"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This is text, not an archive, so UnpackZip must fail on it.
    file.write("<html>404 Not Found</html>");
    file.close();
    EXPECT_FALSE(UnpackZip(file.fileName(), Out(), kRoomy).Ok);
}

}  // namespace
