// SPDX-License-Identifier: GPL-3.0-or-later
#include "webbrowser.h"

#include "notice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>

namespace {
const char* const s_schemes[] = {"http", "https"};
bool s_installed = false;
} // namespace

WebBrowser* WebBrowser::instance()
{
    static WebBrowser* browser = new WebBrowser;
    return browser;
}

void WebBrowser::install()
{
    for (const char* scheme : s_schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), instance(), "openUrl");
    s_installed = true;
}

bool WebBrowser::open(const QUrl& url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    instance()->report(url, QApplication::activeWindow());
    return false;
}

void WebBrowser::openUrl(const QUrl& url)
{
    // The window the address was chosen in: a report goes above it.
    const QPointer<QWidget> asker = QApplication::activeWindow();
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!openThroughToolkit(url))
            report(url, asker);
        return;
    }
    // Watched, not detached: its exit tells whether a browser took the address. A browser
    // that xdg-open runs in the foreground keeps it running; that is success, and the process
    // is left to run.
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [this, process, url, asker](int code, QProcess::ExitStatus status) {
                process->deleteLater();
                if (status != QProcess::NormalExit || code != 0)
                    report(url, asker);
            });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, url, asker](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                process->deleteLater();
                report(url, asker);
            });
    process->start(xdgOpen, {url.toString(QUrl::FullyEncoded)});
}

bool WebBrowser::openThroughToolkit(const QUrl& url)
{
    // The toolkit would hand the address straight back to this handler.
    for (const char* scheme : s_schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    const bool opened = QDesktopServices::openUrl(url);
    if (s_installed)
        install();
    return opened;
}

void WebBrowser::report(const QUrl& url, const QPointer<QWidget>& asker)
{
    // The window that asked comes back first (the address dialog does); the box goes above
    // it, also above a window that stays on top of the others (the settings).
    emit failed(url);
    QWidget* parent = asker && asker->isVisible() ? asker.data() : nullptr;
    QMessageBox* box =
        Notice::create(QMessageBox::Warning, tr("No web browser opened the address."),
                       tr("Kerbo found no web browser to open\n%1\nCopy the address and open it "
                          "in a browser yourself.")
                           .arg(url.toDisplayString()),
                       parent);
    if (auto* details = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (parent) {
        box->open();
        return;
    }
    box->show();
    box->raise();
    box->activateWindow();
}
