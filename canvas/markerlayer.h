// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layer.h"

// The step markers: each click puts the next number where it was. The next number is one more
// than the highest on the picture, so that after an undo it is the number undone.
class MarkerLayer : public Layer
{
    Q_OBJECT
public:
    explicit MarkerLayer(QWidget* canvas);
    ~MarkerLayer() override;

    QString layerName() const override;
    bool draws() const override { return true; }

    void mousePressEvent(QMouseEvent* event) override;

    int nextNumber() const;
};
