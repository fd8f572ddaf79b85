// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalkeys.h"

#include <QTest>

// The values the shell compares hot-key presses against: they must stay the Windows ones.
class TestGlobalKeysTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before keycode() and then runs keycode() once for each row added here.
    // The rows come from a hand-written table for the irregular keys and from three loops for the
    // ranges that run in step on both sides.
    void keycode_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("expected");

        // Several Qt keys may share one code: Tab and Backtab both expect 0x09, Return and Enter
        // both 0x0D. An expected 0 means that the key has no native code.
        const struct
        {
            const char* name;
            Qt::Key key;
            quint32 code;
        } fixed[] = {
            {"Escape", Qt::Key_Escape, 0x1B},
            {"Tab", Qt::Key_Tab, 0x09},
            {"Backtab", Qt::Key_Backtab, 0x09},
            {"Backspace", Qt::Key_Backspace, 0x08},
            {"Return", Qt::Key_Return, 0x0D},
            {"Enter", Qt::Key_Enter, 0x0D},
            {"Insert", Qt::Key_Insert, 0x2D},
            {"Delete", Qt::Key_Delete, 0x2E},
            {"Pause", Qt::Key_Pause, 0x13},
            {"Print", Qt::Key_Print, 0x2A},
            {"Clear", Qt::Key_Clear, 0x0C},
            {"Home", Qt::Key_Home, 0x24},
            {"End", Qt::Key_End, 0x23},
            {"Left", Qt::Key_Left, 0x25},
            {"Up", Qt::Key_Up, 0x26},
            {"Right", Qt::Key_Right, 0x27},
            {"Down", Qt::Key_Down, 0x28},
            {"PageUp", Qt::Key_PageUp, 0x21},
            {"PageDown", Qt::Key_PageDown, 0x22},
            {"Space", Qt::Key_Space, 0x20},
            {"Asterisk", Qt::Key_Asterisk, 0x6A},
            {"Plus", Qt::Key_Plus, 0x6B},
            {"Comma", Qt::Key_Comma, 0x6C},
            {"Minus", Qt::Key_Minus, 0x6D},
            {"Slash", Qt::Key_Slash, 0x6F},
            // Not in the table: the main keyboard's period, the Windows print-screen key,
            // modifiers, F25 right after the last function key, and letters beyond ASCII.
            {"Period", Qt::Key_Period, 0},
            {"SysReq", Qt::Key_SysReq, 0},
            {"Control", Qt::Key_Control, 0},
            {"Meta", Qt::Key_Meta, 0},
            {"F25", Qt::Key_F25, 0},
            {"Adiaeresis", Qt::Key_Adiaeresis, 0},
            {"Colon", Qt::Key_Colon, 0},
            {"At", Qt::Key_At, 0},
            {"BracketLeft", Qt::Key_BracketLeft, 0},
            {"unknown", Qt::Key_unknown, 0},
        };
        // A row's values must have exactly the types of its columns, hence the cast of the enum to
        // int; keycode() casts it back.
        for (const auto& row : fixed)
            QTest::newRow(row.name) << int(row.key) << row.code;

        // The last step, n = 23, pairs F24 with 0x87. F25 would be the next in Qt's numbering, and
        // the table above expects 0 for it.
        for (int n = 0; n < 24; ++n) {
            QTest::addRow("F%d", n + 1) << int(Qt::Key_F1 + n) << quint32(0x70 + n);
        }
        // Row "9" pairs Qt::Key_9 with 0x39.
        for (int n = 0; n < 10; ++n)
            QTest::addRow("%d", n) << int(Qt::Key_0 + n) << quint32(0x30 + n);
        // Row "Z", at n = 25, pairs Qt::Key_Z with 0x5A.
        for (int n = 0; n < 26; ++n)
            QTest::addRow("%c", 'A' + n) << int(Qt::Key_A + n) << quint32(0x41 + n);
    }

    void keycode()
    {
        QFETCH(int, key);
        QFETCH(quint32, expected);
        QCOMPARE(GlobalKeys::nativeKeycode(Qt::Key(key)), expected);
    }

    // Each of the four modifiers has a bit of its own, so the rows with several expect the bitwise
    // OR of the single values.
    void modifiers_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("expected");

        QTest::newRow("none") << Qt::KeyboardModifiers() << quint32(0);
        // A lone enumerator is not yet of the flags type the column was declared with, so it is
        // wrapped; joining two with | already yields that type.
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << quint32(0x0004);
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << quint32(0x0002);
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << quint32(0x0001);
        QTest::newRow("Meta") << Qt::KeyboardModifiers(Qt::MetaModifier) << quint32(0x0008);
        // 0x0002 for Ctrl and 0x0008 for Meta make 0x000A.
        QTest::newRow("Ctrl+Meta") << (Qt::ControlModifier | Qt::MetaModifier) << quint32(0x000A);
        QTest::newRow("all four") << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                      Qt::MetaModifier)
                                  << quint32(0x000F);
        // Keypad and group switch add no bit, and the last row checks that Keypad leaves the Ctrl
        // bit next to it alone.
        QTest::newRow("Keypad") << Qt::KeyboardModifiers(Qt::KeypadModifier) << quint32(0);
        QTest::newRow("GroupSwitch")
            << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << quint32(0);
        QTest::newRow("Ctrl+Keypad")
            << (Qt::ControlModifier | Qt::KeypadModifier) << quint32(0x0002);
    }

    void modifiers()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, expected);
        QCOMPARE(GlobalKeys::nativeModifiers(modifiers), expected);
    }
};

// The conversions are static and need no window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGlobalKeysTable)
#include "tst_globalkeys_table.moc"
