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

    // Replaces the toolkit's screen grab: the editor window installs the desktop's faster
    // one, tests and benchmarks a picture of their own. An empty function brings the
    // toolkit's grab back.
    static void setGrabber(Grabber grabber);

private:
    static QPixmap grabScreen();
};
