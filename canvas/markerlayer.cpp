// SPDX-License-Identifier: GPL-3.0-or-later
#include "markerlayer.h"

#include "annotationlist.h"
#include "commandaddannotation.h"
#include "markerannotation.h"

#include <QMouseEvent>

// Turns each left press into a numbered marker on the annotation list. The press handler takes its
// number from nextNumber(), inserts the marker at once, and then emits a command that refers to
// the same list and marker.
MarkerLayer::MarkerLayer(QWidget* canvas)
    : Layer(canvas)
{
    m_colour = Qt::red;
}

MarkerLayer::~MarkerLayer() = default;

QString MarkerLayer::layerName() const
{
    return QStringLiteral("MarkerLayer");
}

int MarkerLayer::nextNumber() const
{
    int highest = 0;
    if (m_annotations) {
        for (const Annotation* annotation : m_annotations->items()) {
            if (annotation->kind() == Annotation::Kind::Marker) {
                highest =
                    std::max(highest, static_cast<const MarkerAnnotation*>(annotation)->number());
            }
        }
    }
    // Markers 1, 2 and 5 give 6, as gaps are not refilled; no markers, or no list, gives 1.
    return highest + 1;
}

void MarkerLayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_annotations) {
        return;
    }
    // The number is taken before the insertion, so the new marker is not counted.
    auto* marker = new MarkerAnnotation(m_colour, nextNumber(), event->position().toPoint());
    m_annotations->insert(marker);
    emit s_commandexecuted(new CommandAddAnnotation(m_annotations, marker));
}
