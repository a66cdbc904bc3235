// Puts the real drawing in place of the seam's quiet stand-ins.
#include "rules/seam.h"
#include "view/view.h"

int WireView() {
    VANTARO_SEAM_DRAWING(VANTARO_SEAM_WIRE)
    return 1;
}
