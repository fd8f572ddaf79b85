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
    , m_ui(new Ui::SettingsDialog)
{
    m_ui->setupUi(this);
    m_service = KerboService::instance();
    m_settings = KerboSettings::instance();
    applyServiceLinks();

    m_ui->lineEditUsername->setText(m_settings->username());
    // The stored digest, masked: OK without retyping keeps the account as it is.
    m_ui->lineEditPassword->setText(m_settings->password());
    // At a first start the dialog is made before start-up writes the options' defaults ("true"),
    // so an option never stored shows as the default it is about to get, not as "off": OK on
    // the first-run dialog would otherwise turn both off behind the user's back.
    const auto isOn = [](const QString& value) { return value.isEmpty() || value == yes; };
    m_ui->checkBoxAutoUpdate->setChecked(isOn(m_settings->autoupdate()));
    showAutostart();

    connect(m_ui->lineEditUsername, &QLineEdit::textChanged, this,
            &SettingsDialog::lineEditUsername_changed);
    setWindowFlags(Qt::WindowStaysOnTopHint);
}

SettingsDialog::~SettingsDialog()
{
    delete m_ui;
}

void SettingsDialog::selectConnectionTab()
{
    m_ui->tabWidget->setCurrentIndex(0);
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
        m_ui->retranslateUi(this);
        applyServiceLinks();
    }
}

void SettingsDialog::showAutostart()
{
    // A desktop's own "do not start Kerbo" shows as off: ticking the box again is how the user
    // takes it back.
    const QString stored = m_settings->autostart();
    m_ui->checkBoxRoSS->setChecked((stored.isEmpty() || stored == yes) &&
                                   !GlobalAutorun::isDisabledByDesktop());
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    applyServiceLinks();
    QDialog::showEvent(event);
}

void SettingsDialog::on_buttonBox_accepted()
{
    const QString digest = passwordDigest(m_ui->lineEditPassword->text());
    if (accountNeedsCheck(digest)) {
        disconnectCheck();
        m_service->login(m_ui->lineEditUsername->text(), digest);
        connect(m_service, &KerboService::logged, this, &SettingsDialog::loginsuccess);
        connect(m_service, &KerboService::notlogged, this, &SettingsDialog::loginfail);
    }

    m_settings->setAutoupdate(m_ui->checkBoxAutoUpdate->isChecked() ? yes : no);
    const bool autostart = m_ui->checkBoxRoSS->isChecked();
    m_settings->setAutostart(autostart ? yes : no);
    if (autostart)
        GlobalAutorun::enable(GlobalAutorun::DesktopChoice::Override);
    else
        GlobalAutorun::disable();
}

void SettingsDialog::loginsuccess()
{
    disconnectCheck();
    m_settings->setUsername(m_ui->lineEditUsername->text());
    m_settings->setPassword(passwordDigest(m_ui->lineEditPassword->text()));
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
    m_ui->lineEditPassword->clear();
}

bool SettingsDialog::accountNeedsCheck(const QString& digest) const
{
    if (m_ui->lineEditUsername->text() != m_settings->username())
        return true;
    const QString stored = m_settings->password();
    // The same password typed again, or the field still holding the stored digest.
    return digest != stored && m_ui->lineEditPassword->text() != stored;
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
    if (m_ui->label->text().contains(QLatin1String("%1"))) {
        m_signupLink = m_ui->label->text();
        m_forgotLink = m_ui->label_2->text();
    }
    const QString base = m_service->baseUrl().toHtmlEscaped();
    m_ui->label->setText(m_signupLink.arg(base));
    m_ui->label_2->setText(m_forgotLink.arg(base));
    fitSignUpRow();
}

void SettingsDialog::fitSignUpRow()
{
    // The form's widths were measured with a smaller dialog font than most Linux desktops use;
    // the sign-up row grows to its texts instead of cutting them off.
    QLabel* question = m_ui->labelDontHaveAnAccount;
    QLabel* link = m_ui->label;
    const int gap = link->x() - question->geometry().right() - 1;
    question->resize(qMax(question->width(), question->sizeHint().width()), question->height());
    link->move(question->geometry().right() + 1 + gap, link->y());
    link->resize(qMax(link->width(), link->sizeHint().width()), link->height());
}
