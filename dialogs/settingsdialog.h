// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

class KerboService;
class KerboSettings;
class ServiceReply;

namespace Ui {
class SettingsDialog;
}

// The account and the service address (the account is checked against the service before it
// is stored), start at log-on and automatic updates, and what the program is.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The widgets are built at the first use (shown, or asked to do something), not with the
    // dialog: one that waits unused keeps no widgets, fonts or their code in memory. This
    // builds them now.
    void ensureBuilt();

    void selectConnectionTab();
    // The Connection tab with the password field ready for typing, and a word why: the stored
    // password is gone.
    void askForPassword();

signals:
    // The account was checked and stored.
    void accountAccepted();

public:
    void setVisible(bool visible) override;

    // What is stored and sent in place of the password: the MD5 of its Latin-1 bytes (characters
    // outside Latin-1 count as '?'), as 32 lowercase hexadecimal digits.
    static QString passwordDigest(const QString& typed);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void loginsuccess();
    void loginfail(const QString& message);
    void lineEditUsername_changed(const QString& text);

private:
    bool accountNeedsCheck(const QString& digest) const;
    // Logs in with exactly these credentials; they are stored if, and only if, the service
    // accepts them. A check still waiting is forgotten.
    void startCheck(const QString& user, const QString& digest);
    void disconnectCheck();
    void applyServiceLinks();
    void showAutostart();
    void applyAbout();
    void fitToFont();
    // Puts the stored digest into the password field the first time the field is needed.
    void fillPassword();

    Ui::SettingsDialog* m_ui = nullptr;
    KerboService* m_service;
    KerboSettings* m_settings;
    QString m_signupLink;
    QString m_forgotLink;
    QPointer<ServiceReply> m_check;
    QString m_checkedUser;
    QString m_checkedDigest;
    bool m_toldNoKeyring = false;
    // Whether the password field holds what it should: the stored digest, or what was typed or
    // cleared since.
    bool m_passwordFilled = false;
    bool m_fillingPassword = false;
};
