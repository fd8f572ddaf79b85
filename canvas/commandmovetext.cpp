#include "commandmovetext.h"

#include "kerbotextbox.h"
#include "textlayer.h"

CommandMoveText::CommandMoveText(TextLayer* layer, KerboTextBox* box, QPoint oldPos, QPoint newPos)
    : m_layer(layer)
    , m_box(box)
    , m_oldPos(oldPos)
    , m_newPos(newPos)
{}

// Holds the two places by value and frees nothing else; the note belongs to the text layer.
CommandMoveText::~CommandMoveText() = default;

void CommandMoveText::redo()
{
    m_box->move(m_newPos);
    m_box->updateCloseButton();
}

void CommandMoveText::undo()
{
    m_box->move(m_oldPos);
    m_box->updateCloseButton();
}
