// The picture: drawing objects and surfaces, the static board, the status strip (banners,
// scores, marble bars, dice) and every animation with its paced waits.
//
// Everything that must outlast the moment goes to the FrameBuffer, and to the window as well
// unless an animation has just put it there; passing frames go to the window only. "The
// window" is platform::WindowPicture(): drawing on it draws into that image and then asks the
// platform to show the rectangle (platform::Present).
//
// Every drawing operation returns 1 (or 0 where its comment says so). Between
// ReleaseGraphics and the next CreateGraphics every operation draws nothing and returns 0: a
// game-over "Quit" deep inside the computer's turn destroys the window while the rules unwind.
#pragma once

#include <QImage>
#include <QRgb>

#include "resources/palette.h"
#include "view/flight.h"
#include "rules/seam.h"  // the flags by name: Animated, SlideOut, ShowRings, ...

class QFont;
struct Traces;

// --- Drawing objects: the colours (resources/palette.h) and two fonts.
// Bold sans-serif at 10 pixels (names and scores) and bold fixed-pitch at 14 pixels (bar
// numbers). Null until CreateDrawingObjects (which needs a QGuiApplication).
extern QFont* NameFont;
extern QFont* CountFont;

// Makes the two fonts (the colours are constants). Needs a live QGuiApplication. Called by
// CreateGraphics when it has not run yet; calling it again does nothing.
int CreateDrawingObjects();

// --- Surfaces, all RGB32. Null between ReleaseGraphics and CreateGraphics.
constexpr int FrameBufferWidth = 492;
constexpr int FrameBufferHeight = 254;
constexpr int SceneWidth = 489;   // x 0 to 488
constexpr int SceneHeight = 253;  // y 0 to 252

extern QImage FrameBuffer;   // 492 x 254: the finished picture the window should show
extern QImage PiecesSheet;   // BitmapPiecesSheet
extern QImage MaskSheet;     // BitmapMaskSheet
extern QImage EffectsSheet;  // BitmapEffectsSheet
extern QImage CursorFrames;  // the selection cursor's frames, one below the other
extern QImage MarkerStrip;   // destination-marker frames, plain and token halves
extern QImage TokenWork;     // one token letter being composed by the sparkle tick

// A black RGB32 surface of w x h: every surface and layer the drawing composes on starts so.
QImage MakeSurface(int w, int h);

// Creates the surfaces and loads the three sheets from the resource registry; returns 1.
int CreateGraphics();
// Releases the surfaces and fonts; from here on every drawing operation draws nothing.
int ReleaseGraphics();
// 1 from CreateGraphics to ReleaseGraphics.
int GraphicsLive();

// Replaces one sheet (by its bitmap number, one of the three above) with the given picture, converted to
// RGB32: lets tests and tools draw with sheets of known colours. 0 for another number or
// while the graphics are released.
int ReplaceSheet(int bitmap, const QImage& picture);

// --- The drawing layer. Rectangles that leave the source or the target are clipped: the part
// outside draws nothing and the target keeps its pixels; an empty rectangle draws nothing.
int CopyBlock(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy);
int XorBlock(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy);
int AndBlock(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy);
// Exclusive or of the sprite, and of the mask, exclusive or of the sprite: black mask pixels
// show the sprite, white ones keep the target.
int DrawMasked(QImage& target, int x, int y, int w, int h, const QImage& sprite, int sx, int sy,
               const QImage& mask, int mx, int my);
// Columns l to r - 1 and rows t to b - 1 in one colour.
int FillBlock(QImage& target, int l, int t, int r, int b, QRgb fill);
// Text alignment inside a rectangle (one line, vertically centred).
enum TextAlign { AlignTextLeft = 0, AlignTextCentre = 1, AlignTextRight = 2 };
// One line of text with a transparent background, cut off at the rectangle's edges.
int DrawTextIn(QImage& target, const char* text, const QFont& font, QRgb colour, int l, int t,
               int r, int b, int align);
// Shows a rectangle of the window's picture on the screen now.
int ShowOnWindow(int x, int y, int w, int h);
// Copies a block to the window and shows it ...
int ToWindow(int x, int y, int w, int h, const QImage& source, int sx, int sy);
// ... or to the FrameBuffer first and then to the window.
int ToBoth(int x, int y, int w, int h, const QImage& source, int sx, int sy);
// ToWindow where the block changes what the window shows; nothing where it holds those pixels.
int ChangeOnWindow(int x, int y, int w, int h, const QImage& source, int sx, int sy);

// --- The static board
// A box (l, t)-(r, b): outline one pixel wide, fill inside; nothing when r <= l or b <= t.
int DrawBox(QImage& surface, QRgb outline, QRgb fill, int l, int t, int r, int b);
int DrawBoardScene();                             // FrameBuffer
// After DrawBoardScene (and its wipe): the rest of gGameState's position, the marbles, the
// emptied gutter slots, the tokens and the dice as `rolled` (a spent die marked used).
int DrawPositionOnScene(const int rolled[2]);  // FrameBuffer and window
int DrawGutterMarbles(int side);                  // FrameBuffer
int EraseCell(int area, int column, int row);     // FrameBuffer and window
int DrawMarbleAt(int area, int column, int row);  // FrameBuffer and window
// The whole picture of a position, drawn afresh from the game state with the board's traces
// (view/traces.h): the scene, the gutters, the field's marbles, holes and markers, the
// tokens, the dice, and the selection's cursor. FrameBuffer and window. With the traces
// play left, it is the picture play drew, pixel for pixel.
int DrawPosition(const Traces& traces);
// The same for a board set up so rather than played to: no traces, the tokens' letters in
// the frame of the moment, and the selection's rings revealed when Show Moves is on.
int DrawPosition();

// --- The status strip
int DrawPlayerBanner(int side, Motion animate);  // FrameBuffer; the window when animated
int DrawPlayerIcon(QImage& layer, int side);  // the given banner layer
// idle: IdleLook always, or ActiveLook when `side` is to move.
constexpr int ActiveLook = 0, IdleLook = 1;
int DrawScore(QImage& surface, int idle, int dx, int dy, int side, int score);
int ShowScore(int side, int score);  // FrameBuffer, window
// The bar and its number go from count to count + delta.
int DrawMarbleBar(int side, Motion animate, int count, int delta);
// The bar of `count` as a movement leaves it, drawn still: FrameBuffer.
int DrawMovedMarbleBar(int side, int count);
int SlideDie(DieSlide out, int side, int value, int k);  // window while moving, FrameBuffer at end
int MarkDieUsed(int k, int side);                   // FrameBuffer and window
int DrawDiceStill();  // the side to move's dice as they stand, spent ones crossed: FrameBuffer

// --- Repainting
// The shell's flag: set once the first scene has been wiped in; a new game clears it just
// before its wipe and sets it right after. The shell writes it (its SetFrameReady).
extern int FrameReady;
// Refreshes the window's picture for a repaint of the rectangle (x, y, w, h): the
// FrameBuffer's pixels there when FrameReady is set (returns 1), else the background colour
// FillIdle (returns 0). Outside the rectangle the picture keeps whatever passing frames it
// shows. It does not call platform::Present: the shell's paint handler shows the picture
// itself. Without a rectangle: the whole window, 489 x 254.
int PaintWindow(int x, int y, int w, int h);
int PaintWindow();

// --- Animations and idle ticks
extern int CursorFrame;   // 0-4: next cursor frame a tick shows
extern int SparklePhase;  // 0-12: token sparkle phase, never reset by a new game
// The token letter frame (0-6) that the current phase shows.
int SparkleFrame();

int WipeInScene();                      // window
int ShowSelectionCursor(int area, int column, int row);  // FrameBuffer and window
int BuildCursorFrames(int x, int y);    // CursorFrames
int HideSelectionCursor();              // 0 when nothing is selected
int TickSelectionCursor();              // window; 0 when nothing is selected
int SelectionCursorTicking();           // 1 when a tick of the cursor has a frame to show
int ShowDestinationMarkers(Rings show);   // 0 when Show Moves is off
int DrawDestinationMarkers(Rings show);   // the same whatever Show Moves says
// sheet: the bitmap number, BitmapPiecesSheet or BitmapEffectsSheet.
int BuildMarkerFrames(int sheet, Rings show, int sx, int sy);
// token[j] for the destination slots j = 1 to 8 (token[0] is not read).
int RevealMarkers(const int token[9]);                 // window
int AnimatePressedMarker();                            // window; 0 when Show Moves is off
void DrawRestingMarker();                              // window
int AnimateFlight(const FlightSpec& spec);             // window
// The flights of a move: the moving marble of `side` from its cell to the destination, and
// the shot fired from that cell at a marble it passes.
FlightSpec MoveFlightSpec(int side, int area, int column, int row, int toColumn, int toRow);
FlightSpec CaptureShotSpec(int area, int column, int row, int atColumn, int atRow);
int AnimateMoveFlight(int area, int column, int row, int toColumn, int toRow);  // window
int AnimateCaptureShot(int area, int column, int row, int atColumn, int atRow);  // window
// The pressed destination's marker frames: the ring frames of the pieces sheet, shown.
int BuildPressedMarkerFrames();
int AnimateCaptureBurst(int column, int row);          // window
int AnimateSinkOrForm(int column, int row, MarbleFate sink);  // window, then FrameBuffer and window
int DrawTokenSparkle(int column, int row);             // FrameBuffer and window
int TickTokenSparkle();                                // window; 0 when there is no token
int TokensSparkling();                                 // 1 when a sparkle tick draws
// Where a field cell's token letter goes.
int LetterX(int column);
int LetterY(int row);
// The token letter in the sparkle frame `frame` over the FrameBuffer's picture at (x, y), on
// `work` at (0, 0).
void ComposeLetter(QImage& work, int x, int y, int frame);
// The lower part of the letter in `frame`, as the token half of a marker at (x, y) carries it.
void DrawMarkerLetter(QImage& target, int x, int y, int frame);

// Stores the drawing functions (VANTARO_SEAM_DRAWING) in the seam; returns 1.
int WireView();
