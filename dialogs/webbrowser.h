// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

// Kerbo's way to the desktop's web browser, for every address it opens (the uploaded picture,
// the help page, the links of the settings): installed as the handler of http and https
// addresses, so that QDesktopServices::openUrl() and links in labels come here too.
//
// The address goes to xdg-open, which Kerbo starts and watches: handed over without a watch,
// as the toolkit does, an xdg-open that finds no browser (a console, a minimal desktop) fails
// without a word. When no browser takes the address, the user is told so, with the address to
// copy, and failed() lets the window that asked keep it on screen.
class WebBrowser : public QObject
{
    Q_OBJECT

public:
    static WebBrowser* instance();
    // Makes this the handler of http and https addresses for the rest of the run.
    static void install();

    // Opens url; false when it could not even be handed on (the user has been told then).
    // Otherwise a browser that turns out to be missing comes later, as failed().
    static bool open(const QUrl& url);

signals:
    void failed(const QUrl& url);

public slots:
    // The handler QDesktopServices calls.
    void openUrl(const QUrl& url);

private:
    WebBrowser() = default;
    // Tells the user, above the window that asked when it is still shown.
    void report(const QUrl& url, const QPointer<QWidget>& asker);
    // The toolkit's own way, for a desktop without xdg-open.
    bool openThroughToolkit(const QUrl& url);
};
