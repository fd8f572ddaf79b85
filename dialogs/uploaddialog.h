// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "group.h"
#include "uploadedscreenshot.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>

class KerboService;
class QMessageBox;
class KerboSettings;
class ServiceReply;
class UrlDialog;

namespace Ui {
class UploadDialog;
}

// The window that takes a finished capture: previews it, logs in, offers the account's groups,
// uploads with title and description and then shows the address; it also saves the picture as
// PNG or copies it to the clipboard.
class UploadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UploadDialog(QWidget* parent = nullptr);
    ~UploadDialog() override;

    // The widgets are built at the first use (shown, or asked to do something), not with the
    // dialog: one that waits unused keeps no widgets, fonts or their code in memory. This
    // builds them now.
    void ensureBuilt();

    // `annotated`: the picture carries the user's annotations, which Cancel asks before
    // throwing away.
    void setScreenshot(const QPixmap& picture, bool annotated = false);
    // The picture to send, save or copy; null once the dialog has gone.
    QPixmap screenshot() const { return m_screenshot; }
    // Logs in, fetches the groups when the account has them, then waits for Upload.
    void startUpload();
    // Uploads at once, without title, description or group; logs in first when needed.
    void quickUpload();

    UrlDialog* urlDialog();

    // The account was signed in again in the settings: an upload that waited for the password
    // goes on.
    void resumeAfterSignIn();

    void setVisible(bool visible) override;

    // Cancel, Escape and the window's close: with annotations on the picture, only once the
    // user has confirmed that they go.
    void reject() override;

signals:
    // "Back to editor": the dialog goes, and the editor should come back with the picture, its
    // annotations and its steps as they were.
    void backToEditorRequested();
    // The dialog has gone (after the upload, or closed) and dropped its picture: nothing of
    // the capture is left in it.
    void screenshotReleased();
    // The stored password is gone: the user has to type it again in the settings.
    void passwordNeeded();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_cancelBtn_clicked();
    void on_backBtn_clicked();
    void on_uploadBtn_clicked();
    void on_saveBtn_clicked();
    void on_copyBtn_clicked();
    void notposted(const QString& error);
    void posted(const QString& url);
    void postprogress(qint64 progress, qint64 total);
    void logged();
    void notlogged(const QString& message);
    void auto_logged();
    void getgroups(const QList<Group>& groups);
    void getgroupsfail(const QString& message);

private:
    // Sizes the window for its texts and places the upload box.
    void fitToFont();
    void setControlsEnabled(bool enabled);
    void setGroupsShown(bool shown);
    // Stops listening to the request in flight: its outcome no longer concerns the dialog.
    void disconnectService();
    // The request whose outcome the dialog waits for now.
    ServiceReply* await(ServiceReply* reply);
    // Logs in with the stored account; onLogged hears the success. quick says which flow waits
    // when the password is gone.
    void logIn(void (UploadDialog::*onLogged)(), bool quick);
    void startPosting(int groupId);
    // The lifetimes the service offers, the last one chosen preselected.
    void fillExpiryChoices();
    // A region capture ended before a rectangle was dragged gives the null picture: tells the
    // user instead of sending, saving or copying nothing.
    bool checkPicture(const QString& nothingText);
    // The keyring no longer holds the account's password: the settings are asked for (they
    // tell the user), and the flow waits for resumeAfterSignIn().
    void askForPassword(bool quick);

    QList<Group> m_groups;
    KerboService* m_service;
    KerboSettings* m_settings;
    UrlDialog* m_urlDialog = nullptr;
    Ui::UploadDialog* m_ui = nullptr;
    QPixmap m_screenshot;
    // What the service said of the last upload, for the address dialog's links.
    UploadedScreenshot m_uploaded;
    QString m_uploadedTitle;
    bool m_annotated = false;
    QPointer<QMessageBox> m_discardQuestion;
    QPointer<ServiceReply> m_pending;
    // The flow that waits for the password to be typed again.
    enum class Waiting { Nothing, StartUpload, QuickUpload };
    Waiting m_waiting = Waiting::Nothing;
    int m_logInAttempts = 0;
};
