// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the desktop owns every key combination (Wayland), Kerbo registers no hot keys of its
// own. This note, shown once at the first start there, tells the user which commands to bind
// to keys in the desktop's settings.
class ShortcutsNotice
{
public:
    ShortcutsNotice() = delete;

    // Shows the note unless it was shown before; it does not wait for the user.
    static void showOnce();

    // The note's text, naming the commands as the user can type them.
    static QString text();
    // The settings key that remembers the note was shown.
    static QString shownKey();
};
