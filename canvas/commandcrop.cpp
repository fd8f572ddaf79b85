// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandcrop.h"

#include "cropoperation.h"

CommandCrop::CommandCrop(CropOperation* crop, const Crop& before, const Crop& after)
    : m_crop(crop)
    , m_before(before)
    , m_after(after)
{}

// Holds the two crops by value; the operation belongs to the canvas.
CommandCrop::~CommandCrop() = default;

void CommandCrop::redo()
{
    m_crop->restore(m_after);
}

void CommandCrop::undo()
{
    m_crop->restore(m_before);
}
