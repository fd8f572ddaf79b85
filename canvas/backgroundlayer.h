#pragma once

#include "layer.h"

#include <functional>

// The bottom layer: the screen as it was when the layer was made. Operations paint their
// overlay (the crop shading) right over it, under every annotation.
class BackgroundLayer : public Layer
{
public:
    using Grabber = std::function<QPixmap()>;

    // Constructing the layer is the capture itself.
    explicit BackgroundLayer(QWidget* canvas);
    ~BackgroundLayer() override;

    QString layerName() const override;

    // Replaces the screen grab, for tests and benchmarks on a platform that has no screen to
    // grab; an empty function brings the real grab back.
    static void setGrabber(Grabber grabber);

private:
    static QPixmap grabScreen();
};
