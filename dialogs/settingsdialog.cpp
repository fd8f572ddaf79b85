#include "settingsdialog.h"

#include "globalautorun.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "notice.h"
#include "ui_settingsdialog.h"

#include <QCryptographicHash>
#include <QEvent>

namespace {
const QString yes = QStringLiteral("true");
const QString no = QStringLiteral("false");
} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    m_service = KerboService::instance();
    m_settings = KerboSettings::instance();
    applyServiceLinks();

    ui->lineEditUsername->setText(m_settings->username());
    // The stored digest, masked: OK without retyping keeps the account as it is.
    ui->lineEditPassword->setText(m_settings->password());
    ui->checkBoxAutoUpdate->setChecked(m_settings->autoupdate() == yes);
    ui->checkBoxRoSS->setChecked(m_settings->autostart() == yes);

    connect(ui->lineEditUsername, &QLineEdit::textChanged, this,
            &SettingsDialog::lineEditUsername_changed);
    setWindowFlags(Qt::WindowStaysOnTopHint);
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::selectConnectionTab()
{
    ui->tabWidget->setCurrentIndex(0);
}

QString SettingsDialog::passwordDigest(const QString& typed)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(typed.toLatin1(), QCryptographicHash::Md5).toHex());
}

void SettingsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        applyServiceLinks();
    }
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    applyServiceLinks();
    QDialog::showEvent(event);
}

void SettingsDialog::on_buttonBox_accepted()
{
    const QString digest = passwordDigest(ui->lineEditPassword->text());
    if (accountNeedsCheck(digest)) {
        disconnectCheck();
        m_service->login(ui->lineEditUsername->text(), digest);
        connect(m_service, &KerboService::logged, this, &SettingsDialog::loginsuccess);
        connect(m_service, &KerboService::notlogged, this, &SettingsDialog::loginfail);
    }

    m_settings->setAutoupdate(ui->checkBoxAutoUpdate->isChecked() ? yes : no);
    const bool autostart = ui->checkBoxRoSS->isChecked();
    m_settings->setAutostart(autostart ? yes : no);
    if (autostart)
        GlobalAutorun::enable();
    else
        GlobalAutorun::disable();
}

void SettingsDialog::loginsuccess()
{
    disconnectCheck();
    m_settings->setUsername(ui->lineEditUsername->text());
    m_settings->setPassword(passwordDigest(ui->lineEditPassword->text()));
}

void SettingsDialog::loginfail(const QString& message)
{
    disconnectCheck();
    show();
    Notice::show(QMessageBox::NoIcon, QString(),
                 message.isEmpty() ? tr("Invalid login information") : message, this);
}

void SettingsDialog::lineEditUsername_changed(const QString& text)
{
    Q_UNUSED(text);
    ui->lineEditPassword->clear();
}

bool SettingsDialog::accountNeedsCheck(const QString& digest) const
{
    if (ui->lineEditUsername->text() != m_settings->username())
        return true;
    const QString stored = m_settings->password();
    // The same password typed again, or the field still holding the stored digest.
    return digest != stored && ui->lineEditPassword->text() != stored;
}

void SettingsDialog::disconnectCheck()
{
    disconnect(m_service, &KerboService::logged, this, &SettingsDialog::loginsuccess);
    disconnect(m_service, &KerboService::notlogged, this, &SettingsDialog::loginfail);
}

void SettingsDialog::applyServiceLinks()
{
    // The form's link texts hold %1 where the service's address goes; the address is read
    // again at every showing, so the links follow the service object.
    if (ui->label->text().contains(QLatin1String("%1"))) {
        m_signupLink = ui->label->text();
        m_forgotLink = ui->label_2->text();
    }
    const QString base = m_service->baseUrl().toHtmlEscaped();
    ui->label->setText(m_signupLink.arg(base));
    ui->label_2->setText(m_forgotLink.arg(base));
    fitSignUpRow();
}

void SettingsDialog::fitSignUpRow()
{
    // The form's widths were measured with a smaller dialog font than most Linux desktops use;
    // the sign-up row grows to its texts instead of cutting them off.
    QLabel* question = ui->labelDontHaveAnAccount;
    QLabel* link = ui->label;
    const int gap = link->x() - question->geometry().right() - 1;
    question->resize(qMax(question->width(), question->sizeHint().width()), question->height());
    link->move(question->geometry().right() + 1 + gap, link->y());
    link->resize(qMax(link->width(), link->sizeHint().width()), link->height());
}
