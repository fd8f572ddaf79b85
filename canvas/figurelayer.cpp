// SPDX-License-Identifier: GPL-3.0-or-later
#include "figurelayer.h"

#include "figureannotation.h"

// Gives the drag tool its line, ellipse and filled rectangle. The preview and the finished
// annotation are both FigureAnnotation objects built from the same kind, colour and width, so they
// cover the same points.
FigureLayer::FigureLayer(QWidget* canvas, Annotation::Kind kind, const QColor& colour, qreal width)
    : DragLayer(canvas)
    , m_kind(kind)
{
    m_colour = colour;
    m_width = width;
}

FigureLayer::~FigureLayer() = default;

QString FigureLayer::layerName() const
{
    switch (m_kind) {
    case Annotation::Kind::Line:
        return QStringLiteral("LineLayer");
    case Annotation::Kind::Ellipse:
        return QStringLiteral("EllipseLayer");
    default:
        return QStringLiteral("FilledRectangleLayer");
    }
}

int FigureLayer::margin() const
{
    return FigureAnnotation::margin(m_width);
}

void FigureLayer::drawFigure(QPainter* painter, const QLine& line) const
{
    FigureAnnotation(m_kind, m_colour, m_width, line).paint(painter);
}

Annotation* FigureLayer::createAnnotation(const QLine& line) const
{
    // A new object on each call; DragLayer inserts it into the annotation list and hands it to the
    // undo step.
    return new FigureAnnotation(m_kind, m_colour, m_width, line);
}
