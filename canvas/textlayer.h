// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layer.h"

#include <QPoint>
#include <QSize>

class KerboTextBox;
class NoteAnnotation;

// The note tool: a press opens a new yellow text note, or opens the note under it again to be
// typed in. An open note is a live widget above the canvas; once the keyboard leaves it, it is
// put away and painted among the other annotations, and a note emptied of its text is removed.
class TextLayer : public Layer
{
    Q_OBJECT
public:
    explicit TextLayer(QWidget* canvas);
    ~TextLayer() override;

    QString layerName() const override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Opens a note for typing; closes every other one.
    void openNote(NoteAnnotation* note);
    // Puts every open note away (one emptied of its text is removed, as one step).
    void closeNotes();
    // Ends a note's move or resize that is still in progress, as its release would.
    void finishNoteDrags();

    static constexpr int MinimumNoteSize = 100;

private:
    // Where a new note at `note` goes so that all of it lies on the canvas.
    QPoint placedOnCanvas(const QRect& note) const;
    void watch(NoteAnnotation* note);
    void closeNote(NoteAnnotation* note);

    QPoint m_startPos;
    // The note being dragged open.
    KerboTextBox* m_newNote = nullptr;
};
