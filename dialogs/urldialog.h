// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QUrl>

namespace Ui {
class UrlDialog;
}

// Shows the address of a screenshot that has just been uploaded, with one button to copy it and
// one to open it in the browser; either button also closes the window. When no browser takes
// the address, the window stays (or comes back) with the address in it, to be copied.
class UrlDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UrlDialog(QWidget* parent = nullptr);
    ~UrlDialog() override;

    // Selects the whole address and focuses it, so that the user can copy it with the keyboard.
    void setUrl(const QString& url);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void pushButtonClipboard_clicked();
    void pushButtonOpen_clicked();
    void browserFailed(const QUrl& url);

private:
    Ui::UrlDialog* m_ui;
    // The address handed to the browser last, until the browser has taken it or failed.
    QUrl m_opened;
};
