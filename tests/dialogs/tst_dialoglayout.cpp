// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywindow.h"
#include "settingsdialog.h"
#include "translations.h"
#include "uploaddialog.h"
#include "uploadhistory.h"
#include "urldialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

// The three dialogs laid out for the desktop's font: at its default size and at 150 % text
// scale, and at the default size in every language Kerbo ships, nothing is cut off, nothing
// touches its neighbour or the window's edge, and the windows keep their designed sizes where
// the texts fit in them.
class TestDialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nothingIsCutOrTouches_data();
    void nothingIsCutOrTouches();

private:
    // Every visible widget of window that the layouts place, with what is wrong with it.
    static QStringList problems(QWidget* window);

    QFont m_defaultFont;
};

using DialogMaker = std::function<QWidget*()>;
Q_DECLARE_METATYPE(DialogMaker)

void TestDialogLayout::nothingIsCutOrTouches_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("language");

    const DialogMaker upload = [] {
        auto* dialog = new UploadDialog;
        dialog->ensureBuilt();
        dialog->findChild<QComboBox*>("groupsBox")->addItem("Design reviews");
        return dialog;
    };
    const DialogMaker address = [] {
        auto* dialog = new UrlDialog;
        dialog->setUrl("http://127.0.0.1:8642/s/3f9a1c2b7d");
        return dialog;
    };
    const auto settingsOn = [](int tab) -> DialogMaker {
        return [tab] {
            auto* dialog = new SettingsDialog;
            dialog->ensureBuilt();
            dialog->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(tab);
            return dialog;
        };
    };
    for (const double scale : {1.0, 1.5}) {
        const QByteArray at = scale == 1.0 ? " at the default size" : " at 150 %";
        QTest::newRow("upload" + at) << upload << scale << QSize(500, 300) << true << "en";
        QTest::newRow("address" + at) << address << scale << QSize(400, 91) << false << "en";
        for (int tab = 0; tab < 3; ++tab)
            QTest::newRow("settings, tab " + QByteArray::number(tab) + at)
                << settingsOn(tab) << scale << QSize(304, 200) << true << "en";
        // Built by the showing itself, as in the program, where the dialogs wait unbuilt.
        QTest::newRow("upload built when shown" + at)
            << DialogMaker([] { return new UploadDialog; }) << scale << QSize(500, 300) << true
            << "en";
        QTest::newRow("settings built when shown" + at)
            << DialogMaker([] { return new SettingsDialog; }) << scale << QSize(304, 200) << true
            << "en";
    }
    // The upload history of a user who has not uploaded yet, in the test's own data folder.
    const DialogMaker history = [] {
        auto* uploads = new UploadHistory;
        auto* window = new HistoryWindow(uploads);
        uploads->setParent(window);
        return window;
    };
    for (const QString& language : QStringLiteral(KERBO_TEST_LANGUAGES).split(',')) {
        const QByteArray in = " in " + language.toLatin1();
        QTest::newRow("history" + in) << history << 1.0 << QSize(0, 0) << false << language;
        QTest::newRow("upload" + in) << upload << 1.0 << QSize(500, 300) << true << language;
        QTest::newRow("address" + in) << address << 1.0 << QSize(400, 91) << false << language;
        for (int tab = 0; tab < 3; ++tab)
            QTest::newRow("settings, tab " + QByteArray::number(tab) + in)
                << settingsOn(tab) << 1.0 << QSize(304, 200) << true << language;
    }
}

void TestDialogLayout::initTestCase()
{
    m_defaultFont = QApplication::font();
    Translations::setDirectory(QStringLiteral(KERBO_TEST_TRANSLATIONS));
}

void TestDialogLayout::cleanup()
{
    QApplication::setFont(m_defaultFont);
    Translations::load(QLocale::c());
}

void TestDialogLayout::nothingIsCutOrTouches()
{
    QFETCH(DialogMaker, make);
    QFETCH(double, scale);
    QFETCH(QSize, designed);
    QFETCH(bool, fixed);
    QFETCH(QString, language);

    if (language != u"en") {
        QVERIFY2(Translations::load(QLocale(language)), qPrintable(language));
        // A picture of boxes in place of characters would pass every size check.
        const QLocale::Script script = QLocale(language).script();
        const QFontDatabase::WritingSystem writing =
            script == QLocale::JapaneseScript        ? QFontDatabase::Japanese
            : script == QLocale::KoreanScript        ? QFontDatabase::Korean
            : script == QLocale::SimplifiedHanScript ? QFontDatabase::SimplifiedChinese
            : script == QLocale::CyrillicScript      ? QFontDatabase::Cyrillic
                                                     : QFontDatabase::Latin;
        QVERIFY2(!QFontDatabase::families(writing).isEmpty(),
                 qPrintable("no font for " + language + " (fonts-noto-cjk)"));
    }
    QFont font = m_defaultFont;
    font.setPointSizeF(font.pointSizeF() * scale);
    QApplication::setFont(font);
    std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // A picture of the window as the test saw it, for a person to look at: "settings, tab 1 in
    // fr" is fr/settings-tab-1.png.
    if (scale == 1.0) {
        const QString pictures = QStringLiteral(KERBO_TEST_PICTURES "/") + language;
        QString picture = QString::fromLatin1(QTest::currentDataTag());
        picture = picture.section(QStringLiteral(" in "), 0, 0)
                      .section(QStringLiteral(" at "), 0, 0)
                      .remove(u',')
                      .replace(u' ', u'-');
        QDir().mkpath(pictures);
        window->grab().save(pictures + u'/' + picture + QStringLiteral(".png"));
    }

    const QStringList found = problems(window.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    QVERIFY(window->width() >= designed.width() && window->height() >= designed.height());
    if (fixed)
        QCOMPARE(window->minimumSize(), window->maximumSize());
    if (scale > 1)
        QVERIFY2(window->width() > designed.width() || window->height() > designed.height(),
                 "a larger text makes the window grow");
}

// Whether one of layout's items, at any depth, is widget.
static bool places(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || places(item->layout(), widget))
            return true;
    }
    return false;
}

QStringList TestDialogLayout::problems(QWidget* window)
{
    QStringList found;
    const auto name = [](QWidget* widget) {
        return widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                              : widget->objectName();
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        // A tab bar too narrow for its tabs shortens their texts or hides some of them.
        auto* tabs = qobject_cast<QTabBar*>(widget);
        if (tabs && tabs->isVisible() && tabs->width() < tabs->sizeHint().width())
            found << QString("the tabs are cut: %1 of %2 wide")
                         .arg(tabs->width())
                         .arg(tabs->sizeHint().width());
        // Only what the forms' layouts place; the upload box floats above the preview on
        // purpose, and the parts of Qt's own compound widgets are theirs.
        if (!widget->isVisible() || !parent || parent->objectName().startsWith("qt_") ||
            widget->objectName() == "groupBoxUpload")
            continue;
        if (!places(parent->layout(), widget)) {
            // Every widget of the forms, at whatever font, is placed by a layout.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                found << QString("%1 is not in a layout").arg(name(widget));
            continue;
        }
        const QSize need = widget->minimumSizeHint();
        if (widget->width() < need.width() || widget->height() < need.height())
            found << QString("%1 is cut: %2x%3 of %4x%5")
                         .arg(name(widget))
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(need.width())
                         .arg(need.height());
        // Containers without margins (a row of fields, the button box) are inside a window
        // or a page that has them.
        const bool hasMargins = !parent->layout()->contentsMargins().isNull();
        if (hasMargins && !parent->rect().adjusted(1, 1, -1, -1).contains(widget->geometry()))
            found << QString("%1 touches the edge of %2").arg(name(widget), name(parent));
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != widget && other->isVisible() && places(parent->layout(), other) &&
                widget->geometry().adjusted(-1, -1, 1, 1).intersects(other->geometry()) &&
                name(widget) < name(other))
                found << QString("%1 touches %2").arg(name(widget), name(other));
        }
    }
    return found;
}

QTEST_MAIN(TestDialogLayout)
#include "tst_dialoglayout.moc"
