/*
 * Serves canned HTTP answers from a loopback listener on a port the system picks, over plain TCP
 * or, with the TLS constructor, over TLS. Each accepted socket buffers its request until the blank
 * line that ends the head, then records the path and head. It gets the response registered for
 * that exact path by Serve, or a 404 page. The response is written whole, then the socket is
 * closed, held open, or fed the rest of its body on a timer the socket owns. The static factories
 * only build bytes, and every head they make asks the client to close the connection.
 */
#include "TestHttpServer.h"

#include <memory>

#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Ends the header block with "Connection: close" and the empty line, so a client expects no second
// response on the connection and, without Content-Length, reads the body until close.
QByteArray Head(int code, const QByteArray& reason, const QList<QByteArray>& headers)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + " " + reason + "\r\n";
    for (const QByteArray& header : headers)
        head += header + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

}  // namespace

TTestHttpServer::TTestHttpServer() : m_server(std::make_unique<QTcpServer>())
{
    Listen();
}

TTestHttpServer::TTestHttpServer(const QSslConfiguration& tls) : m_secure(true)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    m_server = std::move(server);
    Listen();
}

TTestHttpServer::~TTestHttpServer() = default;

void TTestHttpServer::Listen()
{
    // Port 0 lets the system choose a free port; Url reads it back through serverPort.
    m_server->listen(QHostAddress::LocalHost, 0);
    // A TLS connection becomes pending once its handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
            // Bytes that arrived before readyRead was connected raise no later signal, so they are
            // answered at once.
            if (socket->bytesAvailable() > 0)
                Answer(socket);
        }
    });
}

QString TTestHttpServer::Url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_secure ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_server->serverPort())
        .arg(path);
}

void TTestHttpServer::Answer(QTcpSocket* socket)
{
    // A request may arrive in pieces, so m_pending keeps its bytes per socket until the head is
    // complete; any request body is ignored.
    QByteArray& request = m_pending[socket];
    request += socket->readAll();
    const qsizetype end = request.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = request.left(end);
    m_pending.remove(socket);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = QString::fromLatin1(requestLine.value(1));
    RequestedPaths << path;
    RequestHeads << head;
    // Routes match the request-line path exactly, query included; e.g. an unserved "/x" gets
    // Status(404, "Not Found"), whose 35-byte page is announced in its Content-Length.
    const TCannedResponse response = m_routes.value(path, Status(404, "Not Found"));
    socket->write(response.Raw);
    if (response.ChunkMs > 0)
        StartTrickle(socket, response);
    else if (!response.KeepOpen)
        socket->disconnectFromHost();
    if (OnServed)
        OnServed(path);
}

void TTestHttpServer::StartTrickle(QTcpSocket* socket, const TCannedResponse& response)
{
    auto* timer = new QTimer(socket);  // ends with the connection
    // The counter sits behind a shared_ptr because the lambda captures by copy yet must advance it
    // across ticks; e.g. 2500 bytes at 1000 per tick go out as 1000, 1000 and 500, and the third
    // tick stops the timer.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [=, this] {
        const QByteArray chunk = response.Trickled.mid(*sent, response.ChunkBytes);
        socket->write(chunk);
        *sent += chunk.size();
        TrickledBytes += chunk.size();
        if (*sent < response.Trickled.size())
            return;
        timer->stop();
        if (!response.KeepOpen)
            socket->disconnectFromHost();
    });
    timer->start(response.ChunkMs);
}

TCannedResponse TTestHttpServer::Trickle(const QByteArray& body, int chunkBytes, int chunkMs)
{
    // Raw holds only the head announcing the full body length; the body itself goes out through
    // StartTrickle.
    TCannedResponse response = Short({}, body.size());
    response.Trickled = body;
    response.ChunkBytes = chunkBytes;
    response.ChunkMs = chunkMs;
    return response;
}

TCannedResponse TTestHttpServer::Ok(const QByteArray& body, const QByteArray& contentType)
{
    return {Head(200, "OK",
                 {"Content-Type: " + contentType, "Content-Length: " + QByteArray::number(body.size())}) +
            body};
}

TCannedResponse TTestHttpServer::OkWithoutLength(const QByteArray& body)
{
    return {Head(200, "OK", {"Content-Type: application/octet-stream"}) + body};
}

TCannedResponse TTestHttpServer::Status(int code, const QByteArray& reason)
{
    const QByteArray body = "<html><body>" + reason + "</body></html>";
    return {Head(code, reason,
                 {"Content-Type: text/html", "Content-Length: " + QByteArray::number(body.size())}) +
            body};
}

TCannedResponse TTestHttpServer::Found(const QString& location)
{
    return {Head(302, "Found", {"Location: " + location.toLatin1(), "Content-Length: 0"})};
}

TCannedResponse TTestHttpServer::Short(const QByteArray& body, qint64 announced, bool hold)
{
    return {
        Head(200, "OK",
             {"Content-Type: application/octet-stream", "Content-Length: " + QByteArray::number(announced)}) +
            body,
        hold};
}

TCannedResponse TTestHttpServer::Silent()
{
    return {QByteArray(), true};
}
