// SPDX-License-Identifier: GPL-3.0-or-later
#include "installdir.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reaches folders inside the installation through open descriptors that close themselves.
// openParent() splits off the last part and leaves the walk to openFolder().
Fd::~Fd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Fd& Fd::operator=(Fd&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

InstallDir::InstallDir(const QString& path)
    : m_path(path)
    , m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{}

Fd InstallDir::openFolder(const QString& path, bool create, QStringList* made) const
{
    // A duplicate, because the caller closes what it gets and m_fd must stay open. An empty path
    // gives the installation folder itself.
    Fd current(::dup(m_fd.get()));
    if (path.isEmpty() || !current.isValid())
        return current;
    QString walked;
    for (const QString& part : path.split(QLatin1Char('/'))) {
        const QByteArray name = QFile::encodeName(part);
        walked += (walked.isEmpty() ? QString() : QStringLiteral("/")) + part;
        constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        Fd next(::openat(current.get(), name.constData(), flags));
        if (!next.isValid() && errno == ENOENT && create) {
            // EEXIST means another process made it meanwhile; opening it again with the same flags
            // still refuses a link.
            if (::mkdirat(current.get(), name.constData(), 0755) != 0 && errno != EEXIST)
                return Fd();
            if (made)
                *made << walked;
            next = Fd(::openat(current.get(), name.constData(), flags));
        }
        if (!next.isValid())
            return Fd();
        current = std::move(next);
    }
    return current;
}

Fd InstallDir::openParent(const QString& path, bool create, QString* leaf, QStringList* made) const
{
    // "a/b.txt" gives the leaf "b.txt" in "a"; "Kerbo" has no slash, so its parent is the
    // installation folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    *leaf = path.mid(slash + 1);
    return openFolder(slash < 0 ? QString() : path.left(slash), create, made);
}
