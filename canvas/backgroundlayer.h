// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layer.h"

// The bottom layer: the captured screen.
class BackgroundLayer : public Layer
{
public:
    // picture: the capture, in the screen's device pixels with its device pixel ratio.
    BackgroundLayer(QWidget* canvas, const QPixmap& picture);
    ~BackgroundLayer() override;

    QString layerName() const override;
};
