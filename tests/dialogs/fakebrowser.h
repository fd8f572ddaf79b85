// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// The desktop's way to a browser as a test sets it up: the PATH holds only a folder of the
// test's own, with an xdg-open that either takes the address (writes it to a file and ends
// well) or ends as the real one does when it finds no browser (exit 3), or no xdg-open at all.
// The PATH and BROWSER go back when the object goes.
class FakeBrowser
{
public:
    enum Kind { Opens, FindsNoBrowser, NoXdgOpen };

    explicit FakeBrowser(Kind kind)
        : m_path(qgetenv("PATH"))
        , m_browser(qgetenv("BROWSER"))
    {
        if (kind != NoXdgOpen) {
            QFile script(m_dir.filePath("xdg-open"));
            script.open(QIODevice::WriteOnly);
            script.write(kind == Opens
                             ? "#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\n"
                             : "#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The script needs nothing but the shell's own commands; no browser is on this PATH.
        qputenv("PATH", m_dir.path().toLocal8Bit());
        qunsetenv("BROWSER");
    }
    ~FakeBrowser()
    {
        qputenv("PATH", m_path);
        if (!m_browser.isEmpty())
            qputenv("BROWSER", m_browser);
    }

    // The address the browser was given, empty while none was.
    QString opened() const
    {
        QFile file(m_dir.filePath("opened"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    QByteArray m_browser;
};
