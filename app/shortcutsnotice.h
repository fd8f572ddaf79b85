// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMessageBox;

// Where the desktop owns every key combination (Wayland), Kerbo registers no hot keys of its
// own. This note, shown once at the first start there, tells the user which commands to bind
// to keys in the desktop's settings.
class ShortcutsNotice
{
public:
    ShortcutsNotice() = delete;

    // The note, not shown yet, unless it was made before; null then. It frees itself when
    // closed.
    static QMessageBox* createOnce();

    // The note's text, naming the commands as the user can type them.
    static QString text();
    // The settings key that remembers the note was shown.
    static QString shownKey();
};
