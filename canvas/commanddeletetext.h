#pragma once

#include "command.h"

class KerboTextBox;
class TextLayer;

// A note closed with its close button; it is hidden, not destroyed, so it can come back.
class CommandDeleteText : public Command
{
public:
    CommandDeleteText(TextLayer* layer, KerboTextBox* box);
    ~CommandDeleteText() override;

    void redo() override;
    void undo() override;

private:
    TextLayer* m_layer;
    KerboTextBox* m_box;
};
