#pragma once

#include <sys/socket.h>

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>
#include <string>

namespace yunjie::test {

/// A connection on which a test writes what no HTTP client would.
class RawConnection {
public:
    /// `from` is an address of this machine, such as another of loopback's, as if the connection came from elsewhere.
    explicit RawConnection(const std::string& address, const std::string& from = {}) {
        const QUrl url(QString::fromStdString(address));
        if (!from.empty() && !socket.bind(QHostAddress(QString::fromStdString(from)))) {
            throw std::runtime_error("cannot connect from " + from);
        }
        socket.connectToHost(url.host(), url.port());
        if (!socket.waitForConnected(-1)) throw std::runtime_error("no connection");
    }

    void write(const std::string& bytes) {
        socket.write(bytes.data(), std::ssize(bytes));
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(-1)) {
        }
    }

    /// Says that nothing more comes, and goes on reading.
    void finishWriting() { ::shutdown(static_cast<int>(socket.socketDescriptor()), SHUT_WR); }

    bool endsWithin(int milliseconds) {
        return socket.state() == QTcpSocket::UnconnectedState || socket.waitForDisconnected(milliseconds);
    }

    /// Waits until this has come. Throws if it never does.
    void waitFor(const std::string& text) {
        while (!socket.peek(socket.bytesAvailable()).contains(text.c_str())) {
            if (!socket.waitForReadyRead(30'000)) throw std::runtime_error("\"" + text + "\" never comes");
        }
    }

    /// The status of the next answer on a connection that stays open; 0 if it ends first.
    int readAnswer() {
        static const QRegularExpression length("\r\nContent-Length: *([0-9]+)",
                                               QRegularExpression::CaseInsensitiveOption);
        for (;;) {
            const QByteArray unread = socket.peek(socket.bytesAvailable());
            if (const qsizetype head = unread.indexOf("\r\n\r\n"); head >= 0) {
                const qsizetype whole = head + 4 + length.match(unread.left(head)).captured(1).toLongLong();
                if (unread.size() >= whole) return socket.read(whole).mid(9, 3).toInt();
            }
            if (!socket.waitForReadyRead(30'000)) return 0;
        }
    }

    /// All that comes until the other side hangs up. Throws if it never does.
    std::string readToEnd() {
        if (!endsWithin(-1)) throw std::runtime_error("the connection stays open");
        return socket.readAll().toStdString();
    }

private:
    QTcpSocket socket;
};

}  // namespace yunjie::test
