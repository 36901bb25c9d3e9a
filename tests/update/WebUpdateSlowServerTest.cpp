// Slow servers, against the loopback server with short limits: the page must arrive by its
// deadline however steadily it trickles, and a package must keep a minimum rate.
#include "WebUpdateTestFixture.h"

namespace {

TEST_F(WebUpdateTest, PageTricklingPastItsDeadlineFails)
{
    // One byte every 100 ms would take about a minute; the deadline ends it after 0.3 s.
    const QByteArray page = Page("3.0.2");
    ASSERT_GT(page.size(), 300);
    web.PageDeadlineMs = 300;
    server.Serve(kPagePath, TTestHttpServer::Trickle(page, 1, 100));
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    EXPECT_TRUE(web.CheckForUpdate());
    EXPECT_EQ(log.WithoutDownloads(),
              QStringList({"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"}));
    EXPECT_TRUE(web.LastError().contains("did not arrive within 0.3 s")) << web.LastError().toStdString();
    EXPECT_LT(server.TrickledBytes, page.size());
    EXPECT_EQ(server.RequestedPaths, QStringList{kPagePath});
}

TEST_F(WebUpdateTest, PackageBelowTheMinimumRateFails)
{
    web.PackageRateWindowMs = 200;  // at least 1024 bytes/s: 205 bytes in every 0.2 s
    const QString slow = "slower than 1024 bytes per second over 0.2 s";
    const QByteArray steady(10000, 's');
    const struct {
        const char* Why;
        TCannedResponse Package;
        QStringList ExtraMeta;
        QString Reason;  // empty: the package arrives and starts
    } cases[] = {
        {"one byte every 20 ms", TTestHttpServer::Trickle(kPackage, 1, 20), {}, slow},
        {"stalled after its first part",
         TTestHttpServer::Short(QByteArray(300, 'p'), 5000, true),  // the rest never comes
         {},
         slow},
        {"no answer at all", TTestHttpServer::Silent(), {}, slow},
        // About 4000 bytes in every window, for longer than one window.
        {"1000 bytes every 50 ms", TTestHttpServer::Trickle(steady, 1000, 50), {Digest(steady)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        CheckPackage(c.Package, c.ExtraMeta);
        if (c.Reason.isEmpty()) {
            EXPECT_EQ(log.WithoutDownloads(), UpTo("setup.sh") + Started("setup.sh"));
            EXPECT_EQ(FileBytes("setup.sh"), steady);
        } else {
            EXPECT_EQ(log.WithoutDownloads(), UpTo("setup.sh") + QStringList{"DownloadError"});
            EXPECT_TRUE(web.LastError().contains(c.Reason)) << web.LastError().toStdString();
            EXPECT_TRUE(Entries().isEmpty()) << Entries().join(",").toStdString();
        }
    }
}

}  // namespace
