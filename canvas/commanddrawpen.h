#pragma once

#include "command.h"

#include <QList>
#include <QPoint>

class PenLayer;

// One freehand stroke.
class CommandDrawPen : public Command
{
public:
    CommandDrawPen(PenLayer* layer, const QList<QPoint>& segment, bool horizontal);
    ~CommandDrawPen() override;

    void redo() override;
    void undo() override;

private:
    QList<QPoint> m_segment;
    // Drawn as a band on the row where it began.
    bool m_horizontal;
    PenLayer* m_layer;
};
