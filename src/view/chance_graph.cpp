/*
 * Draws a line graph of gold's chance over the turns of a game and returns it as a new picture.
 * TurnX and ChanceY turn a turn index and a chance into pixels, and Draw places everything through
 * them, so axes, labels, curve and marks agree at each zoom. Later strokes cover earlier ones,
 * which makes the drawing order part of the result.
 */
#include "view/chance_graph.h"

#include <QPainter>
#include <algorithm>

namespace graph {

// The first turn falls on the left axis and the last on the right edge: with 11 turns, index 5
// lies at span * 5 / 10, halfway. A count of one or less would divide by zero or less, so it gets
// the left edge.
int TurnX(int turn, int count, int zoom) {
    const int span = (Width - Left - Right) * zoom;
    if (count <= 1) return Left * zoom;
    return Left * zoom + static_cast<int>(static_cast<long long>(span) * turn / (count - 1));
}

// Pixels grow downwards, so chance 1 is at the top and 0 at the bottom. Values outside that range
// are clamped to the edges; adding 0.5 rounds to the nearest pixel.
int ChanceY(double chance, int zoom) {
    const int span = (Height - Top - Bottom) * zoom;
    chance = std::clamp(chance, 0.0, 1.0);
    return Top * zoom + static_cast<int>((1.0 - chance) * span + 0.5);
}

// gold, and marked unless null, must hold count entries; scale, unless null, holds three UTF-8
// labels for 0, 50 and 100 percent in that order. A chosen index out of range draws no line.
QImage Draw(const double* gold, const bool* marked, int count, int zoom, const Colours& colours,
            int chosen, const char* const* scale) {
    zoom = std::max(1, zoom);
    QImage picture(Width * zoom, Height * zoom, QImage::Format_RGB32);
    picture.fill(colours.background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int left = Left * zoom;
    const int right = (Width - Right) * zoom;
    const int top = ChanceY(1.0, zoom);
    const int bottom = ChanceY(0.0, zoom);
    // The even chance across, then the axes over it.
    painter.setPen(QPen(QColor::fromRgb(colours.even), zoom));
    painter.drawLine(left, ChanceY(0.5, zoom), right, ChanceY(0.5, zoom));
    painter.setPen(QPen(QColor::fromRgb(colours.axis), zoom));
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(left, bottom, right, bottom);
    QFont font;
    font.setPixelSize(9 * zoom);
    painter.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const int percent = 50 * i;
        const int y = ChanceY(percent / 100.0, zoom);
        painter.drawLine(left - 3 * zoom, y, left, y);
        const QString label = scale != nullptr ? QString::fromUtf8(scale[i])
                                               : QString::number(percent) + "%";
        painter.drawText(QRect(0, y - 6 * zoom, left - 5 * zoom, 12 * zoom),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    // The turns counted below the axis: the first, every tenth, and the last where it does not
    // crowd the tenth before it.
    for (int i = 0; i < count; ++i) {
        const int number = i + 1;
        // With 23 turns the last label is 20, as 23 would crowd it; with 24 turns both 20 and 24
        // appear.
        const bool last = i == count - 1 && number % 10 >= 4;
        if (i != 0 && number % 10 != 0 && !last) continue;
        const int x = TurnX(i, count, zoom);
        painter.drawLine(x, bottom, x, bottom + 3 * zoom);
        painter.drawText(QRect(x - 15 * zoom, bottom + 3 * zoom, 30 * zoom, 12 * zoom),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(number));
    }
    // Over the first turn the chosen line hides the axis.
    if (chosen >= 0 && chosen < count) {
        painter.setPen(QPen(QColor::fromRgb(colours.chosen), zoom));
        const int x = TurnX(chosen, count, zoom);
        painter.drawLine(x, top, x, bottom);
    }
    painter.setPen(QPen(QColor::fromRgb(colours.line), 2 * zoom));
    // A single turn gives no segment, so only a mark can show its value.
    for (int i = 1; i < count; ++i) {
        painter.drawLine(TurnX(i - 1, count, zoom), ChanceY(gold[i - 1], zoom),
                         TurnX(i, count, zoom), ChanceY(gold[i], zoom));
    }
    if (marked != nullptr) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(colours.mark));
        for (int i = 0; i < count; ++i) {
            if (!marked[i]) continue;
            const int r = 3 * zoom;
            painter.drawEllipse(QPoint(TurnX(i, count, zoom), ChanceY(gold[i], zoom)), r, r);
        }
    }
    return picture;
}

}  // namespace graph
