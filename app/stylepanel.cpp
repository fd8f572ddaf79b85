// SPDX-License-Identifier: GPL-3.0-or-later
#include "stylepanel.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
// Every target is at least 24 pixels each way; these are 28.
constexpr int ButtonSize = 28;
// The alpha of 235 out of 255 lets a little of what lies beneath show through.
const QColor PanelColour(36, 36, 40, 235);
const QColor AccentColour(53, 132, 228);
} // namespace

// One target of the panel, drawn by the panel itself so that it is sharp at every scale.
class StyleButton : public QAbstractButton
{
public:
    // Picks the branch in paintEvent(). Swatch and Custom also read the colour field, and Width
    // reads the width field.
    enum class Look {
        Line,
        Ellipse,
        FilledRectangle,
        Marker,
        Pixelate,
        Box,
        Swatch,
        Custom,
        Width
    };

    StyleButton(Look look, QWidget* parent)
        : QAbstractButton(parent)
        , m_look(look)
    {
        // A click toggles the button by itself; StylePanel::refresh() then sets the mark from what
        // the canvas reports.
        setCheckable(true);
        setFixedSize(ButtonSize, ButtonSize);
        // The keys stay with the canvas.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        // Repaints the button when the pointer enters or leaves, which the highlight in
        // paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
    }

    Look look() const { return m_look; }
    // A plain field: setting it repaints nothing, so a change on a visible button needs update()
    // as well.
    QColor colour;
    qreal width = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // One pixel in on each side: 26 pixels square, with its centre at (14, 14) in the 28-pixel
        // button. The pictures below are placed from that centre.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        const qreal opacity = isEnabled() ? 1.0 : 0.35;
        // Holds for all that follows, so a disabled button fades as a whole.
        p.setOpacity(opacity);
        if (isChecked()) {
            // The pen is 2 wide and centred on the outline, hence the further pixel of inset: the
            // stroke then stays inside r.
            p.setPen(QPen(AccentColour, 2));
            p.setBrush(QColor(AccentColour.red(), AccentColour.green(), AccentColour.blue(), 70));
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
        } else if (underMouse() && isEnabled()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(r, 5, 5);
        }
        const QPointF c = r.center();
        switch (m_look) {
        case Look::Swatch:
        case Look::Custom: {
            const qreal radius = 8;
            // refresh() leaves the colour invalid while the canvas has no colour outside the
            // palette.
            if (m_look == Look::Custom && !colour.isValid()) {
                // A colour wheel: the dialog's many colours.
                QConicalGradient wheel(c, 0);
                // Seven stops, 60 degrees of hue apart. The last wraps from 360 to 0, which closes
                // the circle without a seam and keeps the hue in the range fromHsv() accepts.
                for (int i = 0; i <= 6; ++i)
                    wheel.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 220, 255));
                p.setBrush(wheel);
            } else {
                p.setBrush(colour);
            }
            p.setPen(QPen(QColor(255, 255, 255, 160), 1));
            p.drawEllipse(c, radius, radius);
            // A small plus at the lower right, centred on (22, 23), tells this button from the
            // plain swatches even when it shows a single colour.
            if (m_look == Look::Custom) {
                p.setPen(QPen(Qt::white, 1.5));
                p.drawLine(QPointF(c.x() + 5, c.y() + 9), QPointF(c.x() + 11, c.y() + 9));
                p.drawLine(QPointF(c.x() + 8, c.y() + 6), QPointF(c.x() + 8, c.y() + 12));
            }
            break;
        }
        case Look::Width: {
            // The dot is a pixel larger than the line it stands for, so thin widths stay visible,
            // and stops at 16 to fit the button: width 3 gives 4, while 15 and above look alike.
            const qreal d = std::min<qreal>(width + 1, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(c, d / 2, d / 2);
            break;
        }
        case Look::Pixelate: {
            const qreal cell = 5;
            // Three cells of 5 make 15, so the grid starts 7.5 left of and above the centre. Where
            // x + y is even the cell is light, which makes the corners and the middle light.
            const QPointF origin = c - QPointF(cell * 1.5, cell * 1.5);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 3; ++x) {
                    const int shade = ((x + y) % 2) ? 110 : 220;
                    p.fillRect(QRectF(origin + QPointF(x * cell, y * cell), QSizeF(cell, cell)),
                               QColor(shade, shade, shade));
                }
            }
            break;
        }
        case Look::Line:
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
            break;
        case Look::Ellipse:
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 8, 6);
            break;
        case Look::FilledRectangle:
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(c - QPointF(8, 6), QSizeF(16, 12)), 1, 1);
            break;
        case Look::Marker: {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(c, 8, 8);
            QFont font = p.font();
            font.setBold(true);
            font.setPixelSize(11);
            p.setFont(font);
            // The panel's own colour without its transparency, so the digit looks cut out of the
            // white disc.
            p.setPen(QColor(36, 36, 40));
            p.drawText(QRectF(c - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter,
                       QStringLiteral("1"));
            break;
        }
        case Look::Box:
            // The light outline keeps the black box visible against the dark panel.
            p.setPen(QPen(QColor(255, 255, 255, 200), 1));
            p.setBrush(Qt::black);
            p.drawRoundedRect(QRectF(c - QPointF(8, 6), QSizeF(16, 12)), 2, 2);
            break;
        }
    }

private:
    Look m_look;
};

// The canvas must not be null and is not owned: the constructor connects to it and refresh() reads
// it straight away. The buttons are children of the panel and go with it.
StylePanel::StylePanel(LayerManager* canvas, QWidget* parent)
    : QWidget(parent)
    , m_canvas(canvas)
{
    setObjectName(QStringLiteral("stylePanel"));
    // A press on the gaps between the buttons stops here instead of reaching the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);

    // A tool button does not set the canvas's state itself. It emits toolChosen, and the mark
    // moves when the canvas signals its new state.
    const auto addTool = [this, layout](StyleButton::Look look, LayerManager::State tool,
                                        const char* name) {
        StyleButton* button = addButton(layout, new StyleButton(look, this));
        button->setObjectName(QLatin1String(name));
        connect(button, &QAbstractButton::clicked, this, [this, tool] { emit toolChosen(tool); });
        // The order of these entries matters: retranslate() gives out the tool tips by index.
        m_tools.append({button, tool});
    };
    addTool(StyleButton::Look::Line, LayerManager::StraightLine, "straightLineBtn");
    addTool(StyleButton::Look::Ellipse, LayerManager::Ellipse, "ellipseBtn");
    addTool(StyleButton::Look::FilledRectangle, LayerManager::FilledRectangle,
            "filledRectangleBtn");
    addTool(StyleButton::Look::Marker, LayerManager::Marker, "markerBtn");
    addSeparator(layout);
    addTool(StyleButton::Look::Pixelate, LayerManager::Pixelate, "pixelateBtn");
    addTool(StyleButton::Look::Box, LayerManager::RedactBox, "redactBoxBtn");
    addSeparator(layout);

    for (const QColor& colour : palette()) {
        StyleButton* swatch = addButton(layout, new StyleButton(StyleButton::Look::Swatch, this));
        swatch->colour = colour;
        // name() gives "#ff0000" for red; without the hash the object is called colour_ff0000.
        swatch->setObjectName(QStringLiteral("colour_") + colour.name().mid(1));
        // The colour is captured by value because the loop's reference ends with the loop.
        // Clicking the swatch already in use unchecks it, and the refresh() here checks it again
        // even if the canvas signals no change.
        connect(swatch, &QAbstractButton::clicked, this, [this, colour] {
            m_canvas->setColour(colour);
            refresh();
        });
        m_swatches.append(swatch);
    }
    m_custom = addButton(layout, new StyleButton(StyleButton::Look::Custom, this));
    m_custom->setObjectName(QStringLiteral("customColourBtn"));
    connect(m_custom, &QAbstractButton::clicked, this, &StylePanel::chooseCustomColour);
    addSeparator(layout);

    for (qreal width : LayerManager::widths()) {
        StyleButton* button = addButton(layout, new StyleButton(StyleButton::Look::Width, this));
        button->width = width;
        button->setObjectName(QStringLiteral("width_%1").arg(width));
        // As with the swatches, refresh() puts back the mark that a click on the current width
        // takes away.
        connect(button, &QAbstractButton::clicked, this, [this, width] {
            m_canvas->setWidth(width);
            refresh();
        });
        m_widths.append(button);
    }
    connect(m_canvas, &LayerManager::s_styleChanged, this, &StylePanel::refresh);
    connect(m_canvas, &LayerManager::s_stateChanged, this, &StylePanel::refresh);
    connect(m_canvas, &LayerManager::s_selectionChanged, this, &StylePanel::refresh);
    // Needs the lists filled and m_custom made, so it comes after all the buttons. adjustSize()
    // then takes the size the finished layout asks for.
    retranslate();
    adjustSize();
    refresh();
}

StylePanel::~StylePanel() = default;

// The order is shared with the colour names in retranslate(): a colour added or moved here needs
// the same change there.
QList<QColor> StylePanel::palette()
{
    // Chosen to stand out on light and dark content alike; white and black for the rest.
    return {QColor(Qt::red),          QColor(0xff, 0x8c, 0x00), QColor(0xf6, 0xd3, 0x2d),
            QColor(0x2e, 0xc2, 0x7e), QColor(0x1c, 0x71, 0xd8), QColor(0xc0, 0x61, 0xcb),
            QColor(Qt::black),        QColor(Qt::white)};
}

// Hands the button back with its own type, so that making, adding and keeping it fit in one
// expression.
StyleButton* StylePanel::addButton(QLayout* layout, StyleButton* button)
{
    layout->addWidget(button);
    return button;
}

void StylePanel::addSeparator(QLayout* layout)
{
    auto* line = new QWidget(this);
    line->setFixedSize(9, ButtonSize);
    // The widget draws nothing and just keeps the room; paintEvent() finds it by this name and
    // draws the line.
    line->setObjectName(QStringLiteral("separator"));
    layout->addWidget(line);
}

void StylePanel::chooseCustomColour()
{
    const QColor start =
        m_canvas->currentColour().isValid() ? m_canvas->currentColour() : QColor(Qt::red);
    // Waits until the dialog is closed; a cancelled dialog gives an invalid colour, and the canvas
    // keeps its own.
    const QColor chosen = QColorDialog::getColor(start, window(), tr("Choose a colour"));
    if (chosen.isValid())
        m_canvas->setColour(chosen);
    // Needed after a cancel too, as the click has already toggled the button.
    refresh();
    // The dialog took the keyboard focus; this returns it to the canvas, whose keys would
    // otherwise go unheard.
    m_canvas->setFocus(Qt::OtherFocusReason);
}

// Reads the canvas and changes just the buttons. setChecked() does not emit clicked, the signal
// the choices hang on, so a refresh cannot send a choice back to the canvas.
void StylePanel::refresh()
{
    const LayerManager::State state = m_canvas->state();
    // With a state that belongs to none of these tools, all of them end up unchecked.
    for (const auto& [button, tool] : std::as_const(m_tools))
        button->setChecked(state == tool);
    const QColor colour = m_canvas->currentColour();
    bool known = false;
    for (StyleButton* swatch : std::as_const(m_swatches)) {
        // rgb() leaves the alpha out, so a half-transparent red still marks the red swatch. An
        // invalid colour matches none and, below, disables the colour buttons.
        const bool on = colour.isValid() && swatch->colour.rgb() == colour.rgb();
        known = known || on;
        swatch->setChecked(on);
        swatch->setEnabled(colour.isValid());
    }
    // A colour of the user's own shows in the custom button.
    m_custom->colour = colour.isValid() && !known ? colour : QColor();
    m_custom->setChecked(colour.isValid() && !known);
    m_custom->setEnabled(colour.isValid());
    // From one custom colour to another the button stays checked and enabled, so nothing else
    // would ask for a repaint.
    m_custom->update();
    const qreal width = m_canvas->currentWidth();
    for (StyleButton* button : std::as_const(m_widths)) {
        // A width of zero or less means there is none to choose: no button is marked and all are
        // disabled. Testing it first also keeps zero out of qFuzzyCompare(), which is not made for
        // it.
        button->setChecked(width > 0 && qFuzzyCompare(button->width, width));
        button->setEnabled(width > 0);
    }
}

void StylePanel::retranslate()
{
    // In the order of the addTool() calls in the constructor. value() gives an empty tip if the
    // list is shorter than the buttons.
    const QStringList tools = {tr("Line (Shift: 0°, 45° or 90°)"),
                               tr("Ellipse"),
                               tr("Filled rectangle"),
                               tr("Numbered marker"),
                               tr("Pixelate"),
                               tr("Redaction box")};
    for (int i = 0; i < m_tools.size(); ++i)
        m_tools[i].first->setToolTip(tools.value(i));
    // One name for each colour of palette(), in the same order.
    const QStringList names = {tr("Red"),  tr("Orange"), tr("Yellow"), tr("Green"),
                               tr("Blue"), tr("Purple"), tr("Black"),  tr("White")};
    for (int i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setToolTip(names.value(i));
    m_custom->setToolTip(tr("Custom colour…"));
    for (StyleButton* button : std::as_const(m_widths))
        button->setToolTip(tr("Width %1 px (mouse wheel)").arg(button->width));
}

void StylePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void StylePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(PanelColour);
    // Half a pixel in, so that the one-pixel outline falls on whole pixels and is not smeared over
    // two.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The groups' separators.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (QWidget* child : findChildren<QWidget*>(QStringLiteral("separator"))) {
        // A separator 9 wide at x = 100 has its integer centre at 104; the added half puts the
        // line in the middle of that pixel, at 104.5.
        const qreal x = child->geometry().center().x() + 0.5;
        // bottom() is the last row inside the widget, one less than its lower edge, so 5 at the
        // top and 4 here leave equal gaps.
        p.drawLine(QPointF(x, child->y() + 5), QPointF(x, child->geometry().bottom() - 4));
    }
}
