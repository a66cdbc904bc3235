// Two things the player may ask of the picture besides the game's own drawing: a hint that
// flashes over the board and leaves it exactly as it was, and a snapshot of the picture that
// a window over the board (a replay) puts back pixel for pixel.
#pragma once

#include <QImage>

#include "view/traces.h"

// Everything the picture is made of between two moves: the FrameBuffer with the board's
// traces, the window's picture, and the selection cursor's and destination markers' frames
// with the cursor's place in its cycle. (The token sparkle runs on by itself and is not kept.)
struct PictureSnapshot {
    Traces traces;
    QImage frameBuffer;
    QImage window;
    QImage cursorFrames;
    QImage markerStrip;
    int cursorFrame = 0;
};

// Keeps the picture as it stands. 0 while the graphics are released.
int SnapshotPicture(PictureSnapshot* snapshot);
// Puts a kept picture back and shows the whole window. 0 while the graphics are released or
// when the snapshot holds no picture.
int RestorePicture(const PictureSnapshot& snapshot);

// Flashes a move for two paced seconds (PaceDelay: a second at the default pace): the marble (of
// the side to move, on the field or in its gutter) and the destination cell, each in a ring like
// the destination rings, on the window only. Afterwards the window shows exactly what it
// showed before, and the FrameBuffer and the marker frames are as they were.
int FlashHint(int area, int column, int row, int destColumn, int destRow);

// A win chance shown beside a hinted turn's landing: its field cell and the text ("62%").
struct HintLabel {
    int column;
    int row;
    char text[16];
    bool best;  // the best turn's, drawn in the side's own colours
};

// FlashHint with the hinted turns' chances in small boxes beside their landings, on the
// window only while the move flashes; afterwards the window is as it was.
int FlashHintWithChances(int area, int column, int row, int destColumn, int destRow,
                         const HintLabel* labels, int count);
