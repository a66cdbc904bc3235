// Where every sprite lies on the three sprite sheets and how big it is: what the art generator
// draws where, and what the drawing code and the rules' flights read back. Bitmap numbers are
// in resource_ids.h (BitmapPiecesSheet, BitmapMaskSheet, BitmapEffectsSheet).
#pragma once

namespace sheet {

// A place on a sheet.
struct Point {
    int x;
    int y;
};

// --- Pieces sheet
constexpr int PiecesWidth = 87;
constexpr int PiecesHeight = 141;

// Die faces 1 to 6 of each side, DieSize square, one below the other.
constexpr Point DieFace(int side, int value) {
    return {20 * side, 20 * value - 20};
}
constexpr Point UsedDieFace(int side) {
    return {20 * side, 120};
}
constexpr int DieSize = 21;

// A marble in its cell (CellWidth x CellHeight), masked by BoardMarbleMask.
constexpr Point BoardMarble(int side) {
    return {57, 14 * side};
}
constexpr int CellWidth = 20;
constexpr int CellHeight = 14;

// A marble in flight (FlyingMarbleSize square), masked by FlyingMarbleMask.
constexpr Point FlyingMarble(int side) {
    return {41, 15 * side};
}
constexpr int FlyingMarbleSize = 16;

// The four frames of a destination ring, MarkerHeight apart; a marker is MarkerWidth x
// MarkerHeight.
constexpr Point RingFrames = {41, 31};
constexpr int MarkerFrameCount = 4;
constexpr int MarkerWidth = 24;
constexpr int MarkerHeight = 11;
constexpr Point PlainMarker = {59, 130};

// The banner icons (IconSize square) and their masks, on this sheet too.
constexpr Point PersonIcon = {42, 75};
constexpr Point ComputerIcon = {42, 91};
constexpr Point PersonIconMask = {42, 107};
constexpr Point ComputerIconMask = {42, 123};
constexpr int IconSize = 16;

// The shot a capturing marble fires (ShotSize square), masked by ShotMask.
constexpr Point Shot = {59, 91};
constexpr int ShotSize = 5;

// What an empty cell shows: row 0 continues the top rail. The hole is the cell's lower part.
constexpr Point CellBackgroundTop = {61, 112};
constexpr Point CellBackground = {61, 126};
constexpr Point Hole = {61, 131};
constexpr int HoleHeight = 9;

// Six frames of the selection cursor, CursorHeight apart; the mask covers the first five.
constexpr Point CursorStrip = {65, 28};
constexpr int CursorWidth = 22;
constexpr int CursorHeight = 17;
constexpr int CursorFrameCount = 6;
constexpr int CursorStripHeight = 101;  // the strip as the masked draw takes it

// --- Mask sheet: black shows the sprite, white keeps what lies below
constexpr int MaskWidth = 37;
constexpr int MaskHeight = 100;

constexpr Point FlyingMarbleMask = {0, 0};
constexpr Point BoardMarbleMask = {16, 0};
constexpr Point ShotMask = {22, 14};
constexpr Point CursorMask = {0, 16};

// --- Effects sheet
constexpr int EffectsWidth = 78;
constexpr int EffectsHeight = 141;

// The capture burst: BurstFrameCount frames of BurstWidth x BurstFrameHeight, its mask beside it.
constexpr Point BurstStrip = {1, 0};
constexpr Point BurstMask = {27, 0};
constexpr int BurstWidth = 26;
constexpr int BurstFrameHeight = 19;
constexpr int BurstFrameCount = 9;
constexpr int BurstStripHeight = 171;

// The free-marble token's letter in its seven sparkle frames (TokenWidth x TokenHeight), one
// mask for all; the lower part of a letter, from its fourth row, goes on the token's marker.
constexpr Point TokenLetter(int frame) {
    return {53, 11 * frame};
}
constexpr int TokenFrameCount = 7;
constexpr Point TokenLetterMask = {53, 77};
constexpr int TokenWidth = 9;
constexpr int TokenHeight = 11;
constexpr Point TokenLetterLower(int frame) {
    return {53, 11 * frame + 3};
}
constexpr Point TokenLetterLowerMask = {53, 80};

// Seven masks of a marble sinking into its hole, 13 rows apart; the grey frames of a ring
// appearing, MarkerHeight apart.
constexpr Point DomeMasks = {62, 0};
constexpr int DomeWidth = 16;
constexpr int DomeHeight = 13;
constexpr int DomeFrameCount = 7;
constexpr Point RevealFrames = {53, 91};

}  // namespace sheet
