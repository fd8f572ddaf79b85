// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>

class ActionManager;
class KerboRestClient;

namespace Ui {
class MainWindow;
}

// The Updater's small window: a label and a progress bar. It asks the service for the newest
// version; when that is newer than the one it updates from, it fetches that release's signed
// manifest and update script, lets the action manager run the groups that apply, records the
// success and starts the new Kerbo. Whatever stops it on the way is said in the window, and
// closing the window then starts the old Kerbo again.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const QString& fromVersion, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The operating-system name in the address of the update folders.
    static constexpr const char* OsName = "linux";

    // Tests shorten the time the service has to answer the three requests before the files.
    static void setCheckDeadline(int milliseconds);

    // Why the update stopped, as the window shows it; empty while it has not.
    QString failureText() const { return m_failureText; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onGetCurrentVersion(QString response);
    void onGetManifest(QString response);
    void onGetUpdateXml(QString response);
    void onProgress(int percent);
    void onProcessEnd();
    void onDownloadFailed(int code);

private:
    using ReplySlot = void (MainWindow::*)(QString);
    void requestCurrentVersion();
    void requestManifest();
    void requestUpdateScript();
    void request(const QString& url, ReplySlot slot);
    // Stops the update with the reason; the window stays until the user closes it.
    void stop(const QString& text);
    void showFailure();
    void startKerbo();

    int m_fromVersion = 0;
    int m_currentVersion = 0;
    QString m_osName;
    QString m_folder;
    QByteArray m_manifestText;
    QString m_failureText;
    bool m_kerboStarted = false;
    QTimer m_checkDeadline;
    ActionManager* m_actionManager = nullptr;
    KerboRestClient* m_restClient = nullptr;
    Ui::MainWindow* ui = nullptr;
};
