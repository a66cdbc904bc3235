// Puts the real drawing in place of the seam's quiet stand-ins.
#include "rules/seam.h"
#include "view/view.h"

int WireView() {
    seam::Table& t = seam::gTable;
    t.DrawBoardScene = DrawBoardScene;
    t.WipeInScene = WipeInScene;
    t.DrawPlayerBanner = DrawPlayerBanner;
    t.SlideDie = SlideDie;
    t.MarkDieUsed = MarkDieUsed;
    t.EraseCell = EraseCell;
    t.DrawMarbleAt = DrawMarbleAt;
    t.AnimateFlight = AnimateFlight;
    t.AnimateCaptureBurst = AnimateCaptureBurst;
    t.AnimateSinkOrForm = AnimateSinkOrForm;
    t.DrawTokenSparkle = DrawTokenSparkle;
    t.DrawMarbleBar = DrawMarbleBar;
    t.AddScore = AddScore;
    t.ShowSelectionCursor = ShowSelectionCursor;
    t.HideSelectionCursor = HideSelectionCursor;
    t.ShowDestinationMarkers = ShowDestinationMarkers;
    t.BuildMarkerFrames = BuildMarkerFrames;
    t.AnimatePressedMarker = AnimatePressedMarker;
    t.DrawRestingMarker = DrawRestingMarker;
    return 1;
}
