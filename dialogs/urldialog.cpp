// SPDX-License-Identifier: GPL-3.0-or-later
#include "urldialog.h"

#include "dialogsize.h"
#include "ui_urldialog.h"
#include "webbrowser.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QUrl>

namespace {
const QSize designedSize(400, 91);
} // namespace

UrlDialog::UrlDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::UrlDialog)
{
    m_ui->setupUi(this);
    // Not modal: while the address waits here, the hot keys and the tray keep working.
    setWindowModality(Qt::NonModal);
    DialogSize::start(this, designedSize);
    connect(m_ui->pushButtonOpen, &QPushButton::clicked, this, &UrlDialog::pushButtonOpen_clicked);
    connect(m_ui->pushButtonClipboard, &QPushButton::clicked, this,
            &UrlDialog::pushButtonClipboard_clicked);
    connect(WebBrowser::instance(), &WebBrowser::failed, this, &UrlDialog::browserFailed);
}

UrlDialog::~UrlDialog()
{
    delete m_ui;
}

void UrlDialog::setUrl(const QString& url)
{
    m_ui->lineEditUrl->setText(url);
    m_ui->lineEditUrl->selectAll();
    m_ui->lineEditUrl->setFocus(Qt::OtherFocusReason);
}

void UrlDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        DialogSize::start(this, designedSize);
}

void UrlDialog::showEvent(QShowEvent* event)
{
    DialogSize::start(this, designedSize);
    QDialog::showEvent(event);
}

void UrlDialog::pushButtonClipboard_clicked()
{
    QGuiApplication::clipboard()->setText(m_ui->lineEditUrl->text(), QClipboard::Clipboard);
    m_ui->lineEditUrl->clear();
    hide();
}

void UrlDialog::pushButtonOpen_clicked()
{
    // The address comes from the service: only web addresses go to the desktop's handler, so a
    // reply cannot make the desktop open a local file or start another program.
    const QUrl url(m_ui->lineEditUrl->text(), QUrl::StrictMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
        m_opened = url;
        // No browser at once (the user has been told, and the address stays here), or later:
        // then the dialog comes back with it.
        if (!WebBrowser::open(url) || m_opened.isEmpty())
            return;
    }
    m_ui->lineEditUrl->clear();
    hide();
}

void UrlDialog::browserFailed(const QUrl& url)
{
    if (url != m_opened || m_opened.isEmpty())
        return;
    m_opened.clear();
    setUrl(url.toString());
    show();
    raise();
    activateWindow();
}
