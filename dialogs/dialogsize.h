// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// The dialogs keep the sizes they were designed with, and grow where the desktop's font (a
// larger text scale, a longer translation) needs more room than that.
//
// Until a window is first shown its children count as hidden and its layouts measure them
// short, so the dialogs size themselves at construction (for what they draw before they are
// shown) and again when they are shown, before they reach the screen.
class DialogSize
{
public:
    // A window of fixed size: designed, or larger when its layout needs it.
    static void fix(QWidget* window, const QSize& designed);
    // A resizable window: at least designed, or larger when its layout needs it; a size the
    // user gave it is kept.
    static void start(QWidget* window, const QSize& designed);
};
