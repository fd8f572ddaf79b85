#include "commanddrawshape.h"

#include "shapelayer.h"

CommandDrawShape::CommandDrawShape(ShapeLayer* layer, const QLine& line)
    : m_line(line)
    , m_layer(layer)
{}

// Holds the line by value and frees nothing else; the layer belongs to the canvas.
CommandDrawShape::~CommandDrawShape() = default;

void CommandDrawShape::redo()
{
    m_layer->appendLine(m_line);
}

void CommandDrawShape::undo()
{
    m_layer->removeLastLine();
}
