// vantaro-music: composes the game's eight background tracks and writes them as
// <outdir>/VantMusic1.mid .. VantMusic8.mid (standard MIDI files, format 1).
//
// Each track is its own piece, written below as a function that lays out its form bar by bar
// (sections, keys, harmony, tempo) and then asks the engine for its parts: melodies made from
// a motif by a plan of statements, sequences, inversions and cadences; accompaniment, bass
// and drums from patterns; variations of a melody when it comes back (ornaments,
// syncopation, thinning, a new voice in thirds, an echo). A fixed random generator per piece
// fills in the details, so every run writes the same bytes.
//
// Notation used by the pieces:
// - Harmony: bars separated by '|', chords in a bar share it equally, "." holds the chord
//   before for one share. Chords are Roman numerals on the major scale of the key's tonic
//   ("I", "vi", "bVII", "V7", "ii7", "IVmaj7", "viio", "V7/V" for a secondary dominant,
//   "I_3" with the third in the bass, "Vsus4", "I6", "iiadd9").
// - Rhythm cells: one character per step of the bar's grid (its length sets the grid:
//   eighths or sixteenths); 'x' a note starts, '-' it goes on, '.' a rest.
// - Melody plans: one token per bar. "n<cell>@<degree>" a new bar aiming at a scale degree
//   (0 the tonic, 7 the octave), "s<bar><+|-><steps>" the notes of an earlier bar moved by
//   scale steps, "r<bar>" an earlier bar again, "i<bar>" an earlier bar upside down,
//   "c<cell>:<T|D|M>" a cadence onto the tonic, a tone of the dominant or the third.
// - Accompaniment patterns: one character per grid step. 'c' the chord, 'x' the chord short,
//   'D'/'U' strummed down/up, '0'..'5' one tone of the voicing from the bottom, 'b' the bass
//   note below it, 'u' the upper tones, '-' holds, '.' rests.
// - Bass patterns: 'R' root (or the chord's bass note), 'F' fifth, 'O' octave, 'T' third,
//   'L' the fifth below, 'A' a step into the next chord's root, 'W' a walking beat, 'r'/'f'
//   short root/fifth, '-' holds, '.' rests.
// - Drum lines: one character per sixteenth (per eighth of a triplet-based bar); 'X' accent,
//   'x' normal, 'o' soft, 'g' ghost, '.' nothing.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Ticks = 480;  // per quarter note
constexpr int Eighth = Ticks / 2;
constexpr int Sixteenth = Ticks / 4;
constexpr int DrumChannel = 9;

// ---- deterministic randomness -------------------------------------------------------------

struct Rng {
    std::uint32_t state;
    explicit Rng(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    int Range(int low, int high) { return low + Below(high - low + 1); }
    double Unit() { return static_cast<double>(Next()) / 16777216.0; }
    bool Chance(double p) { return Unit() < p; }
};

int Mod(int x, int m) {
    return ((x % m) + m) % m;
}

int FloorDiv(int x, int m) {
    return x >= 0 ? x / m : -((-x + m - 1) / m);
}

// ---- scales and chords --------------------------------------------------------------------

using Scale = std::array<int, 7>;
constexpr Scale Major = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale Minor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale Dorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale Mixolydian = {0, 2, 4, 5, 7, 9, 10};

struct Chord {
    int root = 0;            // semitones above the key's tonic
    int bass = 0;            // semitones above the tonic of the note the bass plays
    std::vector<int> tones;  // semitones above the root, the root first
    bool Contains(int pitchClass) const {
        for (int t : tones)
            if (Mod(root + t, 12) == Mod(pitchClass, 12)) return true;
        return false;
    }
    int Tone(int i) const { return root + tones[Mod(i, static_cast<int>(tones.size()))]; }
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

Chord ParseChord(std::string_view token) {
    Chord chord;
    int offset = 0;
    const std::size_t slash = token.find('/');
    if (slash != std::string_view::npos) {
        offset = ParseChord(token.substr(slash + 1)).root;
        token = token.substr(0, slash);
    }
    std::string_view bassPart;
    const std::size_t underscore = token.find('_');
    if (underscore != std::string_view::npos) {
        bassPart = token.substr(underscore + 1);
        token = token.substr(0, underscore);
    }
    int accidental = 0;
    std::size_t i = 0;
    while (i < token.size() && (token[i] == 'b' || token[i] == '#'))
        accidental += token[i++] == 'b' ? -1 : 1;
    static const struct {
        const char* name;
        int semitones;
    } numerals[] = {{"VII", 11}, {"VI", 9}, {"V", 7}, {"IV", 5},
                    {"III", 4},  {"II", 2}, {"I", 0}};
    bool upper = true;
    for (const auto& n : numerals) {
        const std::size_t length = std::strlen(n.name);
        if (token.size() - i < length) continue;
        bool match = true;
        for (std::size_t k = 0; k < length; ++k)
            if ((token[i + k] & ~0x20) != n.name[k]) match = false;
        if (!match) continue;
        upper = token[i] == n.name[0];
        chord.root = n.semitones;
        i += length;
        break;
    }
    chord.root = Mod(chord.root + accidental + offset, 12);
    chord.tones = upper ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
    std::string_view rest = token.substr(i);
    if (StartsWith(rest, "o7")) {
        chord.tones = {0, 3, 6, 9};
        rest = rest.substr(2);
    } else if (StartsWith(rest, "o")) {
        chord.tones = {0, 3, 6};
        rest = rest.substr(1);
    } else if (StartsWith(rest, "h7")) {
        chord.tones = {0, 3, 6, 10};
        rest = rest.substr(2);
    } else if (StartsWith(rest, "+")) {
        chord.tones = {0, 4, 8};
        rest = rest.substr(1);
    }
    while (!rest.empty()) {
        if (StartsWith(rest, "maj7")) {
            chord.tones.push_back(11);
            rest = rest.substr(4);
        } else if (StartsWith(rest, "maj9")) {
            chord.tones.push_back(11);
            chord.tones.push_back(14);
            rest = rest.substr(4);
        } else if (StartsWith(rest, "sus4")) {
            chord.tones[1] = 5;
            rest = rest.substr(4);
        } else if (StartsWith(rest, "sus2")) {
            chord.tones[1] = 2;
            rest = rest.substr(4);
        } else if (StartsWith(rest, "add9")) {
            chord.tones.push_back(14);
            rest = rest.substr(4);
        } else if (rest[0] == '7') {
            chord.tones.push_back(10);
            rest = rest.substr(1);
        } else if (rest[0] == '9') {
            chord.tones.push_back(10);
            chord.tones.push_back(14);
            rest = rest.substr(1);
        } else if (rest[0] == '6') {
            chord.tones.push_back(9);
            rest = rest.substr(1);
        } else {
            rest = rest.substr(1);  // unknown: ignored
        }
    }
    chord.bass = chord.root;
    if (bassPart == "3") chord.bass = chord.root + chord.tones[1];
    if (bassPart == "5") chord.bass = chord.root + chord.tones[2];
    if (bassPart == "7" && chord.tones.size() > 3) chord.bass = chord.root + chord.tones[3];
    if (bassPart == "1") chord.bass = 0;  // a pedal on the tonic
    if (bassPart == "p") chord.bass = 7;  // a pedal on the dominant
    chord.bass = Mod(chord.bass, 12);
    return chord;
}

// ---- the score ----------------------------------------------------------------------------

struct ChordSpan {
    int at, length;  // ticks within the bar
    Chord chord;
};

struct Bar {
    int start = 0;
    int tonic = 60;  // MIDI pitch of the key's tonic near middle C
    Scale scale = Major;
    std::vector<ChordSpan> chords;
    double level = 0.7;  // loudness, 0 to 1
    const ChordSpan& At(int within) const {
        for (std::size_t i = chords.size(); i-- > 0;)
            if (chords[i].at <= within) return chords[i];
        return chords.front();
    }
};

struct Note {
    int start, length, pitch, velocity;
};
struct Control {
    int tick, controller, value;
};

struct PartSpec {
    const char* name;
    int program;  // General MIDI, 0-based; -1 for the drum kit
    int volume, pan, reverb, chorus;
};

struct PartNotes {
    PartSpec spec;
    std::vector<Note> notes;
    std::vector<Control> controls;
};

// A stretch of bars.
struct Span {
    int first = 0, count = 0;
    int End() const { return first + count; }
    Span Sub(int from, int n) const { return {first + from, n}; }
};

// One note of a melody before it is given a place: its time from the start of the melody,
// its scale degree (0 the tonic near middle C, 7 the octave above) and whether it carries
// the harmony (then it must be a chord tone where it sounds).
struct Tone {
    int start, length, degree, velocity;
    bool structural;
    int bar;         // the melody's bar it belongs to
    int chroma = 0;  // semitones added after the degree is realised: a blue note
};
using Melody = std::vector<Tone>;

struct MelodySpec {
    std::vector<const char*> cells;
    const char* plan;
    int low = 60, high = 84;  // MIDI range
    double fill = 0.5;        // how often a bar's line leaps through the chord rather than steps
    double legato = 0.92;
};

class Score {
  public:
    Score(const char* title, int tonic, Scale scale, int beats, bool compound, double bpm,
          std::uint32_t seed)
        : title_(title),
          tonic_(tonic),
          scale_(scale),
          beats_(beats),
          compound_(compound),
          rng_(seed),
          barTicks_(compound ? beats * 3 * Eighth : beats * Ticks),
          keyTonic_(tonic),
          keyScale_(scale) {
        tempi_.push_back({0, bpm});
    }

    int BarTicks() const { return barTicks_; }
    int BeatTicks() const { return compound_ ? 3 * Eighth : Ticks; }
    int Bars() const { return static_cast<int>(bars_.size()); }
    const Bar& BarAt(int i) const { return bars_[i]; }
    Rng& Random() { return rng_; }
    void SetSwing(double swing) { swing_ = swing; }

    int AddPart(PartSpec spec) {
        parts_.push_back({spec, {}, {}});
        return static_cast<int>(parts_.size()) - 1;
    }

    // Changes the key for the bars appended from now on.
    void Key(int tonic, Scale scale) {
        keyTonic_ = tonic;
        keyScale_ = scale;
    }

    // Appends bars of the given harmony; returns them.
    Span Harmony(const char* progression, double level) {
        Span span{Bars(), 0};
        std::vector<std::vector<std::string>> bars(1);
        std::string token;
        auto flush = [&] {
            if (!token.empty()) bars.back().push_back(token);
            token.clear();
        };
        for (const char* p = progression; *p; ++p) {
            if (*p == '|') {
                flush();
                bars.emplace_back();
            } else if (*p == ' ') {
                flush();
            } else {
                token += *p;
            }
        }
        flush();
        Chord previous = bars_.empty() ? ParseChord("I") : bars_.back().chords.back().chord;
        for (const auto& tokens : bars) {
            if (tokens.empty()) continue;
            Bar bar;
            bar.start = Ticks + Bars() * barTicks_;  // one beat of lead-in
            bar.tonic = keyTonic_;
            bar.scale = keyScale_;
            bar.level = level;
            const int n = static_cast<int>(tokens.size());
            for (int i = 0; i < n; ++i) {
                const int at = barTicks_ * i / n;
                const int end = barTicks_ * (i + 1) / n;
                if (tokens[i] == "." && !bar.chords.empty()) {
                    bar.chords.back().length = end - bar.chords.back().at;
                    continue;
                }
                const Chord chord = tokens[i] == "." ? previous : ParseChord(tokens[i]);
                bar.chords.push_back({at, end - at, chord});
                previous = chord;
            }
            bars_.push_back(bar);
            ++span.count;
        }
        return span;
    }

    // Shapes the loudness of a stretch from one level to another, bar by bar.
    void Shape(Span span, double from, double to) {
        for (int i = 0; i < span.count; ++i)
            bars_[span.first + i].level =
                from + (to - from) * (span.count > 1 ? double(i) / (span.count - 1) : 1.0);
    }

    // ---- time -------------------------------------------------------------------------

    int TickOf(int bar, int within = 0) const {
        return bar < Bars() ? bars_[bar].start + within : Ticks + bar * barTicks_ + within;
    }
    // The tempo eases from its value at `bar` to `factor` times that over `count` bars.
    void Ritardando(int bar, int count, double factor) {
        const double from = TempoAt(TickOf(bar));
        const int steps = count * (compound_ ? beats_ : beats_);
        for (int i = 1; i <= steps; ++i) {
            const double k = double(i) / steps;
            SetTempo(TickOf(bar) + (i - 1) * barTicks_ * count / steps,
                     from * (1.0 + (factor - 1.0) * k));
        }
    }
    void SetTempo(int tick, double bpm) {
        std::erase_if(tempi_, [&](const Tempo& t) { return t.tick == tick; });
        tempi_.push_back({tick, bpm});
        std::stable_sort(tempi_.begin(), tempi_.end(),
                         [](const Tempo& a, const Tempo& b) { return a.tick < b.tick; });
    }
    double TempoAt(int tick) const {
        double bpm = tempi_.front().bpm;
        for (const Tempo& t : tempi_)
            if (t.tick <= tick) bpm = t.bpm;
        return bpm;
    }
    // The end: `seconds` of silence after the last bar for the last sounds to die away.
    void End(double seconds) {
        const int last = TickOf(Bars());
        endTick_ = last + static_cast<int>(seconds * TempoAt(last) * Ticks / 60.0);
    }
    double SecondsAt(int tick) const {
        double seconds = 0.0;
        int at = 0;
        double bpm = tempi_.front().bpm;
        for (const Tempo& t : tempi_) {
            if (t.tick >= tick) break;
            seconds += (t.tick - at) * 60.0 / (bpm * Ticks);
            at = t.tick;
            bpm = t.bpm;
        }
        return seconds + (tick - at) * 60.0 / (bpm * Ticks);
    }
    double Seconds() const { return SecondsAt(endTick_); }

    // Swung off-beat eighths start late.
    int Swing(int tick) const {
        if (swing_ <= 0.0 || compound_) return tick;
        const int within = Mod(tick - Ticks, Ticks);
        if (within > Eighth - 10 && within < Eighth + 10) return tick + static_cast<int>(swing_ * Eighth);
        return tick;
    }

    // ---- pitches ----------------------------------------------------------------------

    // The pitch class (relative to the bar's tonic) of a scale degree, bent to the chord
    // sounding: a scale tone a semitone from a chord tone that the scale lacks becomes that
    // chord tone (the raised leading note over the dominant of a minor key, the sharpened
    // fourth under a secondary dominant).
    static int DegreeClass(const Bar& bar, const Chord& chord, int degree) {
        int pc = bar.scale[Mod(degree, 7)];
        if (chord.Contains(pc)) return pc;
        for (int delta : {1, -1}) {
            const int candidate = pc + delta;
            bool inScale = false;
            for (int s : bar.scale)
                if (Mod(candidate, 12) == s) inScale = true;
            if (!inScale && chord.Contains(candidate)) return candidate;
        }
        return pc;
    }
    static int PitchOf(const Bar& bar, const Chord& chord, int degree) {
        return bar.tonic + 12 * FloorDiv(degree, 7) + DegreeClass(bar, chord, degree);
    }
    static bool IsChordTone(const Bar& bar, const Chord& chord, int degree) {
        return chord.Contains(DegreeClass(bar, chord, degree));
    }
    // The degree whose pitch lies nearest to a MIDI pitch in this bar's key.
    static int DegreeNear(const Bar& bar, int pitch) {
        int best = 0, bestDistance = 1000;
        for (int d = -21; d <= 28; ++d) {
            const int distance = std::abs(bar.tonic + 12 * FloorDiv(d, 7) + bar.scale[Mod(d, 7)] - pitch);
            if (distance < bestDistance) best = d, bestDistance = distance;
        }
        return best;
    }

    // ---- melodies ---------------------------------------------------------------------

    Melody Compose(Span span, const MelodySpec& spec);
    // Places a melody on a part from the start of `span`, realising its degrees in the
    // keys and chords found there.
    void Play(int part, const Melody& melody, Span span, int transpose = 0, int velocity = 0,
              double legato = 0.92);
    // A second voice `steps` scale steps from the melody (negative: below), kept on chord
    // tones where the melody carries the harmony.
    Melody Voice(const Melody& melody, Span span, int steps) const;
    Melody Ornament(const Melody& melody, double amount);
    Melody Syncopate(const Melody& melody, double amount);
    Melody Thin(const Melody& melody) const;
    // The bars [from, from + count) of a melody, moved to start at its bar `to`.
    Melody Excerpt(const Melody& melody, int from, int count, int to = 0) const;
    Melody Join(const Melody& a, const Melody& b) const {
        Melody out = a;
        out.insert(out.end(), b.begin(), b.end());
        return out;
    }
    Melody Shift(const Melody& melody, int steps) const {
        Melody out = melody;
        for (Tone& t : out) t.degree += steps;
        return out;
    }

    // A melody of long notes that follows the harmony by the nearest chord tone: the
    // guide tones of the chords, under a tune or on their own.
    Melody Counter(Span span, int low, int high, int notesPerBar);

    // ---- accompaniment ----------------------------------------------------------------

    void Comp(int part, Span span, const char* pattern, int low, int high, int voices,
              int velocity, bool pedal = false);
    void Bass(int part, Span span, const char* pattern, int velocity);
    void Drums(int part, Span span, const std::vector<std::pair<int, const char*>>& lines,
               int velocity);
    void Hit(int part, int bar, int within, int pitch, int length, int velocity) {
        AddNote(part, TickOf(bar, within), length, pitch, velocity);
    }
    // Holds the chord of `bar` from its start for `length` ticks.
    void HoldChord(int part, int bar, int low, int high, int voices, int length, int velocity,
                   int spread = 0);
    // Expression (controller 11) moving from one value to another over a stretch.
    void Swell(int part, int fromTick, int toTick, int from, int to) {
        const int steps = 16;
        for (int i = 0; i <= steps; ++i)
            parts_[part].controls.push_back(
                {fromTick + (toTick - fromTick) * i / steps, 11, from + (to - from) * i / steps});
    }

    void AddNote(int part, int start, int length, int pitch, int velocity) {
        if (length < 10) return;
        parts_[part].notes.push_back(
            {start, length, std::clamp(pitch, 0, 127), std::clamp(velocity, 1, 127)});
    }
    int Humanise(int velocity) { return std::clamp(velocity + rng_.Below(7) - 3, 1, 127); }

    // The file, every part's volume raised or lowered by `levelDb`; with `only` set, the
    // conductor track and that part alone.
    std::vector<std::uint8_t> Write(double levelDb, int only = -1);
    int Parts() const { return static_cast<int>(parts_.size()); }

  private:
    struct Tempo {
        int tick;
        double bpm;
    };
    struct Cell {
        std::vector<std::pair<int, int>> notes;  // start and length in ticks
    };
    Cell ParseCell(const char* cell) const;
    std::vector<int> Voicing(const Chord& chord, int tonic, int low, int high, int count,
                             const std::vector<int>& previous) const;
    int BassRoot(const Bar& bar, const Chord& chord, int previous) const;
    int Velocity(const Bar& bar, int within) const {
        const int beat = BeatTicks();
        return 48 + static_cast<int>(bar.level * 46) + (within == 0 ? 6 : within % beat == 0 ? 3 : 0);
    }
    const Bar& BarFor(Span span, int melodyBar) const {
        return bars_[std::min(span.first + melodyBar, Bars() - 1)];
    }

    const char* title_;
    int tonic_;
    Scale scale_;
    int beats_;
    bool compound_;
    Rng rng_;
    int barTicks_;
    int keyTonic_;
    Scale keyScale_;
    double swing_ = 0.0;
    std::vector<Bar> bars_;
    std::vector<Tempo> tempi_;
    std::vector<PartNotes> parts_;
    int endTick_ = 0;
};

Score::Cell Score::ParseCell(const char* text) const {
    Cell cell;
    const int steps = static_cast<int>(std::strlen(text));
    const int step = barTicks_ / steps;
    for (int i = 0; i < steps; ++i) {
        if (text[i] != 'x') continue;
        int length = step;
        for (int j = i + 1; j < steps && text[j] == '-'; ++j) length += step;
        cell.notes.push_back({i * step, length});
    }
    return cell;
}

// ---- melody -------------------------------------------------------------------------------

Melody Score::Compose(Span span, const MelodySpec& spec) {
    Melody melody;
    std::vector<std::string> tokens;
    {
        std::string token;
        for (const char* p = spec.plan;; ++p) {
            if (*p == ' ' || *p == 0) {
                if (!token.empty()) tokens.push_back(token);
                token.clear();
                if (*p == 0) break;
            } else {
                token += *p;
            }
        }
    }
    const int bars = std::min(static_cast<int>(tokens.size()), span.count);
    const int beat = BeatTicks();
    const int half = compound_ ? beat * (beats_ / 2) : (beats_ % 2 == 0 ? barTicks_ / 2 : barTicks_);
    // Degrees inside the range, in the first bar's key.
    const Bar& home = bars_[span.first];
    auto pitchOf = [&](int d) { return home.tonic + 12 * FloorDiv(d, 7) + home.scale[Mod(d, 7)]; };
    int lowDegree = DegreeNear(home, spec.low), highDegree = DegreeNear(home, spec.high);
    if (pitchOf(lowDegree) < spec.low) ++lowDegree;
    if (pitchOf(highDegree) > spec.high) --highDegree;
    auto clampDegree = [&](int d) {
        while (d < lowDegree) d += 7;
        while (d > highDegree) d -= 7;
        return std::max(d, lowDegree);
    };
    // The nearest chord tone to `target` at a moment, preferring `direction` on a tie and
    // avoiding `avoid` where another is about as near.
    auto nearestChordTone = [&](const Bar& bar, int within, int target, int direction, int avoid) {
        const Chord& chord = bar.At(within).chord;
        int best = clampDegree(target), bestCost = 1000;
        for (int d = target - 4; d <= target + 4; ++d) {
            if (d < lowDegree || d > highDegree || !IsChordTone(bar, chord, d)) continue;
            const int cost = 2 * std::abs(d - target) + (d == avoid ? 3 : 0) +
                             ((d - target) * direction < 0 ? 1 : 0);
            if (cost < bestCost) best = d, bestCost = cost;
        }
        return best;
    };
    auto explicitTarget = [&](int b, int& target) {
        if (b >= bars) return false;
        const std::size_t at = tokens[b].find('@');
        if (at == std::string::npos) return false;
        target = clampDegree(std::atoi(tokens[b].c_str() + at + 1));
        return true;
    };

    int last = clampDegree(2);
    std::vector<std::size_t> barFirst(bars + 1, 0);
    std::vector<bool> fresh(bars, false);
    for (int b = 0; b < bars; ++b) {
        const std::string& t = tokens[b];
        const Bar& bar = BarFor(span, b);
        const int barStart = b * barTicks_;
        barFirst[b] = melody.size();
        barFirst[b + 1] = melody.size();
        const char kind = t[0];
        if (kind == 's' || kind == 'r' || kind == 'i') {
            // An earlier bar again: moved, as it was, or upside down.
            std::size_t at = 1;
            int source = 0;
            while (at < t.size() && t[at] >= '0' && t[at] <= '9') source = source * 10 + (t[at++] - '0');
            const int steps = kind != 'r' && at < t.size() ? std::atoi(t.c_str() + at) : 0;
            source = std::clamp(source, 0, std::max(0, b - 1));
            const std::size_t from = barFirst[source], to = barFirst[source + 1];
            if (from == to) continue;
            const int pivot = melody[from].degree;
            int previous = last;
            for (std::size_t i = from; i < to; ++i) {
                Tone tone = melody[i];
                tone.start += (b - source) * barTicks_;
                tone.bar = b;
                tone.degree = kind == 'i' ? 2 * pivot - tone.degree + steps : tone.degree + steps;
                tone.degree = std::clamp(tone.degree, lowDegree, highDegree);
                const int within = tone.start - barStart;
                if (tone.structural && !IsChordTone(bar, bar.At(within).chord, tone.degree))
                    tone.degree = nearestChordTone(bar, within, tone.degree,
                                                   tone.degree >= previous ? 1 : -1, -100);
                previous = tone.degree;
                melody.push_back(tone);
            }
            barFirst[b + 1] = melody.size();
            last = melody.back().degree;
            continue;
        }
        // A new bar or a cadence: its rhythm from a cell, its line a melodic gesture that
        // heads from the bar's target towards the next one, the tones that carry the
        // harmony on chord tones.
        const int cellIndex = t.size() > 1 && t[1] >= '0' && t[1] <= '9' ? t[1] - '0' : 0;
        const Cell cell = ParseCell(spec.cells[std::clamp(cellIndex, 0, int(spec.cells.size()) - 1)]);
        int target = last + (rng_.Chance(0.5) ? 1 : -1);
        const bool aimed = explicitTarget(b, target);
        int next = target;
        if (!explicitTarget(b + 1, next)) next = target + (rng_.Chance(0.5) ? 2 : -2);
        const std::size_t colon = t.find(':');
        const char cadence = kind == 'c' && colon != std::string::npos ? t[colon + 1] : 0;
        const std::size_t first = melody.size();
        for (std::size_t i = 0; i < cell.notes.size(); ++i) {
            const auto [start, length] = cell.notes[i];
            // The downbeat, the middle of the bar and long notes carry the harmony; the
            // rest may pass.
            const bool structural = i == 0 || start == 0 || start == half ||
                                    (start % beat == 0 && length >= beat) || 2 * length >= 3 * beat;
            melody.push_back({barStart + start, length, 0,
                              Velocity(bar, start) + (structural ? 2 : 0), structural, b});
        }
        barFirst[b + 1] = melody.size();
        const int n = static_cast<int>(melody.size() - first);
        if (n == 0) continue;
        auto within = [&](int i) { return melody[first + i].start - barStart; };
        auto place = [&](int i, int raw, int direction, int avoid) {
            Tone& tone = melody[first + i];
            if (raw < lowDegree || raw > highDegree) raw -= 2 * direction;
            raw = std::clamp(raw, lowDegree, highDegree);
            tone.degree = tone.structural ? nearestChordTone(bar, within(i), raw, direction, avoid) : raw;
        };
        if (cadence) {
            // Onto the cadence tone, approached by step, mostly from above.
            const Chord& chord = bar.At(within(n - 1)).chord;
            const int aim = aimed ? target : last;
            int final = aim, bestDistance = 1000;
            for (int d = aim - 6; d <= aim + 6; ++d) {
                if (d < lowDegree || d > highDegree) continue;
                const int m = Mod(d, 7);
                const bool fits = cadence == 'T'   ? m == 0
                                  : cadence == 'M' ? m == 2
                                  : cadence == 'D' ? (m == 1 || m == 4 || m == 6) && IsChordTone(bar, chord, d)
                                                   : IsChordTone(bar, chord, d);
                const int distance = std::abs(d - aim) + std::abs(d - last) / 2;
                if (fits && distance < bestDistance) final = d, bestDistance = distance;
            }
            melody[first + n - 1].degree = final;
            melody[first + n - 1].structural = true;
            const int side = final + 2 <= highDegree && (rng_.Chance(0.65) || final - 2 < lowDegree) ? 1 : -1;
            int d = final;
            for (int i = n - 2; i >= 0; --i) {
                const int after = d;
                d += side;
                place(i, d, -side, after);
                d = melody[first + i].degree;
            }
        } else {
            // The gestures a bar can make, as steps between its notes.
            static const std::vector<std::vector<int>> gestures = {
                {1, 1, 1, 1},    {-1, -1, -1, -1}, {1, 1, -1, -1}, {-1, -1, 1, 1}, {2, -1, -1, 1},
                {-2, 1, 1, -1},  {1, -1, -1, 1},   {-1, 1, 1, -1}, {1, 1, 1, -2},  {-1, -1, -1, 2},
                {3, -1, -1, -1}, {-3, 1, 1, 1},    {1, -2, 1, 1},  {-1, 2, -1, -1}, {0, 1, 1, -1},
                {0, -1, -1, 1},
            };
            static const std::vector<std::vector<int>> arpeggios = {
                {2, 2, -1, -2}, {-2, -2, 1, 2}, {2, 2, 1, -3}, {-2, -2, -1, 3}, {2, -2, 2, 1}, {-2, 2, -2, -1},
            };
            const int start = aimed ? nearestChordTone(bar, 0, target, target >= last ? 1 : -1, -100)
                                    : nearestChordTone(bar, 0, target, target >= last ? 1 : -1, last);
            // Of a few gestures drawn, the one that ends nearest the way to the next target.
            const std::vector<int>* best = &gestures[0];
            int bestCost = 1000;
            for (int tries = 0; tries < 5; ++tries) {
                const bool arpeggio = rng_.Chance(spec.fill * 0.6);
                const std::vector<int>& g = arpeggio ? arpeggios[rng_.Below(int(arpeggios.size()))]
                                                     : gestures[rng_.Below(int(gestures.size()))];
                int end = start, leaps = 0;
                for (int i = 1; i < n; ++i) {
                    const int step = g[(i - 1) % g.size()];
                    end += step;
                    leaps += std::max(0, std::abs(step) - 1);
                }
                const int goal = start + (next - start) * n / (n + 1);
                const int cost = std::abs(end - goal) + rng_.Below(3) + leaps +
                                 (end > highDegree || end < lowDegree ? 6 : 0);
                if (cost < bestCost) best = &g, bestCost = cost;
            }
            melody[first].degree = start;
            for (int i = 1; i < n; ++i) {
                const int step = (*best)[(i - 1) % best->size()];
                const int previous = melody[first + i - 1].degree;
                place(i, previous + step, step >= 0 ? 1 : -1, step == 0 ? -100 : previous);
            }
        }
        last = melody.back().degree;
    }
    return melody;
}

void Score::Play(int part, const Melody& melody, Span span, int transpose, int velocity,
                 double legato) {
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const Tone& t = melody[i];
        const int barIndex = span.first + t.bar;
        if (barIndex >= Bars()) continue;
        const Bar& bar = bars_[barIndex];
        const int within = t.start - t.bar * barTicks_;
        const Chord& chord = bar.At(within).chord;
        // Where the harmony differs from the one the melody was made on, a tone that carries
        // it moves to the nearest chord tone.
        int degree = t.degree;
        if (t.structural && !IsChordTone(bar, chord, degree)) {
            for (int delta : {-1, 1, -2, 2}) {
                if (IsChordTone(bar, chord, degree + delta)) {
                    degree += delta;
                    break;
                }
            }
        }
        const int pitch = PitchOf(bar, chord, degree) + t.chroma + transpose;
        const int start = bar.start + within;
        // The end keeps its place against the grid when the start swings.
        const int swungStart = Swing(start);
        int length = Swing(start + t.length) - swungStart;
        const bool touching = i + 1 < melody.size() && melody[i + 1].start == t.start + t.length;
        length = touching ? static_cast<int>(length * legato) : length - 20;
        AddNote(part, swungStart, length, pitch, Humanise(t.velocity + velocity));
    }
}

// Blue notes: a third of the key that passes downwards, or leans on the note above it, is
// flattened.
Melody Blue(const Melody& melody, Rng& rng, double amount) {
    Melody out = melody;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        Tone& t = out[i];
        if (t.structural || Mod(t.degree, 7) != 2 || !rng.Chance(amount)) continue;
        t.chroma = -1;
    }
    return out;
}

// Cuts: a grace note a step above, struck just before the note and taking its first moment,
// as a fiddler or a whistle player ornaments a tune.
Melody Graces(const Melody& melody, Rng& rng, double amount) {
    Melody out;
    for (const Tone& t : melody) {
        if (t.structural && t.length >= Eighth && rng.Chance(amount)) {
            Tone grace = t, main = t;
            grace.length = 36;
            grace.degree = t.degree + 1;
            grace.structural = false;
            grace.velocity -= 12;
            main.start += grace.length;
            main.length -= grace.length;
            out.push_back(grace);
            out.push_back(main);
        } else {
            out.push_back(t);
        }
    }
    return out;
}

Melody Score::Voice(const Melody& melody, Span span, int steps) const {
    Melody out = melody;
    for (Tone& t : out) {
        const Bar& bar = BarFor(span, t.bar);
        const int within = t.start - t.bar * barTicks_;
        const Chord& chord = bar.At(within).chord;
        int d = t.degree + steps;
        if (t.structural && !IsChordTone(bar, chord, d)) {
            for (int delta : {-1, 1, -2, 2}) {
                if (IsChordTone(bar, chord, d + delta) && d + delta != t.degree) {
                    d += delta;
                    break;
                }
            }
        }
        t.degree = d;
        t.velocity -= 8;
    }
    return out;
}

Melody Score::Ornament(const Melody& melody, double amount) {
    Melody out;
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const Tone& t = melody[i];
        const bool hasNext = i + 1 < melody.size() && melody[i + 1].start == t.start + t.length;
        const int gap = hasNext ? melody[i + 1].degree - t.degree : 0;
        if (t.length >= Ticks && hasNext && std::abs(gap) >= 2 && rng_.Chance(amount)) {
            // A long note followed by a leap: its last eighth becomes a passing note.
            Tone head = t, tail = t;
            head.length = t.length - Eighth;
            tail.start = t.start + head.length;
            tail.length = Eighth;
            tail.degree = t.degree + (gap > 0 ? gap - 1 : gap + 1);
            tail.structural = false;
            tail.velocity -= 6;
            out.push_back(head);
            out.push_back(tail);
        } else if (t.length >= Ticks && rng_.Chance(amount * 0.6)) {
            // A turn: the note, its upper neighbour, the note again.
            const int piece = Eighth / 2;
            Tone a = t, b = t, c = t;
            a.length = t.length - 2 * piece;
            b.start = a.start + a.length;
            b.length = piece;
            b.degree = t.degree + 1;
            b.structural = false;
            b.velocity -= 8;
            c.start = b.start + piece;
            c.length = piece;
            c.structural = false;
            c.velocity -= 6;
            out.push_back(a);
            out.push_back(b);
            out.push_back(c);
        } else {
            out.push_back(t);
        }
    }
    return out;
}

Melody Score::Syncopate(const Melody& melody, double amount) {
    Melody out = melody;
    for (std::size_t i = 1; i < out.size(); ++i) {
        Tone& t = out[i];
        Tone& before = out[i - 1];
        const bool onBeat = Mod(t.start, BeatTicks()) == 0;
        if (onBeat && before.start + before.length == t.start && before.length > Eighth &&
            rng_.Chance(amount)) {
            // Anticipated by an eighth: it arrives early and is tied over.
            before.length -= Eighth;
            t.start -= Eighth;
            t.length += Eighth;
        }
    }
    return out;
}

Melody Score::Thin(const Melody& melody) const {
    Melody out;
    for (const Tone& t : melody) {
        if (t.structural || out.empty() || out.back().bar != t.bar) {
            out.push_back(t);
        } else {
            out.back().length = t.start + t.length - out.back().start;
        }
    }
    return out;
}

Melody Score::Excerpt(const Melody& melody, int from, int count, int to) const {
    Melody out;
    for (const Tone& t : melody) {
        if (t.bar < from || t.bar >= from + count) continue;
        Tone c = t;
        c.bar = t.bar - from + to;
        c.start = t.start + (to - from) * barTicks_;
        out.push_back(c);
    }
    return out;
}

Melody Score::Counter(Span span, int low, int high, int notesPerBar) {
    Melody out;
    int previous = -100;
    for (int b = 0; b < span.count; ++b) {
        const Bar& bar = bars_[span.first + b];
        for (int n = 0; n < notesPerBar; ++n) {
            const int within = barTicks_ * n / notesPerBar;
            const Chord& chord = bar.At(within).chord;
            // Third or seventh of the chord, nearest the line so far.
            int best = 0, bestCost = 1000;
            for (int d = DegreeNear(bar, low); d <= DegreeNear(bar, high); ++d) {
                if (!IsChordTone(bar, chord, d)) continue;
                const int pc = Mod(DegreeClass(bar, chord, d) - chord.root, 12);
                const bool guide = pc == 3 || pc == 4 || pc == 10 || pc == 11;
                int cost = previous == -100 ? std::abs(d - DegreeNear(bar, (low + high) / 2))
                                            : 2 * std::abs(d - previous);
                if (!guide) cost += 3;
                if (d == previous) cost += 1;
                if (cost < bestCost) best = d, bestCost = cost;
            }
            out.push_back({b * barTicks_ + within, barTicks_ / notesPerBar, best,
                           Velocity(bar, within) - 10, true, b});
            previous = best;
        }
    }
    return out;
}

// ---- accompaniment ------------------------------------------------------------------------

std::vector<int> Score::Voicing(const Chord& chord, int tonic, int low, int high, int count,
                                const std::vector<int>& previous) const {
    std::vector<int> classes;
    for (int t : chord.tones) classes.push_back(Mod(tonic + chord.root + t, 12));
    // Drop the fifth of a four-note chord voiced in three.
    if (count == 3 && classes.size() >= 4) classes.erase(classes.begin() + 2);
    const int n = static_cast<int>(classes.size());
    std::vector<int> best;
    double bestCost = 1e9;
    const int centre = (low + high) / 2;
    for (int inversion = 0; inversion < n; ++inversion) {
        for (int base = low; base < low + 12; ++base) {
            if (Mod(base, 12) != classes[inversion]) continue;
            std::vector<int> v{base};
            for (int k = 1; k < count; ++k) {
                const int pc = classes[(inversion + k) % n];
                int p = v.back() + 1;
                while (Mod(p, 12) != pc) ++p;
                v.push_back(p);
            }
            if (v.back() > high) continue;
            double mean = 0.0;
            for (int p : v) mean += p;
            mean /= static_cast<double>(v.size());
            double cost = 0.4 * std::fabs(mean - centre);
            if (previous.size() == v.size())
                for (std::size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - previous[k]);
            if (cost < bestCost) bestCost = cost, best = v;
        }
    }
    if (best.empty()) best.push_back(low + Mod(classes[0] - low, 12));
    return best;
}

void Score::Comp(int part, Span span, const char* pattern, int low, int high, int voices,
                 int velocity, bool pedal) {
    span.count = std::clamp(span.count, 0, Bars() - span.first);
    const int steps = static_cast<int>(std::strlen(pattern));
    const int step = barTicks_ / steps;
    const int beat = BeatTicks();
    std::vector<int> previous;
    for (int b = span.first; b < span.End(); ++b) {
        const Bar& bar = bars_[b];
        if (pedal) {
            for (const ChordSpan& c : bar.chords) {
                parts_[part].controls.push_back({bar.start + c.at, 64, 127});
                parts_[part].controls.push_back({bar.start + c.at + c.length - 20, 64, 0});
            }
        }
        const int dynamics = static_cast<int>((bar.level - 0.7) * 30);
        char held = 0;
        for (int i = 0; i < steps; ++i) {
            const int within = i * step;
            char c = pattern[i];
            // A chord that changes under a held one is struck anew.
            if (c == '-' && held && within > 0 && bar.At(within).at == within) c = held;
            if (c == '.') held = 0;
            if (c == '-' || c == '.') continue;
            held = c;
            int length = step;
            for (int j = i + 1; j < steps && pattern[j] == '-'; ++j) length += step;
            const ChordSpan& span0 = bar.At(within);
            // A held event ends where its chord does.
            length = std::min(length, span0.at + span0.length - within);
            const std::vector<int> v =
                Voicing(span0.chord, bar.tonic, low, high, voices, previous);
            if (within == span0.at) previous = v;
            std::vector<int> tones = v;
            for (int p : v) tones.push_back(p + 12);
            const int accent = within % beat == 0 ? 0 : -8;
            const int vel = velocity + dynamics + accent;
            const int start = Swing(bar.start + within);
            if (pedal) length = std::max(length, span0.at + span0.length - within - 10);
            switch (c) {
                case 'c':
                    for (int p : v) AddNote(part, start, length - 15, p, Humanise(vel));
                    break;
                case 'x':
                    for (int p : v) AddNote(part, start, step * 2 / 3, p, Humanise(vel));
                    break;
                case 'u':
                    for (std::size_t k = 1; k < v.size(); ++k)
                        AddNote(part, start, length - 15, v[k], Humanise(vel));
                    break;
                case 'D':
                case 'U': {
                    const bool down = c == 'D';
                    const int strings = down ? static_cast<int>(v.size()) : std::min<int>(3, v.size());
                    for (int k = 0; k < strings; ++k) {
                        const int index = down ? k : static_cast<int>(v.size()) - 1 - k;
                        AddNote(part, start + k * 12, length - k * 12 - 20, v[index],
                                Humanise(down ? vel - k * 2 : vel - 10));
                    }
                    break;
                }
                case 'b': {
                    const int root = Mod(bar.tonic + span0.chord.bass, 12);
                    int p = v.front() - 1;
                    while (Mod(p, 12) != root) --p;
                    AddNote(part, start, length - 15, p, Humanise(vel + 4));
                    break;
                }
                default:
                    if (c >= '0' && c <= '9') {
                        const int index = std::min<int>(c - '0', static_cast<int>(tones.size()) - 1);
                        AddNote(part, start, length - 10, tones[index], Humanise(vel));
                    }
                    break;
            }
        }
    }
}

int Score::BassRoot(const Bar& bar, const Chord& chord, int previous) const {
    const int pc = Mod(bar.tonic + chord.bass, 12);
    int p = previous - 6;
    while (Mod(p, 12) != pc) ++p;
    while (p < 33) p += 12;
    while (p > 50) p -= 12;
    return p;
}

void Score::Bass(int part, Span span, const char* pattern, int velocity) {
    span.count = std::clamp(span.count, 0, Bars() - span.first);
    const int steps = static_cast<int>(std::strlen(pattern));
    const int step = barTicks_ / steps;
    const int beat = BeatTicks();
    int previous = 40;
    for (int b = span.first; b < span.End(); ++b) {
        const Bar& bar = bars_[b];
        const int dynamics = static_cast<int>((bar.level - 0.7) * 30);
        char held = 0;
        for (int i = 0; i < steps; ++i) {
            const int within = i * step;
            char c = pattern[i];
            if (c == '-' && held && within > 0 && bar.At(within).at == within) c = 'R';
            if (c == '.') held = 0;
            if (c == '-' || c == '.') continue;
            held = c;
            int length = step;
            for (int j = i + 1; j < steps && pattern[j] == '-'; ++j) length += step;
            const ChordSpan& cs = bar.At(within);
            length = std::min(length, cs.at + cs.length - within);
            const Chord& chord = cs.chord;
            const int root = BassRoot(bar, chord, previous);
            auto above = [&](int interval) {
                int p = root + 1;
                while (Mod(p - bar.tonic, 12) != Mod(chord.root + interval, 12)) ++p;
                return p;
            };
            // The next chord's root, for approach notes.
            int nextRoot = root;
            {
                const int nextWithin = within + length;
                if (nextWithin < barTicks_) {
                    nextRoot = BassRoot(bar, bar.At(nextWithin).chord, root);
                } else if (b + 1 < Bars()) {
                    nextRoot = BassRoot(bars_[b + 1], bars_[b + 1].chords.front().chord, root);
                }
            }
            int pitch = root;
            bool shortNote = false;
            switch (c) {
                case 'R': pitch = root; break;
                case 'r': pitch = root; shortNote = true; break;
                case 'F': pitch = above(chord.tones[2]); break;
                case 'f': pitch = above(chord.tones[2]); shortNote = true; break;
                case 'L': pitch = above(chord.tones[2]) - 12; break;
                case 'O': pitch = root + 12; break;
                case 'T': pitch = above(chord.tones[1]); break;
                case 'A':
                    pitch = rng_.Chance(0.5) ? nextRoot - 1 : nextRoot + (rng_.Chance(0.5) ? 2 : 1);
                    break;
                case 'W': {
                    // A walking beat: the root where the chord starts, a half step or a
                    // step into the next root on its last beat, chord tones between.
                    const bool lastBeat = within + length >= cs.at + cs.length;
                    if (within == cs.at) {
                        pitch = root;
                    } else if (lastBeat) {
                        pitch = nextRoot + (rng_.Chance(0.6) ? -1 : (rng_.Chance(0.5) ? 1 : 2));
                    } else {
                        const int choice = rng_.Below(3);
                        pitch = choice == 0   ? above(chord.tones[1])
                                : choice == 1 ? above(chord.tones[2])
                                              : above(chord.tones[chord.tones.size() > 3 ? 3 : 2]);
                        if (pitch > 55) pitch -= 12;
                    }
                    break;
                }
                default: continue;
            }
            if (c != 'A' && c != 'W') previous = root;
            AddNote(part, Swing(bar.start + within), shortNote ? step / 2 : length - 25, pitch,
                    Humanise(velocity + dynamics + (within % beat == 0 ? 0 : -6)));
        }
    }
}

void Score::Drums(int part, Span span, const std::vector<std::pair<int, const char*>>& lines,
                  int velocity) {
    span.count = std::clamp(span.count, 0, Bars() - span.first);
    for (int b = span.first; b < span.End(); ++b) {
        const Bar& bar = bars_[b];
        const int dynamics = static_cast<int>((bar.level - 0.7) * 30);
        for (const auto& [note, pattern] : lines) {
            const int steps = static_cast<int>(std::strlen(pattern));
            const int step = barTicks_ / steps;
            for (int s = 0; s < steps; ++s) {
                const char c = pattern[s];
                if (c == '.') continue;
                const int v = c == 'X' ? 16 : c == 'x' ? 8 : c == 'o' ? -6 : -18;
                AddNote(part, Swing(bar.start + s * step), step, note,
                        Humanise(velocity + v + dynamics));
            }
        }
    }
}

void Score::HoldChord(int part, int bar, int low, int high, int voices, int length, int velocity,
                      int spread) {
    const Bar& b = bars_[bar];
    const std::vector<int> v = Voicing(b.chords.front().chord, b.tonic, low, high, voices, {});
    for (std::size_t k = 0; k < v.size(); ++k)
        AddNote(part, b.start + static_cast<int>(k) * spread, length - static_cast<int>(k) * spread,
                v[k], Humanise(velocity));
}

// ---- writing ------------------------------------------------------------------------------

struct Event {
    int tick;
    int order;  // at equal ticks: releases, then controls, then notes
    std::vector<std::uint8_t> bytes;
};

void PutVariable(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = v & 0x7F;
    while (v >>= 7) buffer[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
    while (n) out.push_back(buffer[--n]);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> Meta(int type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b{0xFF, static_cast<std::uint8_t>(type)};
    PutVariable(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::vector<std::uint8_t> Text(const char* s) {
    return std::vector<std::uint8_t>(s, s + std::strlen(s));
}

// A track chunk from its events; channel messages use running status.
std::vector<std::uint8_t> Chunk(std::vector<Event> events, int endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    int at = 0;
    int status = 0;
    for (const Event& e : events) {
        PutVariable(body, static_cast<std::uint32_t>(e.tick - at));
        at = e.tick;
        std::size_t skip = 0;
        if (e.bytes[0] < 0xF0) {
            if (e.bytes[0] == status) skip = 1;
            status = e.bytes[0];
        } else {
            status = 0;  // meta and system events cancel running status
        }
        body.insert(body.end(), e.bytes.begin() + skip, e.bytes.end());
    }
    PutVariable(body, static_cast<std::uint32_t>(std::max(0, endTick - at)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    Put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// The key signature of a tonic and mode: sharps (positive) or flats (negative).
int KeySignature(int tonic, const Scale& scale) {
    // Circle-of-fifths position of the major key with the same notes.
    const int relativeMajor = scale == Minor ? tonic + 3 : scale == Dorian ? tonic - 2
                              : scale == Mixolydian                       ? tonic + 5
                                                                          : tonic;
    static const int fifths[12] = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
    return fifths[Mod(relativeMajor, 12)];
}

std::vector<std::uint8_t> Score::Write(double levelDb, int only) {
    // A note struck again before it has ended would be cut short by its own release: end the
    // earlier one where the new one starts.
    for (PartNotes& part : parts_) {
        auto& notes = part.notes;
        std::stable_sort(notes.begin(), notes.end(),
                         [](const Note& a, const Note& b) { return a.start < b.start; });
        for (std::size_t i = 0; i < notes.size(); ++i)
            for (std::size_t j = i + 1; j < notes.size() && notes[j].start < notes[i].start + notes[i].length; ++j)
                if (notes[j].pitch == notes[i].pitch) notes[i].length = notes[j].start - notes[i].start;
        std::erase_if(notes, [](const Note& n) { return n.length <= 0; });
        for (Note& n : notes) n.length = std::min(n.length, endTick_ - n.start - 1);
        std::erase_if(notes, [](const Note& n) { return n.length <= 0; });
    }

    std::vector<std::vector<std::uint8_t>> chunks;
    std::vector<Event> conductor;
    conductor.push_back({0, 0, Meta(0x03, Text(title_))});
    const auto numerator = static_cast<std::uint8_t>(compound_ ? beats_ * 3 : beats_);
    const std::uint8_t denominator = compound_ ? 3 : 2;
    const std::uint8_t clocks = compound_ ? 36 : 24;
    conductor.push_back({0, 1, Meta(0x58, {numerator, denominator, clocks, 8})});
    conductor.push_back(
        {0, 2,
         Meta(0x59, {static_cast<std::uint8_t>(KeySignature(tonic_, scale_)),
                     static_cast<std::uint8_t>(scale_ == Major || scale_ == Mixolydian ? 0 : 1)})});
    for (const Tempo& t : tempi_) {
        const auto us = static_cast<std::uint32_t>(std::lround(60000000.0 / t.bpm));
        conductor.push_back(
            {t.tick, 3,
             Meta(0x51, {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8),
                         static_cast<std::uint8_t>(us)})});
    }
    chunks.push_back(Chunk(conductor, endTick_));

    const double gain = std::pow(10.0, levelDb / 40.0);
    int channel = 0;
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        const PartNotes& part = parts_[index];
        const bool drums = part.spec.program < 0;
        const int ch = drums ? DrumChannel : channel++;
        if (channel == DrumChannel) ++channel;
        if (only >= 0 && static_cast<int>(index) != only) continue;
        auto status = [&](int high) { return static_cast<std::uint8_t>(high | ch); };
        auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); };
        std::vector<Event> events;
        events.push_back({0, 0, Meta(0x03, Text(part.spec.name))});
        events.push_back({0, 1, {status(0xB0), 0, 0}});  // bank 0
        if (!drums) events.push_back({0, 2, {status(0xC0), byte(part.spec.program)}});
        events.push_back(
            {0, 3, {status(0xB0), 7, byte(static_cast<int>(std::lround(part.spec.volume * gain)))}});
        events.push_back({0, 3, {status(0xB0), 10, byte(part.spec.pan)}});
        events.push_back({0, 3, {status(0xB0), 91, byte(part.spec.reverb)}});
        events.push_back({0, 3, {status(0xB0), 93, byte(part.spec.chorus)}});
        events.push_back({0, 3, {status(0xB0), 11, 127}});
        for (const Control& c : part.controls)
            events.push_back({c.tick, 5, {status(0xB0), byte(c.controller), byte(c.value)}});
        for (const Note& n : part.notes) {
            events.push_back({n.start, 6, {status(0x90), byte(n.pitch), byte(n.velocity)}});
            // Releases are note-ons of velocity 0, so a run of notes shares one status byte.
            events.push_back({n.start + n.length, 4, {status(0x90), byte(n.pitch), 0}});
        }
        chunks.push_back(Chunk(events, endTick_));
    }

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    file.push_back(static_cast<std::uint8_t>(chunks.size() >> 8));
    file.push_back(static_cast<std::uint8_t>(chunks.size()));
    file.push_back(Ticks >> 8);
    file.push_back(Ticks & 0xFF);
    for (const auto& c : chunks) file.insert(file.end(), c.begin(), c.end());
    return file;
}

// ---- instruments --------------------------------------------------------------------------

enum Program {
    AcousticGrand = 0,
    BrightPiano = 1,
    ElectricPiano = 4,
    Celesta = 8,
    Glockenspiel = 9,
    Vibraphone = 11,
    Marimba = 12,
    Accordion = 21,
    NylonGuitar = 24,
    SteelGuitar = 25,
    CleanGuitar = 27,
    MutedGuitar = 28,
    AcousticBass = 32,
    FingerBass = 33,
    PickedBass = 34,
    Violin = 40,
    Viola = 41,
    Cello = 42,
    Contrabass = 43,
    Tremolo = 44,
    Pizzicato = 45,
    Harp = 46,
    Strings = 48,
    SlowStrings = 49,
    ChoirAahs = 52,
    VoiceOohs = 53,
    Trumpet = 56,
    Trombone = 57,
    MutedTrumpet = 59,
    FrenchHorn = 60,
    Brass = 61,
    SopranoSax = 64,
    AltoSax = 65,
    Oboe = 68,
    Bassoon = 70,
    Clarinet = 71,
    Piccolo = 72,
    Flute = 73,
    Recorder = 74,
    PanFlute = 75,
    Whistle = 78,
    Ocarina = 79,
    WarmPad = 89,
    Fiddle = 110,
    SteelDrums = 114,
    Drums = -1,
};

// General MIDI percussion.
enum Kit {
    Kick = 36,
    SideStick = 37,
    Snare = 38,
    Clap = 39,
    LowFloorTom = 41,
    ClosedHat = 42,
    LowTom = 45,
    PedalHat = 44,
    OpenHat = 46,
    MidTom = 47,
    HighTom = 50,
    Crash = 49,
    Ride = 51,
    RideBell = 53,
    Tambourine = 54,
    Splash = 55,
    Cowbell = 56,
    HighBongo = 60,
    LowBongo = 61,
    MuteConga = 62,
    HighConga = 63,
    LowConga = 64,
    Cabasa = 69,
    Maracas = 70,
    Claves = 75,
    HighWoodBlock = 76,
    LowWoodBlock = 77,
    Shaker = 82,
    Triangle = 81,
};

}  // namespace

namespace {

using Lines = std::vector<std::pair<int, const char*>>;

// ---- 1: a calm opener ---------------------------------------------------------------------
// F major. An arpeggiated introduction, a period for the flute, the vibraphone's
// ornamented answer, a middle part of two six-bar phrases, the tune in thirds over a new
// harmony, and a coda that echoes its first bar before a plagal close rings out.
void MorningOnTheRails(Score& s) {
    const int flute = s.AddPart({"Flute", Flute, 75, 72, 50, 10});
    const int horn = s.AddPart({"Horn", FrenchHorn, 77, 50, 55, 10});
    const int piano = s.AddPart({"Electric piano", ElectricPiano, 60, 40, 45, 30});
    const int strings = s.AddPart({"Strings", SlowStrings, 52, 86, 70, 10});
    const int bass = s.AddPart({"Bass", FingerBass, 80, 64, 25, 0});
    const int drums = s.AddPart({"Drums", Drums, 127, 64, 40, 0});

    const Span intro = s.Harmony("Imaj7 | IVmaj7 | Imaj7 | IVmaj7 V7sus4", 0.5);
    const Span a = s.Harmony("I | iii | IV | V | I | iii | ii7 V7 | I", 0.62);
    const Span a2 = s.Harmony("I | iii | IV | V | I | iii | ii7 V7 | I", 0.7);
    const Span b = s.Harmony("vi | iii | IV | vi | ii7 | V | vi | iii | IV | ii7 | V7sus4 | V7", 0.74);
    const Span a3 = s.Harmony("I | iii | IV | V | vi | IV | ii7 V7 | I", 0.8);
    const Span coda = s.Harmony("IV | I | IV | I | IVmaj7 | Imaj9 | Imaj9", 0.6);
    s.Shape(coda, 0.66, 0.42);

    MelodySpec tune;
    tune.cells = {"x--x-x--", "x-x-x---", "x---x---", "x-------", "x-x-x-x-", "xx-xx-x-"};
    tune.plan = "n0@4 s0-1 n1@3 c2:D r0 r1 n5@6 c3:T";
    tune.low = 65;
    tune.high = 89;
    const Melody theme = s.Compose(a, tune);
    s.Play(flute, theme, a);
    s.Play(horn, s.Ornament(theme, 0.5), a2);
    s.Play(strings, s.Counter(a2, 60, 72, 1), a2, 0, -12, 1.0);

    MelodySpec middle;
    middle.cells = {"x-x-x-x-", "x--x-x--", "x---x---", "xx-x--x-", "x-------"};
    middle.plan = "n0@5 s0+1 n1@6 n3@4 n2@3 c2:D n0@7 s6-1 n1@5 n3@3 n1@2 c4:D";
    middle.low = 65;
    middle.high = 91;
    s.Play(flute, s.Compose(b, middle), b);

    const Melody again = s.Syncopate(theme, 0.4);
    s.Play(flute, again, a3);
    s.Play(horn, s.Voice(again, a3, -2), a3, 0, -8);

    // The coda: the first bar twice, softer, then the flute's long tonic.
    const Melody echo = s.Excerpt(theme, 0, 1);
    s.Play(flute, echo, coda.Sub(0, 1), 0, -6);
    s.Play(horn, echo, coda.Sub(2, 1), 0, -10);
    s.Hit(flute, coda.first + 5, 0, 77, 2 * s.BarTicks() - Eighth, 70);
    s.Ritardando(coda.first + 4, 3, 0.72);

    s.Comp(piano, intro, "01234321", 53, 72, 4, 60, true);
    s.Comp(piano, {a.first, a3.End() - a.first}, "01234321", 53, 72, 4, 58, true);
    s.Comp(piano, coda.Sub(0, 5), "01234321", 53, 72, 4, 56, true);
    s.Comp(piano, coda.Sub(5, 1), "01234567", 53, 72, 4, 54, true);
    s.HoldChord(piano, coda.first + 6, 53, 76, 4, s.BarTicks() - Eighth, 50, 30);
    s.Comp(strings, b, "c-------", 55, 74, 3, 54);
    s.Comp(strings, a3, "c-------", 55, 74, 3, 56);
    s.Comp(strings, coda.Sub(0, 5), "c-------", 55, 74, 3, 52);
    s.HoldChord(strings, coda.first + 5, 53, 76, 4, 2 * s.BarTicks() - Eighth, 50);

    s.Bass(bass, intro.Sub(2, 2), "R-------", 66);
    s.Bass(bass, a, "R-----F-", 72);
    s.Bass(bass, a2, "R--R--F-", 72);
    s.Bass(bass, b, "R--R--FA", 74);
    s.Bass(bass, a3, "R--R--FA", 76);
    s.Bass(bass, coda.Sub(0, 5), "R-------", 68);
    s.Hit(bass, coda.first + 5, 0, 41, 2 * s.BarTicks() - Eighth, 66);

    const Lines soft = {{Kick, "x.......o.o....."},
                        {SideStick, "....o.......o..."},
                        {ClosedHat, "o.o.o.o.o.o.o.o."}};
    const Lines fill = {{Kick, "x.......o......."},
                        {SideStick, "....o...o.o.o.oo"},
                        {ClosedHat, "o.o.o.o........."}};
    s.Drums(drums, a2.Sub(0, 7), soft, 64);
    s.Drums(drums, a2.Sub(7, 1), fill, 64);
    s.Drums(drums, b.Sub(0, 11), soft, 66);
    s.Drums(drums, b.Sub(11, 1), fill, 66);
    s.Drums(drums, a3, soft, 68);
    s.Drums(drums, coda.Sub(0, 4), {{Kick, "x..............."}, {ClosedHat, "o...o...o...o..."}}, 60);
    s.Hit(drums, coda.first + 5, 0, Ride, Ticks, 52);
    s.End(3.5);
}

// ---- 2: a blues with a swing --------------------------------------------------------------
// G, twelve-bar choruses: a riff stated, repeated over the fourth and answered; the
// clarinet's head twice, the vibraphone's chorus, a stop-time chorus where the band only
// marks the bars, the head again, and a tag that turns around twice before a short button.
void MarbleHop(Score& s) {
    s.SetSwing(1.0 / 3.0);
    const int trumpet = s.AddPart({"Trumpet", Trumpet, 77, 70, 40, 10});
    const int sax = s.AddPart({"Alto sax", AltoSax, 80, 46, 50, 10});
    const int piano = s.AddPart({"Piano", AcousticGrand, 109, 58, 35, 0});
    const int bass = s.AddPart({"Double bass", AcousticBass, 79, 64, 25, 0});
    const int drums = s.AddPart({"Drums", Drums, 114, 64, 35, 0});

    const char* blues = "I7 | IV7 | I7 | I7 | IV7 | IV7 | I7 | VI7 | ii7 | V7 | I7 VI7 | ii7 V7";
    const Span intro = s.Harmony("I7 VI7 | ii7 V7 | I7 VI7 | ii7 V7", 0.55);
    const Span head = s.Harmony(blues, 0.68);
    const Span head2 = s.Harmony(blues, 0.72);
    const Span solo = s.Harmony(blues, 0.76);
    const Span stops = s.Harmony(blues, 0.74);
    const Span out = s.Harmony(blues, 0.8);
    const Span tag = s.Harmony("ii7 | V7 | I7 VI7 | ii7 V7 | ii7 | V7 | I7 VI7 | ii7 bII7 | I6", 0.78);

    MelodySpec riff;
    riff.cells = {"x-xx.x--", ".xx-x---", "x--x--x-", "x-----..", "x-x-xx-.", "xxxx-x--"};
    riff.plan = "n0@4 n1@2 r0 c3:M r0 r1 r2 c3:M n2@6 n5@4 n4@2 c3:T";
    riff.low = 62;
    riff.high = 84;
    const Melody theme = s.Compose(head, riff);
    s.Play(trumpet, Blue(theme, s.Random(), 0.6), head);
    const Melody second = Blue(s.Syncopate(theme, 0.3), s.Random(), 0.6);
    s.Play(trumpet, second, head2);
    s.Play(sax, s.Voice(second, head2, -2), head2, 0, -6);

    MelodySpec lines;
    lines.cells = {"xxxxxx-.", ".xxxx-x-", "x-xxxxx-", "x---.xxx", "xxx-x-..", "x-------"};
    lines.plan = "n0@5 n1@7 n3@4 n2@6 n4@8 c5:D n1@4 n0@6 n2@5 n3@3 n4@2 c5:T";
    lines.low = 60;
    lines.high = 86;
    lines.fill = 0.7;
    s.Play(sax, Blue(s.Compose(solo, lines), s.Random(), 0.5), solo);

    MelodySpec call;
    call.cells = {"x.x.x.x.", "..xx.xx.", "x-.xxx-.", "xxx.x---", "x-------"};
    call.plan = "n0@4 n1@3 n0@6 n3@4 n1@5 n2@3 n0@2 c3:M n2@6 n1@4 n3@2 c4:T";
    call.low = 62;
    call.high = 86;
    s.Play(trumpet, Blue(s.Compose(stops, call), s.Random(), 0.5), stops);

    const Melody last = Blue(s.Ornament(theme, 0.4), s.Random(), 0.6);
    s.Play(trumpet, last, out);
    s.Play(sax, s.Voice(last, out, -2), out, 0, -6);

    MelodySpec turn;
    turn.cells = {"x-xx-x--", ".x-x-x--", "x-------", "x......."};
    turn.plan = "n0@4 n1@3 n0@2 c2:T r0 r1 n0@3 n1@2 c3:T";
    turn.low = 62;
    turn.high = 84;
    const Melody tagLine = s.Compose(tag, turn);
    s.Play(trumpet, tagLine, tag);
    s.Play(sax, s.Voice(tagLine, tag, -2), tag, 0, -6);

    s.Comp(piano, intro, "c-.x....", 55, 72, 4, 62);
    s.Comp(piano, {head.first, stops.first - head.first}, "c-.x..x.", 55, 72, 4, 56);
    s.Comp(piano, stops.Sub(0, 8), "x.......", 55, 72, 4, 54);
    s.Comp(piano, stops.Sub(8, 4), "c-.x..x.", 55, 72, 4, 58);
    s.Comp(piano, out, ".x..c-.x", 55, 72, 4, 56);
    s.Comp(piano, tag.Sub(0, 8), "c-.x..x.", 55, 72, 4, 58);
    s.Comp(piano, tag.Sub(8, 1), "x.......", 55, 74, 4, 60);

    s.Bass(bass, intro, "R-F-R-F-", 70);
    s.Bass(bass, {head.first, stops.first - head.first}, "W-W-W-W-", 74);
    s.Bass(bass, stops.Sub(0, 8), "r.......", 68);
    s.Bass(bass, {stops.first + 8, tag.first + 8 - stops.first - 8}, "W-W-W-W-", 76);
    s.Bass(bass, tag.Sub(8, 1), "r.......", 70);

    const Lines swing = {{Ride, "x...x.x.x...x.x."}, {PedalHat, "....x.......x..."},
                         {Kick, "g...g...g...g..."}};
    const Lines fill = {{Ride, "x...x.x.x......."}, {Snare, "..........o.x.xo"},
                        {Kick, "g...g...g......."}};
    s.Drums(drums, intro, {{PedalHat, "....x.......x..."}, {Ride, "x...x.x.x...x.x."}}, 56);
    for (Span chorus : {head, head2, solo, out}) {
        s.Drums(drums, chorus.Sub(0, 11), swing, 62);
        s.Drums(drums, chorus.Sub(11, 1), fill, 62);
        s.Hit(drums, chorus.first, 0, Crash, Ticks, 60);
    }
    s.Drums(drums, stops.Sub(0, 8), {{Kick, "x..............."}, {Snare, "o..............."}}, 56);
    s.Drums(drums, stops.Sub(8, 4), swing, 64);
    s.Drums(drums, tag.Sub(0, 8), swing, 64);
    s.Hit(drums, tag.first + 8, 0, Crash, Ticks * 2, 62);
    s.Hit(drums, tag.first + 8, 0, Kick, Eighth, 70);
    s.Hit(drums, tag.first + 8, 0, Snare, Eighth, 62);
    s.End(2.5);
}

// ---- 3: a theme and its variations --------------------------------------------------------
// D minor, no drums. A theme of two five-bar phrases for the piano; the cello sings it in
// long notes over flowing piano; an interlude turns to F major, where the theme comes back
// in the major in octaves; the first phrase alone, quietly, and a close on D major.
void StillWater(Score& s) {
    const int melody = s.AddPart({"Piano melody", AcousticGrand, 127, 58, 55, 0});
    const int piano = s.AddPart({"Piano", AcousticGrand, 127, 54, 55, 0});
    const int cello = s.AddPart({"Cello", Cello, 82, 70, 60, 0});
    const int strings = s.AddPart({"Strings", SlowStrings, 53, 80, 70, 0});
    const int basses = s.AddPart({"Bass", AcousticBass, 108, 64, 50, 0});

    const char* themeHarmony = "i | iv7 | bVII | bIIImaj7 | V | bVI | iv | i_5 | V7 | i";
    const Span intro = s.Harmony("i | i", 0.56);
    const Span theme = s.Harmony(themeHarmony, 0.64);
    const Span var1 = s.Harmony(themeHarmony, 0.7);
    const Span turn = s.Harmony("bVI | bVII | V7/bIII | V7/bIII", 0.62);
    s.Key(65, Major);
    const Span var2 = s.Harmony("I | IVmaj7 | ii7 | V7sus4 V7 | I | vi | IV | ii7 | V7/vi | V7/vi", 0.7);
    s.Key(62, Minor);
    const Span back = s.Harmony("i | iv7 | bVII | bIIImaj7 | V", 0.6);
    const Span coda = s.Harmony("bVI | iv6 | V7sus4 V7 | I | I", 0.56);

    MelodySpec tune;
    tune.cells = {"x-x-x---", "x--xx-x-", "x---x-x-", "x-------", "x--x-x--"};
    tune.plan = "n0@4 n1@5 n4@3 n2@2 c3:D r0 s1-1 n1@4 n2@1 c3:T";
    tune.low = 62;
    tune.high = 86;
    const Melody line = s.Compose(theme, tune);
    s.Play(melody, line, theme, 0, 0, 0.98);
    s.Play(cello, s.Thin(line), var1, -12, 0, 1.0);
    const Melody major = s.Ornament(line, 0.5);
    s.Play(melody, major, var2, 0, -2, 0.95);
    s.Play(melody, major, var2, 12, -16, 0.95);
    s.Play(melody, s.Excerpt(line, 0, 5), back, 0, -4, 0.98);
    // The close: the third of the major chord, then the tonic high up.
    s.Hit(melody, coda.first + 2, 0, 67, s.BarTicks() / 2, 62);
    s.Hit(melody, coda.first + 2, s.BarTicks() / 2, 66, s.BarTicks() / 2, 60);
    s.Hit(melody, coda.first + 3, 0, 66, 2 * s.BarTicks() - Eighth, 58);
    s.Hit(melody, coda.first + 3, Ticks * 2, 86, 2 * s.BarTicks() - Ticks * 2 - Eighth, 50);

    s.Comp(piano, intro, "01230123", 50, 70, 3, 54, true);
    s.Comp(piano, theme, "0-1-2-1-", 48, 66, 3, 52, true);
    s.Comp(piano, var1, "0121312101213121", 50, 70, 3, 50, true);
    s.Comp(piano, turn, "0121312101213121", 50, 70, 3, 54, true);
    s.Comp(piano, var2, "01234321", 45, 64, 3, 46, true);
    s.Comp(piano, back, "0-1-2-1-", 48, 66, 3, 48, true);
    s.Comp(piano, coda.Sub(0, 3), "0-1-2-3-", 48, 66, 3, 46, true);
    s.HoldChord(piano, coda.first + 3, 45, 69, 4, 2 * s.BarTicks() - Eighth, 48, 60);

    s.Comp(strings, var1, "c-------", 55, 74, 3, 50);
    s.Comp(strings, turn, "c-------", 55, 74, 3, 54);
    s.Comp(strings, var2, "c---c---", 55, 76, 4, 56);
    s.Comp(strings, coda.Sub(0, 3), "c-------", 55, 74, 3, 46);
    s.HoldChord(strings, coda.first + 3, 50, 74, 4, 2 * s.BarTicks() - Eighth, 44);

    s.Bass(basses, theme, "R-------", 60);
    s.Bass(basses, var1, "R---F---", 66);
    s.Bass(basses, turn, "R-------", 66);
    s.Bass(basses, var2, "R---F---", 70);
    s.Bass(basses, back, "R-------", 58);
    s.Bass(basses, coda.Sub(0, 3), "R-------", 56);
    s.Hit(basses, coda.first + 3, 0, 38, 2 * s.BarTicks() - Eighth, 58);

    // Each phrase breathes: it slows a little into its cadence.
    for (Span phrase : {theme.Sub(0, 5), theme.Sub(5, 5), var1.Sub(5, 5), var2.Sub(5, 5)}) {
        s.SetTempo(s.TickOf(phrase.End() - 1), 64);
        s.SetTempo(s.TickOf(phrase.End()), 70);
    }
    s.Ritardando(coda.first, 4, 0.7);
    s.End(4.0);
}

// ---- 4: a waltz in rondo form -------------------------------------------------------------
// B-flat major. The refrain (sixteen bars) for the accordion, an episode in F for the
// violin over pizzicato, the refrain in two voices, a slower episode in G minor, the
// refrain's second half, and a hemiola that stops on the dominant before a quiet close.
void GutterWaltz(Score& s) {
    const int accordion = s.AddPart({"Accordion", Accordion, 104, 66, 45, 20});
    const int clarinet = s.AddPart({"Clarinet", Clarinet, 56, 54, 55, 10});
    const int piano = s.AddPart({"Piano", AcousticGrand, 101, 60, 40, 0});
    const int pizz = s.AddPart({"Pizzicato", Pizzicato, 70, 76, 50, 0});
    const int strings = s.AddPart({"Strings", SlowStrings, 55, 80, 65, 0});
    const int bass = s.AddPart({"Bass", AcousticBass, 87, 62, 30, 0});

    const char* refrain = "I | I | V7 | V7 | V7 | V7 | I | I | I | I7 | IV | iv | I_5 | V7 | I | I";
    const Span intro = s.Harmony("I | V7 | I | V7", 0.5);
    const Span a = s.Harmony(refrain, 0.64);
    s.Key(65, Major);
    const Span b = s.Harmony("I | vi | ii | V7 | I | vi | ii7 | V7 | IV | V | iii | vi | ii | V7 | I | V7/IV", 0.7);
    s.Key(70, Major);
    const Span a2 = s.Harmony(refrain, 0.72);
    s.Key(67, Minor);
    const Span c = s.Harmony("i | iv | V7 | i | i | iv | V7 | V7 | bVI | bIII | iv | V | i | iv | V7 | V7/bIII", 0.6);
    s.Key(70, Major);
    const Span a3 = s.Harmony("I | I7 | IV | iv | I_5 | V7 | I | I", 0.74);
    const Span close = s.Harmony("ii | . | V7 | V7 | I", 0.6);

    MelodySpec tune;
    tune.cells = {"x-----", "x-x-x-", "x--xx-", "x---x-", "xxx-x-", "xx-xx-"};
    tune.plan = "n1@4 n2@2 n1@6 n0@4 n3@3 n2@1 n1@4 c0:D r0 r1 r2 r3 n5@7 n2@5 n3@1 c0:T";
    tune.low = 65;
    tune.high = 89;
    const Melody refrainTune = s.Compose(a, tune);
    s.Play(accordion, refrainTune, a);
    const Melody ornamented = s.Ornament(refrainTune, 0.5);
    s.Play(clarinet, ornamented, a2, 12);
    s.Play(accordion, s.Voice(ornamented, a2, -2), a2, 0, -4);
    s.Play(accordion, s.Excerpt(refrainTune, 8, 8), a3);

    MelodySpec episode;
    episode.cells = {"x-x-x-", "x---xx", "x--x-x", "x-----", "xxxxx-"};
    episode.plan = "n0@4 n1@6 n2@5 c3:D n0@7 n1@5 n4@4 c3:D n2@3 n1@4 n0@6 n4@5 n2@4 n1@2 n0@1 c3:T";
    episode.low = 67;
    episode.high = 93;
    s.Play(clarinet, s.Compose(b, episode), b);

    MelodySpec minor;
    minor.cells = {"x---x-", "x-----", "x-xxx-", "x--x-x", "x-x-x-"};
    minor.plan = "n0@4 n2@3 n1@2 c1:D n3@4 n0@5 n2@4 c1:D n4@2 n0@3 n3@4 c1:D n0@4 n2@2 n4@1 c1:D";
    minor.low = 62;
    minor.high = 86;
    s.Play(accordion, s.Compose(c, minor), c, 0, -2);
    s.Play(clarinet, s.Counter(c, 62, 74, 1), c, 0, -8, 1.0);

    // The hemiola: two bars heard as three broad beats, then the dominant held and a quiet
    // tonic.
    const int bar = s.BarTicks();
    for (int k = 0; k < 3; ++k) {
        const int at = s.TickOf(close.first) + k * 2 * Ticks;
        s.AddNote(accordion, at, 2 * Ticks - 30, k < 2 ? 72 : 74, 80 - k * 2);
        s.AddNote(clarinet, at, 2 * Ticks - 30, k < 2 ? 84 : 86, 84 - k * 2);
    }
    s.Hit(clarinet, close.first + 2, 0, 89, 2 * bar - 40, 78);
    s.Hit(accordion, close.first + 2, 0, 77, 2 * bar - 40, 74);
    s.Hit(accordion, close.first + 4, 0, 70, bar + Ticks, 58);
    s.Hit(clarinet, close.first + 4, 0, 82, bar + Ticks, 54);
    s.Ritardando(close.first, 2, 0.8);
    s.SetTempo(s.TickOf(close.first + 2), 96);
    s.SetTempo(s.TickOf(close.first + 4), 120);

    for (Span part : {intro, a, a2, a3}) s.Comp(piano, part, "..c.c.", 55, 70, 3, 58);
    s.Comp(pizz, b, "..x.x.", 57, 72, 3, 66);
    s.Comp(strings, c, "c-----", 55, 72, 3, 50);
    s.Comp(pizz, c, "....x.", 57, 72, 3, 58);
    s.Comp(piano, close.Sub(0, 2), "c---c---c---", 55, 72, 3, 60);
    s.HoldChord(strings, close.first + 2, 55, 74, 4, 2 * bar - 40, 56);
    s.HoldChord(piano, close.first + 4, 53, 70, 3, bar + Ticks, 48);
    s.HoldChord(strings, close.first + 4, 53, 74, 3, bar + Ticks, 46);

    for (Span part : {intro, a, b, a2, a3}) s.Bass(bass, part, "R.....", 74);
    s.Bass(bass, c, "R---F-", 66);
    s.Bass(bass, close.Sub(0, 2), "R---R---R---", 72);
    s.Hit(bass, close.first + 2, 0, 41, 2 * bar - 40, 66);
    s.Hit(bass, close.first + 4, 0, 34, bar + Ticks, 56);
    // The episode in G minor goes more slowly.
    s.SetTempo(s.TickOf(c.first), 132);
    s.SetTempo(s.TickOf(c.End() - 2), 124);
    s.SetTempo(s.TickOf(a3.first), 152);
    s.End(3.0);
}

// ---- 5: a song with verses and a chorus ---------------------------------------------------
// A major, then B. A guitar introduction, two verses each lifted by a pre-chorus into the
// chorus, a bridge in half time, a drum break, the last chorus a tone higher with its line
// sung twice, and a big ending: a held chord over a tom roll.
void SunlitRun(Score& s) {
    const int lead = s.AddPart({"Recorder", Recorder, 56, 60, 50, 10});
    const int sax = s.AddPart({"Soprano sax", SopranoSax, 74, 72, 45, 10});
    const int guitar = s.AddPart({"Guitar", CleanGuitar, 49, 42, 40, 40});
    const int pad = s.AddPart({"Pad", WarmPad, 59, 86, 70, 40});
    const int bass = s.AddPart({"Bass", PickedBass, 65, 64, 20, 0});
    const int brass = s.AddPart({"Trumpets", Trumpet, 84, 64, 50, 0});
    const int drums = s.AddPart({"Drums", Drums, 88, 64, 35, 0});

    const char* verseHarmony = "I | V_3 | vi | IV | I | V_3 | IV | V";
    const char* pre = "ii | IV | ii | V7sus4 V";
    const char* chorusHarmony = "I | V | vi | IV | I | V | IV | V";
    const Span intro = s.Harmony("I | V | vi | IV", 0.6);
    const Span verse1 = s.Harmony(verseHarmony, 0.6);
    const Span pre1 = s.Harmony(pre, 0.7);
    const Span chorus1 = s.Harmony(chorusHarmony, 0.86);
    const Span verse2 = s.Harmony(verseHarmony, 0.64);
    const Span pre2 = s.Harmony(pre, 0.74);
    const Span chorus2 = s.Harmony(chorusHarmony, 0.9);
    const Span bridge = s.Harmony("vi | IV | I | V | vi | IV | ii | V7sus4", 0.66);
    const Span drumBreak = s.Harmony("V | V", 0.7);
    s.Key(71, Major);
    const Span chorus3 = s.Harmony(chorusHarmony, 0.94);
    const Span tag = s.Harmony("vi | IV | V | V | IV | IV | I | I", 0.92);

    MelodySpec verse;
    verse.cells = {"x.xx.x..", "..xx-x--", "x-x-x.x.", "x-----..", "x.x.x.x."};
    verse.plan = "n0@2 n1@4 n2@3 c3:M r0 r1 n4@1 c3:D";
    verse.low = 64;
    verse.high = 84;
    const Melody verseTune = s.Compose(verse1, verse);
    s.Play(sax, verseTune, verse1);
    s.Play(sax, s.Syncopate(s.Ornament(verseTune, 0.3), 0.4), verse2);

    MelodySpec rise;
    rise.cells = {"x-x-x-x-", "xxx-x---"};
    rise.plan = "n0@3 s0+1 s0+2 c1:D";
    rise.low = 64;
    rise.high = 88;
    const Melody preTune = s.Compose(pre1, rise);
    s.Play(lead, preTune, pre1, 0, -6);
    s.Play(lead, preTune, pre2, 0, -4);

    MelodySpec hook;
    hook.cells = {"x-x.x-x-", "x--x--x-", "x-x-x---", "x-------", ".xx-x-x-"};
    hook.plan = "n0@7 s0-1 n4@5 c2:D r0 s0-1 n1@4 c3:T";
    hook.low = 64;
    hook.high = 88;
    const Melody hookTune = s.Compose(chorus1, hook);
    for (Span c : {chorus1, chorus2}) {
        s.Play(lead, hookTune, c);
        s.Play(sax, hookTune, c, -12, -8);
    }
    s.Play(sax, s.Voice(hookTune, chorus2, -2), chorus2, 0, -10);

    MelodySpec bridgeSpec;
    bridgeSpec.cells = {"x---x---", "x-------", "x-x-x---", "x--x--x-"};
    bridgeSpec.plan = "n0@5 n1@4 n3@6 c1:D n0@5 n1@3 n2@2 c1:D";
    bridgeSpec.low = 64;
    bridgeSpec.high = 86;
    s.Play(lead, s.Compose(bridge, bridgeSpec), bridge, 0, -4);

    const Melody high = s.Syncopate(hookTune, 0.3);
    s.Play(lead, high, chorus3);
    s.Play(sax, s.Voice(high, chorus3, -2), chorus3, 0, -8);
    s.Play(lead, s.Excerpt(hookTune, 4, 4), tag.Sub(0, 4));
    s.Play(sax, s.Excerpt(hookTune, 4, 4), tag.Sub(0, 4), -12, -8);
    s.Hit(lead, tag.first + 6, 0, 83, 2 * s.BarTicks() - Eighth, 92);
    s.Hit(sax, tag.first + 6, 0, 75, 2 * s.BarTicks() - Eighth, 80);

    s.Comp(guitar, intro, "0.12.1201.12.121", 52, 72, 4, 66);
    s.Comp(guitar, {verse1.first, pre1.End() - verse1.first}, "0.12.1201.12.121", 52, 72, 4, 60);
    s.Comp(guitar, chorus1, "D.DU.UDU", 52, 72, 4, 62);
    s.Comp(guitar, {verse2.first, pre2.End() - verse2.first}, "D.DU.UDU", 52, 72, 4, 56);
    s.Comp(guitar, chorus2, "D.DU.UDU", 52, 72, 4, 64);
    s.Comp(guitar, bridge, "D-----.U", 52, 72, 4, 58);
    s.Comp(guitar, {chorus3.first, 12}, "D.DU.UDU", 52, 72, 4, 66);
    s.Comp(pad, {verse2.first, drumBreak.first - verse2.first}, "c-------", 55, 76, 3, 50);
    s.Comp(pad, {chorus3.first, 14}, "c-------", 55, 76, 3, 54);
    s.Comp(brass, chorus3, "x..x..x.", 55, 72, 3, 60);
    s.Comp(brass, tag.Sub(0, 4), "x..x..x.", 55, 72, 3, 62);
    for (int part : {guitar, pad, brass}) s.HoldChord(part, tag.first + 6, 52, 76, 4, 2 * s.BarTicks() - Eighth, 74);

    s.Bass(bass, intro.Sub(2, 2), "R-R-R-R-", 70);
    s.Bass(bass, verse1, "R--R--R-", 72);
    s.Bass(bass, pre1, "RRRRRRRR", 72);
    s.Bass(bass, chorus1, "RRRRRRRO", 78);
    s.Bass(bass, verse2, "R--R-RR-", 74);
    s.Bass(bass, pre2, "RRRRRRRR", 74);
    s.Bass(bass, chorus2, "RRRRRRRO", 80);
    s.Bass(bass, bridge, "R-------", 72);
    s.Bass(bass, drumBreak, "R.....R.", 76);
    s.Bass(bass, {chorus3.first, 12}, "RRRRRRRO", 82);
    s.Hit(bass, tag.first + 6, 0, 47, 2 * s.BarTicks() - Eighth, 84);

    const Lines hats = {{ClosedHat, "x.o.x.o.x.o.x.o."}};
    const Lines verseBeat = {{Kick, "X.....x.X......."}, {SideStick, "....x.......x..."},
                             {ClosedHat, "x.o.x.o.x.o.x.o."}};
    const Lines beat = {{Kick, "X.....x.X.x....."}, {Snare, "....X.......X..."},
                        {ClosedHat, "x.o.x.o.x.o.x.o."}, {OpenHat, "..............o."}};
    const Lines chorusBeat = {{Kick, "X.....x.X.x....."}, {Snare, "....X.......X..."},
                              {OpenHat, "x.x.x.x.x.x.x.x."}};
    const Lines half = {{Kick, "X.........x....."}, {Snare, "........X......."},
                        {Ride, "x...x...x...x..."}};
    const Lines fill = {{Kick, "X.....x.X......."}, {Snare, "....X.......o.xx"},
                        {HighTom, "........x.x....."}, {MidTom, "..........o.x..."},
                        {LowTom, "............x.x."}};
    const Lines roll = {{Snare, "o.o.o.o.o.o.o.o."}, {Kick, "X.......X......."}};
    s.Drums(drums, intro, hats, 60);
    s.Drums(drums, verse1, verseBeat, 62);
    s.Drums(drums, pre1.Sub(0, 3), beat, 64);
    s.Drums(drums, pre1.Sub(3, 1), fill, 66);
    s.Drums(drums, chorus1.Sub(0, 7), chorusBeat, 66);
    s.Drums(drums, chorus1.Sub(7, 1), fill, 66);
    s.Drums(drums, verse2, beat, 62);
    s.Drums(drums, pre2.Sub(0, 3), roll, 64);
    s.Drums(drums, pre2.Sub(3, 1), fill, 66);
    s.Drums(drums, chorus2.Sub(0, 7), chorusBeat, 68);
    s.Drums(drums, chorus2.Sub(7, 1), fill, 68);
    s.Drums(drums, bridge, half, 62);
    s.Drums(drums, drumBreak.Sub(0, 1), beat, 70);
    s.Drums(drums, drumBreak.Sub(1, 1), fill, 72);
    s.Drums(drums, {chorus3.first, 15}, chorusBeat, 70);
    s.Drums(drums, tag.Sub(5, 1), {{HighTom, "x.x.x.x........."}, {MidTom, "........x.x....."},
                                   {LowTom, "............x.x."}, {Kick, "X.......X......."}}, 72);
    for (Span c : {chorus1, chorus2, chorus3}) s.Hit(drums, c.first, 0, Crash, Ticks, 56);
    s.Hit(drums, tag.first + 6, 0, Crash, 2 * s.BarTicks(), 64);
    s.Hit(drums, tag.first + 6, 0, Kick, Eighth, 72);
    s.Ritardando(tag.first + 5, 2, 0.75);
    s.End(3.0);
}

// ---- 6: an evening song in six-eight ------------------------------------------------------
// E minor. A harp ostinato, verses of two six-bar phrases for the oboe and then the flute,
// a middle part in G major where the two answer each other, a last verse with the flute
// echoing the oboe's phrase ends, and a coda that thins away to the harp alone.
void Lanterns(Score& s) {
    const int oboe = s.AddPart({"Oboe", Oboe, 75, 58, 55, 0});
    const int flute = s.AddPart({"Flute", Flute, 75, 74, 60, 0});
    const int harp = s.AddPart({"Harp", Harp, 84, 50, 55, 0});
    const int choir = s.AddPart({"Voices", VoiceOohs, 64, 82, 80, 0});
    const int bass = s.AddPart({"Bass", AcousticBass, 100, 64, 40, 0});

    const char* verseHarmony = "i | iv | bVII | bIII | iv | V | i | iv | bVI | bVII | V | i";
    const Span intro = s.Harmony("i | bVI | i | V", 0.55);
    const Span verse1 = s.Harmony(verseHarmony, 0.62);
    const Span verse2 = s.Harmony(verseHarmony, 0.7);
    s.Key(67, Major);
    const Span middle = s.Harmony("I | V | vi | IV | I | V | IV | V7/vi", 0.74);
    s.Key(64, Minor);
    const Span verse3 = s.Harmony(verseHarmony, 0.72);
    const Span coda = s.Harmony("i | bVI | i | bVI | i | iv | i | i", 0.6);
    s.Shape(coda, 0.6, 0.35);

    MelodySpec verse;
    verse.cells = {"x--x-x", "x-xx-x", "x--x--", "x-----", "xxxx-x"};
    verse.plan = "n0@4 n1@5 n0@3 n1@2 n2@1 c3:D r0 r1 n0@6 n4@4 n2@2 c3:T";
    verse.low = 62;
    verse.high = 84;
    const Melody tune = s.Compose(verse1, verse);
    s.Play(oboe, tune, verse1);
    s.Play(flute, s.Ornament(tune, 0.6), verse2, 12, -4);

    MelodySpec dialogue;
    dialogue.cells = {"x-xx-x", "x--x--", "x-----", "xxx--x"};
    dialogue.plan = "n0@4 c1:D s0+2 c2:D n3@6 n1@5 n0@3 c2:D";
    dialogue.low = 62;
    dialogue.high = 86;
    const Melody answer = s.Compose(middle, dialogue);
    s.Play(oboe, s.Excerpt(answer, 0, 2), middle);
    s.Play(flute, s.Excerpt(answer, 2, 2, 2), middle, 12, -6);
    s.Play(oboe, s.Excerpt(answer, 4, 2, 4), middle);
    s.Play(flute, s.Excerpt(answer, 6, 2, 6), middle, 12, -6);
    s.Play(oboe, s.Voice(s.Excerpt(answer, 6, 2, 6), middle, -2), middle, 0, -4);

    const Melody last = s.Syncopate(tune, 0.3);
    s.Play(oboe, last, verse3);
    // The flute echoes each phrase's fourth bar while the oboe holds its cadence.
    s.Play(flute, s.Excerpt(tune, 4, 1, 5), verse3, 12, -10);
    s.Play(flute, s.Excerpt(tune, 10, 1, 11), verse3, 12, -10);

    s.Play(oboe, s.Excerpt(tune, 0, 2), coda, 0, -8);
    s.Play(flute, s.Excerpt(tune, 0, 1, 2), coda, 12, -16);
    s.Hit(oboe, coda.first + 4, 0, 64, 2 * s.BarTicks() - Eighth, 54);

    s.Comp(harp, intro, "012345", 47, 66, 3, 64, true);
    s.Comp(harp, verse1, "012345", 47, 66, 3, 60, true);
    s.Comp(harp, verse2, "012345012543", 47, 66, 3, 60, true);
    s.Comp(harp, middle, "0-2-4-", 47, 66, 3, 62, true);
    s.Comp(harp, verse3, "012345012543", 47, 66, 3, 60, true);
    s.Comp(harp, coda.Sub(0, 6), "012345", 47, 66, 3, 56, true);
    s.Comp(harp, coda.Sub(6, 1), "0-1-2-", 47, 66, 3, 46, true);
    s.HoldChord(harp, coda.first + 7, 40, 64, 3, s.BarTicks(), 44, 60);
    s.Comp(choir, {verse2.first, coda.first + 4 - verse2.first}, "c-----", 55, 74, 3, 52);

    s.Bass(bass, intro.Sub(2, 2), "R-----", 60);
    for (Span part : {verse1, verse2, middle, verse3}) s.Bass(bass, part, "R--F--", 66);
    s.Bass(bass, coda.Sub(0, 6), "R-----", 58);

    // The whole ensemble fades, and the harp is left on its own.
    for (int part : {oboe, flute, choir, bass})
        s.Swell(part, s.TickOf(coda.first + 2), s.TickOf(coda.first + 7), 127, 40);
    s.Swell(harp, s.TickOf(coda.first + 4), s.TickOf(coda.End()), 127, 80);
    s.Ritardando(coda.first + 6, 2, 0.8);
    s.End(4.0);
}

// ---- 7: a bossa by the sea ----------------------------------------------------------------
// E-flat major. Guitar alone, then a song form of A A B A with seventh chords: the marimba
// sings, the flute answers, the bridge goes to the subdominant, the flute has a chorus of its
// own, and the last A ends deceptively on the flat sixth before the tonic is let ring.
void TealHarbour(Score& s) {
    const int marimba = s.AddPart({"Marimba", Marimba, 97, 60, 40, 0});
    const int flute = s.AddPart({"Flute", Flute, 76, 72, 50, 0});
    const int guitar = s.AddPart({"Guitar", NylonGuitar, 92, 46, 40, 10});
    const int vibes = s.AddPart({"Vibraphone", Vibraphone, 110, 78, 50, 20});
    const int strings = s.AddPart({"Strings", SlowStrings, 56, 82, 65, 0});
    const int bass = s.AddPart({"Bass", AcousticBass, 82, 64, 25, 0});
    const int drums = s.AddPart({"Percussion", Drums, 87, 64, 35, 0});

    const char* aHarmony = "Imaj7 | Imaj7 | ii7 | V7 | iii7 | VI7 | ii7 | V7";
    const char* a2Harmony = "Imaj7 | Imaj7 | ii7 | V7 | iii7 | VI7 | ii7 V7 | Imaj7";
    const Span intro = s.Harmony("Imaj7 | IVmaj7 | Imaj7 | V7sus4", 0.55);
    const Span a = s.Harmony(aHarmony, 0.62);
    const Span a2 = s.Harmony(a2Harmony, 0.66);
    const Span b = s.Harmony("IVmaj7 | iv7 | iii7 | VI7 | ii7 | V7/V | ii7 | V7", 0.7);
    const Span a3 = s.Harmony(a2Harmony, 0.7);
    const Span solo = s.Harmony(aHarmony, 0.74);
    const Span a4 = s.Harmony("Imaj7 | Imaj7 | ii7 | V7 | iii7 | VI7 | ii7 | V7", 0.72);
    const Span ending = s.Harmony("bVImaj7 | bVImaj7 | ii7 | V7 | Imaj9 | Imaj9", 0.6);

    MelodySpec song;
    song.cells = {"x--x--x-", ".x---x--", "x-x--x--", "x-------", "x--x-x--"};
    song.plan = "n0@4 n1@6 n2@5 c3:D s0-1 n1@4 n2@3 c3:D";
    song.low = 63;
    song.high = 87;
    const Melody tune = s.Compose(a, song);
    s.Play(marimba, tune, a);
    MelodySpec close = song;
    close.plan = "n0@4 n1@6 n2@5 c3:D s0-1 n1@4 n4@2 c3:T";
    const Melody tune2 = s.Compose(a2, close);
    s.Play(marimba, tune2, a2);
    s.Play(vibes, s.Counter(a2, 67, 79, 1), a2, 0, -8, 1.0);

    MelodySpec bridgeSpec;
    bridgeSpec.cells = {"x-x-x---", ".x-x-x--", "x---x---", "x-------"};
    bridgeSpec.plan = "n0@5 n1@4 n0@3 c3:D n0@6 n1@5 n2@4 c3:D";
    bridgeSpec.low = 63;
    bridgeSpec.high = 87;
    s.Play(flute, s.Compose(b, bridgeSpec), b, 0, 0);
    s.Play(vibes, s.Counter(b, 58, 70, 2), b, 0, -6, 0.9);

    s.Play(flute, s.Ornament(tune2, 0.4), a3, 0, 2);
    s.Play(vibes, s.Voice(tune2, a3, -2), a3, -12, -2);

    MelodySpec improv;
    improv.cells = {"x.xxx.x.", ".xxx-x.x", "xx-xx-x-", "x--.xxxx", "x-------"};
    improv.plan = "n0@4 n1@6 n2@7 c4:D n3@5 n1@4 n2@2 c4:D";
    improv.low = 65;
    improv.high = 91;
    improv.fill = 0.6;
    s.Play(flute, s.Compose(solo, improv), solo);

    const Melody last = s.Syncopate(tune, 0.4);
    s.Play(marimba, last, a4);
    s.Play(flute, s.Voice(last, a4, -2), a4, 12, -8);
    // The deceptive close, then the tonic.
    s.Hit(marimba, ending.first, 0, 75, s.BarTicks() - 40, 74);
    s.Hit(flute, ending.first + 1, Ticks, 79, s.BarTicks() + Ticks, 66);
    s.Hit(marimba, ending.first + 3, 0, 72, Ticks, 70);
    s.Hit(marimba, ending.first + 3, Ticks, 70, Ticks * 3, 70);
    s.Hit(marimba, ending.first + 4, 0, 75, 2 * s.BarTicks() - Eighth, 68);
    s.Hit(flute, ending.first + 4, Ticks, 82, 2 * s.BarTicks() - Ticks - Eighth, 56);

    const char* thumb = "b.......b.......";
    const char* chords = "..c..c....c..c..";
    s.Comp(guitar, {intro.first, ending.first + 4 - intro.first}, thumb, 52, 70, 4, 62);
    s.Comp(guitar, {intro.first, ending.first + 4 - intro.first}, chords, 52, 70, 4, 56);
    s.Comp(guitar, ending.Sub(4, 1), "D-------", 50, 72, 5, 58);
    s.HoldChord(guitar, ending.first + 5, 50, 72, 5, s.BarTicks() - Eighth, 46, 40);
    for (Span part : {b, a3, a4}) s.Comp(strings, part, "c-------", 55, 74, 3, 48);
    s.HoldChord(strings, ending.first, 55, 74, 4, 2 * s.BarTicks() - 40, 50);
    s.HoldChord(strings, ending.first + 4, 55, 76, 4, 2 * s.BarTicks() - Eighth, 46);

    s.Bass(bass, intro.Sub(2, 2), "R--F----", 66);
    s.Bass(bass, {a.first, ending.first + 4 - a.first}, "R--FF--A", 72);
    s.Hit(bass, ending.first + 4, 0, 39, 2 * s.BarTicks() - Eighth, 66);

    const Lines bossa = {{Kick, "x..x....x..x...."}, {SideStick, "o..o..o...o..o.."},
                         {Shaker, "oxoooxoooxoooxoo"}};
    const Lines lighter = {{SideStick, "o..o..o...o..o.."}, {Shaker, "o.o.o.o.o.o.o.o."}};
    s.Drums(drums, a, lighter, 60);
    s.Drums(drums, {a2.first, ending.first - a2.first}, bossa, 62);
    s.Drums(drums, ending.Sub(0, 4), lighter, 56);
    s.Hit(drums, ending.first + 4, 0, Triangle, Ticks * 4, 44);
    s.Ritardando(ending.first + 2, 3, 0.8);
    s.End(3.5);
}

// ---- 8: a set of jigs ---------------------------------------------------------------------
// D major and E dorian. The first tune in two eight-bar strains, each played twice with a
// first and a second ending; again with the whistle leading and the fiddle ornamenting; a
// second tune in E dorian; the first strain once more, faster; a run up to the last chord.
void GoldRushJig(Score& s) {
    const int fiddle = s.AddPart({"Fiddle", Fiddle, 99, 58, 40, 0});
    const int whistle = s.AddPart({"Whistle", Whistle, 55, 72, 45, 0});
    const int guitar = s.AddPart({"Guitar", SteelGuitar, 75, 44, 35, 10});
    const int bass = s.AddPart({"Bass", AcousticBass, 76, 64, 25, 0});
    const int drums = s.AddPart({"Bodhran", Drums, 69, 64, 30, 0});

    const char* strainA = "I | V | I | IV V | I | V | IV V | V | I | V | I | IV V | I | V | IV V | I";
    const char* strainB = "IV | I | IV | V | IV | I | ii V | I | IV | I | IV | V | IV | I | ii V | I";
    const Span intro = s.Harmony("I | V", 0.6);
    const Span a1 = s.Harmony(strainA, 0.7);
    const Span b1 = s.Harmony(strainB, 0.74);
    const Span a2 = s.Harmony(strainA, 0.76);
    const Span b2 = s.Harmony(strainB, 0.8);
    s.Key(64, Dorian);
    const Span c = s.Harmony("i | bVII | i | bVII | i | bVII | IV bVII | i | i | bVII | i | bVII | i | bVII | IV bVII | i", 0.74);
    const Span d = s.Harmony("bIII | bVII | IV | i | bIII | bVII | IV bVII | i | bIII | bVII | IV | i | bIII | bVII | IV bVII | i", 0.78);
    s.Key(62, Major);
    const Span a3 = s.Harmony(strainA, 0.84);
    const Span run = s.Harmony("V | I", 0.9);

    MelodySpec jig;
    jig.cells = {"xxxxxx", "x-xx-x", "xxxx-x", "x--x--", "x-x-xx", "x-----"};
    jig.plan = "n0@4 n0@6 n1@5 n2@3 r0 r1 n4@2 c3:D r0 r1 r2 r3 r4 r5 n4@2 c5:T";
    jig.low = 62;
    jig.high = 86;
    jig.fill = 0.6;
    const Melody tuneA = s.Compose(a1, jig);
    MelodySpec jigB = jig;
    jigB.plan = "n0@7 n1@8 n0@6 n2@5 r0 n1@9 n4@5 c3:T r0 r1 r2 r3 r0 n1@6 n2@4 c5:T";
    const Melody tuneB = s.Compose(b1, jigB);
    s.Play(fiddle, tuneA, a1, 0, 0, 0.85);
    s.Play(fiddle, Graces(tuneB, s.Random(), 0.25), b1, 0, 0, 0.85);
    s.Play(whistle, Graces(tuneA, s.Random(), 0.3), a2, 12, -2, 0.85);
    s.Play(fiddle, s.Voice(Graces(tuneA, s.Random(), 0.2), a2, -2), a2, 0, -6, 0.85);
    s.Play(whistle, Graces(tuneB, s.Random(), 0.3), b2, 12, -2, 0.85);
    s.Play(fiddle, s.Thin(tuneB), b2, -12, -8, 0.9);

    MelodySpec dorian;
    dorian.cells = {"xxxxxx", "x-xxxx", "x--xxx", "xx-x-x", "x-----"};
    dorian.plan = "n0@4 n1@3 n0@2 n2@4 r0 r1 n3@1 c4:T r0 r1 r2 r3 n0@7 n1@5 n3@2 c4:T";
    dorian.low = 62;
    dorian.high = 86;
    dorian.fill = 0.5;
    const Melody tuneC = s.Compose(c, dorian);
    MelodySpec dorianB = dorian;
    dorianB.plan = "n0@5 n1@7 n3@6 c4:T n0@5 n2@4 n1@2 c4:T r0 r1 n2@8 c4:T r0 r1 n3@3 c4:T";
    const Melody tuneD = s.Compose(d, dorianB);
    s.Play(whistle, tuneC, c, 12, -2, 0.85);
    s.Play(fiddle, s.Counter(c, 57, 69, 2), c, 0, -10, 0.9);
    s.Play(fiddle, Graces(tuneD, s.Random(), 0.3), d, 0, 0, 0.85);
    s.Play(whistle, s.Thin(tuneD), d, 12, -10, 0.9);

    s.Play(fiddle, Graces(tuneA, s.Random(), 0.3), a3, 0, 0, 0.85);
    s.Play(whistle, tuneA, a3, 12, -6, 0.85);
    // The run: up the scale in both, then the tonic struck together.
    for (int e = 0; e < 6; ++e) {
        const int step[6] = {69, 71, 73, 74, 76, 78};
        s.Hit(fiddle, run.first, e * Eighth, step[e], Eighth - 20, 84 + e * 2);
        s.Hit(whistle, run.first, e * Eighth, step[e] + 12, Eighth - 20, 80 + e * 2);
    }
    s.Hit(fiddle, run.first + 1, 0, 74, Ticks + Eighth, 96);
    s.Hit(whistle, run.first + 1, 0, 86, Ticks + Eighth, 92);

    s.Comp(guitar, intro, "D.UD.U", 50, 69, 4, 66);
    s.Comp(guitar, {a1.first, run.first - a1.first}, "D.UD.U", 50, 69, 4, 60);
    s.Comp(guitar, run.Sub(0, 1), "D.UD.U", 50, 69, 4, 66);
    s.Comp(guitar, run.Sub(1, 1), "D-----", 50, 69, 5, 78);
    s.Bass(bass, {a1.first, run.first - a1.first}, "R--F--", 74);
    s.Bass(bass, run, "R--R--", 80);

    const Lines bodhran = {{LowFloorTom, "x.o.o.x.o.o."}, {Kick, "x.....o....."},
                           {Tambourine, "....o.....o."}};
    const Lines rollFill = {{LowFloorTom, "x.o.o.x.xoxo"}, {Kick, "x.....x....."},
                            {HighTom, "........o.o."}};
    s.Drums(drums, intro, {{LowFloorTom, "x.o.o.x.o.o."}}, 64);
    for (Span part : {a1, b1, a2, b2, c, d, a3}) {
        s.Drums(drums, part.Sub(0, 15), bodhran, 64);
        s.Drums(drums, part.Sub(15, 1), rollFill, 66);
    }
    s.Drums(drums, run.Sub(0, 1), rollFill, 70);
    s.Hit(drums, run.first + 1, 0, Kick, Eighth, 92);
    s.Hit(drums, run.first + 1, 0, Crash, Ticks * 3, 80);
    // The last strain presses on.
    s.SetTempo(s.TickOf(a3.first), 160);
    s.SetTempo(s.TickOf(a3.first + 8), 164);
    s.End(2.5);
}

struct Piece {
    const char* title;
    int tonic;
    Scale scale;
    int beats;
    bool compound;
    double bpm;
    std::uint32_t seed;
    void (*compose)(Score&);
    double levelDb;  // the whole mix raised or lowered to meet the others' loudness
};

const Piece kPieces[8] = {
    {"Morning on the Rails", 65, Major, 4, false, 84, 11, MorningOnTheRails, -0.6},
    {"Marble Hop", 67, Major, 4, false, 116, 22, MarbleHop, -1.45},
    {"Still Water", 62, Minor, 4, false, 70, 33, StillWater, -0.25},
    {"Gutter Waltz", 70, Major, 3, false, 152, 44, GutterWaltz, -1.05},
    {"Sunlit Run", 69, Major, 4, false, 128, 55, SunlitRun, -1.2},
    {"Lanterns", 64, Minor, 2, true, 90, 66, Lanterns, -0.9},
    {"Teal Harbour", 63, Major, 4, false, 100, 77, TealHarbour, 0},
    {"Gold Rush Jig", 62, Major, 2, true, 156, 88, GoldRushJig, -2.3},
};

}  // namespace

int main(int argc, char** argv) {
    const bool parts = argc == 3 && std::strcmp(argv[2], "--parts") == 0;
    if (argc != 2 && !parts) {
        std::fprintf(stderr, "usage: %s <output directory> [--parts]\n", argv[0]);
        return 2;
    }
    int failures = 0;
    auto write = [&](const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (file && std::fclose(file) != 0) ok = false;
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    };
    for (int i = 0; i < 8; ++i) {
        const Piece& piece = kPieces[i];
        Score score(piece.title, piece.tonic, piece.scale, piece.beats, piece.compound, piece.bpm,
                    piece.seed);
        piece.compose(score);
        const std::string stem = std::string(argv[1]) + "/VantMusic" + std::to_string(i + 1);
        write(stem + ".mid", score.Write(piece.levelDb));
        // For balancing the mix: each part on its own, and the length of the piece.
        if (parts) {
            for (int p = 0; p < score.Parts(); ++p)
                write(stem + "-part" + std::to_string(p) + ".mid", score.Write(piece.levelDb, p));
            std::printf("%d %s: %d bars, %.1f s\n", i + 1, piece.title, score.Bars(), score.Seconds());
        }
    }
    return failures == 0 ? 0 : 1;
}
