// SPDX-License-Identifier: GPL-3.0-or-later
#include "urldialog.h"

#include "dialogsize.h"
#include "kerbosettings.h"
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
    connect(m_ui->linkForm, &QComboBox::activated, this, &UrlDialog::formChosen);
    m_ui->copyOnUpload->setChecked(KerboSettings::instance()->copyAddressOnUpload());
    connect(m_ui->copyOnUpload, &QCheckBox::toggled, this,
            [](bool on) { KerboSettings::instance()->setCopyAddressOnUpload(on); });
    fillForms();
}

UrlDialog::~UrlDialog()
{
    delete m_ui;
}

void UrlDialog::setUrl(const QString& url)
{
    UploadedScreenshot upload;
    upload.url = url;
    setUpload(upload, QString());
}

void UrlDialog::setUpload(const UploadedScreenshot& upload, const QString& title)
{
    m_upload = upload;
    m_title = title;
    fillForms();
    showText(upload.url);
}

QString UrlDialog::linkText(Form form, const UploadedScreenshot& upload, const QString& title)
{
    const QString alt = title.isEmpty() ? tr("Screenshot") : title;
    switch (form) {
    case Form::Page:
        return upload.url;
    case Form::Picture:
        return upload.directUrl();
    case Form::Markdown: {
        // Brackets and backslashes in the title would end the text early.
        QString text = alt;
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('['), QLatin1String("\\["))
            .replace(QLatin1Char(']'), QLatin1String("\\]"));
        return QStringLiteral("[![%1](%2)](%3)").arg(text, upload.directUrl(), upload.url);
    }
    case Form::Html:
        return QStringLiteral("<a href=\"%1\"><img src=\"%2\" alt=\"%3\"></a>")
            .arg(upload.url.toHtmlEscaped(), upload.directUrl().toHtmlEscaped(),
                 alt.toHtmlEscaped());
    }
    return upload.url;
}

void UrlDialog::fillForms()
{
    m_ui->linkForm->clear();
    m_ui->linkForm->addItem(tr("Page address"), int(Form::Page));
    m_ui->linkForm->addItem(tr("Direct link"), int(Form::Picture));
    m_ui->linkForm->addItem(tr("Markdown"), int(Form::Markdown));
    m_ui->linkForm->addItem(tr("HTML"), int(Form::Html));
    // A service that names no picture has the page only.
    m_ui->linkForm->setVisible(!m_upload.pictureUrl.isEmpty());
}

void UrlDialog::formChosen()
{
    showText(linkText(Form(m_ui->linkForm->currentData().toInt()), m_upload, m_title));
}

void UrlDialog::showText(const QString& text)
{
    m_ui->lineEditUrl->setText(text);
    m_ui->lineEditUrl->setCursorPosition(0);
    m_ui->lineEditUrl->selectAll();
    m_ui->lineEditUrl->setFocus(Qt::OtherFocusReason);
}

void UrlDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        const int form = m_ui->linkForm->currentIndex();
        m_ui->retranslateUi(this);
        fillForms();
        m_ui->linkForm->setCurrentIndex(form);
    }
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
    // reply cannot make the desktop open a local file or start another program. The page opens,
    // whichever form of the link is shown.
    const QUrl url(m_upload.url.isEmpty() ? m_ui->lineEditUrl->text() : m_upload.url,
                   QUrl::StrictMode);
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
