#pragma once

#include <QTcpSocket>
#include <QUrl>
#include <string>

namespace yunjie::test {

/// A connection on which a test writes what no HTTP client would.
class RawConnection {
public:
    explicit RawConnection(const std::string& address) {
        const QUrl url(QString::fromStdString(address));
        socket.connectToHost(url.host(), url.port());
        if (!socket.waitForConnected(-1)) throw std::runtime_error("no connection");
    }

    void write(const std::string& bytes) {
        socket.write(bytes.data(), std::ssize(bytes));
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(-1)) {
        }
    }

    bool endsWithin(int milliseconds) {
        return socket.state() == QTcpSocket::UnconnectedState || socket.waitForDisconnected(milliseconds);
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
