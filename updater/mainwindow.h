// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>

class ActionManager;
class KerboRestClient;

namespace Ui {
class MainWindow;
}

// The Updater's small window: a label and a progress bar. It asks the service for the newest
// version; when that is newer than the one it updates from, it fetches that version's update
// script, lets the action manager run the groups that apply, records the success and starts
// Kerbo again.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const QString& fromVersion, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The operating-system name in the address of the update folders.
    static constexpr const char* OsName = "linux";

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onGetCurrentVersion(QString response);
    void onGetUpdateXml(QString response);
    void onProgress(int percent);
    void onProcessEnd();
    void onDownloadFailed(int code);

private:
    using ReplySlot = void (MainWindow::*)(QString);
    void requestCurrentVersion();
    void requestUpdateScript();
    void request(const QString& url, ReplySlot slot);
    void showFailure();

    int m_fromVersion = 0;
    int m_currentVersion = 0;
    QString m_osName;
    // Why the run stopped (a code of signalDownloadFailed), 0 while it has not.
    int m_failure = 0;
    ActionManager* m_actionManager = nullptr;
    KerboRestClient* m_restClient = nullptr;
    Ui::MainWindow* ui = nullptr;
};
