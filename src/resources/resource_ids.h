// The numbers by which the program's own resources are known.
#pragma once

// Icons
constexpr int IconApplication = 1;
constexpr int IconApplicationSmall = 2;
constexpr int IconDieFace1 = 20;  // 20 to 25: die faces 1 to 6
constexpr int IconQuestion = 138;
constexpr int IconError = 139;
constexpr int IconWarning = 140;
constexpr int IconSorry = 141;

// Bitmaps
constexpr int BitmapEffectsSheet = 129;
constexpr int BitmapMaskSheet = 130;
constexpr int BitmapPiecesSheet = 131;
constexpr int BitmapGoldMarble = 158;
constexpr int BitmapTealMarble = 159;
constexpr int BitmapTitle = 171;

// WAVE sounds
constexpr int SoundSelect = 132;
constexpr int SoundRefuse = 136;
constexpr int SoundQuestion = 142;
constexpr int SoundError = 143;
constexpr int SoundSorry = 162;
constexpr int SoundCapture = 163;
constexpr int SoundFreeMarble = 164;
constexpr int SoundSinkhole = 167;

// Menu and accelerators
constexpr int MenuMain = 109;
constexpr int AcceleratorsMain = 109;

// Dialog templates
constexpr int DialogAbout = 103;
constexpr int DialogMessage = 137;
constexpr int DialogRoll = 150;
constexpr int DialogWelcome = 157;
constexpr int DialogOptions = 160;
constexpr int DialogHelp = 169;
// Help › Keys and Commands: the help dialog's controls, its own caption and text.
constexpr int DialogKeys = 170;
// Game › Statistics: how the player does against each opponent, from the kept games.
constexpr int DialogStatistics = 180;
// Game › Replay: a finished game watched again, move by move, on the board.
constexpr int DialogReplay = 181;
// Game › Review: the chance of winning after each turn, as a graph and as a table.
constexpr int DialogReview = 183;

// Dialog controls, by dialog. Number 2 is also what Esc and the close box send, so a control
// numbered 2 is the dialog's way out.
constexpr int MessageIcon = 1;
constexpr int MessageText = 2;
constexpr int MessageFirst = 3;   // the left-hand button, the default
constexpr int MessageSecond = 4;  // the right-hand button, which has the focus

constexpr int WelcomePlay = 1011;
constexpr int WelcomeOptions = 1010;
constexpr int WelcomeHelp = 3;
constexpr int WelcomeExit = 2;
constexpr int WelcomeGoldName = 1007;
constexpr int WelcomeTealName = 1006;
constexpr int WelcomeComputer = 1015;

constexpr int OptionsOk = 1027;
constexpr int OptionsCancel = 2;
constexpr int OptionsSound = 1016;
constexpr int OptionsMusic = 1017;
constexpr int OptionsShowMoves = 1018;
constexpr int OptionsFast = 1024;
constexpr int OptionsMedium = 1025;
constexpr int OptionsSlow = 1026;
constexpr int OptionsSinkholes = 1028;

constexpr int RollOk = 2;
constexpr int RollResult = 1005;
constexpr int RollGoldDie = 1008;
constexpr int RollTealDie = 1009;
constexpr int RollGoldName = 1007;
constexpr int RollTealName = 1006;

constexpr int HelpClose = 2;
constexpr int HelpField = 3;

constexpr int AboutClose = 1;

constexpr int StatisticsClose = 2;
constexpr int StatisticsField = 3;
constexpr int StatisticsReset = 4;

constexpr int ReplayClose = 2;
constexpr int ReplayText = 3;
constexpr int ReplayFirst = 4;
constexpr int ReplayBack = 5;
constexpr int ReplayNext = 6;
constexpr int ReplayLast = 7;
constexpr int ReplayOlder = 8;
constexpr int ReplayNewer = 9;
constexpr int ReplayReview = 10;

constexpr int ReviewClose = 2;  // Cancel while the turns are judged, Close once they are
constexpr int ReviewHeading = 3;
constexpr int ReviewGraph = 4;
constexpr int ReviewProgress = 5;
constexpr int ReviewStatus = 6;
constexpr int ReviewTable = 7;
constexpr int ReviewDetail = 8;  // the chosen turn in words

// Menu commands
constexpr int CommandExit = 105;
constexpr int CommandFast = 32775;
constexpr int CommandSlow = 32776;
constexpr int CommandMedium = 32777;
constexpr int CommandSoundEffects = 32778;
constexpr int CommandMusic = 32779;
constexpr int CommandShowMoves = 32780;
constexpr int CommandHowToPlay = 32784;
constexpr int CommandAbout = 32785;
constexpr int CommandNewGame = 32786;
constexpr int CommandNothing = 104;  // what the two accelerators send: nothing takes it
// The View menu, and Esc, which leaves full screen.
constexpr int CommandZoomIn = 32787;
constexpr int CommandZoomOut = 32788;
constexpr int CommandActualSize = 32789;
constexpr int CommandFullScreen = 32790;
constexpr int CommandLeaveFullScreen = 32791;
// The Game menu: taking back a move, a hint, and the computer's strength.
constexpr int CommandUndoMove = 32792;
constexpr int CommandHint = 32793;
constexpr int CommandClassicComputer = 32794;
constexpr int CommandStrongComputer = 32795;
constexpr int CommandExpertComputer = 32796;
// View > Look: the picture's look, and the smooth look's colours.
constexpr int CommandLookClassic = 32800;
constexpr int CommandLookSmooth = 32801;
constexpr int CommandSchemeLight = 32802;
constexpr int CommandSchemeDark = 32803;
constexpr int CommandSchemeDesktop = 32804;
// Help › Keys and Commands.
constexpr int CommandKeysAndCommands = 32830;
// The games that are kept: Game › Statistics.
constexpr int CommandStatistics = 32810;
constexpr int CommandReplay = 32811;
constexpr int CommandMoveHistory = 32812;
constexpr int CommandOpenRecord = 32813;
constexpr int CommandSaveRecordAs = 32814;
// Game › Review.
constexpr int CommandReview = 32840;
