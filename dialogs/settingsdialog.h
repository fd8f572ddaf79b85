#pragma once

#include <QDialog>

class KerboService;
class KerboSettings;

namespace Ui {
class SettingsDialog;
}

// The account (checked against the service before it is stored), start at log-on and automatic
// updates, and what the program is.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    void selectConnectionTab();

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
    void disconnectCheck();
    void applyServiceLinks();
    void showAutostart();
    void fitSignUpRow();

    Ui::SettingsDialog* m_ui;
    KerboService* m_service;
    KerboSettings* m_settings;
    QString m_signupLink;
    QString m_forgotLink;
};
