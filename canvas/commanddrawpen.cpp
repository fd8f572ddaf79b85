#include "commanddrawpen.h"

#include "penlayer.h"

CommandDrawPen::CommandDrawPen(PenLayer* layer, const QList<QPoint>& segment)
    : m_segment(segment)
    , m_layer(layer)
{}

// Frees only its own copy of the stroke's points; the layer belongs to the canvas.
CommandDrawPen::~CommandDrawPen() = default;

void CommandDrawPen::redo()
{
    m_layer->segments()->append(m_segment);
    m_layer->redrawSegments();
}

void CommandDrawPen::undo()
{
    if (!m_layer->segments()->isEmpty()) {
        m_layer->segments()->removeLast();
    }
    m_layer->redrawSegments();
}
