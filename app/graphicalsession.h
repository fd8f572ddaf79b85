// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Whether Kerbo has a desktop to show its windows on, and what it says when there is none: the
// toolkit itself would abort the program with a hint to reinstall it.
class GraphicalSession
{
public:
    GraphicalSession() = delete;

    static constexpr int missingExitCode = 1;

    // A display (X11 or Wayland), or a platform of the user's choice (QT_QPA_PLATFORM), is named
    // in the environment.
    static bool named();
    // Tells the user, on standard error, that Kerbo needs a graphical session.
    static void reportMissing();
    // Translates now what a guard says when the display does not answer: while the guard is in
    // force there is no application object, and with it no translation.
    static void prepareReport();

    // While a guard is in force, a toolkit that can open none of the displays named (one that
    // does not answer) makes Kerbo say so and end with missingExitCode, in place of the abort.
    class Guard
    {
    public:
        Guard();
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        void release();

    private:
        QtMessageHandler m_previous = nullptr;
        bool m_active = true;
    };
};
