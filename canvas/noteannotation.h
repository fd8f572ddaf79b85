// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotation.h"

class KerboTextBox;
class QWidget;

// A yellow text note. Its widget is shown only while the note is open, to be typed in or
// dragged by its own frame; otherwise the canvas paints the note in its place among the
// other annotations. The geometry is the widget's: top-left and bottom-right corner.
class NoteAnnotation : public Annotation
{
public:
    // Takes the widget, which goes with the note (deferred, as it may be handling an event).
    explicit NoteAnnotation(KerboTextBox* box);
    ~NoteAnnotation() override;

    KerboTextBox* box() const { return m_box; }
    QRect rect() const;

    // Shows the widget with the keyboard in it, or puts it away.
    void open();
    void close();
    bool isOpen() const;
    // Whether the note once held text and holds none now: such a note goes when it is left.
    bool isEmptied() const;

    QPolygon points() const override;
    void setPoints(const QPolygon& points) override;
    void paint(QPainter* painter, const QRect& area = QRect()) const override;
    QRect reach() const override;
    bool isHit(const QPoint& point) const override;
    bool isLive() const override { return isOpen(); }
    // A note taken off the picture (deleted, or its creation undone) is put away.
    void setListed(bool listed) override;

private:
    KerboTextBox* m_box;
    bool m_hadText = false;
};
