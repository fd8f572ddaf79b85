// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

QString& chosenDirectory()
{
    static QString path;
    return path;
}

// Owned by the application object, so they go with it (a program may load them for a first
// application object and again for the next); replaced at every load().
QPointer<QTranslator> s_kerbo;
QPointer<QTranslator> s_qt;

QTranslator* replace(QPointer<QTranslator>& slot, const QLocale& locale, const QString& name,
                     const QString& folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
        slot = nullptr;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
    return translator;
}

} // namespace

bool Translations::load(const QLocale& locale)
{
    // Qt's own catalogue translates the standard buttons and the file dialog.
    replace(s_qt, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return replace(s_kerbo, locale, QStringLiteral("kerbo"), directory()) != nullptr;
}

QString Translations::directory()
{
    if (!chosenDirectory().isEmpty())
        return chosenDirectory();
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(programs.filePath(KERBO_TRANSLATIONS_FROM_PROGRAM));
    if (QFileInfo(installed).isDir())
        return installed;
    // A build folder keeps the programs one level below its top, the catalogues in
    // translations/ at the top.
    return QDir::cleanPath(programs.filePath(QStringLiteral("../translations")));
}

void Translations::setDirectory(const QString& path)
{
    chosenDirectory() = path;
}
