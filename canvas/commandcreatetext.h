#pragma once

#include "command.h"

class KerboTextBox;
class TextLayer;

// A note dragged open on the canvas.
class CommandCreateText : public Command
{
public:
    CommandCreateText(TextLayer* layer, KerboTextBox* box);
    ~CommandCreateText() override;

    void redo() override;
    void undo() override;

private:
    TextLayer* m_layer;
    KerboTextBox* m_box;
};
