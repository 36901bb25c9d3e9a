// Saving over an existing project: what the replaced file keeps, what a killed save leaves and the
// next save removes, and where the bytes go when the folder takes no new file.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/ByteSink.h"
#include "core/PMClasses.h"
#include "core/ProjectSave.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

constexpr uid_t kOtherUser = 65534;  // "nobody"

class ProjectFileReplace : public ::testing::Test {
  protected:
    fs::path Dir, Target;
    Bytes Previous{'o', 'l', 'd'};
    TPMData Record;  // the reset record: what a save writes

    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "pelmark-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        Target = Dir / "project.kpm";
        WriteFile(Target, Previous);
    }
    void TearDown() override
    {
        fs::permissions(Dir, fs::perms::owner_all);
        fs::remove_all(Dir);
    }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(ProjectFileReplace, AReadOnlyFileIsReplacedOnlyWhenAskedTo)
{
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(Target, readOnly);
    try {
        Record.SaveProject(Target.string());
        ADD_FAILURE() << "replaced without being asked";
    } catch (const EReadOnlyFile& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot replace file \"" + Target.string() + "\". The file is read-only.");
    }
    EXPECT_EQ(ReadFile(Target), Previous);
    SaveProjectOverReadOnly(Record, Target.string());
    EXPECT_EQ(ReadFile(Target), Record.SaveProjectToBytes());
    EXPECT_EQ(fs::status(Target).permissions(), readOnly);
    EXPECT_EQ(Entries(), std::vector<std::string>{"project.kpm"});
}

// The administrator saving over a user's file leaves it the user's.
TEST_F(ProjectFileReplace, TheReplacedFileKeepsItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the administrator may give a file to another user";
    ASSERT_EQ(chown(Target.c_str(), kOtherUser, kOtherUser), 0);
    Record.SaveProject(Target.string());
    struct stat saved;
    ASSERT_EQ(stat(Target.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, kOtherUser);
    EXPECT_EQ(saved.st_gid, kOtherUser);
}

// A save killed before its commit leaves the previous file whole and its temporary file, which the
// next save of the same project removes; other files that look alike stay.
TEST_F(ProjectFileReplace, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TFileSink sink(Target.string());
        const Bytes bytes = Record.SaveProjectToBytes();
        sink.Write(bytes.data(), bytes.size() / 2);
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadFile(Target), Previous);
    ASSERT_EQ(Entries().size(), 2u);  // the project and the killed save's temporary file
    for (const char* name : {"other.kpm.~12.tmp", "project.kpm.~x.tmp", "project.kpm.~12.tmp.kpm"})
        WriteFile(Dir / name, Previous);

    Record.SaveProject(Target.string());
    EXPECT_EQ(ReadFile(Target), Record.SaveProjectToBytes());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"other.kpm.~12.tmp", "project.kpm",
                                                   "project.kpm.~12.tmp.kpm", "project.kpm.~x.tmp"}));
}

namespace {

// Saves as a user who may write the file but not its folder, with `temporaryFolder` as the system's
// temporary folder. Exits with 0 when the file holds the new project, with 4 when the save was
// refused naming the cause and the file is as it was, and with 1 when anything was left beside it.
[[noreturn]] void SaveIntoAClosedFolder(const TPMData& record, const fs::path& dir, const fs::path& target,
                                        const fs::path& temporaryFolder)
{
    if (geteuid() == 0) {
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
            std::exit(2);
    } else {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    setenv("TMPDIR", temporaryFolder.c_str(), 1);
    const Bytes before = ReadFile(target);
    int outcome = 0;
    try {
        record.SaveProject(target.string());
        outcome = ReadFile(target) == record.SaveProjectToBytes() ? 0 : 1;
    } catch (const EFileError& e) {
        outcome = std::string(e.what()).find("no copy of the file could be made") != std::string::npos &&
                          ReadFile(target) == before
                      ? 4
                      : 3;
    }
    const bool alone = std::distance(fs::directory_iterator(dir), fs::directory_iterator()) == 1;
    std::exit(alone ? outcome : 1);
}

}  // namespace

// The file is written in place after a copy of it is made in the temporary folder; without room for
// the copy there either, the save is refused and the file stays.
TEST_F(ProjectFileReplace, AFolderWithoutRoomForATemporaryFileIsWrittenInPlace)
{
    fs::permissions(Target, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                ~fs::perms::others_exec);  // 0666: the other user may write it
    fs::permissions(Dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EXIT(SaveIntoAClosedFolder(Record, Dir, Target, Dir), ::testing::ExitedWithCode(4), "");
    EXPECT_EQ(ReadFile(Target), Previous);
    EXPECT_EXIT(SaveIntoAClosedFolder(Record, Dir, Target, fs::temp_directory_path()),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(Target), Record.SaveProjectToBytes());
}
