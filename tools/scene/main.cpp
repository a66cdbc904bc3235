// vantaro-scene [OUT.png [ZOOM | WIDTHxHEIGHT [light | dark]]]: sets up a position in the middle
// of a game (marbles on the field and missing from the gutters, free-marble tokens, scores,
// shortened and grown marble bars, one die spent, a selected marble with its destinations) and
// writes the window's picture as the headless machine holds it, each pixel ZOOM times (1 unless
// given) in both directions; or, given a size, the smooth look's picture filling a window of
// that many pixels, light unless told dark.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless/headless.h"
#include "platform/smooth/smooth_art.h"
#include "rules/board_text.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "settings/settings.h"
#include "view/geometry.h"
#include "view/view.h"

namespace {

// The position in the board notation of rules/board_text.h.
// clang-format off
const char* const kBoard[FieldRows] = {
    "G .....T......... T",
    ". ..G...*........ T",
    "G ...........T... .",
    ". .G....T........ T",
    "G ......*...G.... T",
    "G .....G......... .",
    ". ...*.....T..... T",
    "G .........G..... T",
    "G ..T............ .",
    "G ............... T",
};
// clang-format on

bool SetUpPosition() {
    GameState& g = gGameState;
    g = GameState{};
    if (!LoadBoard(kBoard)) return false;
    g.score[SideGold] = 450;
    g.score[SideTeal] = 300;
    g.currentPlayer = SideGold;
    g.die[0] = UsedDie;
    g.die[1] = 4;
    g.rolled[0] = 3;
    g.rolled[1] = 4;
    return true;
}

// Selects Gold's marble at (column, row) and marks where the unspent die takes it.
void SelectMarble(int column, int row) {
    GameState& g = gGameState;
    g.selectedArea = AreaField;
    g.selectionColumn[0] = column;
    g.selectionRow[0] = row;
    ShowSelectionCursor(AreaField, column, row);
    ComputeDestinations(AreaField, column, row);
    ShowDestinationMarkers(ShowRings);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const char* out = argc > 1 ? argv[1] : "scene.png";
    const int zoom = argc > 2 ? std::atoi(argv[2]) : 1;
    int width = 0, height = 0;
    const bool smoothLook = argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) == 2;
    const bool dark = argc > 3 && std::strcmp(argv[3], "dark") == 0;
    platform::smooth::SetRecording(smoothLook);

    platform::HeadlessMachine machine;
    platform::Install(&machine);
    ResetSettings();
    gSettings.ComputerPlayer = 1;
    SetPlayerName(SideGold, "Annika");

    if (!SetUpPosition()) {
        std::fprintf(stderr, "vantaro-scene: the position is malformed\n");
        return 1;
    }
    CreateGraphics();
    if (PiecesSheet.isNull() || MaskSheet.isNull() || EffectsSheet.isNull()) {
        std::fprintf(stderr, "vantaro-scene: the sprite sheets are missing\n");
        return 1;
    }
    FrameReady = 1;
    DrawPosition();
    SelectMarble(2, 1);
    TickSelectionCursor();
    TickTokenSparkle();
    // The window as play leaves it: the cursor and the token pulse are window-only frames.
    const QImage& picture = machine.WindowPicture();
    platform::smooth::ScenePainter painter;
    const QImage shown =
        smoothLook ? platform::smooth::PaintCanvas(
                         painter, platform::smooth::Find(picture), picture.size(),
                         QSize(width, height),
                         dark ? platform::smooth::Scheme::Dark : platform::smooth::Scheme::Light)
        : zoom > 1 ? picture.scaled(picture.width() * zoom, picture.height() * zoom,
                                                   Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  : picture;
    if (!shown.save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "vantaro-scene: cannot write %s\n", out);
        return 1;
    }
    std::printf("%s: %d x %d, waited %llu ms\n", out, shown.width(), shown.height(),
                static_cast<unsigned long long>(machine.VirtualTime()));
    ReleaseGraphics();
    return 0;
}
