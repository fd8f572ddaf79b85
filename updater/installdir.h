// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A file descriptor that closes itself.
class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd)
        : m_fd(fd)
    {}
    ~Fd();
    Fd(Fd&& other) noexcept
        : m_fd(other.release())
    {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd = -1;
};

// The installation folder, held open. Every path inside it is reached from the open folder one
// part at a time and no part may be a symbolic link, so a folder swapped for a link while the
// Updater works cannot send a write outside. Paths are plain and relative
// (ReleaseManifest::isPlainPath).
class InstallDir
{
public:
    explicit InstallDir(const QString& path);

    bool isOpen() const { return m_fd.isValid(); }
    int fd() const { return m_fd.get(); }
    QString path() const { return m_path; }

    // The folder path, opened; missing folders are made when create is set, and the ones made
    // are appended to *made (their paths, parents first). Invalid on failure, errno set.
    Fd openFolder(const QString& path, bool create, QStringList* made = nullptr) const;
    // The folder that holds path, opened as openFolder does, and the last part of path.
    Fd openParent(const QString& path, bool create, QString* leaf,
                  QStringList* made = nullptr) const;

private:
    QString m_path;
    Fd m_fd;
};
