// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVector>

class Command;

// The edit history: owns every command on either side until it leaves the history for good.
class UndoRedo : public QObject
{
public:
    UndoRedo();
    ~UndoRedo() override;

    // Records a command that has already been carried out; whatever was undone is dropped.
    void add(Command* command);
    void undo(int count);
    void redo(int count);
    void clear();

    int undoCount() const { return m_undoStack.size(); }
    int redoCount() const { return m_redoStack.size(); }

private:
    static void deleteAll(QVector<Command*>& commands);

    QVector<Command*> m_undoStack;
    QVector<Command*> m_redoStack;
};
