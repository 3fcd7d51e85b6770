#include "SingleInstance.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace zelj {
namespace {

constexpr int kConnectAttempts = 20;  // the first copy may still be setting up its socket
constexpr int kAttemptPauseMs = 100;
constexpr int kWaitMs = 1000;
const QByteArray kComeForward = "come-forward\n";

QString KeyFor(const std::filesystem::path& programFolder) {
    std::error_code ec;
    const auto folder = std::filesystem::weakly_canonical(programFolder, ec);
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString((ec ? programFolder : folder).string()),
                                 QCryptographicHash::Sha256);
    return QStringLiteral("zelj-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(hash.toHex().left(16)));
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& programFolder)
    : key_(KeyFor(programFolder)), lock_(QDir::temp().filePath(key_ + QStringLiteral(".lock"))) {
    lock_.setStaleLockTime(0);  // only a lock whose process has gone is stale
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsFirst() {
    if (!lock_.tryLock(0)) {
        return false;
    }
    server_ = std::make_unique<QLocalServer>();
    QLocalServer::removeServer(key_);  // left behind by a copy that crashed
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(key_);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            const auto read = [this, socket] {
                if (socket->readAll().contains(kComeForward.trimmed())) {
                    emit ComeForwardRequested();
                }
            };
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, read);
            read();  // what arrived with the connection itself
        }
    });
    return true;
}

bool SingleInstance::AskFirstToComeForward() {
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(key_);
        if (socket.waitForConnected(kWaitMs)) {
            socket.write(kComeForward);
            const bool sent = socket.waitForBytesWritten(kWaitMs);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(kAttemptPauseMs);
    }
    return false;
}

void BringForward(QWidget& window) {
    // A window not shown yet (the run is still starting) stays hidden; whatever the user
    // is answering at the moment comes forward instead.
    if (window.isVisible()) {
        if (window.isMinimized()) {
            window.showNormal();
        }
        window.raise();
        window.activateWindow();
    }
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &window) {
        modal->raise();
        modal->activateWindow();
    }
}

}  // namespace zelj
