// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

class QPixmap;

// Names and writes the PNG files of the save-as dialog.
class ScreenshotFile
{
public:
    // "Screenshot_yyyy-MM-dd_hh-mm.png", inside folder when one is given.
    static QString proposedPath(const QString& folder, const QDateTime& now);
    // Where to save when nothing was saved yet: the user's pictures folder (XDG), or the home
    // folder when there is none.
    static QString defaultFolder();
    // The chosen name, with ".png" added when it has no suffix.
    static QString withPngSuffix(const QString& path);

    // Writes the picture as PNG; on failure returns the reason, and an existing file of that
    // name is left as it was.
    static QString write(const QPixmap& picture, const QString& path);
};
