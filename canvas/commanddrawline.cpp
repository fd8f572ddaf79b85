#include "commanddrawline.h"

#include "lineslayer.h"

CommandDrawLine::CommandDrawLine(LinesLayer* layer, const QLine& line)
    : m_line(line)
    , m_layer(layer)
{}

// Holds the line by value and frees nothing else; the layer belongs to the canvas.
CommandDrawLine::~CommandDrawLine() = default;

void CommandDrawLine::redo()
{
    m_layer->appendLine(m_line);
}

void CommandDrawLine::undo()
{
    m_layer->removeLastLine();
}
