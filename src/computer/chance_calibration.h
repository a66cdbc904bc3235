// A monotone map of a logit, given at knots: linear between them, and beyond the first and
// the last with their offset (slope one), so the tails keep the model's own shape.
#pragma once

namespace calibration {

struct Table {
    const double* z;      // rising
    const double* logit;  // not falling
    int count;

    double Logit(double x) const {
        if (count == 0) return x;
        if (x <= z[0]) return logit[0] + (x - z[0]);
        if (x >= z[count - 1]) return logit[count - 1] + (x - z[count - 1]);
        int lo = 0;
        int hi = count - 1;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (z[mid] <= x ? lo : hi) = mid;
        }
        const double span = z[hi] - z[lo];
        const double t = span > 0.0 ? (x - z[lo]) / span : 0.0;
        return logit[lo] + t * (logit[hi] - logit[lo]);
    }
};

}  // namespace calibration
