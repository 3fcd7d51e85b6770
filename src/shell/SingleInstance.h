#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

class QLocalServer;
class QWidget;

namespace zelj {

// Keeps the program to one copy per program folder. The first copy holds a lock file and
// listens on a local socket; a later copy finds the lock taken, asks the first copy over
// the socket to bring its window forward, and ends. No keystrokes are sent anywhere.
class SingleInstance : public QObject {
    Q_OBJECT

 public:
    explicit SingleInstance(const std::filesystem::path& programFolder);
    ~SingleInstance() override;

    // True when this is the only copy; it then answers later copies until it ends.
    bool IsFirst();
    // From a later copy: asks the first one to come forward. False when it did not answer.
    bool AskFirstToComeForward();

    // The name the lock and the socket are known by, derived from the program folder.
    const QString& Key() const { return key_; }

 signals:
    void ComeForwardRequested();

 private:
    QString key_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

// Restores the main window when minimised and brings it to the front, with the screen
// open over it.
void BringForward(QWidget& window);

}  // namespace zelj
