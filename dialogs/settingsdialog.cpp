// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialog.h"

#include "appversion.h"
#include "dialogsize.h"
#include "globalautorun.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "notice.h"
#include "serviceaddress.h"
#include "servicereply.h"
#include "ui_settingsdialog.h"

#include <QCryptographicHash>
#include <QEvent>

namespace {
const QString yes = QStringLiteral("true");
const QString no = QStringLiteral("false");
} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_service(KerboService::instance())
    , m_settings(KerboSettings::instance())
{
    // The form names the window too, once it is built; the name finds it before that.
    setObjectName(QStringLiteral("SettingsDialog"));
}

void SettingsDialog::ensureBuilt()
{
    if (m_ui)
        return;
    m_ui = new Ui::SettingsDialog;
    m_ui->setupUi(this);
    applyServiceLinks();

    m_ui->lineEditServiceUrl->setText(m_settings->serviceUrl());
    m_ui->lineEditUsername->setText(m_settings->username());
    // The stored digest goes into the password field only when the field is first needed:
    // reading it wakes the keyring, whose libraries would otherwise stay in memory for the
    // whole time Kerbo waits in the tray.
    connect(m_ui->lineEditPassword, &QLineEdit::textChanged, this,
            [this] { m_passwordFilled = true; });
    // At a first start the dialog shows before start-up writes the options' defaults ("true"),
    // so an option never stored shows as the default it is about to get, not as "off": OK on
    // the first-run dialog would otherwise turn both off behind the user's back.
    const auto isOn = [](const QString& value) { return value.isEmpty() || value == yes; };
    m_ui->checkBoxAutoUpdate->setChecked(isOn(m_settings->autoupdate()));
    showAutostart();

    connect(m_ui->lineEditUsername, &QLineEdit::textChanged, this,
            &SettingsDialog::lineEditUsername_changed);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    fitToFont();
}

SettingsDialog::~SettingsDialog()
{
    delete m_ui;
}

void SettingsDialog::selectConnectionTab()
{
    ensureBuilt();
    m_ui->tabWidget->setCurrentIndex(0);
}

void SettingsDialog::askForPassword()
{
    selectConnectionTab();
    m_ui->lineEditPassword->setFocus(Qt::OtherFocusReason);
    // Above the dialog, which stays on top of everything else.
    Notice::show(QMessageBox::Warning, tr("Kerbo no longer has your password."),
                 tr("The keyring holds no password for %1 any more: a new keyring, or the entry "
                    "was removed. Enter the password again here; a picture waiting for upload "
                    "goes up once the account is accepted.")
                     .arg(m_settings->username()),
                 this);
}

QString SettingsDialog::passwordDigest(const QString& typed)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(typed.toLatin1(), QCryptographicHash::Md5).toHex());
}

void SettingsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A form built later is built in the language and font of that moment.
    if (!m_ui)
        return;
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        applyServiceLinks();
        applyAbout();
    }
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        fitToFont();
}

void SettingsDialog::fitToFont()
{
    // The fields of the Connection tab start in one column.
    const QList<QLabel*> labels{m_ui->labelUsername, m_ui->labelPassword, m_ui->labelServiceUrl};
    int width = 0;
    for (QLabel* label : labels) {
        label->setMinimumWidth(0);
        width = qMax(width, label->sizeHint().width());
    }
    for (QLabel* label : labels)
        label->setMinimumWidth(width);
    DialogSize::fix(this, QSize(304, 200));
}

void SettingsDialog::showAutostart()
{
    // A desktop's own "do not start Kerbo" shows as off: ticking the box again is how the user
    // takes it back.
    const QString stored = m_settings->autostart();
    m_ui->checkBoxRoSS->setChecked((stored.isEmpty() || stored == yes) &&
                                   !GlobalAutorun::isDisabledByDesktop());
}

void SettingsDialog::fillPassword()
{
    // The stored digest, masked: OK without retyping keeps the account as it is. It comes from
    // the keyring when it answers; whatever the user types first wins. Until then the field is
    // empty, and OK without touching it keeps the account as it is too.
    if (m_passwordFilled || m_fillingPassword)
        return;
    m_fillingPassword = true;
    m_settings->readPassword(this, [this](const QString& digest, bool) {
        m_fillingPassword = false;
        if (!m_passwordFilled)
            m_ui->lineEditPassword->setText(digest);
        m_passwordFilled = true;
    });
}

void SettingsDialog::setVisible(bool visible)
{
    // The dialog shows at once; a keyring that is slow to answer fills the field later.
    if (visible) {
        ensureBuilt();
        fillPassword();
    }
    QDialog::setVisible(visible);
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    applyServiceLinks();
    applyAbout();
    fitToFont();
    QDialog::showEvent(event);
}

void SettingsDialog::on_buttonBox_accepted()
{
    fillPassword();
    const QString address = ServiceAddress::normalized(m_ui->lineEditServiceUrl->text());
    const bool addressChanged = address != m_settings->serviceUrl();
    if (addressChanged) {
        if (const QString problem = ServiceAddress::problem(address); !problem.isEmpty()) {
            // Nothing is stored: the user corrects the address or cancels.
            show();
            Notice::show(QMessageBox::Warning, tr("Service address"), problem, this);
            return;
        }
    }

    const QString digest = passwordDigest(m_ui->lineEditPassword->text());
    const bool accountChanged = accountNeedsCheck(digest);
    if (addressChanged) {
        // Another service knows nothing of the session, and the account has to be checked
        // there.
        m_settings->setServiceUrl(address);
        m_service->logOut();
        m_ui->lineEditServiceUrl->setText(m_settings->serviceUrl());
    }
    if (accountChanged) {
        startCheck(m_ui->lineEditUsername->text(), digest);
    } else if (addressChanged) {
        const QString user = m_settings->username();
        m_settings->readPassword(
            this, [this, user](const QString& stored, bool) { startCheck(user, stored); });
    }

    m_settings->setAutoupdate(m_ui->checkBoxAutoUpdate->isChecked() ? yes : no);
    const bool autostart = m_ui->checkBoxRoSS->isChecked();
    m_settings->setAutostart(autostart ? yes : no);
    if (autostart)
        GlobalAutorun::enable(GlobalAutorun::DesktopChoice::Override);
    else
        GlobalAutorun::disable();
}

void SettingsDialog::startCheck(const QString& user, const QString& digest)
{
    disconnectCheck();
    m_checkedUser = user;
    m_checkedDigest = digest;
    m_check = m_service->login(user, digest);
    connect(m_check, &ServiceReply::logged, this, &SettingsDialog::loginsuccess);
    connect(m_check, &ServiceReply::notlogged, this, &SettingsDialog::loginfail);
}

void SettingsDialog::loginsuccess()
{
    disconnectCheck();
    m_settings->setUsername(m_checkedUser);
    // The dialog went away on OK: this is the user's answer to it, once the keyring has taken
    // the password (or could not).
    m_settings->setPassword(m_checkedDigest, this, [this, user = m_checkedUser](bool kept) {
        QString details = tr("Kerbo is signed in as %1.").arg(user);
        if (!kept && !m_toldNoKeyring) {
            m_toldNoKeyring = true;
            details += QStringLiteral("\n\n") +
                       tr("No keyring is available to keep the password, so Kerbo will ask for "
                          "it again at the next start.");
        }
        // It comes when the service answers, maybe just as the user starts a capture: it tells
        // and does not take the keys from the editor.
        QMessageBox* box = Notice::create(QMessageBox::Information,
                                          tr("Your account has been accepted."), details);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->show();
        box->raise();
        if (m_ui)
            applyAbout();
        emit accountAccepted();
    });
}

void SettingsDialog::loginfail(const QString& message)
{
    const QString text = Notice::failure(qobject_cast<ServiceReply*>(sender()), message,
                                         tr("Invalid login information"));
    disconnectCheck();
    show();
    Notice::show(QMessageBox::Critical, tr("Login fail"), text, this);
}

void SettingsDialog::lineEditUsername_changed(const QString& text)
{
    Q_UNUSED(text);
    m_passwordFilled = true;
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
    if (m_check)
        disconnect(m_check, nullptr, this, nullptr);
    m_check = nullptr;
}

void SettingsDialog::applyServiceLinks()
{
    // The form's link texts hold %1 where the service's address goes; the address is read
    // again at every showing, so the links follow the chosen service.
    if (m_ui->label->text().contains(QLatin1String("%1"))) {
        m_signupLink = m_ui->label->text();
        m_forgotLink = m_ui->label_2->text();
    }
    const QString base = m_service->baseUrl().toHtmlEscaped();
    m_ui->label->setText(m_signupLink.arg(base));
    m_ui->label_2->setText(m_forgotLink.arg(base));
}

void SettingsDialog::applyAbout()
{
    m_ui->labelAboutVersion->setText(tr("Version %1").arg(QString::fromLatin1(appVersionText())));
    m_ui->labelAboutService->setText(tr("Service: %1").arg(m_service->baseUrl()));
    const QString user = m_settings->username();
    if (user.isEmpty()) {
        m_ui->labelAboutAccount->setText(tr("No account signed in"));
        return;
    }
    // Whether the keyring still holds the password is its answer, when it comes.
    const auto show = [this, user](bool gone) {
        m_ui->labelAboutAccount->setText(
            gone ? tr("Not signed in: the password of %1 is needed again").arg(user)
                 : tr("Signed in as %1").arg(user));
    };
    show(m_settings->passwordLost());
    m_settings->readPassword(this, [this, user, show](const QString&, bool gone) {
        if (m_settings->username() == user)
            show(gone);
    });
}
