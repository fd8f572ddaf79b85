#pragma once

#include "command.h"

#include <QLine>

class LinesLayer;

// One arrow, from its tail to its head.
class CommandDrawLine : public Command
{
public:
    CommandDrawLine(LinesLayer* layer, const QLine& line);
    ~CommandDrawLine() override;

    void redo() override;
    void undo() override;

private:
    QLine m_line;
    LinesLayer* m_layer;
};
