// SPDX-License-Identifier: GPL-3.0-or-later
#include "undoredo.h"

#include "command.h"

// Keeps done and undone commands on two stacks and moves them across one at a time, newest first.
UndoRedo::UndoRedo() = default;

UndoRedo::~UndoRedo()
{
    clear();
}

void UndoRedo::add(Command* command)
{
    m_undoStack.append(command);
    deleteAll(m_redoStack);
}

void UndoRedo::undo(int count)
{
    // Stops early when the stack runs out, so a count that is too large is fine. After A, B and C,
    // undo(2) leaves A and stacks C then B for redo, so redo(1) brings back B.
    for (int i = 0; i < count && !m_undoStack.isEmpty(); ++i) {
        Command* command = m_undoStack.takeLast();
        command->undo();
        m_redoStack.append(command);
    }
}

void UndoRedo::redo(int count)
{
    for (int i = 0; i < count && !m_redoStack.isEmpty(); ++i) {
        Command* command = m_redoStack.takeLast();
        command->redo();
        m_undoStack.append(command);
    }
}

void UndoRedo::clear()
{
    deleteAll(m_undoStack);
    deleteAll(m_redoStack);
}

void UndoRedo::deleteAll(QVector<Command*>& commands)
{
    // Taken out of the vector first, so that a command's destructor never sees itself listed.
    const QVector<Command*> doomed = std::exchange(commands, {});
    qDeleteAll(doomed);
}
