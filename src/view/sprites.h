// Where every sprite the game draws lies on its sheet, and a few places on the screen that
// more than one drawing file needs.
#pragma once

#include "rules/game_state.h"
#include "rules/geometry.h"

// A place on a sheet.
struct SheetPoint {
    int x;
    int y;
};

// --- Pieces sheet
constexpr SheetPoint DieFace(int side, int value) {
    return {20 * side, 20 * value - 20};
}
constexpr SheetPoint UsedDieFace(int side) {
    return {20 * side, 120};
}
constexpr int DieSize = 21;
constexpr SheetPoint BoardMarble(int side) {
    return {57, 14 * side};
}
constexpr SheetPoint BoardMarbleMask = {16, 0};  // on the mask sheet
constexpr int CellWidth = 20;
constexpr int CellHeight = 14;
constexpr SheetPoint FlyingMarble(int side) {
    return {41, 15 * side};
}
constexpr SheetPoint RingFrames = {41, 31};
constexpr SheetPoint PersonIcon = {42, 75};
constexpr SheetPoint PersonIconMask = {42, 107};
constexpr SheetPoint ComputerIcon = {42, 91};
constexpr SheetPoint ComputerIconMask = {42, 123};
constexpr int IconSize = 16;
constexpr SheetPoint PlainMarker = {59, 130};
constexpr SheetPoint CellBackgroundTop = {61, 112};  // row 0: continues the top rail
constexpr SheetPoint CellBackground = {61, 126};
constexpr SheetPoint Hole = {61, 131};
constexpr int HoleHeight = 9;
constexpr SheetPoint CursorStrip = {65, 28};
constexpr SheetPoint CursorMask = {0, 16};  // on the mask sheet
constexpr int CursorWidth = 22;
constexpr int CursorHeight = 17;
constexpr int CursorStripHeight = 101;

// --- Effects sheet
constexpr SheetPoint BurstStrip = {1, 0};
constexpr SheetPoint BurstMask = {27, 0};
constexpr int BurstWidth = 26;
constexpr int BurstFrameHeight = 19;
constexpr int BurstStripHeight = 171;
constexpr SheetPoint TokenLetter(int frame) {
    return {53, 11 * frame};
}
constexpr SheetPoint TokenLetterMask = {53, 77};
constexpr int TokenWidth = 9;
constexpr int TokenHeight = 11;
constexpr SheetPoint TokenLetterLower(int frame) {
    return {53, 11 * frame + 3};
}
constexpr SheetPoint TokenLetterLowerMask = {53, 80};
constexpr SheetPoint DomeMasks = {62, 0};
constexpr SheetPoint RevealFrames = {53, 91};

// --- Markers
constexpr int MarkerWidth = 24;
constexpr int MarkerHeight = 11;
constexpr int MarkerRestingRow = 44;

// The picture of a cell: x of a field column or of a gutter (the column is then ignored).
constexpr int CellX(int area, int column) {
    return area == AreaField ? ColumnX(column) : GutterX(area);
}
constexpr int CellY(int row) {
    return RowY(row) - 5;
}
constexpr SheetPoint CellBackgroundOf(int row) {
    return row == 0 ? CellBackgroundTop : CellBackground;
}
