/*
 * Moves a note between two stored places for undo and redo, and updates its close button after
 * each move.
 */
#pragma once

#include "command.h"

#include <QPoint>

class KerboTextBox;
class TextLayer;

// A note dragged to a new place.
class CommandMoveText : public Command
{
public:
    CommandMoveText(TextLayer* layer, KerboTextBox* box, QPoint oldPos, QPoint newPos);
    ~CommandMoveText() override;

    void redo() override;
    void undo() override;

private:
    TextLayer* m_layer;
    KerboTextBox* m_box;
    QPoint m_oldPos;
    QPoint m_newPos;
};
