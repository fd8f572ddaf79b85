// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "undoredo.h"

#include <QtTest>

namespace {
// Writes what is done to it, and its own end, into a shared log.
class LoggingCommand : public Command
{
public:
    // The log is borrowed and must outlive the command, since even the destructor writes to it.
    LoggingCommand(QString name, QStringList* log)
        : m_name(std::move(name))
        , m_log(log)
    {}
    ~LoggingCommand() override { m_log->append(QStringLiteral("~") + m_name); }
    void redo() override { m_log->append(QStringLiteral("redo ") + m_name); }
    void undo() override { m_log->append(QStringLiteral("undo ") + m_name); }

private:
    QString m_name;
    QStringList* m_log;
};
} // namespace

// Each test compares the whole log with an exact list, so a wrong order, a call too many and a
// command freed too early or too late all fail the same comparison.
class TestUndoRedo : public QObject
{
    Q_OBJECT
private slots:
    void emptySidesDoNothing();
    void undoAndRedoReplayInOrder();
    void addDropsAndFreesTheRedoSide();
    void countBeyondTheStepsStopsAtTheEnd();
    void clearFreesBothSides();
};

void TestUndoRedo::emptySidesDoNothing()
{
    // Declared before the history in these tests: locals are destroyed in reverse order, and the
    // history still logs through its commands while it goes.
    QStringList log;
    UndoRedo history;
    history.undo(1);
    history.redo(1);
    // Adding only records the command. The log stays empty, so the caller has to have carried out
    // the change already.
    history.add(new LoggingCommand("a", &log));
    history.redo(1);
    QVERIFY(log.isEmpty());
    QCOMPARE(history.undoCount(), 1);
}

void TestUndoRedo::undoAndRedoReplayInOrder()
{
    QStringList log;
    UndoRedo history;
    history.add(new LoggingCommand("a", &log));
    history.add(new LoggingCommand("b", &log));
    history.undo(1);
    history.undo(1);
    history.redo(1);
    // Undo takes the newest step first and redo the one undone last, which leaves a on the undo
    // side and b on the redo side.
    QCOMPARE(log, QStringList({"undo b", "undo a", "redo a"}));
    QCOMPARE(history.undoCount(), 1);
    QCOMPARE(history.redoCount(), 1);
}

void TestUndoRedo::addDropsAndFreesTheRedoSide()
{
    QStringList log;
    UndoRedo history;
    history.add(new LoggingCommand("a", &log));
    history.add(new LoggingCommand("b", &log));
    history.undo(1);
    // With b undone, this frees b at once, not when the history ends.
    history.add(new LoggingCommand("c", &log));
    QCOMPARE(log, QStringList({"undo b", "~b"}));
    log.clear();
    history.redo(1);
    // Reaches c and a; the redo just before it found nothing to replay.
    history.undo(2);
    QCOMPARE(log, QStringList({"undo c", "undo a"}));
}

void TestUndoRedo::countBeyondTheStepsStopsAtTheEnd()
{
    QStringList log;
    UndoRedo history;
    history.add(new LoggingCommand("a", &log));
    history.add(new LoggingCommand("b", &log));
    history.undo(3);
    QCOMPARE(log, QStringList({"undo b", "undo a"}));
    log.clear();
    // Replays oldest first, the reverse of the undo above.
    history.redo(5);
    QCOMPARE(log, QStringList({"redo a", "redo b"}));
}

void TestUndoRedo::clearFreesBothSides()
{
    QStringList log;
    {
        // The inner scope ends the history while the log is still there to be read.
        UndoRedo history;
        history.add(new LoggingCommand("a", &log));
        history.add(new LoggingCommand("b", &log));
        history.undo(1);
        history.clear();
        // a was on the undo side and b on the redo side. Neither is undone or redone on the way
        // out.
        QCOMPARE(log, QStringList({"undo b", "~a", "~b"}));
        log.clear();
        history.undo(1);
        history.redo(1);
        QVERIFY(log.isEmpty());
        history.add(new LoggingCommand("c", &log));
    }
    // The history frees what it still holds when it goes.
    QCOMPARE(log, QStringList({"~c"}));
}

QTEST_GUILESS_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
