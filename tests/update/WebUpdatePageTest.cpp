// Reading the update page and comparing versions, against the loopback server.
#include "WebUpdateTestFixture.h"

namespace {

TEST_F(WebUpdateTest, VersionFormatsDecideWhetherToUpdate)
{
    using F = TmxVersionFormat;
    const struct {
        F Format;
        const char* Installed;
        const char* Offered;
        // The expected verdict; it decides both the expected event list and whether setup.sh must
        // hold kPackage afterwards.
        bool Newer;
    } cases[] = {
        {F::vfStandard, "3.0.1", "3.0.2", true},  {F::vfStandard, "3.0.2", "3.0.2", false},
        {F::vfStandard, "3.1.0", "3.0.9", false}, {F::vfString, "3.0.1", "3.0.2", true},
        {F::vfString, "3.0.2", "3.0.2", false},   {F::vfString, "3.0.9", "3.0.10", false},
        {F::vfNumber, "1.5", "2.25", true},       {F::vfNumber, "2", "2.0", false},
        {F::vfNumber, "2.5", "2.25", false},      {F::vfNumber, "2.5", "latest", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Installed) + " -> " + c.Offered);
        // Cleared each case so the comparison sees only this check's events.
        log.Events.clear();
        // Serving the page path again replaces the previous case's page, so every case is
        // independent of the one before.
        ServePage(c.Offered);
        // A package written by an earlier newer case would otherwise remain and satisfy the file
        // check of a case that must not download.
        QFile::remove(temp.filePath("setup.sh"));
        server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
        web.ProductInfo.Version = c.Installed;
        web.ProductInfo.VersionFormat = c.Format;
        // CheckForUpdate also returns true when no update is found; ASSERT ends the loop at the
        // first false instead of checking its events.
        ASSERT_TRUE(web.CheckForUpdate());
        // The page fetch's own Download event is absent here because WithoutDownloads drops those
        // events.
        QStringList expected{"BeforeGetInfo", "AfterGetInfo"};
        if (c.Newer)
            expected << QStringLiteral("UpdateAvailable(%1,%2,true)").arg(c.Installed, c.Offered)
                     << "BeforeShowInfo(true,true)"
                     << "AfterShowInfo(true)"
                     << "GetClientFileName(setup.sh)"
                     << "BeforeDownload(setup.sh)" << Started("setup.sh");
        else
            expected << "NoUpdateFound";
        EXPECT_EQ(log.WithoutDownloads(), expected);
        // FileBytes yields an empty array when the file cannot be opened, so a not-newer case
        // expects no file at all.
        EXPECT_EQ(FileBytes("setup.sh"), c.Newer ? kPackage : QByteArray());
        EXPECT_FALSE(web.Busy());
    }
}

TEST_F(WebUpdateTest, EventsOfANewerVersionInOrder)
{
    // The page offers 3.0.2 to the fixture's installed 3.0.1. The raw log then shows one Download
    // between BeforeGetInfo and AfterGetInfo for the page, and one between BeforeDownload and
    // AfterDownload for the package.
    ServePage("3.0.2");
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    EXPECT_TRUE(web.CheckForUpdate());
    EXPECT_EQ(log.Events,
              QStringList({"BeforeGetInfo", "Download", "AfterGetInfo", "UpdateAvailable(3.0.1,3.0.2,true)",
                           "BeforeShowInfo(true,true)", "AfterShowInfo(true)", "GetClientFileName(setup.sh)",
                           "BeforeDownload(setup.sh)", "Download", "AfterDownload(setup.sh)",
                           "Start(setup.sh|/S|shown)", "Terminate(0)"}));
    EXPECT_EQ(FileBytes("setup.sh"), kPackage);
    // PageInfo keeps the tags read from the page; the mxVerDate value of eight digits becomes a
    // QDate.
    EXPECT_EQ(web.PageInfo().ProductName, "Pelmark");
    EXPECT_EQ(web.PageInfo().VerDate, QDate(2026, 1, 31));
    // Exactly two requests, page before package.
    EXPECT_EQ(server.RequestedPaths, QStringList({kPagePath, "/pkg/setup.sh"}));
}

TEST_F(WebUpdateTest, RequestAsksForAnythingFreshWithCredentials)
{
    // The offered version equals the installed one, so no package is requested and only the page's
    // request head is recorded.
    ServePage("3.0.1");
    web.UserName = "user";
    web.Password = "pass";
    web.CheckForUpdate();
    ASSERT_EQ(server.RequestHeads.size(), 1);
    // Lowercased so header names compare regardless of case. The Authorization check uses the
    // original head because its encoded value is case-sensitive.
    const QByteArray head = server.RequestHeads[0].toLower();
    // Only the "http/1." prefix is checked, so any minor version passes.
    EXPECT_TRUE(head.startsWith("get /updates/pm/pm.html http/1.")) << head.toStdString();
    EXPECT_TRUE(head.contains("\r\naccept: */*\r\n")) << head.toStdString();
    EXPECT_TRUE(head.contains("\r\nuser-agent: tmxwebupdate\r\n")) << head.toStdString();
    // No line end is required after no-cache, so further cache directives may follow it.
    EXPECT_TRUE(head.contains("\r\ncache-control: no-cache")) << head.toStdString();
    // base64 of "user:pass"
    EXPECT_TRUE(server.RequestHeads[0].contains("\r\nAuthorization: Basic dXNlcjpwYXNz"))
        << head.toStdString();
}

TEST_F(WebUpdateTest, PagesThatCannotBeUsed)
{
    // Two event shapes occur. A page that is read but lacks a required tag gives one DownloadError
    // after AfterGetInfo. A fetch that fails gives one before AfterGetInfo and one after.
    const struct {
        const char* Why;
        std::function<void()> Arrange;
        QStringList Expected;
        // How many paths the server recorded; zero means no request reached it at all.
        int Requests;
    } cases[] = {
        {"no product",
         [&] { server.Serve(kPagePath, TTestHttpServer::Ok(Meta("mxVersion", "3.0.2").toUtf8())); },
         {"BeforeGetInfo", "AfterGetInfo", "DownloadError"},
         1},
        {"no version",
         [&] { server.Serve(kPagePath, TTestHttpServer::Ok(Meta("mxProduct", "Pelmark").toUtf8())); },
         {"BeforeGetInfo", "AfterGetInfo", "DownloadError"},
         1},
        {"page not found", [] {}, {"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"}, 1},
        {"server error page",
         [&] { server.Serve(kPagePath, TTestHttpServer::Status(500, "Internal Server Error")); },
         {"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"},
         1},
        {"empty page",
         [&] { server.Serve(kPagePath, TTestHttpServer::Ok("")); },
         {"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"},
         1},
        {"address without a path",
         [&] { web.ProductInfo.SetURL(server.Url("")); },
         {"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"},
         0},
        {"server never answers",
         [&] {
             // With a 50 ms deadline the silent answer ends in a failed fetch instead of waiting
             // out the fixture's 10 s.
             server.Serve(kPagePath, TTestHttpServer::Silent());
             web.PageDeadlineMs = 50;
         },
         {"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"},
         1},
        {"redirection to a missing page",
         [&] {
             // No response is set up for /gone.html, so the second of the two requests is the one
             // that fails.
             server.Serve(kPagePath,
                          TTestHttpServer::Ok(Meta("mxRedirection", server.Url("/gone.html")).toUtf8()));
         },
         {"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"},
         2},
        // The first page and five redirections are read, the sixth is refused.
        {"redirection loop",
         [&] {
             // The two pages point at each other, so requests alternate between kPagePath and
             // /b.html. The refusal shows up like a missing tag: a single error after
             // AfterGetInfo.
             server.Serve(kPagePath,
                          TTestHttpServer::Ok(Meta("mxRedirection", server.Url("/b.html")).toUtf8()));
             server.Serve("/b.html",
                          TTestHttpServer::Ok(Page("3.0.2", {Meta("mxRedirection", server.Url(kPagePath))})));
         },
         {"BeforeGetInfo", "AfterGetInfo", "DownloadError"},
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        server.RequestedPaths.clear();
        log.Events.clear();
        // Reset every case because "server never answers" shortens the deadline and "address
        // without a path" changes the URL.
        web.PageDeadlineMs = 10000;
        web.ProductInfo.SetURL(server.Url(kPagePath));
        // The default answer is 404, which lets "page not found" arrange nothing.
        server.Serve(kPagePath, TTestHttpServer::Status(404, "Not Found"));
        c.Arrange();
        EXPECT_TRUE(web.CheckForUpdate());
        EXPECT_EQ(log.WithoutDownloads(), c.Expected);
        EXPECT_EQ(server.RequestedPaths.size(), c.Requests);
        // After every failure at least one of product and version is empty, even in the loop whose
        // /b.html carries both.
        EXPECT_TRUE(web.PageInfo().ProductName.isEmpty() || web.PageInfo().Version.isEmpty());
        // No package or other file is left in the temporary folder.
        EXPECT_TRUE(Entries().isEmpty());
        EXPECT_FALSE(web.Busy());
    }
}

TEST_F(WebUpdateTest, PagesReadInOtherWays)
{
    // Both ways must still lead all the way to download and start.
    const struct {
        const char* Why;
        std::function<void()> Arrange;
    } cases[] = {
        {"page without a length",
         [&] { server.Serve(kPagePath, TTestHttpServer::OkWithoutLength(Page("3.0.2"))); }},
        {"server redirect",
         [&] {
             server.Serve(kPagePath, TTestHttpServer::Found(server.Url("/moved.html")));
             server.Serve("/moved.html", TTestHttpServer::Ok(Page("3.0.2")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        log.Events.clear();
        // Removed so each case has to write the package afresh.
        QFile::remove(temp.filePath("setup.sh"));
        server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
        c.Arrange();
        EXPECT_TRUE(web.CheckForUpdate());
        EXPECT_EQ(log.WithoutDownloads(), UpTo("setup.sh") + Started("setup.sh"));
    }
}

TEST_F(WebUpdateTest, RedirectionReplacesTheFirstPage)
{
    // The first page names product "Old", version 9.9.9 and an author. After the redirection only
    // the second page counts, so its 3.0.1 equals the installed version and NoUpdateFound follows.
    server.Serve(kPagePath,
                 TTestHttpServer::Ok(QStringList{Meta("mxProduct", "Old"), Meta("mxVersion", "9.9.9"),
                                                 Meta("mxAuthor", "first page"),
                                                 Meta("mxRedirection", server.Url("/moved.html"))}
                                         .join("\n")
                                         .toUtf8()));
    server.Serve("/moved.html", TTestHttpServer::Ok(Page("3.0.1")));
    EXPECT_TRUE(web.CheckForUpdate());
    // One Download per page, both before AfterGetInfo.
    EXPECT_EQ(log.Events,
              QStringList({"BeforeGetInfo", "Download", "Download", "AfterGetInfo", "NoUpdateFound"}));
    EXPECT_EQ(server.RequestedPaths, QStringList({kPagePath, "/moved.html"}));
    EXPECT_EQ(web.PageInfo().ProductName, "Pelmark");
    EXPECT_EQ(web.PageInfo().Version, "3.0.1");
    // Tags are not merged: the first page's author does not survive the redirection.
    EXPECT_TRUE(web.PageInfo().Author.isEmpty());
    EXPECT_TRUE(web.PageInfo().Redirection.isEmpty());
}

TEST_F(WebUpdateTest, ErrorHandlerMayDetachItself)
{
    int errors = 0;
    // The handler clears OnDownloadError on the sender during the first error. The second error
    // must see the cleared handler, so the count stays at one.
    web.OnDownloadError = [&](TmxWebUpdate& sender) {
        ++errors;
        sender.OnDownloadError = nullptr;
    };
    EXPECT_TRUE(web.CheckForUpdate());  // 404: two errors, the second unheard
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(web.OnDownloadError);
}

TEST_F(WebUpdateTest, SecondCheckDuringACheckIsRefused)
{
    ServePage("3.0.2");
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    // Runs inside the UpdateAvailable event, while the outer check is still in progress.
    log.WhenUpdateAvailable = [this](TmxWebUpdate& sender) {
        log.Events << QStringLiteral("Busy(%1)").arg(sender.Busy() ? "true" : "false");
        // The nested call must return false and leave the running check to finish its download and
        // start.
        log.Events << QStringLiteral("Again(%1)").arg(sender.CheckForUpdate() ? "true" : "false");
    };
    EXPECT_TRUE(web.CheckForUpdate());
    QStringList expected = UpTo("setup.sh") + Started("setup.sh");
    // UpTo puts UpdateAvailable at index 2, so the two handler entries follow it directly at
    // indexes 3 and 4.
    expected.insert(3, "Busy(true)");
    expected.insert(4, "Again(false)");
    EXPECT_EQ(log.WithoutDownloads(), expected);
    // Busy is cleared once the outer check returns.
    EXPECT_FALSE(web.Busy());
}

}  // namespace
