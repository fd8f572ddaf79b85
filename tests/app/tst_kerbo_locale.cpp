// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboapp.h"
#include "translations.h"
#include "uploaddialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

// Kerbo started as a German-speaking user starts it (the test runs with LANG=de_DE.UTF-8):
// its own texts, the tray's included, and Qt's standard buttons come up in German, and a change of
// language at run time reaches the windows that are already open.
class TestKerboLocale : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheUsersLanguage();

private:
    static void checkWindows(const QStringList& menu, const QString& toolTip,
                             const QStringList& uploadButtons, const QString& settingsCancel);
};

namespace {

template <typename T> T* topLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(widget))
            return found;
    return nullptr;
}

QStringList trayMenu()
{
    QStringList texts;
    QMainWindow* window = topLevel<QMainWindow>();
    QSystemTrayIcon* tray = window ? window->findChild<QSystemTrayIcon*>() : nullptr;
    if (tray && tray->contextMenu()) {
        for (const QAction* action : tray->contextMenu()->actions())
            texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    }
    return texts;
}

} // namespace

void TestKerboLocale::checkWindows(const QStringList& menu, const QString& toolTip,
                                   const QStringList& uploadButtons, const QString& settingsCancel)
{
    // A change of language reaches the windows through posted events.
    QTRY_COMPARE(trayMenu(), menu);
    QMainWindow* window = topLevel<QMainWindow>();
    QVERIFY(window && window->findChild<QSystemTrayIcon*>());
    QCOMPARE(window->findChild<QSystemTrayIcon*>()->toolTip(), toolTip);

    UploadDialog* upload = topLevel<UploadDialog>();
    QVERIFY(upload);
    // Built at its first use, in the language of that moment; once built, it follows a change.
    upload->ensureBuilt();
    const auto buttons = [upload] {
        QStringList texts;
        for (const char* name : {"uploadBtn", "cancelBtn", "saveBtn", "copyBtn"}) {
            const auto* button = upload->findChild<QPushButton*>(QLatin1String(name));
            texts << (button ? button->text() : QString());
        }
        return texts;
    };
    QTRY_COMPARE(buttons(), uploadButtons);

    // The settings dialog is open at a first start; its Cancel is one of Qt's standard buttons.
    QWidget* settings = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"SettingsDialog")
            settings = widget;
    QVERIFY(settings);
    auto* box = settings->findChild<QDialogButtonBox*>();
    QVERIFY(box);
    QTRY_COMPARE(box->button(QDialogButtonBox::Cancel)->text(), settingsCancel);
}

void TestKerboLocale::startsInTheUsersLanguage()
{
    QCOMPARE(qgetenv("LANG"), QByteArray("de_DE.UTF-8"));
    bool checked = false;
    char program[] = "Kerbo";
    char* argv[] = {program, nullptr};
    int argc = 1;
    const int exitCode = runKerbo(argc, argv, [&] {
        Translations::setDirectory(QStringLiteral(KERBO_TEST_TRANSLATIONS));
        QTimer::singleShot(0, [&] {
            const auto quit = qScopeGuard([] { QCoreApplication::exit(0); });
            checkWindows(
                {"Bildschirm aufnehmen Strg+Win+D", "Bereich aufnehmen Strg+Win+R",
                 "Fenster aufnehmen Strg+Win+W", "Einstellungen", "Hilfe", "Letzte Uploads", "--",
                 "&Beenden"},
                "Strg+Win+D drücken, um zu beginnen",
                {"Hochladen", "Abbrechen", "Speichern unter...", "In die Zwischenablage kopieren"},
                "Abbrechen");
            if (QTest::currentTestFailed())
                return;

            QVERIFY(Translations::load(QLocale(QStringLiteral("es_ES"))));
            checkWindows({"Capturar pantalla Ctrl+Win+D", "Capturar región Ctrl+Win+R",
                          "Capturar ventana Ctrl+Win+W", "Configuración", "Ayuda",
                          "Subidas recientes", "--", "&Salir"},
                         "Pulse Ctrl+Win+D para empezar",
                         {"Subir", "Cancelar", "Guardar como...", "Copiar al portapapeles"},
                         "Cancelar");
            checked = true;
        });
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(checked);
}

QTEST_APPLESS_MAIN(TestKerboLocale)
#include "tst_kerbo_locale.moc"
