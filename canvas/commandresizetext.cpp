#include "commandresizetext.h"

#include "kerbotextbox.h"
#include "textlayer.h"

CommandResizeText::CommandResizeText(TextLayer* layer, KerboTextBox* box, QSize oldSize,
                                     QSize newSize)
    : m_layer(layer)
    , m_box(box)
    , m_oldSize(oldSize)
    , m_newSize(newSize)
{}

// Holds the two sizes by value and frees nothing else; the note belongs to the text layer.
CommandResizeText::~CommandResizeText() = default;

void CommandResizeText::redo()
{
    m_box->resize(m_newSize);
    m_box->updateCloseButton();
}

void CommandResizeText::undo()
{
    m_box->resize(m_oldSize);
    m_box->updateCloseButton();
}
