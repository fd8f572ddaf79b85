// SPDX-License-Identifier: GPL-3.0-or-later
#include "uploaddialog.h"

#include "dialogsize.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "notice.h"
#include "screenshotfile.h"
#include "servicereply.h"
#include "ui_uploaddialog.h"
#include "uploadhistory.h"
#include "urldialog.h"

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// Centred on the primary screen by the screen's size alone, as the dialogs always were.
void centreOnPrimaryScreen(QWidget* window)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect screen = primary->geometry();
    window->move(screen.width() / 2 - window->width() / 2,
                 screen.height() / 2 - window->height() / 2);
}

// Where the whole picture goes in the preview: across the full width when it is wider than
// tall, else the full height, keeping its proportions as far as the preview allows.
QRect previewTarget(const QSize& picture, const QSize& preview)
{
    const float ratio = float(picture.width()) / float(picture.height());
    if (ratio > 1) {
        const int height = qMin(preview.height(), int(float(preview.width()) / ratio));
        return QRect(0, int((preview.height() - height) / 2.5), preview.width(), height);
    }
    const int width = qMin(preview.width(), int(float(preview.height()) * ratio));
    return QRect(int((preview.width() - width) / 2.5), 0, width, preview.height());
}

const QSize designedSize(500, 300);

} // namespace

UploadDialog::UploadDialog(QWidget* parent)
    : QDialog(parent)
    , m_service(KerboService::instance())
    , m_settings(KerboSettings::instance())
{
    // The form names the window too, once it is built; the name finds it before that.
    setObjectName(QStringLiteral("UploadDialog"));
}

void UploadDialog::ensureBuilt()
{
    if (m_ui)
        return;
    m_ui = new Ui::UploadDialog;
    m_ui->setupUi(this);
    m_ui->groupBoxUpload->hide();
    fillExpiryChoices();
    fitToFont();
    centreOnPrimaryScreen(this);

    m_urlDialog = new UrlDialog;
    centreOnPrimaryScreen(m_urlDialog);
}

UrlDialog* UploadDialog::urlDialog()
{
    ensureBuilt();
    return m_urlDialog;
}

void UploadDialog::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

UploadDialog::~UploadDialog()
{
    delete m_urlDialog;
    delete m_ui;
}

void UploadDialog::setScreenshot(const QPixmap& picture, bool annotated)
{
    ensureBuilt();
    m_annotated = annotated;
    QPixmap preview(m_ui->previewLabel->size());
    preview.fill(QPalette().color(QPalette::Current, QPalette::Window));

    m_screenshot = picture;
    m_ui->previewLabel->clear();

    if (!picture.isNull()) {
        QPainter painter(&preview);
        painter.setOpacity(1.0);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(previewTarget(picture.size(), preview.size()), picture, picture.rect());
    }
    m_ui->previewLabel->setPixmap(preview);
}

void UploadDialog::startUpload()
{
    ensureBuilt();
    m_ui->uploadBtn->setEnabled(false);
    setGroupsShown(false);
    if (!checkPicture(tr("There is nothing to upload: the picture is empty.")))
        return;

    logIn(&UploadDialog::logged, false);
}

void UploadDialog::quickUpload()
{
    ensureBuilt();
    setGroupsShown(false);
    if (!checkPicture(tr("There is nothing to upload: the picture is empty.")))
        return;

    if (m_service->isLogged()) {
        auto_logged();
        return;
    }
    setControlsEnabled(false);
    m_ui->uploadBtn->setEnabled(false);
    logIn(&UploadDialog::auto_logged, true);
}

void UploadDialog::logIn(void (UploadDialog::*onLogged)(), bool quick)
{
    // The stored digest may have to come from the keyring first; the dialog waits for it on
    // the event loop. Only the newest log-in goes on.
    disconnectService();
    const int attempt = ++m_logInAttempts;
    m_settings->readPassword(
        this, [this, attempt, onLogged, quick](const QString& digest, bool gone) {
            if (attempt != m_logInAttempts)
                return;
            // A log-in now could only fail, as if the user had typed a wrong password.
            if (gone && !m_settings->username().isEmpty()) {
                askForPassword(quick);
                return;
            }
            ServiceReply* reply = await(m_service->login(m_settings->username(), digest));
            connect(reply, &ServiceReply::logged, this, onLogged);
            connect(reply, &ServiceReply::notlogged, this, &UploadDialog::notlogged);
        });
}

void UploadDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A form built later is built in the language and font of that moment.
    if (!m_ui)
        return;
    if (event->type() == QEvent::LanguageChange) {
        const QPixmap preview = m_ui->previewLabel->pixmap();
        m_ui->retranslateUi(this);
        fillExpiryChoices();
        // The form's placeholder text would replace the preview.
        if (!preview.isNull())
            m_ui->previewLabel->setPixmap(preview);
    }
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        fitToFont();
}

void UploadDialog::showEvent(QShowEvent* event)
{
    fitToFont();
    QDialog::showEvent(event);
}

void UploadDialog::fitToFont()
{
    DialogSize::fix(this, designedSize);
    // The upload box floats above the preview, centred across the window.
    QGroupBox* box = m_ui->groupBoxUpload;
    const QSize size = QSize(241, 80).expandedTo(box->sizeHint()).boundedTo(this->size());
    const QRect preview = m_ui->previewLabel->geometry();
    box->setGeometry(QRect(QPoint((width() - size.width()) / 2,
                                  preview.top() + (preview.height() - size.height()) / 3),
                           size));
    box->raise();
}

void UploadDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    // Put away, the dialog no longer waits for a log-in or a request in flight: a failure
    // told now would come from nowhere, or stand in front of the next capture.
    disconnectService();
    // A hidden dialog is done with its capture, whichever way it went; the editor hands over
    // the next picture before it shows the dialog again. Only the small preview stays.
    if (m_screenshot.isNull())
        return;
    m_screenshot = QPixmap();
    // The native window goes too, with its window-sized buffer; the next showing makes a new
    // one. Once the hiding is over, and only if nothing has shown the dialog again meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible())
                destroy();
        },
        Qt::QueuedConnection);
    emit screenshotReleased();
}

void UploadDialog::on_backBtn_clicked()
{
    // Nothing is sent any more; the editor takes the picture back before the dialog goes.
    disconnectService();
    setControlsEnabled(true);
    emit backToEditorRequested();
    hide();
}

void UploadDialog::reject()
{
    if (!m_annotated || !isVisible()) {
        QDialog::reject();
        return;
    }
    if (m_discardQuestion) {
        m_discardQuestion->raise();
        return;
    }
    m_discardQuestion = Notice::create(QMessageBox::Question, tr("Discard the annotated picture?"),
                                       tr("Its annotations are lost. \"Back to editor\" keeps "
                                          "them."),
                                       this);
    QPushButton* discard =
        m_discardQuestion->addButton(tr("Discard"), QMessageBox::DestructiveRole);
    m_discardQuestion->addButton(QMessageBox::Cancel);
    m_discardQuestion->setDefaultButton(QMessageBox::Cancel);
    connect(m_discardQuestion, &QMessageBox::buttonClicked, this,
            [this, discard](QAbstractButton* button) {
                if (button != discard)
                    return;
                m_annotated = false;
                reject();
            });
    m_discardQuestion->show();
}

void UploadDialog::on_cancelBtn_clicked()
{
    setControlsEnabled(true);
    m_ui->title->clear();
    m_ui->description->clear();
    close();
}

void UploadDialog::on_uploadBtn_clicked()
{
    if (!checkPicture(tr("There is nothing to upload: the picture is empty.")))
        return;

    int groupId = 0;
    const int index = m_ui->groupsBox->currentIndex();
    if (m_service->canUseGroups() && index >= 0 && index < m_groups.size())
        groupId = m_groups.at(index).id;
    startPosting(groupId);
}

void UploadDialog::on_saveBtn_clicked()
{
    if (!checkPicture(tr("There is nothing to save: the picture is empty.")))
        return;

    QString folder = m_settings->saveDialogPath();
    if (folder.isEmpty())
        folder = ScreenshotFile::defaultFolder();
    const QString proposed = ScreenshotFile::proposedPath(folder, QDateTime::currentDateTime());
    QFileDialog dialog(this, tr("Save Image As"), proposed, tr("Image Files (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Asks about overwriting the name with the suffix added.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return;
    const QString path = ScreenshotFile::withPngSuffix(dialog.selectedFiles().value(0));

    const QString error = ScreenshotFile::write(m_screenshot, path);
    if (!error.isEmpty()) {
        Notice::show(QMessageBox::Warning, tr("Save fail"),
                     tr("The picture could not be saved to %1:\n%2")
                         .arg(QDir::toNativeSeparators(path), error),
                     this);
        return;
    }
    m_settings->setSaveDialogPath(QFileInfo(path).absolutePath());
}

void UploadDialog::on_copyBtn_clicked()
{
    if (!checkPicture(tr("There is nothing to copy: the picture is empty.")))
        return;
    QGuiApplication::clipboard()->setPixmap(m_screenshot, QClipboard::Clipboard);
}

void UploadDialog::notposted(const QString& error)
{
    const QString text =
        Notice::failure(qobject_cast<ServiceReply*>(sender()), error,
                        tr("The service did not take the picture and gave no reason."));
    disconnectService();
    m_ui->groupBoxUpload->hide();
    m_ui->uploadBtn->setEnabled(true);
    setControlsEnabled(true);
    Notice::show(QMessageBox::Critical, tr("Upload fail"), text);
}

void UploadDialog::posted(const QString& url)
{
    disconnectService();
    m_ui->groupBoxUpload->hide();
    setControlsEnabled(true);
    m_ui->title->clear();
    m_ui->description->clear();

    if (m_settings->copyAddressOnUpload())
        QGuiApplication::clipboard()->setText(url, QClipboard::Clipboard);
    if (m_uploaded.url == url)
        m_urlDialog->setUpload(m_uploaded, m_uploadedTitle);
    else
        m_urlDialog->setUrl(url);
    m_urlDialog->show();
    m_urlDialog->raise();
    // The address is selected for the keyboard, so the window takes the keys at once.
    m_urlDialog->activateWindow();
    hide();
}

void UploadDialog::postprogress(qint64 progress, qint64 total)
{
    m_ui->progressBar->setMaximum(int(total));
    m_ui->progressBar->setValue(int(progress));
}

void UploadDialog::logged()
{
    disconnectService();
    if (m_service->canUseGroups()) {
        ServiceReply* reply = await(m_service->getGroups());
        connect(reply, &ServiceReply::getgroups, this, &UploadDialog::getgroups);
        connect(reply, &ServiceReply::getgroupsfail, this, &UploadDialog::getgroupsfail);
    } else {
        m_ui->uploadBtn->setEnabled(true);
    }
}

void UploadDialog::notlogged(const QString& message)
{
    const QString text = Notice::failure(qobject_cast<ServiceReply*>(sender()), message,
                                         tr("Invalid login information"));
    disconnectService();
    setControlsEnabled(true);
    m_ui->uploadBtn->setEnabled(false);
    m_ui->groupBoxUpload->hide();
    Notice::show(QMessageBox::Critical, tr("Login fail"), text);
}

void UploadDialog::auto_logged()
{
    disconnectService();
    startPosting(0);
}

void UploadDialog::getgroups(const QList<Group>& groups)
{
    m_groups = groups;
    m_ui->uploadBtn->setEnabled(true);
    setGroupsShown(true);
    m_ui->groupsBox->clear();
    for (const Group& group : groups)
        m_ui->groupsBox->addItem(group.title);
}

void UploadDialog::getgroupsfail(const QString& message)
{
    const QString text =
        Notice::failure(qobject_cast<ServiceReply*>(sender()), message, tr("Something went wrong"));
    // Without groups the user can still save, copy or cancel; Upload stays disabled, and the
    // user hears why.
    disconnectService();
    Notice::show(QMessageBox::Critical, tr("Could not get the upload groups"),
                 text + QStringLiteral("\n\n") +
                     tr("Kerbo cannot upload without them now. You can still save or copy "
                        "the picture."));
}

void UploadDialog::setControlsEnabled(bool enabled)
{
    const QList<QWidget*> controls{m_ui->cancelBtn,    m_ui->backBtn,    m_ui->uploadBtn,
                                   m_ui->previewLabel, m_ui->label,      m_ui->label_2,
                                   m_ui->title,        m_ui->description};
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void UploadDialog::setGroupsShown(bool shown)
{
    // The description takes the room of the group widgets when they are hidden.
    m_ui->groupsBox->setVisible(shown);
    m_ui->groupLabel->setVisible(shown);
}

void UploadDialog::disconnectService()
{
    // A log-in still waiting for the keyring is not sent.
    ++m_logInAttempts;
    if (m_pending)
        QObject::disconnect(m_pending, nullptr, this, nullptr);
    m_pending = nullptr;
}

ServiceReply* UploadDialog::await(ServiceReply* reply)
{
    disconnectService();
    m_pending = reply;
    return reply;
}

void UploadDialog::fillExpiryChoices()
{
    const int chosen = m_settings->uploadExpiry();
    m_ui->expiryBox->clear();
    m_ui->expiryBox->addItem(tr("Never"), 0);
    m_ui->expiryBox->addItem(tr("1 hour"), KerboService::kExpiryChoices[0]);
    m_ui->expiryBox->addItem(tr("1 day"), KerboService::kExpiryChoices[1]);
    m_ui->expiryBox->addItem(tr("1 week"), KerboService::kExpiryChoices[2]);
    m_ui->expiryBox->addItem(tr("30 days"), KerboService::kExpiryChoices[3]);
    m_ui->expiryBox->setCurrentIndex(qMax(0, m_ui->expiryBox->findData(chosen)));
}

void UploadDialog::startPosting(int groupId)
{
    setControlsEnabled(false);
    m_ui->uploadBtn->setEnabled(false);
    m_ui->progressBar->setValue(0);
    m_ui->groupBoxUpload->show();
    // The choice is the next upload's too.
    const int expiresIn = m_ui->expiryBox->currentData().toInt();
    m_settings->setUploadExpiry(expiresIn);
    const QString title = m_ui->title->text();
    ServiceReply* reply = await(m_service->postScreenshot(title, m_ui->description->toPlainText(),
                                                          m_screenshot, groupId, expiresIn));
    // Into the history before the address is shown, with the service it went to.
    connect(reply, &ServiceReply::uploaded, this,
            [this, title, service = reply->address()](const UploadedScreenshot& upload) {
                UploadHistory::instance()->add(upload, title, m_screenshot.toImage(), service);
                m_uploaded = upload;
                m_uploadedTitle = title;
            });
    connect(reply, &ServiceReply::postprogress, this, &UploadDialog::postprogress);
    connect(reply, &ServiceReply::notposted, this, &UploadDialog::notposted);
    connect(reply, &ServiceReply::posted, this, &UploadDialog::posted);
}

void UploadDialog::askForPassword(bool quick)
{
    m_waiting = quick ? Waiting::QuickUpload : Waiting::StartUpload;
    setControlsEnabled(true);
    m_ui->uploadBtn->setEnabled(false);
    emit passwordNeeded();
}

void UploadDialog::resumeAfterSignIn()
{
    const Waiting waiting = m_waiting;
    m_waiting = Waiting::Nothing;
    if (waiting == Waiting::Nothing || !isVisible() || m_screenshot.isNull())
        return;
    if (waiting == Waiting::QuickUpload)
        quickUpload();
    else
        startUpload();
}

bool UploadDialog::checkPicture(const QString& nothingText)
{
    if (!m_screenshot.isNull())
        return true;
    Notice::show(QMessageBox::Information, tr("Nothing to send"), nothingText, this);
    return false;
}
