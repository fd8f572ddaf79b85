// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uploadedscreenshot.h"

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
    // The same, and offers the picture's own address and the Markdown and HTML that show it,
    // for a service that named the picture.
    void setUpload(const UploadedScreenshot& upload, const QString& title);

    enum class Form { Page, Picture, Markdown, Html };
    // The text of one form for this upload.
    static QString linkText(Form form, const UploadedScreenshot& upload, const QString& title);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void pushButtonClipboard_clicked();
    void pushButtonOpen_clicked();
    void browserFailed(const QUrl& url);
    void formChosen();

private:
    void fillForms();
    void showText(const QString& text);

    Ui::UrlDialog* m_ui;
    UploadedScreenshot m_upload;
    QString m_title;
    // The address handed to the browser last, until the browser has taken it or failed.
    QUrl m_opened;
};
