// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywindow.h"

#include "kerboservice.h"
#include "kerbosettings.h"
#include "notice.h"
#include "servicereply.h"
#include "ui_historywindow.h"
#include "uploadhistory.h"
#include "webbrowser.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {
// Each row stores its entry's key under this role. chosen() and select() go through the key and
// not the row number, so a row still finds its entry after the history has changed order.
constexpr int kKeyRole = Qt::UserRole;
} // namespace

// The history is used from here on without a null check and is not deleted by the window, so the
// caller has to pass a valid one that stays alive while the window is in use.
HistoryWindow::HistoryWindow(UploadHistory* history, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_history(history)
    , m_service(KerboService::instance())
    , m_settings(KerboSettings::instance())
    , m_ui(new Ui::HistoryWindow)
{
    m_ui->setupUi(this);
    connect(m_ui->copyBtn, &QPushButton::clicked, this, &HistoryWindow::copyChosen);
    connect(m_ui->openBtn, &QPushButton::clicked, this, &HistoryWindow::openChosen);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &HistoryWindow::askToDelete);
    connect(m_ui->removeBtn, &QPushButton::clicked, this, &HistoryWindow::removeChosen);
    connect(m_ui->entries, &QListWidget::currentRowChanged, this, &HistoryWindow::updateButtons);
    connect(m_ui->entries, &QListWidget::itemActivated, this, &HistoryWindow::copyChosen);
    connect(m_history, &UploadHistory::changed, this, &HistoryWindow::fill);
    m_ui->limitBox->setValue(m_history->limit());
    connect(m_ui->limitBox, &QSpinBox::editingFinished, this,
            [this] { limitChosen(m_ui->limitBox->value()); });
    fill();
}

HistoryWindow::~HistoryWindow()
{
    delete m_ui;
}

void HistoryWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The rows hold translated words and dates already turned into text, which retranslateUi does
    // not reach, so the list is built again.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        fill();
    }
}

void HistoryWindow::fill()
{
    // The key is saved before clear() destroys the items, so the same entry can be chosen again
    // below. If that entry has just left the history, chosen() gives null and the key stays empty.
    const QString current = chosen() ? chosen()->key : QString();
    // One moment serves the whole pass, so two rows with the same expiry cannot come out
    // differently.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QLocale locale;
    m_ui->entries->clear();
    for (const HistoryEntry& entry : m_history->entries()) {
        const QString when = locale.toString(entry.uploaded.toLocalTime(), QLocale::ShortFormat);
        const QString expiry =
            !entry.expires.isValid() ? tr("Never expires")
            : entry.expired(now)
                ? tr("Expired")
                : tr("Expires %1")
                      .arg(locale.toString(entry.expires.toLocalTime(), QLocale::ShortFormat));
        const QString title = entry.title.isEmpty() ? tr("Untitled") : entry.title;
        // Passing the list as parent appends the item and hands it over; the next clear() deletes
        // it. The text has three lines: title, then date and expiry, then address.
        auto* item =
            new QListWidgetItem(QIcon(QPixmap::fromImage(m_history->thumbnail(entry.key))),
                                title + QLatin1Char('\n') + when + QStringLiteral(" \u00b7 ") +
                                    expiry + QLatin1Char('\n') + entry.url,
                                m_ui->entries);
        item->setData(kKeyRole, entry.key);
        item->setToolTip(entry.url);
    }
    // An empty history says so; a note of the last action stays until the next one.
    if (m_history->entries().isEmpty())
        m_ui->status->setText(tr("No uploads yet"));
    else if (m_ui->status->text() == tr("No uploads yet"))
        m_ui->status->clear();
    m_ui->status->setVisible(!m_ui->status->text().isEmpty());
    select(current);
    updateButtons();
}

// An unknown key leaves the current row alone, and the first row is chosen only when there is
// none. After fill() rebuilds a list of three without its removed entry, two rows remain with no
// current one, so row 0 is taken.
void HistoryWindow::select(const QString& key)
{
    for (int row = 0; row < m_ui->entries->count(); ++row) {
        if (m_ui->entries->item(row)->data(kKeyRole).toString() == key) {
            m_ui->entries->setCurrentRow(row);
            return;
        }
    }
    if (m_ui->entries->count() > 0 && m_ui->entries->currentRow() < 0)
        m_ui->entries->setCurrentRow(0);
}

// Looks the key up afresh at each call and gives null when no row is current or the history no
// longer has the entry. Code that acts later, such as the delete, keeps the key instead of this
// pointer.
const HistoryEntry* HistoryWindow::chosen() const
{
    const QListWidgetItem* item = m_ui->entries->currentItem();
    return item ? m_history->find(item->data(kKeyRole).toString()) : nullptr;
}

void HistoryWindow::updateButtons()
{
    const HistoryEntry* entry = chosen();
    m_ui->copyBtn->setEnabled(entry);
    m_ui->openBtn->setEnabled(entry);
    m_ui->removeBtn->setEnabled(entry);
    // Only what the service named can be deleted there, and one delete at a time.
    m_ui->deleteBtn->setEnabled(entry && entry->deletable && !m_pending);
}

void HistoryWindow::copyChosen()
{
    if (const HistoryEntry* entry = chosen()) {
        QGuiApplication::clipboard()->setText(entry->url, QClipboard::Clipboard);
        m_ui->status->setText(tr("The address is on the clipboard."));
        m_ui->status->show();
    }
}

void HistoryWindow::openChosen()
{
    const HistoryEntry* entry = chosen();
    if (!entry)
        return;
    // Only web addresses go to the desktop's handler.
    const QUrl url(entry->url, QUrl::StrictMode);
    // An address that is malformed or has another scheme, such as file, is ignored without a
    // message.
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        WebBrowser::open(url);
}

void HistoryWindow::removeChosen()
{
    if (const HistoryEntry* entry = chosen()) {
        if (!m_history->remove(entry->key))
            failed(tr("The upload history could not be written"), m_history->errorString());
    }
}

void HistoryWindow::limitChosen(int limit)
{
    // editingFinished also arrives when the box merely loses focus, so an unchanged limit is not
    // set again.
    if (limit != m_history->limit() && !m_history->setLimit(limit))
        failed(tr("The upload history could not be written"), m_history->errorString());
}

void HistoryWindow::askToDelete()
{
    const HistoryEntry* entry = chosen();
    if (!entry || !entry->deletable)
        return;
    // open() below returns at once, and the entry may be gone by the time the user answers; the
    // lambda therefore carries a copy of the key, and deleteOnService() looks it up again.
    const QString key = entry->key;
    QMessageBox* box =
        Notice::create(QMessageBox::Warning, tr("Delete this screenshot on the service?"),
                       tr("Its address stops working at once, for everyone who has it."), this);
    // Delete and Cancel only: an OK would not say which.
    box->setStandardButtons(QMessageBox::Cancel);
    QPushButton* yes = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    box->setDefaultButton(QMessageBox::Cancel);
    // Any answer but the Delete button, Cancel included, changes nothing.
    connect(box, &QMessageBox::buttonClicked, this, [this, key, yes](QAbstractButton* button) {
        if (button == yes)
            deleteOnService(key);
    });
    box->open();
}

// Deletes in up to two requests: a login with the stored account when there is no session, then
// the delete itself. The local entry goes only once the service has confirmed, so a failure at
// either step leaves it in the list.
void HistoryWindow::deleteOnService(const QString& key)
{
    const HistoryEntry* entry = m_history->find(key);
    if (!entry)
        return;
    // The session belongs to the service Kerbo uses now; an upload to another one is deleted
    // there.
    if (entry->service != m_service->baseUrl()) {
        failed(tr("Could not delete the screenshot"),
               tr("It went to %1, and Kerbo now uses %2. Delete it on that service's own page.")
                   .arg(entry->service, m_service->baseUrl()));
        return;
    }
    // Holds the key by value because, after a login, it runs when this function has long returned.
    const auto send = [this, key] {
        ServiceReply* reply = await(m_service->deleteScreenshot(key));
        connect(reply, &ServiceReply::deleted, this, [this, key] {
            m_history->remove(key);
            m_ui->status->setText(tr("The screenshot was deleted on the service."));
            m_ui->status->show();
            updateButtons();
        });
        connect(reply, &ServiceReply::notdeleted, this, [this, reply](const QString& message) {
            failed(tr("Could not delete the screenshot"),
                   Notice::failure(reply, message, tr("Something went wrong")));
            updateButtons();
        });
        // await() has just set m_pending, so this turns Delete off while the request runs.
        updateButtons();
    };
    if (m_service->isLogged()) {
        send();
        return;
    }
    ServiceReply* login = await(m_service->login(m_settings->username(), m_settings->password()));
    // On success send() replaces m_pending with the delete request. Delete thus stays off when the
    // login reply is destroyed afterwards, since the button depends on the newer reply.
    connect(login, &ServiceReply::logged, this, send);
    connect(login, &ServiceReply::notlogged, this, [this, login](const QString& message) {
        const ServiceReply* reply = login;
        failed(tr("Could not delete the screenshot"),
               Notice::failure(reply, message, tr("Invalid login information")));
        updateButtons();
    });
    // Turns Delete off for the login as well, so a second delete cannot start during it.
    updateButtons();
}

// Makes reply the one request the Delete button waits for and returns it for the caller to connect
// to. m_pending is a QPointer and becomes null by itself when the reply is destroyed; the zero
// timer then updates the buttons from the event loop, after the destruction is complete. Delete
// stays off for as long as the reply object exists, even after its outcome has been reported.
ServiceReply* HistoryWindow::await(ServiceReply* reply)
{
    m_pending = reply;
    // Delete is offered again once the request is over, whatever its outcome.
    connect(reply, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &HistoryWindow::updateButtons); });
    return reply;
}

void HistoryWindow::failed(const QString& headline, const QString& details)
{
    // The box opens without blocking, so callers go on to update the buttons while it is still on
    // screen.
    Notice::show(QMessageBox::Critical, headline, details, this);
}
