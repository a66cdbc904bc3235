// Fits the win-chance model (computer/chances.h) to self-play and writes its weights
// (a tool, not a test): seeded games between Strong and Expert in every pairing on the game's
// Position, each finished turn labelled with whether its mover went on to win; a logistic
// regression over the model's features (Newton's method, a little ridge), then the rescaling
// that makes the search's best turn as sure as it should be, fitted on each turn as it starts.
//
//     vantaro-chance-train [--games N] [--seed S] [--sinkholes K] [--threads T] [--out FILE]
//
// The same arguments give the same weights on every machine: every game has its own seed
// and the fit runs in one thread in a fixed order. The committed weights come from the
// defaults (4000 games from seed 1000, 15 sinkholes).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "computer/chance_calibration.h"
#include "computer/chances.h"
#include "computer/turn_search.h"
#include "selfplay.h"

namespace {

using selfplay::Player;

constexpr int F = chances::Features;

struct Sample {
    double x[F];
    double y;
};

double Logistic(double z) {
    return 1.0 / (1.0 + std::exp(-z));
}

// Solves a * w = b for a small dense system (Gaussian elimination with pivoting).
template <int N>
void Solve(double a[N][N], double b[N], double w[N]) {
    for (int c = 0; c < N; ++c) {
        int pivot = c;
        for (int r = c + 1; r < N; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < N; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < N; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int c = N - 1; c >= 0; --c) {
        double s = b[c];
        for (int k = c + 1; k < N; ++k) s -= a[c][k] * w[k];
        w[c] = s / a[c][c];
    }
}

// Logistic regression by Newton's method with a small ridge on all but the constant.
template <int N>
void Fit(const std::vector<std::array<double, N>>& xs, const std::vector<double>& ys,
         double w[N]) {
    for (int i = 0; i < N; ++i) w[i] = 0.0;
    for (int iteration = 0; iteration < 30; ++iteration) {
        double h[N][N] = {};
        double g[N] = {};
        for (size_t s = 0; s < xs.size(); ++s) {
            double z = 0.0;
            for (int i = 0; i < N; ++i) z += w[i] * xs[s][i];
            const double p = Logistic(z);
            const double d = p * (1.0 - p);
            for (int i = 0; i < N; ++i) {
                g[i] += (ys[s] - p) * xs[s][i];
                for (int j = 0; j < N; ++j) h[i][j] += d * xs[s][i] * xs[s][j];
            }
        }
        for (int i = 1; i < N; ++i) {
            h[i][i] += 1e-3 * xs.size();
            g[i] -= 1e-3 * xs.size() * w[i];
        }
        double step[N];
        Solve<N>(h, g, step);
        double size = 0.0;
        for (int i = 0; i < N; ++i) {
            w[i] += step[i];
            size += std::fabs(step[i]);
        }
        if (size < 1e-9) break;
    }
}

// The model with weights given at run time, for the search's rescaling.
struct Leaf {
    const double* w;
    int me;
    double operator()(const Position& q) const {
        if (planner::Over(q)) return planner::Winner(q) == me ? 1.0 : 0.0;
        double x[F];
        chances::Describe(q, me, x);
        double z = 0.0;
        for (int i = 0; i < F; ++i) z += w[i] * x[i];
        return Logistic(table.Logit(z));
    }
    const calibration::Table& table;
};

}  // namespace

int main(int argc, char** argv) {
    int games = 4000;
    uint32_t seed = 1000;
    int sinkholes = 15;
    int threads = 6;
    std::string out = "src/computer/chance_weights.h";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<uint32_t>(std::atol(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sinkholes") == 0)
            sinkholes = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
    }
    if (games < 4 || threads < 1) {
        std::fprintf(stderr, "usage: vantaro-chance-train [--games N] [--seed S] [--sinkholes K] "
                             "[--threads T] [--out FILE]\n");
        return 2;
    }
    const Player pairs[4][2] = {{Player::Strong, Player::Strong},
                                {Player::Strong, Player::Expert},
                                {Player::Expert, Player::Strong},
                                {Player::Expert, Player::Expert}};
    std::vector<selfplay::Game> played(games);
    selfplay::Parallel(games, threads, [&](int g) {
        played[g] = selfplay::Play(seed + g, sinkholes, pairs[g % 4][0], pairs[g % 4][1]);
    });

    std::vector<std::array<double, F>> xs;
    std::vector<double> ys;
    for (const selfplay::Game& game : played) {
        if (game.winner < 0) continue;
        for (const Position& q : game.ends) {
            if (planner::Over(q)) continue;
            std::array<double, F> x;
            chances::Describe(q, q.currentPlayer, x.data());
            xs.push_back(x);
            ys.push_back(q.currentPlayer == game.winner ? 1.0 : 0.0);
        }
    }
    double w[F];
    Fit<F>(xs, ys, w);

    // The fitted line is too sure in the middle and about right at the ends: a monotone map
    // of its logit, knot by knot, each knot a twelfth of the finished turns.
    std::vector<std::pair<double, double>> zy;
    for (size_t s = 0; s < xs.size(); ++s) {
        double z = 0.0;
        for (int i = 0; i < F; ++i) z += w[i] * xs[s][i];
        zy.push_back({z, ys[s]});
    }
    std::sort(zy.begin(), zy.end());
    constexpr int Knots = 12;
    double knotZ[Knots];
    double knotY[Knots];
    double knotN[Knots];
    for (int k = 0; k < Knots; ++k) {
        const size_t from = zy.size() * k / Knots;
        const size_t to = zy.size() * (k + 1) / Knots;
        double sz = 0.0;
        double sy = 0.0;
        for (size_t i = from; i < to; ++i) {
            sz += zy[i].first;
            sy += zy[i].second;
        }
        knotN[k] = static_cast<double>(to - from);
        knotZ[k] = sz / knotN[k];
        knotY[k] = sy / knotN[k];
    }
    // Pool adjacent knots that fall instead of rise.
    for (bool pooled = true; pooled;) {
        pooled = false;
        for (int k = 0; k + 1 < Knots; ++k) {
            if (knotY[k] > knotY[k + 1]) {
                const double y = (knotY[k] * knotN[k] + knotY[k + 1] * knotN[k + 1]) /
                                 (knotN[k] + knotN[k + 1]);
                knotY[k] = knotY[k + 1] = y;
                pooled = true;
            }
        }
    }
    double knotLogit[Knots];
    for (int k = 0; k < Knots; ++k) {
        const double y = std::clamp(knotY[k], 1e-4, 1.0 - 1e-4);
        knotLogit[k] = std::log(y / (1.0 - y));
    }
    calibration::Table table{knotZ, knotLogit, Knots};

    // The search's best turn, on every turn as it starts, against who won.
    std::vector<const Position*> starts;
    std::vector<double> won;
    for (const selfplay::Game& game : played) {
        if (game.winner < 0) continue;
        for (const Position& p : game.starts) {
            starts.push_back(&p);
            won.push_back(p.currentPlayer == game.winner ? 1.0 : 0.0);
        }
    }
    std::vector<double> raw(starts.size());
    selfplay::Parallel(static_cast<int>(starts.size()), threads, [&](int i) {
        Leaf leaf{w, starts[i]->currentPlayer, table};
        planner::TurnSearch<Leaf> search{leaf, true};
        raw[i] = search.Best(*starts[i]).value;
    });
    std::vector<std::array<double, 2>> ls;
    std::vector<double> ly;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] <= 0.0 || raw[i] >= 1.0) continue;
        ls.push_back({1.0, std::log(raw[i] / (1.0 - raw[i]))});
        ly.push_back(won[i]);
    }
    double platt[2];
    Fit<2>(ls, ly, platt);

    FILE* f = std::fopen(out.c_str(), "w");
    if (f == nullptr) {
        std::perror(out.c_str());
        return 1;
    }
    std::fprintf(f,
                 "// Written by vantaro-chance-train (bench/computer/chance_train.cpp) from %d "
                 "games,\n// seed %u, %d sinkholes; do not edit by hand.\n#pragma once\n\n"
                 "namespace chances {\nconstexpr double AfterTurnWeights[] = {",
                 games, seed, sinkholes);
    for (int i = 0; i < F; ++i) std::fprintf(f, "%s%.17g", i ? ", " : "", w[i]);
    std::fprintf(f, "};\n// The model's logit as it should be, knot by knot (linear between them, "
                    "and with the\n// last knots' offset beyond them).\nconstexpr int "
                    "Knots = %d;\nconstexpr double KnotLogit[] = {", Knots);
    for (int k = 0; k < Knots; ++k) std::fprintf(f, "%s%.17g", k ? ", " : "", knotZ[k]);
    std::fprintf(f, "};\nconstexpr double KnotCalibrated[] = {");
    for (int k = 0; k < Knots; ++k) std::fprintf(f, "%s%.17g", k ? ", " : "", knotLogit[k]);
    std::fprintf(f,
                 "};\n// The search's best turn is a little optimistic: its chance is rescaled "
                 "on the logit.\nconstexpr double SearchScale = %.17g;\nconstexpr double "
                 "SearchShift = %.17g;\n}  // namespace chances\n",
                 platt[1], platt[0]);
    std::fclose(f);
    std::printf("%zu finished turns, %zu turn starts; weights written to %s\n", xs.size(),
                ls.size(), out.c_str());
    return 0;
}
