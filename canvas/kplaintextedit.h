#pragma once

#include <QPlainTextEdit>

// The text area of a note. It takes the keyboard only: every mouse press, move and release is
// left to the note around it, which moves or resizes itself.
class KPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit KPlainTextEdit(QWidget* parent);
    ~KPlainTextEdit() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
