#pragma once

#include "command.h"

#include <QList>
#include <QPoint>

class PenLayer;

// One freehand stroke.
class CommandDrawPen : public Command
{
public:
    CommandDrawPen(PenLayer* layer, const QList<QPoint>& segment);
    ~CommandDrawPen() override;

    void redo() override;
    void undo() override;

private:
    QList<QPoint> m_segment;
    PenLayer* m_layer;
};
