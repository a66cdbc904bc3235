// The games the program keeps: the game in progress, written after every roll and move and
// when the window closes, offered again at the next start; every finished game in the
// history, one file a game.
#pragma once

#include <string>
#include <vector>

#include "record/record.h"
#include "rules/position.h"
#include "rules/replay.h"
#include "shell/shell.h"

// Where they are kept.
std::string KeptGamePath();       // $XDG_STATE_HOME/vantaro/current.vrec
std::string HistoryDirectory();  // $XDG_DATA_HOME/vantaro/games

// Starts keeping: the recorder, chained after every observer already wired (call it last).
void WireKeeping();

// The kept game, read and checked through the rules: 1 when there is one to continue, in
// `kept`; 0 when there is none; -1 when it cannot be continued (`why` says in the player's
// language which line fails, `detail` in English what is wrong with it; the file is set aside
// as current.vrec.damaged, so that it is not offered again).
int ReadKeptGame(record::Record& kept, std::string& why, std::string* detail = nullptr);
// Continues `kept`: the position, the generator, the names, who plays and the number of
// sinkholes as they stood, the computer at the strength last chosen; the record goes on from
// it. 1 when done.
int ContinueKeptGame(const record::Record& kept);

// The computer's strength was chosen (Game › Computer Strength): a game going on against the
// computer is counted under the weakest strength it was played at.
void KeepStrengthChosen();

// At start-up, before the welcome: a kept game is offered (Continue / New Game). 1 when the
// player continues it: the game, the names and the options are then as they stood, and the
// caller draws it and lets the turn go on (ContinueKeptTurn). 0 otherwise (none kept, the
// player chose a new game, or the kept game cannot be continued, which the player is told).
int OfferKeptGame();
// After the picture of a continued game is in: the dice as rolled, and the computer's turn
// goes on from where it stood.
void DrawKeptPosition();
void ContinueKeptTurn();

// Writes the game in progress now (the window closes). 1 when written or nothing to write.
int KeepGameNow();

// The finished games in the history, oldest first; `unreadable` counts the files that are no
// record (they are left where they are). At most MaxHistoryGames of them are read.
constexpr int MaxHistoryGames = 100000;
std::vector<record::Record> ReadHistory(int* unreadable);

// Game › Statistics: the figures against each opponent, worked out from the history, and a
// Reset that asks first. Returns 1.
int StatisticsDialog();

// Game › Replay: the finished games of the history, newest first, watched again on the board
// move by move; the game being played comes back as it was. Returns 1.
int ReplayDialog();
// The same viewer for these games (each one that replays), the first shown first.
int ReplayGames(std::vector<record::Record> games);
// File › Open Record...: a record file the player chooses, checked through the rules and
// watched in the viewer; what cannot be read or played is said with its line. Returns 1.
int OpenRecordFile();
// File › Save Record As...: the game being played, as the record it is so far, into a file
// the player chooses. Returns 1.
int SaveRecordFile();

// The game's turns so far, each roll, move and ending in the words it was announced in.
const std::vector<std::string>& MoveHistoryLines();
// View › Move History: those words in a window of their own beside the board, the latest
// last, which then follows the game while it is open; it takes the keyboard now, and Esc
// gives it back to the board. Returns 1.
int ShowMoveHistory();
// The move history hears the turns' announcements from now on (WireKeeping does it).
void FollowTurnsInMoveHistory();
// A new game: the move history starts afresh.
void ClearMoveHistory();
// Replays `r` with `options` (ReplayRecord), each of its turns told to `told` in the words
// they were announced in, and nothing said aloud.
ReplayResult ReplayTellingTurns(const record::Record& r, ReplayOptions options, TurnListener told);
// The same with the move history told: a game picked up again has its whole history.
ReplayResult RetellInMoveHistory(const record::Record& kept, ReplayOptions options);

// What play leaves on the picture that the position does not hold, from the first `events`
// events of a record: the marble bars whose count has changed (an animation leaves a bar a
// pixel narrower than a new game's) and the gutter slots a marble has left (a marble formed
// there later stands in the hole, not on the panel).
struct PlayTraces {
    bool barPlayed[2] = {false, false};
    bool slotLeft[2][GutterSlots] = {};
};
PlayTraces TracesOf(const record::Record& r, std::size_t events);
// Draws them over the picture of gGameState's position (after DrawPositionOnScene):
// FrameBuffer and window.
void DrawPlayTraces(const PlayTraces& traces);

// Keeps `r` in the history (a finished game): a new file, never one that exists. The file's
// path, or "" when it could not be written.
std::string AddToHistory(const record::Record& r);
