// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

// The shipped catalogues: complete, compiled, and found for the user's locale together with
// Qt's own.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void catalogueIsComplete_data();
    void catalogueIsComplete();
    void localeChoosesTheLanguage_data();
    void localeChoosesTheLanguage();
    void loadingAnotherLocaleReplacesTheFirst();
};

// Qt Test calls this before every test function and every data row. It sets only the directory;
// the language loaded by the row before stays until the next load().
void TestTranslations::init()
{
    Translations::setDirectory(QStringLiteral(KERBO_TEST_TRANSLATIONS));
}

// Runs once after the last test and loads the C locale over whatever language that test left.
void TestTranslations::cleanupTestCase()
{
    Translations::load(QLocale::c());
}

void TestTranslations::catalogueIsComplete_data()
{
    QTest::addColumn<QString>("language");
    // One row per language in the comma-separated list from the build: "de,es" would give the rows
    // de and es, which read kerbo_de.ts and kerbo_es.ts.
    for (const QString& language : QStringLiteral(KERBO_TEST_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

// Every text that goes through translation has a translation that keeps its placeholders and
// its line breaks.
void TestTranslations::catalogueIsComplete()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(KERBO_TS_DIR "/kerbo_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int messages = 0;
    QStringList faults;
    // Context and source are kept from earlier elements, because the translation element comes
    // after both in the file and needs them for the check and the message.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            ++messages;
            const bool unfinished = xml.attributes().value("type") == u"unfinished";
            // readElementText() raises a parse error when it meets a child element, so a
            // translation with nested elements ends the loop and fails at hasError() below.
            const QString text = xml.readElementText();
            // Sorted, so a translation may reorder its placeholders but not drop, add or repeat
            // one: "%2 of %1" matches "%1 of %2", while "%1 of %1" does not.
            const auto placeholders = [](const QString& s) {
                QStringList found;
                for (const auto& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(s))
                    found << m.captured();
                found.sort();
                return found;
            };
            if (unfinished || text.isEmpty())
                faults << QStringLiteral("%1: \"%2\" is not translated").arg(context, source);
            else if (placeholders(text) != placeholders(source) ||
                     text.count(u'\n') != source.count(u'\n'))
                faults << QStringLiteral("%1: \"%2\" loses a placeholder or line break")
                              .arg(context, source);
        }
    }
    // A parse error also ends the loop, so without this check a file cut off in the middle would
    // pass on the messages read so far.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A catalogue without any message has no faults either and must not pass for that reason.
    QVERIFY(messages > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::localeChoosesTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("qtCancel");

    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << true << "Einstellungen"
                           << "Abbrechen";
    QTest::newRow("de_AT falls back to de")
        << QLocale(QStringLiteral("de_AT")) << true << "Einstellungen"
        << "Abbrechen";
    QTest::newRow("es_ES") << QLocale(QStringLiteral("es_ES")) << true << "Configuración"
                           << "Cancelar";
    QTest::newRow("es_MX falls back to es")
        << QLocale(QStringLiteral("es_MX")) << true << "Configuración"
        << "Cancelar";
    QTest::newRow("fr_FR") << QLocale(QStringLiteral("fr_FR")) << true << "Paramètres"
                           << "Annuler";
    // "Cancelar" is the same word as in the Spanish rows, so the settings column is what tells
    // this catalogue apart.
    QTest::newRow("pt_BR, not pt") << QLocale(QStringLiteral("pt_BR")) << true << "Configurações"
                                   << "Cancelar";
    QTest::newRow("zh_CN") << QLocale(QStringLiteral("zh_CN")) << true << "设置"
                           << "取消";
    QTest::newRow("ja_JP") << QLocale(QStringLiteral("ja_JP")) << true << "設定"
                           << "キャンセル";
    QTest::newRow("uk_UA") << QLocale(QStringLiteral("uk_UA")) << true << "Налаштування"
                           << "Скасувати";
    QTest::newRow("en_US keeps the source texts")
        << QLocale(QStringLiteral("en_US")) << false << "Settings"
        << "Cancel";
    // The two catalogues are independent: load() reports false and the program's texts stay as in
    // the source, yet Qt's own Finnish text is in use.
    QTest::newRow("a language without a catalogue")
        << QLocale(QStringLiteral("fi_FI")) << false << "Settings"
        << "Peru";
}

// The rows share one process, so each also checks that nothing of the row before remains: en_US
// comes after uk_UA and must show "Settings" again.
void TestTranslations::localeChoosesTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, found);
    QFETCH(QString, settings);
    QFETCH(QString, qtCancel);

    QCOMPARE(Translations::load(locale), found);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Settings"), settings);
    // Qt's own catalogue names the standard buttons of every dialog.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
}

void TestTranslations::loadingAnotherLocaleReplacesTheFirst()
{
    QVERIFY(Translations::load(QLocale(QStringLiteral("de"))));
    QVERIFY(Translations::load(QLocale(QStringLiteral("es"))));
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Quit"), QStringLiteral("&Salir"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    // A load that finds no catalogue must still remove the one before it, or "&Quit" would stay
    // Spanish.
    QVERIFY(!Translations::load(QLocale(QStringLiteral("en"))));
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Quit"), QStringLiteral("&Quit"));
}

// translate() needs an application object to find installed translators; the one without a GUI is
// enough, as the texts are looked up by context name only.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
