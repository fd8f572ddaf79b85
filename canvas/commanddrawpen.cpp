#include "commanddrawpen.h"

#include "penlayer.h"

CommandDrawPen::CommandDrawPen(PenLayer* layer, const QList<QPoint>& segment, bool horizontal)
    : m_segment(segment)
    , m_horizontal(horizontal)
    , m_layer(layer)
{}

// Frees only its own copy of the stroke's points; the layer belongs to the canvas.
CommandDrawPen::~CommandDrawPen() = default;

void CommandDrawPen::redo()
{
    m_layer->redoStroke(m_segment, m_horizontal);
}

void CommandDrawPen::undo()
{
    m_layer->undoStroke();
}
