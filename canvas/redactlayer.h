// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draglayer.h"

#include <QImage>
#include <QPixmap>

// The redaction tools: a drag covers a rectangle either with pixel blocks made from the captured
// screen (pixelate) or with a solid box of the tool's colour.
class RedactLayer : public DragLayer
{
    Q_OBJECT
public:
    enum class Mode { Pixelate, Box };

    // `screen`: the captured picture, in device pixels with its ratio.
    RedactLayer(QWidget* canvas, Mode mode, const QPixmap& screen);
    ~RedactLayer() override;

    QString layerName() const override;

    static QColor boxColour() { return Qt::black; }

protected:
    int margin() const override;
    void drawFigure(QPainter* painter, const QLine& line) const override;
    Annotation* createAnnotation(const QLine& line) const override;

private:
    // The screen's pixels, read out of the pixmap at the first pixelation only, so that a
    // capture that pixelates nothing never pays for the copy.
    const QImage& source() const;

    Mode m_mode;
    QPixmap m_screen;
    mutable QImage m_source;
};
