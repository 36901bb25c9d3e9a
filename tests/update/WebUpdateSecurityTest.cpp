// What the component refuses to download or start: plain http where https is required, an
// https-to-http step, a package larger than allowed, an unreadable length.
#include <functional>
#include <memory>

#include "LocalCertificate.h"
#include "WebUpdateTestFixture.h"

namespace {

TEST_F(WebUpdateTest, PackageSizeLimits)
{
    // kPackage is 26 bytes: "#!/bin/sh" (9) + LF + "echo installing" (15) + LF.
    ASSERT_EQ(kPackage.size(), 26);
    // One byte past 512 MiB, for the case with no mxSize on the page. The response is built from
    // "abc" with this as its size, so no such body is ever produced.
    const qint64 overDefault = qint64(512) * 1024 * 1024 + 1;
    const struct {
        const char* Why;
        QStringList ExtraMeta;
        TCannedResponse Package;
        QStringList Expected;
    } cases[] = {
        {"as large as the page announces",
         {Meta("mxSize", "26")},
         TTestHttpServer::Ok(kPackage),
         UpTo("setup.sh") + Started("setup.sh")},
        {"larger than the page announces",
         {Meta("mxSize", "25")},
         TTestHttpServer::Ok(kPackage),
         UpTo("setup.sh") + QStringList{"DownloadError"}},
        {"over 512 MiB with no size on the page",
         {},
         TTestHttpServer::Short("abc", overDefault),
         UpTo("setup.sh") + QStringList{"DownloadError"}},
        {"an unreadable size on the page",
         {Meta("mxSize", "big")},
         TTestHttpServer::Ok(kPackage),
         UpTo("setup.sh").mid(0, 6) + QStringList{"DownloadError"}},
        {"an unreadable length of the package",
         {},
         {"HTTP/1.1 200 OK\r\nContent-Length: 2x6\r\nConnection: close\r\n\r\n" + kPackage},
         UpTo("setup.sh") + QStringList{"DownloadError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        CheckPackage(c.Package, c.ExtraMeta);
        EXPECT_EQ(log.WithoutDownloads(), c.Expected);
        // Decided from the expected list, not the log. Every case that is not meant to start must
        // leave the folder empty.
        if (!AnythingStarted(c.Expected)) {
            EXPECT_TRUE(Entries().isEmpty()) << Entries().join(",").toStdString();
        }
    }
}

// Without a well-formed digest nothing is offered, asked for or started, and the reason names the tag.
TEST_F(WebUpdateTest, DigestIsRequired)
{
    const struct {
        const char* Why;
        QString DigestTag;  // empty: none
        QString Reason;
    } cases[] = {
        {"no digest", {}, "no SHA-256 digest (mxSHA256)"},
        {"an empty digest", Meta("mxSHA256", ""), "no SHA-256 digest (mxSHA256)"},
        {"a short digest", Meta("mxSHA256", "ba7816bf"), "\"ba7816bf\" is not 64 hexadecimal digits"},
        {"a digest that is no hexadecimal", Meta("mxSHA256", QString(64, 'g')),
         "\"" + QString(64, 'g') + "\" is not 64 hexadecimal digits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        log.Events.clear();
        server.RequestedPaths.clear();
        // Built by hand because Page always adds the digest of kPackage.
        QStringList page{Meta("mxProduct", "Pelmark"), Meta("mxVersion", "3.0.2"),
                         Meta("mxClientSideName", "setup.sh"),
                         Meta("mxDownload", server.Url("/pkg/setup.sh"))};
        // "an empty digest" has a non-empty DigestTag, so its tag with an empty value is still
        // added.
        if (!c.DigestTag.isEmpty())
            page << c.DigestTag;
        server.Serve(kPagePath, TTestHttpServer::Ok(page.join("\n").toUtf8()));
        server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
        EXPECT_TRUE(web.CheckForUpdate());
        // The digest is judged after AfterGetInfo and before UpdateAvailable, so nothing is
        // offered.
        EXPECT_EQ(log.WithoutDownloads(), QStringList({"BeforeGetInfo", "AfterGetInfo", "DownloadError"}));
        EXPECT_TRUE(web.LastError().contains(c.Reason)) << web.LastError().toStdString();
        // Only the page is asked for; the served package is never requested.
        EXPECT_EQ(server.RequestedPaths, QStringList{kPagePath});
        EXPECT_TRUE(Entries().isEmpty());
    }
}

TEST_F(WebUpdateTest, SecureOnlyAsksNothingOverPlainHttp)
{
    web.SecureOnly = true;
    ServePage("3.0.2");
    server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    EXPECT_TRUE(web.CheckForUpdate());
    // Shaped like a failed fetch, with an error before and after AfterGetInfo, yet no request
    // reaches the server.
    EXPECT_EQ(log.WithoutDownloads(),
              QStringList({"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"}));
    EXPECT_TRUE(server.RequestedPaths.isEmpty());
}

// The page and the package over TLS, with a certificate made for this test.
class WebUpdateTlsTest : public WebUpdateTest {
  protected:
    void SetUp() override
    {
        WebUpdateTest::SetUp();
        ASSERT_TRUE(certificate.Valid()) << certificate.Error().toStdString();
        // Created only after the certificate is known to be valid, which is why the server is held
        // by pointer.
        secure = std::make_unique<TTestHttpServer>(certificate.Server());
        // Set after the base SetUp, which turns SecureOnly off for the plain server.
        web.SecureOnly = true;
        web.ProductInfo.SetURL(secure->Url(kPagePath));
    }

    // A page on the TLS server whose package lies at `packageAddress`.
    void ServeSecurePage(const QString& packageAddress)
    {
        // The package address comes from the caller, so a case can point it at the plain server.
        QStringList lines{Meta("mxProduct", "Pelmark"),         Meta("mxVersion", "3.0.2"),
                          Meta("mxClientSideName", "setup.sh"), Meta("mxDownload", packageAddress),
                          Meta("mxRunParameters", "/S"),        Digest(kPackage)};
        secure->Serve(kPagePath, TTestHttpServer::Ok(lines.join("\r\n").toUtf8()));
    }

    TLocalCertificate certificate;
    std::unique_ptr<TTestHttpServer> secure;
};

TEST_F(WebUpdateTlsTest, PageAndPackageOverHttpsAreInstalled)
{
    ServeSecurePage(secure->Url("/pkg/setup.sh"));
    secure->Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
    EXPECT_TRUE(web.CheckForUpdate());
    EXPECT_EQ(log.WithoutDownloads(), UpTo("setup.sh") + Started("setup.sh"));
    EXPECT_EQ(FileBytes("setup.sh"), kPackage);
}

TEST_F(WebUpdateTlsTest, StepsFromHttpsToHttpAreRefused)
{
    // The plain server holds the package in every case, but none of these steps may reach it.
    const struct {
        const char* Why;
        std::function<void()> Arrange;
        QStringList Expected;
    } cases[] = {
        {"the page redirects to http",
         [&] {
             // The http page exists too, so only the refusal of the step stops the check.
             secure->Serve(kPagePath, TTestHttpServer::Found(server.Url(kPagePath)));
             ServePage("3.0.2");
         },
         {"BeforeGetInfo", "DownloadError", "AfterGetInfo", "DownloadError"}},
        {"the package redirects to http",
         [&] {
             ServeSecurePage(secure->Url("/pkg/setup.sh"));
             secure->Serve("/pkg/setup.sh", TTestHttpServer::Found(server.Url("/pkg/setup.sh")));
         },
         UpTo("setup.sh") + QStringList{"DownloadError"}},
        {"the page names an http package, with the plain rule off",
         [&] {
             // Turned off for this case only, since every case sets it back to true first. The
             // package on plain http is still refused because the page came over https.
             web.SecureOnly = false;
             ServeSecurePage(server.Url("/pkg/setup.sh"));
         },
         UpTo("setup.sh") + QStringList{"DownloadError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        log.Events.clear();
        server.RequestedPaths.clear();
        web.SecureOnly = true;
        server.Serve("/pkg/setup.sh", TTestHttpServer::Ok(kPackage));
        c.Arrange();
        EXPECT_TRUE(web.CheckForUpdate());
        EXPECT_EQ(log.WithoutDownloads(), c.Expected);
        EXPECT_TRUE(server.RequestedPaths.isEmpty());  // the plain server is never asked
        EXPECT_TRUE(Entries().isEmpty()) << Entries().join(",").toStdString();
    }
}

}  // namespace
