// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorprobe.h"

#include "annotation.h"
#include "kerbosettings.h"
#include "platform.h"

#include <QAbstractButton>
#include <QtTest>

#include <memory>

// The colours and widths the user picks on the editor's panel: they go to the tool, are kept
// in the settings, and a new run of the program starts with them.
class TestEditorStyles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case and registers the kerbo resource collection explicitly, so
    // it is in place before a window is built.
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void cleanup();
    void firstRunHasTheDefaults();
    void choiceHoldsAcrossARestart();
    void unreadableSettingsKeepTheDefaults();
    void panelFollowsTheSelection();
    void oneLetterKeysChooseTools_data();
    void oneLetterKeysChooseTools();

private:
    // Called by each case rather than from init(), so that a case can write settings before the
    // window is built, or build a second window.
    void start();
    // Searches the whole window by object name, so start() must have run first. A missing name
    // ends the program through qFatal, which is why callers use the result without a null check.
    QAbstractButton* panelButton(const QString& name) const
    {
        auto* button = m_window->findChild<QAbstractButton*>(name);
        if (!button)
            qFatal("no panel button %s", qPrintable(name));
        return button;
    }
    // Null between cases. Canvas and button pointers taken from the window die with it and have to
    // be fetched again after a restart.
    std::unique_ptr<MainWindow> m_window;
};

void TestEditorStyles::start()
{
    // The new window is built before the assignment destroys a previous one. A case that needs the
    // old window gone first resets m_window itself.
    m_window = std::make_unique<MainWindow>();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != m_window.get())
            widget->hide();
}

// Runs after each case, failed ones included, so a choice stored by one case can't become the
// starting style of the next.
void TestEditorStyles::cleanup()
{
    m_window.reset();
    // Each name gives two keys, for example EditorPenColour and EditorPenWidth. A case that stores
    // a style for a tool not listed here has to add its name.
    for (const char* tool : {"Pen", "Arrow", "Rectangle", "RedactBox"}) {
        KerboSettings::instance()->remove(QStringLiteral("Editor%1Colour").arg(tool));
        KerboSettings::instance()->remove(QStringLiteral("Editor%1Width").arg(tool));
    }
}

void TestEditorStyles::firstRunHasTheDefaults()
{
    start();
    LayerManager* canvas = EditorProbe(m_window.get()).canvas();
    for (LayerManager::State tool : {LayerManager::Pen, LayerManager::Line, LayerManager::Shape}) {
        QCOMPARE(canvas->toolStyle(tool).colour, QColor(Qt::red));
        QCOMPARE(canvas->toolStyle(tool).width, 5.0);
    }
    // The panel has to agree with the tools: red and 5 are marked, and another colour is not.
    QVERIFY(panelButton("colour_ff0000")->isChecked());
    QVERIFY(panelButton("width_5")->isChecked());
    QVERIFY(!panelButton("colour_1c71d8")->isChecked());
    // Every target of the panel is at least 24 pixels each way.
    for (QAbstractButton* button :
         m_window->findChild<QWidget*>("stylePanel")->findChildren<QAbstractButton*>()) {
        QVERIFY(button->width() >= 24 && button->height() >= 24);
    }
}

void TestEditorStyles::choiceHoldsAcrossARestart()
{
    start();
    LayerManager* canvas = EditorProbe(m_window.get()).canvas();
    // No tool is chosen first, because a new window starts with the pen and both clicks change the
    // pen's style.
    QTest::mouseClick(panelButton("colour_1c71d8"), Qt::LeftButton);
    QTest::mouseClick(panelButton("width_8"), Qt::LeftButton);
    QCOMPARE(canvas->toolStyle(LayerManager::Pen).colour, QColor(0x1c, 0x71, 0xd8));
    QCOMPARE(canvas->toolStyle(LayerManager::Pen).width, 8.0);
    QVERIFY(panelButton("colour_1c71d8")->isChecked());
    QVERIFY(!panelButton("colour_ff0000")->isChecked());
    // The arrow keeps its own.
    QCOMPARE(canvas->toolStyle(LayerManager::Line).colour, QColor(Qt::red));

    // This leaves canvas dangling, so it is fetched again from the second window below.
    m_window.reset();
    // What the next run reads from the settings file.
    KerboSettings nextRun;
    // Read through a separate settings object, so the choice must have reached the stored settings
    // and not just the shared instance. The width 8.0 is stored as "8", without decimals.
    QCOMPARE(nextRun.value("EditorPenColour"), QStringLiteral("#1c71d8"));
    QCOMPARE(nextRun.value("EditorPenWidth"), QStringLiteral("8"));
    start();
    canvas = EditorProbe(m_window.get()).canvas();
    QCOMPARE(canvas->toolStyle(LayerManager::Pen).colour, QColor(0x1c, 0x71, 0xd8));
    QCOMPARE(canvas->toolStyle(LayerManager::Pen).width, 8.0);
    QCOMPARE(canvas->toolStyle(LayerManager::Line).width, 5.0);
}

void TestEditorStyles::unreadableSettingsKeepTheDefaults()
{
    // Written before start(), as the window takes its styles from the settings when it is built.
    KerboSettings::instance()->setValue("EditorPenColour", "not a colour");
    // This does parse as a number, so it has to be refused for its size. The result is the default
    // 5, not the nearest permitted width.
    KerboSettings::instance()->setValue("EditorPenWidth", "999");
    // The Line tool stores its style under Arrow, so this value is what the last check of the case
    // covers.
    KerboSettings::instance()->setValue("EditorArrowWidth", "-3");
    start();
    LayerManager* canvas = EditorProbe(m_window.get()).canvas();
    QCOMPARE(canvas->toolStyle(LayerManager::Pen).colour, QColor(Qt::red));
    QCOMPARE(canvas->toolStyle(LayerManager::Pen).width, 5.0);
    QCOMPARE(canvas->toolStyle(LayerManager::Line).width, 5.0);
}

void TestEditorStyles::panelFollowsTheSelection()
{
    start();
    LayerManager* canvas = EditorProbe(m_window.get()).canvas();
    QPixmap white(800, 600);
    white.fill(Qt::white);
    // Gives the canvas a known 800 by 600 picture, so the fixed points used below lie inside it.
    canvas->resetLayers(white);
    canvas->setState(LayerManager::Shape);
    QTest::mousePress(canvas, Qt::LeftButton, {}, {300, 300});
    QTest::mouseMove(canvas, {400, 400});
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {400, 400});
    canvas->setState(LayerManager::Select);
    // Nothing selected: the select tool has no colour to take.
    QVERIFY(!panelButton("colour_1c71d8")->isEnabled());
    // The rectangle spans 300,300 to 400,400, so this point is on its left edge, halfway down, and
    // not in its interior.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, {300, 350});
    QVERIFY(canvas->selected());
    QVERIFY(panelButton("colour_ff0000")->isChecked());
    QVERIFY(panelButton("colour_1c71d8")->isEnabled());
    // With something selected, the click recolours that annotation and leaves the tool's style
    // alone.
    QTest::mouseClick(panelButton("colour_1c71d8"), Qt::LeftButton);
    QCOMPARE(canvas->selected()->colour(), QColor(0x1c, 0x71, 0xd8));
    QVERIFY(panelButton("colour_1c71d8")->isChecked());
    // The rectangle tool keeps its own colour.
    QCOMPARE(canvas->toolStyle(LayerManager::Shape).colour, QColor(Qt::red));
    // Removing the annotation also ends the selection, so the colour buttons must go back to
    // disabled.
    QVERIFY(canvas->removeSelected());
    QVERIFY(!panelButton("colour_1c71d8")->isEnabled());
}

void TestEditorStyles::oneLetterKeysChooseTools_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<LayerManager::State>("tool");
    QTest::addColumn<Qt::CursorShape>("cursor");
    QTest::newRow("P") << Qt::Key_P << LayerManager::Pen << Qt::CrossCursor;
    // The letter doesn't always follow the state's name: A chooses Line, while L chooses
    // StraightLine.
    QTest::newRow("A") << Qt::Key_A << LayerManager::Line << Qt::CrossCursor;
    QTest::newRow("R") << Qt::Key_R << LayerManager::Shape << Qt::CrossCursor;
    QTest::newRow("T") << Qt::Key_T << LayerManager::Text << Qt::IBeamCursor;
    QTest::newRow("S") << Qt::Key_S << LayerManager::Select << Qt::SizeAllCursor;
    QTest::newRow("L") << Qt::Key_L << LayerManager::StraightLine << Qt::CrossCursor;
    QTest::newRow("E") << Qt::Key_E << LayerManager::Ellipse << Qt::CrossCursor;
    QTest::newRow("F") << Qt::Key_F << LayerManager::FilledRectangle << Qt::CrossCursor;
    QTest::newRow("N") << Qt::Key_N << LayerManager::Marker << Qt::CrossCursor;
    QTest::newRow("X") << Qt::Key_X << LayerManager::Pixelate << Qt::CrossCursor;
    QTest::newRow("B") << Qt::Key_B << LayerManager::RedactBox << Qt::CrossCursor;
}

void TestEditorStyles::oneLetterKeysChooseTools()
{
    QFETCH(Qt::Key, key);
    QFETCH(LayerManager::State, tool);
    QFETCH(Qt::CursorShape, cursor);
    start();
    LayerManager* canvas = EditorProbe(m_window.get()).canvas();
    QPixmap white(800, 600);
    white.fill(Qt::white);
    canvas->resetLayers(white);
    // From a tool other than the one the key chooses.
    canvas->setState(tool == LayerManager::Marker ? LayerManager::Pen : LayerManager::Marker);
    // The key goes straight to the canvas, so the case doesn't depend on which widget has the
    // focus.
    QTest::keyClick(canvas, key);
    QCOMPARE(canvas->state(), tool);
    QCOMPARE(canvas->cursor().shape(), cursor);
    // With Ctrl or Alt the letter is not the tool key.
    canvas->setState(LayerManager::Marker);
    // L alone would choose StraightLine, so a state still at Marker shows that the modifier was
    // respected.
    QTest::keyClick(canvas, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(canvas->state(), LayerManager::Marker);
}

QTEST_MAIN(TestEditorStyles)
#include "tst_editorstyles.moc"
