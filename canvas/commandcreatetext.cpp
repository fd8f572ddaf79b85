#include "commandcreatetext.h"

#include "kerbotextbox.h"
#include "textlayer.h"

CommandCreateText::CommandCreateText(TextLayer* layer, KerboTextBox* box)
    : m_layer(layer)
    , m_box(box)
{}

// Frees nothing: the note and the layer belong to the text layer and the canvas.
CommandCreateText::~CommandCreateText() = default;

void CommandCreateText::redo()
{
    m_layer->showNote(m_box);
}

void CommandCreateText::undo()
{
    m_layer->hideNote(m_box);
}
