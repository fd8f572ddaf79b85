/*
 * Takes a rectangle off as the layer's last line and appends it again, so undo must run newest
 * first.
 */
#pragma once

#include "command.h"

#include <QLine>

class ShapeLayer;

// One rectangle, by its diagonal.
class CommandDrawShape : public Command
{
public:
    CommandDrawShape(ShapeLayer* layer, const QLine& line);
    ~CommandDrawShape() override;

    void redo() override;
    void undo() override;

private:
    QLine m_line;
    ShapeLayer* m_layer;
};
