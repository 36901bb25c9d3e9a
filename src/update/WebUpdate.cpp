/*
 * Runs one update check as a fixed sequence: CheckForUpdate reads the update page through
 * ReadInfo, which follows redirections, then compares versions and demands a SHA-256 digest.
 * Download then fetches the package, or the in-place utility first and then its package, verifies
 * the digest and unpacks a zip, and Start launches the result. Every network read goes through
 * Transfer, which applies the https rule and either the page deadline or the package rate, and
 * reports failures as OnDownloadError. The busy flag, page data, local paths and last error are
 * shared state, reset at the start of each check.
 */
#include "update/WebUpdate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include "update/ProgramFiles.h"
#include "update/UpdateAddress.h"
#include "update/VersionCompare.h"
#include "update/ZipUnpacker.h"

namespace {

// High byte major, low byte minor.
constexpr int kComponentVersion = 0x0101;

// The package is written where its owner says; a page names only a file, never a folder.
QString FileNamePart(const QString& name)
{
    // Either separator counts; with neither, lastIndexOf gives -1 and mid(0) keeps the whole name,
    // e.g. "a/b\\setup.exe" becomes "setup.exe".
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(cut + 1);
}

bool IsUsableFileName(const QString& name)
{
    // "." and ".." would name a folder, not a file.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

QString Quoted(QString text)
{
    // Inner quotes are doubled, so a path containing a quote still arrives as one argument.
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool FileMatchesSha256(const QString& path, const QString& expectedHex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the whole file and returns false on a read error, which counts as a mismatch.
    if (!hash.addData(&file))
        return false;
    // toHex gives lowercase digits, so the comparison ignores case and any whitespace around the
    // expected digest.
    return QString::fromLatin1(hash.result().toHex()).compare(expectedHex.trimmed(), Qt::CaseInsensitive) ==
           0;
}

bool IsSha256Text(const QString& text)
{
    // Exactly 64 hex digits, that is 256 bits, after trimming.
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return digest.match(text.trimmed()).hasMatch();
}

bool IsSecureAddress(const QString& address)
{
    // Only an https scheme counts; leading spaces are ignored.
    return address.trimmed().startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

}  // namespace

TmxWebUpdate::TmxWebUpdate(QObject* parent) : QObject(parent), Environment(DefaultUpdateEnvironment())
{
    UseSystemProxy(m_network);
}

TmxWebUpdate::~TmxWebUpdate()
{
    // Destroying the component during a check stops the transfer at its next block.
    Abort();
}

QString TmxWebUpdate::Version() const
{
    // 0x0101 gives "1.1": the high byte 1 is the major part and the low byte 1 the minor part.
    return QString::asprintf("%d.%d", kComponentVersion >> 8, kComponentVersion & 0xFF);
}

void TmxWebUpdate::Abort()
{
    m_transfer.Abort();
}

void TmxWebUpdate::RaiseError(const QString& why)
{
    m_lastError = why;
    Raise(OnDownloadError);
}

bool TmxWebUpdate::CheckForUpdate()
{
    // Transfers process pending events, so a handler could call CheckForUpdate again mid-check;
    // that call gets false.
    if (m_busy)
        return false;
    m_busy = true;
    // Clears the busy flag on every return path below.
    const auto idle = qScopeGuard([this] { m_busy = false; });
    m_page = {};
    m_localFile.clear();
    m_localUtil.clear();
    m_unpackFolder.clear();
    m_startFile.clear();
    m_lastError.clear();
    // Decided once per check: an https first page makes every later address in this check need
    // https, even with SecureOnly off.
    m_secureChain = IsSecureAddress(ProductInfo.URL());

    Raise(OnBeforeGetInfo);
    const bool pageRead = ReadInfo();
    Raise(OnAfterGetInfo);
    // ReadInfo returns false only on abort; other read failures return true with an empty page,
    // handled next.
    if (!pageRead)
        return true;  // aborted: the owner asked for nothing more
    if (m_page.ProductName.isEmpty() || m_page.Version.isEmpty()) {
        // A failed read or too many redirections left m_lastError set and it is reported;
        // otherwise the page simply lacked the tags.
        RaiseError(m_lastError.isEmpty() ? QStringLiteral("The update page names no product or no version")
                                         : m_lastError);
        return true;
    }
    const QString installed = ProductInfo.Version;
    const QString offered = m_page.Version;
    // The check ends with OnNoUpdateFound unless the offered version is newer under the configured
    // format.
    if (!IsNewerVersion(installed, offered, ProductInfo.VersionFormat)) {
        Raise(OnNoUpdateFound);
        return true;
    }
    // Nothing unverifiable is offered: without a digest the package could be anything.
    if (!IsSha256Text(m_page.SHA256)) {
        // A missing digest and a malformed one get different messages; a malformed value is cut to
        // 80 characters.
        RaiseError(m_page.SHA256.trimmed().isEmpty()
                       ? QStringLiteral("The update page gives no SHA-256 digest (%1) of its package, "
                                        "so nothing is downloaded")
                             .arg(TagInfo.SHA256)
                       : QStringLiteral("The update page's SHA-256 digest \"%1\" is not 64 hexadecimal "
                                        "digits, so nothing is downloaded")
                             .arg(m_page.SHA256.left(80)));
        return true;
    }
    bool canUpdate = true;
    // The owner vetoes the update by setting canUpdate to false.
    Raise(OnUpdateAvailable, installed, offered, canUpdate);
    if (!canUpdate)
        return true;
    bool showInfo = true;
    bool checkAgain = true;
    Raise(OnBeforeShowInfo, showInfo, checkAgain);
    if (showInfo)
        Raise(OnAfterShowInfo, true);
    // Download reports its own failures, so false just ends the check.
    if (!Download())
        return true;
    if (Options.testFlag(TmxUpdateOption::uoRunUpdate)) {
        Start();
        if (Options.testFlag(TmxUpdateOption::uoTerminate) && Environment.Terminate)
            Environment.Terminate(0);
    }
    // The result only says a check ran; outcomes reach the owner through events and LastError.
    return true;
}

// A page goes to memory without a required length; a file needs its length.
TTransferResult TmxWebUpdate::Transfer(const QString& address, const QString& filePath, qint64 maxBytes)
{
    // An http address fails before any request when SecureOnly is set or the first page was https,
    // e.g. an https page redirecting to http.
    if (!IsSecureAddress(address) && (SecureOnly || m_secureChain)) {
        RaiseError(QStringLiteral("\"%1\" is not an https address").arg(address));
        return TTransferResult::Failed;
    }
    // Aggregate order matches the request's fields; LengthRequired is true exactly when the target
    // is a file.
    TTransferRequest request{address, UserName, Password, filePath, !filePath.isEmpty(), maxBytes};
    // A page must arrive by its deadline; a file must keep arriving at the minimum rate.
    if (filePath.isEmpty()) {
        // All page reads share the deadline set once in ReadInfo, so redirections spend the same
        // budget.
        request.Deadline = m_pageDeadline;
        request.DeadlineMs = PageDeadlineMs;
    } else {
        request.RateWindowMs = PackageRateWindowMs;
        request.MinBytesPerSecond = kMinPackageBytesPerSecond;
    }
    const TTransferResult result = m_transfer.Run(
        request, [this](qint64 total, qint64 downloaded) { Raise(OnDownload, total, downloaded); });
    // Aborted also records the transfer's error text but raises nothing.
    if (result != TTransferResult::Ok)
        m_lastError = m_transfer.ErrorText();
    // A local fault is a failed download too: the owner must not wait for a transfer that ended.
    if (result == TTransferResult::Failed || result == TTransferResult::Faulted)
        Raise(OnDownloadError);
    return result;
}

bool TmxWebUpdate::PackageLimit(qint64& maxBytes)
{
    // Without mxSize the cap is 512 MiB.
    maxBytes = kMaxPackageBytes;
    const QString announced = m_page.Size.trimmed();
    if (announced.isEmpty())
        return true;
    bool ok = false;
    // mxSize replaces the default, larger or smaller: "1048576" caps both the download and its
    // unpacked contents at 1 MiB.
    maxBytes = announced.toLongLong(&ok);
    // Zero, negative or non-numeric sizes stop the download rather than falling back to the
    // default.
    if (!ok || maxBytes <= 0) {
        RaiseError(QStringLiteral("The update page announces an unreadable size \"%1\"").arg(m_page.Size));
        return false;
    }
    return true;
}

bool TmxWebUpdate::ReadInfo()
{
    QString address = ProductInfo.URL();
    // Started before the first request and not renewed for redirections.
    m_pageDeadline = QDeadlineTimer(PageDeadlineMs);
    // With kMaxRedirections 5, the first page and five redirected pages are read; a sixth
    // redirection fails when followed is 5.
    for (int followed = 0;; ++followed) {
        // Cleared each round so fields of a redirecting page do not carry into the next one.
        m_page = {};
        const TTransferResult result = Transfer(address, {}, kMaxPageBytes);
        if (result == TTransferResult::Aborted)
            return false;
        if (result != TTransferResult::Ok)
            return true;
        ParseUpdatePage(SplitPageLines(QString::fromUtf8(m_transfer.Body())), TagInfo, m_page);
        if (m_page.Redirection.isEmpty())
            return true;
        if (followed == kMaxRedirections) {
            // The page is emptied so CheckForUpdate finds no product and reports m_lastError.
            m_page = {};
            m_lastError =
                QStringLiteral("The update page redirects more than %1 times").arg(kMaxRedirections);
            return true;
        }
        address = m_page.Redirection;
    }
}

bool TmxWebUpdate::Download()
{
    // Only the file-name part of the page's name is kept, so the package lands in TempFolder
    // unless the owner changes path.
    QString path = QDir(Environment.TempFolder).filePath(FileNamePart(m_page.ClientFileName));
    Raise(OnGetClientFileName, path);
    // An empty path or an existing folder cannot take the package.
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        RaiseError(QStringLiteral("No file name for the package"));
        return false;
    }
    if (QFileInfo::exists(path)) {
        bool overwrite = Options.testFlag(TmxUpdateOption::uoOverwrite);
        Raise(OnClientFileExists, path, overwrite);
        if (!overwrite) {
            RaiseError(QStringLiteral("%1 exists and is kept").arg(path));
            return false;
        }
    }
    qint64 maxBytes = 0;
    if (!PackageLimit(maxBytes))
        return false;
    // Recorded before the transfer so the cleanup guard also removes a partial file.
    m_localFile = path;
    Raise(OnBeforeDownload, path);
    // A refused or failed update leaves nothing behind.
    auto removeWritten = qScopeGuard([this] { RemoveWrittenFiles(); });

    TTransferResult result = TTransferResult::Failed;
    if (!Inplace) {
        result = Transfer(m_page.Download, path, maxBytes);
    } else {
        const QString utilName = LastAddressSegment(m_page.InplaceUtil);
        if (!IsUsableFileName(utilName)) {
            RaiseError(
                QStringLiteral("No file name in the utility's address \"%1\"").arg(m_page.InplaceUtil));
            return false;
        }
        // The utility is saved beside the package, under the name taken from its address.
        m_localUtil = QFileInfo(path).dir().filePath(utilName);
        // A package without its utility cannot be installed, and an aborted utility stays aborted.
        result = Transfer(m_page.InplaceUtil, m_localUtil, kMaxPackageBytes);
        if (result == TTransferResult::Ok)
            result = Transfer(m_page.DownloadInplace, path, maxBytes);
    }
    if (result != TTransferResult::Ok)
        return false;
    // The digest is checked before unpacking, so an unverified archive is never opened.
    if (!FileMatchesSha256(path, m_page.SHA256)) {
        RaiseError(QStringLiteral("%1 does not match the SHA-256 the update page gives").arg(path));
        return false;
    }
    if (!Unpack(path, maxBytes))
        return false;
    removeWritten.dismiss();
    // m_startFile is the package itself, or what was found in the unpack folder for a zip.
    Raise(OnAfterDownload, m_startFile);
    return true;
}

bool TmxWebUpdate::Unpack(const QString& packagePath, qint64 maxBytes)
{
    const QFileInfo package(packagePath);
    m_startFile = packagePath;
    m_unpackFolder.clear();
    // A non-zip package is started as it is; no unpack folder is made.
    if (package.suffix().toLower() != QLatin1String("zip"))
        return true;
    QDir folder(package.dir().filePath(QStringLiteral("KorvaneUpdate")));
    m_unpackFolder = folder.path() + QLatin1Char('/');
    // Runs before mkpath, so files from an earlier update cannot mix with this one's.
    folder.removeRecursively();  // an older unpacked update goes, silently
    if (!QDir().mkpath(folder.path())) {
        RaiseError(QStringLiteral("Cannot create %1").arg(folder.path()));
        return false;
    }
    // Unpacked bytes share the package's limit; entries are capped at kMaxArchiveEntries.
    const TUnpackResult unpacked = UnpackZip(packagePath, folder.path(), {maxBytes, kMaxArchiveEntries});
    if (!unpacked.Ok) {
        RaiseError(unpacked.ErrorText);
        return false;
    }
    m_startFile = FindFirstProgramFile(folder.path());
    return true;
}

void TmxWebUpdate::Start()
{
    bool started = false;
    if (!Inplace) {
        // An empty start file or no StartProgram callback counts as not started.
        started = !m_startFile.isEmpty() && Environment.StartProgram &&
                  Environment.StartProgram(m_startFile, m_page.RunParameters, false);
    } else {
        // The utility gets three quoted arguments: the unpack folder in native separators, the
        // program folder and the program file name.
        const QString parameters = Quoted(QDir::toNativeSeparators(m_unpackFolder)) + QLatin1Char(' ') +
                                   Quoted(Environment.ProgramFolder) + QLatin1Char(' ') +
                                   Quoted(Environment.ProgramFileName);
        started = Environment.StartProgram && Environment.StartProgram(m_localUtil, parameters, true);
    }
    if (!started) {
        // A failed start removes everything this check wrote before OnCannotExecute.
        RemoveWrittenFiles();
        Raise(OnCannotExecute);
    }
}

void TmxWebUpdate::RemoveWrittenFiles()
{
    for (const QString& file : {m_localFile, m_localUtil})
        if (!file.isEmpty())
            QFile::remove(file);
    if (!m_unpackFolder.isEmpty())
        QDir(m_unpackFolder).removeRecursively();
}
