#include "urldialog.h"

#include "ui_urldialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QUrl>

UrlDialog::UrlDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::UrlDialog)
{
    ui->setupUi(this);
    connect(ui->pushButtonOpen, &QPushButton::clicked, this, &UrlDialog::pushButtonOpen_clicked);
    connect(ui->pushButtonClipboard, &QPushButton::clicked, this,
            &UrlDialog::pushButtonClipboard_clicked);
}

UrlDialog::~UrlDialog()
{
    delete ui;
}

void UrlDialog::setUrl(const QString& url)
{
    ui->lineEditUrl->setText(url);
    ui->lineEditUrl->selectAll();
    ui->lineEditUrl->setFocus(Qt::OtherFocusReason);
}

void UrlDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void UrlDialog::pushButtonClipboard_clicked()
{
    QGuiApplication::clipboard()->setText(ui->lineEditUrl->text(), QClipboard::Clipboard);
    ui->lineEditUrl->clear();
    hide();
}

void UrlDialog::pushButtonOpen_clicked()
{
    // The address comes from the service: only web addresses go to the desktop's handler, so a
    // reply cannot make the desktop open a local file or start another program.
    const QUrl url(ui->lineEditUrl->text(), QUrl::StrictMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(url);
    ui->lineEditUrl->clear();
    hide();
}
