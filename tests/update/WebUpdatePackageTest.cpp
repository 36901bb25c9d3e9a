// Downloading, unpacking and starting the package, against the loopback server.
#include <QTimer>

#include "WebUpdateTestFixture.h"

namespace {

// SHA-256 of "abc" (FIPS 180-2, appendix B.1).
const QString kAbcSha256 = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";

// Holds a text file, the package bytes as a regular file with mode 0755, and a folder entry; the
// cases expect setup.sh to be the program started from the unpack folder, so the readme and the
// folder are passed over.
QByteArray ZipWithProgram()
{
    return MakeZip(
        {{"readme.txt", "read me"}, {"setup.sh", kPackage, S_IFREG | 0755}, {"docs/", {}, 0, true}});
}

TEST_F(WebUpdateTest, PackageOutcomes)
{
    // Made once: an archive carries the time it was made, and its digest must match it.
    const QByteArray withProgram = ZipWithProgram();
    const QByteArray withoutProgram = MakeZip({{"readme.txt", "read me"}});
    // Each case names the client file, the package answer, any extra page tags and the events
    // expected after the common start; a package without Content-Length fails although its bytes
    // arrive whole, and only a digest match lets a plain file start.
    const struct {
        const char* Why;
        QString ClientName;
        TCannedResponse Package;
        QStringList ExtraMeta;
        QStringList Tail;  // after BeforeDownload
    } cases[] = {
        {"shorter than its length", "setup.sh", TTestHttpServer::Short("abc", 10), {}, {"DownloadError"}},
        {"without a length", "setup.sh", TTestHttpServer::OkWithoutLength(kPackage), {}, {"DownloadError"}},
        {"error page",
         "setup.sh",
         TTestHttpServer::Status(500, "Internal Server Error"),
         {},
         {"DownloadError"}},
        {"missing", "setup.sh", TTestHttpServer::Status(404, "Not Found"), {}, {"DownloadError"}},
        {"checksum matches",
         "setup.sh",
         TTestHttpServer::Ok("abc"),
         {Meta("mxSHA256", kAbcSha256)},
         Started("setup.sh")},
        {"checksum differs",
         "setup.sh",
         TTestHttpServer::Ok("abd"),
         {Meta("mxSHA256", kAbcSha256)},
         {"DownloadError"}},
        {"zip with a program",
         "update.zip",
         TTestHttpServer::Ok(withProgram),
         {Digest(withProgram)},
         Started("KorvaneUpdate/setup.sh")},
        {"zip without a program",
         "update.zip",
         TTestHttpServer::Ok(withoutProgram),
         {Digest(withoutProgram)},
         {"AfterDownload()", "CannotExecute", "Terminate(0)"}},
        {"zip that is no archive",
         "update.zip",
         TTestHttpServer::Ok("<html>oops</html>"),
         {Digest("<html>oops</html>")},
         {"DownloadError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        CheckPackage(c.Package, c.ExtraMeta, c.ClientName);
        // The log is compared without its OnDownload events, so the expectations do not depend on
        // how the package is split into blocks.
        EXPECT_EQ(log.WithoutDownloads(), UpTo(c.ClientName) + c.Tail);
        // A package that failed its transfer, its check or its start is not left behind.
        if (!AnythingStarted(c.Tail)) {
            EXPECT_TRUE(Entries().isEmpty()) << Entries().join(",").toStdString();
        }
    }
}

TEST_F(WebUpdateTest, NewZipReplacesTheOlderUnpackedUpdate)
{
    const QByteArray zip = ZipWithProgram();
    // mkpath makes the unpack folder and a subfolder in it, so the older contents include both a
    // folder and a file.
    ASSERT_TRUE(QDir().mkpath(temp.filePath("KorvaneUpdate/old")));
    QFile stale(temp.filePath("KorvaneUpdate/a-stale.sh"));  // would be found first if it stayed
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ServePage("3.0.2", {Digest(zip)}, "update.zip");
    server.Serve("/pkg/update.zip", TTestHttpServer::Ok(zip));
    EXPECT_TRUE(web.CheckForUpdate());
    EXPECT_EQ(log.WithoutDownloads(), UpTo("update.zip") + Started("KorvaneUpdate/setup.sh"));
    // Neither "old" nor "a-stale.sh" remains: the older contents are gone, not merely outnumbered,
    // and only the new archive's entries are listed.
    EXPECT_EQ(Entries("KorvaneUpdate"), QStringList({"docs", "readme.txt", "setup.sh"}));
    EXPECT_EQ(FileBytes("KorvaneUpdate/setup.sh"), kPackage);
    EXPECT_EQ(web.UnpackFolder(), temp.filePath("KorvaneUpdate") + "/");
}

// Whatever a refused archive is refused for, neither it nor anything unpacked from it stays.
TEST_F(WebUpdateTest, RefusedArchivesLeaveNothingBehind)
{
    // Every archive carries the same startable program, so each refusal below comes from the added
    // entry alone.
    const TZipEntry program{"setup.sh", kPackage, S_IFREG | 0755};
    // 100 000 zero bytes deflate to a few hundred: far less than the page's 5000, far more unpacked.
    const QByteArray zeros(100000, '\0');
    const struct {
        const char* Why;
        QByteArray Zip;
        QStringList ExtraMeta;
    } cases[] = {
        {"an entry in the parent folder", MakeZip({program, {"../evil.sh", "rm -rf ~"}}), {}},
        {"an absolute entry", MakeZip({program, {"/tmp/pelmark-evil.sh", "rm -rf ~"}}), {}},
        {"a link", MakeZip({program, {"evil.sh", "/etc/passwd", S_IFLNK | 0777}}), {}},
        {"unpacking to more than the page announces",
         MakeZip({program, {"zeros.bin", zeros}}),
         {Meta("mxSize", "5000")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ASSERT_FALSE(c.Zip.isEmpty());
        // Keeping each archive under 5000 bytes means the mxSize case is refused for its unpacked
        // size, not for what is downloaded.
        ASSERT_LT(c.Zip.size(), 5000);
        CheckPackage(TTestHttpServer::Ok(c.Zip), QStringList{Digest(c.Zip)} + c.ExtraMeta, "update.zip");
        EXPECT_EQ(log.WithoutDownloads(), UpTo("update.zip") + QStringList{"DownloadError"});
        EXPECT_TRUE(Entries().isEmpty()) << Entries().join(",").toStdString();
    }
    // The absolute entry must not have been written at its absolute path either.
    EXPECT_FALSE(QFileInfo::exists("/tmp/pelmark-evil.sh"));
}

TEST_F(WebUpdateTest, BlocksAreAtMost1025Bytes)
{
    const QByteArray package(2500, 'x');
    ServePage("3.0.2", {Digest(package)});
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(package));
    EXPECT_TRUE(web.CheckForUpdate());
    ASSERT_FALSE(log.PackageBlocks.isEmpty());
    qint64 before = 0;
    // Each pair holds the announced total and the bytes received so far, so the step between two
    // pairs is one block's size.
    for (const auto& [total, downloaded] : log.PackageBlocks) {
        EXPECT_EQ(total, 2500);
        EXPECT_GT(downloaded - before, 0);
        EXPECT_LE(downloaded - before, 1025);
        before = downloaded;
    }
    EXPECT_EQ(before, 2500);
    EXPECT_GE(log.PackageBlocks.size(), 3);  // 2500 bytes need at least three blocks of 1025
}

TEST_F(WebUpdateTest, OwnerAnswers)
{
    // Puts an older file at the default local path, so the download meets an existing file.
    const auto existing = [this] {
        QFile file(temp.filePath("setup.sh"));
        file.open(QIODevice::WriteOnly);
        file.write("older");
    };
    const QStringList head = UpTo("setup.sh").mid(0, 6);  // up to GetClientFileName
    const struct {
        const char* Why;
        std::function<void()> Arrange;
        QStringList Expected;
    } cases[] = {
        {"declines the update", [&] { log.CanUpdate = false; }, UpTo("setup.sh").mid(0, 3)},
        {"shows no information", [&] { log.ShowInfo = false; },
         QStringList{"BeforeGetInfo", "AfterGetInfo", "UpdateAvailable(3.0.1,3.0.2,true)",
                     "BeforeShowInfo(true,true)", "GetClientFileName(setup.sh)", "BeforeDownload(setup.sh)"} +
             Started("setup.sh")},
        {"does not run the update", [&] { web.Options = {}; },
         UpTo("setup.sh") + QStringList{"AfterDownload(setup.sh)"}},
        {"keeps the program running", [&] { web.Options = TmxUpdateOption::uoRunUpdate; },
         UpTo("setup.sh") + Started("setup.sh").mid(0, 2)},
        {"program cannot start", [&] { log.StartSucceeds = false; },
         UpTo("setup.sh") + QStringList{"AfterDownload(setup.sh)", "Start(setup.sh|/S|shown)",
                                        "CannotExecute", "Terminate(0)"}},
        {"existing file kept", existing,
         head + QStringList{"ClientFileExists(setup.sh,false)", "DownloadError"}},
        {"existing file overwritten by option",
         [&] {
             existing();
             web.Options |= TmxUpdateOption::uoOverwrite;
         },
         head + QStringList{"ClientFileExists(setup.sh,true)", "BeforeDownload(setup.sh)"} +
             Started("setup.sh")},
        {"existing file overwritten by the owner",
         [&] {
             existing();
             log.Overwrite = true;
         },
         head + QStringList{"ClientFileExists(setup.sh,false)", "BeforeDownload(setup.sh)"} +
             Started("setup.sh")},
        {"owner chooses the file", [&] { log.ChosenFile = temp.filePath("chosen.sh"); },
         head + QStringList{"BeforeDownload(chosen.sh)"} + Started("chosen.sh")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Each case starts from an empty folder, a fresh log attached to the component and the
        // default options, so no file or answer of an earlier case carries over.
        QDir(temp.path()).removeRecursively();
        QDir().mkpath(temp.path());
        log = TEventLog{};
        log.Attach(web, temp.path());
        web.Options = TmxUpdateOption::uoRunUpdate | TmxUpdateOption::uoTerminate;
        ServePage("3.0.2");
        server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
        // Arrange runs after that reset so it can override an answer or option; e.g. the overwrite
        // option turns ClientFileExists' flag to true, while the owner's Overwrite answer proceeds
        // with the flag still false.
        c.Arrange();
        EXPECT_TRUE(web.CheckForUpdate());
        EXPECT_EQ(log.WithoutDownloads(), c.Expected);
    }
}

TEST_F(WebUpdateTest, PageNamesOnlyAFileInTheFolder)
{
    // The client-side name climbs out of the folder with "../", yet the file lands in the temp
    // folder as escaped.sh.
    QStringList page{Meta("mxProduct", "Pelmark"), Meta("mxVersion", "3.0.2"),
                     Meta("mxClientSideName", "../../escaped.sh"),
                     Meta("mxDownload", server.Url("/pkg/setup.sh")), Digest(kPackage)};
    server.Serve(kPagePath, TTestHttpServer::Ok(page.join("\n").toUtf8()));
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    // With no options the package is only downloaded, so the log ends at AfterDownload.
    web.Options = {};
    EXPECT_TRUE(web.CheckForUpdate());
    EXPECT_EQ(log.WithoutDownloads(), UpTo("escaped.sh") + QStringList{"AfterDownload(escaped.sh)"});
    EXPECT_EQ(FileBytes("escaped.sh"), kPackage);
}

TEST_F(WebUpdateTest, UnwritableLocalFileIsADownloadError)
{
    ServePage("3.0.2");
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    // The chosen file lies in folders that do not exist, so writing it fails after BeforeDownload,
    // and Busy must be false again afterwards.
    log.ChosenFile = temp.filePath("no/such/folder/setup.sh");
    EXPECT_TRUE(web.CheckForUpdate());
    const QStringList tail{"BeforeDownload(no/such/folder/setup.sh)", "DownloadError"};
    EXPECT_EQ(log.WithoutDownloads(), UpTo("setup.sh").mid(0, 6) + tail);
    EXPECT_FALSE(web.Busy());
}

TEST_F(WebUpdateTest, PageWithoutAClientFileNameDownloadsNothing)
{
    QStringList page{Meta("mxProduct", "Pelmark"), Meta("mxVersion", "3.0.2"),
                     Meta("mxDownload", server.Url("/pkg/setup.sh")), Digest(kPackage)};
    server.Serve(kPagePath, TTestHttpServer::Ok(page.join("\n").toUtf8()));
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    EXPECT_TRUE(web.CheckForUpdate());
    // The local path is the folder itself: nothing can be written there.
    const QStringList tail{"GetClientFileName(" + temp.path() + ")", "DownloadError"};
    EXPECT_EQ(log.WithoutDownloads(), UpTo("").mid(0, 5) + tail);
    // Nothing but the page reached the server: the package is never requested.
    EXPECT_EQ(server.RequestedPaths, QStringList{kPagePath});
}

// Each case aborts at a different point of a stalled transfer and expects no DownloadError, no
// leftover file and an idle component.
TEST_F(WebUpdateTest, AbortStopsTheTransferQuietly)
{
    const QByteArray part(2000, 'p');
    const struct {
        const char* Why;
        std::function<void()> Arrange;
        QStringList Expected;  // without OnDownload
    } cases[] = {
        {"cancel after a block of the package",
         [&] { log.WhenPackageBlock = [](TmxWebUpdate& sender) { sender.Abort(); }; }, UpTo("setup.sh")},
        {"cancel while the package waits for its rest",
         [&] {
             // singleShot(0) delays Abort until control is back in the event loop, after the
             // package head and part were queued, so the abort meets a transfer waiting for its
             // rest.
             server.OnServed = [&](const QString& path) {
                 if (path == "/pkg/setup.sh")
                     QTimer::singleShot(0, [&] { web.Abort(); });
             };
         },
         UpTo("setup.sh")},
        {"cancel while the page is read",
         [&] {
             // The page itself announces 100000 bytes and holds the line, so the abort comes while
             // the page is still being read and the log stops after AfterGetInfo.
             server.Serve(kPagePath, TTestHttpServer::Short(Page("3.0.2"), 100000, true));
             server.OnServed = [&](const QString&) { QTimer::singleShot(0, [&] { web.Abort(); }); };
         },
         {"BeforeGetInfo", "AfterGetInfo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        log = TEventLog{};
        log.Attach(web, temp.path());
        // A callback left by the previous case is cleared before each case, and again after the
        // loop, so the server keeps no callback into this test.
        server.OnServed = nullptr;
        ServePage("3.0.2");
        server.Serve("/pkg/setup.sh", TTestHttpServer::Short(part, 5000, true));  // the rest never comes
        c.Arrange();
        EXPECT_TRUE(web.CheckForUpdate());
        EXPECT_EQ(log.WithoutDownloads(), c.Expected);
        EXPECT_FALSE(web.Busy());
        EXPECT_TRUE(Entries().isEmpty());
    }
    server.OnServed = nullptr;
}

// In inplace mode the server sees the page, then the utility, then the package; the utility is
// saved in the temp folder and started hidden on the unpacked package, and Terminate(0) follows.
TEST_F(WebUpdateTest, InplaceModeStartsTheUtilityOnTheUnpackedPackage)
{
    const QByteArray zip = ZipWithProgram();
    ServeInplacePage({Digest(zip)});
    server.Serve("/util/inplace.sh", TTestHttpServer::Ok("#!/bin/sh\n"));
    server.Serve("/pkg/inplace.zip", TTestHttpServer::Ok(zip));
    EXPECT_TRUE(web.CheckForUpdate());
    // Three quoted texts: the unpack folder, the program's folder and its name, inner quotes doubled.
    const QString parameters = QStringLiteral("\"%1/KorvaneUpdate/\" \"/opt/pel\"\"mark/\" \"pelmark\"")
                                   .arg(QDir::toNativeSeparators(temp.path()));
    const QStringList tail{"AfterDownload(KorvaneUpdate/setup.sh)",
                           "Start(inplace.sh|" + parameters + "|hidden)", "Terminate(0)"};
    EXPECT_EQ(log.WithoutDownloads(), UpTo("update.zip") + tail);
    EXPECT_EQ(server.RequestedPaths, QStringList({kPagePath, "/util/inplace.sh", "/pkg/inplace.zip"}));
    EXPECT_EQ(FileBytes("inplace.sh"), "#!/bin/sh\n");
    EXPECT_EQ(web.LocalUtilFileName(), temp.filePath("inplace.sh"));
}

// With no route the utility request gets a 404, which ends the update as a download error before
// the package is asked for.
TEST_F(WebUpdateTest, InplaceModeStopsWithoutItsUtility)
{
    ServeInplacePage();
    server.Serve("/pkg/inplace.zip", TTestHttpServer::Ok(ZipWithProgram()));
    EXPECT_TRUE(web.CheckForUpdate());
    EXPECT_EQ(log.WithoutDownloads(), UpTo("update.zip") + QStringList{"DownloadError"});
    EXPECT_EQ(server.RequestedPaths, QStringList({kPagePath, "/util/inplace.sh"}));
}

// Here the utility arrives but the package fails its digest, and the downloaded utility is removed
// along with it.
TEST_F(WebUpdateTest, InplaceModeRemovesTheUtilityWhenThePackageFails)
{
    ServeInplacePage();
    server.Serve("/util/inplace.sh", TTestHttpServer::Ok("#!/bin/sh\n"));
    server.Serve("/pkg/inplace.zip", TTestHttpServer::Ok("not the package the digest names"));
    EXPECT_TRUE(web.CheckForUpdate());
    EXPECT_EQ(log.WithoutDownloads(), UpTo("update.zip") + QStringList{"DownloadError"});
    EXPECT_EQ(server.RequestedPaths, QStringList({kPagePath, "/util/inplace.sh", "/pkg/inplace.zip"}));
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(",").toStdString();
}

}  // namespace
