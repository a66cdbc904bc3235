// One arc animation: a sprite flying from one place to another over the board.
#pragma once

struct FlightSpec {
    int fromX;
    int fromY;
    int toX;
    int toY;
    int spriteX;  // the sprite's place on the pieces sheet
    int spriteY;
    int width;
    int height;
    int maskX;  // the mask's place on the mask sheet
    int maskY;
    int delay;  // paced-wait units per step
};
