// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The program's and Qt's own translations for one locale, installed on the application object.
// Loading another locale replaces them, and every open window re-translates itself on the
// language-change event that follows.
class Translations
{
public:
    Translations() = delete;

    // Installs the catalogues of the locale's preferred languages (its uiLanguages(), so
    // LANGUAGE=de:es and LANG=es_ES both work); a language without a catalogue keeps the
    // English texts. True when Kerbo's own catalogue was found for it.
    static bool load(const QLocale& locale = QLocale::system());

    // The folder Kerbo's catalogues are read from: beside the installation, or the build
    // folder's when the program runs from there.
    static QString directory();
    // Tests point this at the build's catalogues; an empty path returns to the default.
    static void setDirectory(const QString& path);
};
