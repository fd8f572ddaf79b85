// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"

#include <QRect>

class CropOperation;

// A crop made, moved, resized or cancelled: the crop before and after.
class CommandCrop : public Command
{
public:
    struct Crop
    {
        QRect rect;
        bool enabled = false;
        bool operator==(const Crop& other) const
        {
            return rect == other.rect && enabled == other.enabled;
        }
    };

    // The crop operation already shows `after`.
    CommandCrop(CropOperation* crop, const Crop& before, const Crop& after);
    ~CommandCrop() override;

    void redo() override;
    void undo() override;

private:
    CropOperation* m_crop;
    Crop m_before;
    Crop m_after;
};
