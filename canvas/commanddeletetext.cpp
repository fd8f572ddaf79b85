#include "commanddeletetext.h"

#include "kerbotextbox.h"
#include "textlayer.h"

CommandDeleteText::CommandDeleteText(TextLayer* layer, KerboTextBox* box)
    : m_layer(layer)
    , m_box(box)
{}

// Frees nothing: the hidden note stays with the text layer, which frees it.
CommandDeleteText::~CommandDeleteText() = default;

void CommandDeleteText::redo()
{
    m_layer->hideNote(m_box);
}

void CommandDeleteText::undo()
{
    m_layer->showNote(m_box);
}
