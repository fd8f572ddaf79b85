/*
 * Switches a note between two stored sizes for undo and redo, and updates its close button after
 * each change of size.
 */
#pragma once

#include "command.h"

#include <QSize>

class KerboTextBox;
class TextLayer;

// A note resized by its bottom-right corner.
class CommandResizeText : public Command
{
public:
    CommandResizeText(TextLayer* layer, KerboTextBox* box, QSize oldSize, QSize newSize);
    ~CommandResizeText() override;

    void redo() override;
    void undo() override;

private:
    TextLayer* m_layer;
    KerboTextBox* m_box;
    QSize m_oldSize;
    QSize m_newSize;
};
