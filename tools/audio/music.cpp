// vantaro-music: composes the game's eight background tracks and writes them as
// <outdir>/VantMusic1.mid .. VantMusic8.mid (standard MIDI files, format 1).
//
// A small composition engine: each song is described by its key, metre, tempo, two chord
// progressions (the A and B sections), a band of General MIDI instruments with a playing
// style for each, and a seed. From that the engine builds the form (intro, A A B A, then
// further B A pairs while the song stays within its length, and a coda with a slowing final
// cadence), invents a motif for each section from the scale and the chords, and lays out
// accompaniment, bass and drums bar by bar. A fixed random generator makes every run write
// the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int Ticks = 480;  // per quarter note
constexpr int Eighth = Ticks / 2;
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
    double Unit() { return static_cast<double>(Next()) / 16777216.0; }
    bool Chance(double p) { return Unit() < p; }
};

// ---- song descriptions --------------------------------------------------------------------

enum class Role { Lead, Lead2, Accomp, Pad, Bass, Drums };
enum class Style {
    None,
    Arpeggio,  // broken chords in eighths under the sustain pedal
    HarpRun,   // rising broken chords across the bar
    OffBeats,  // short chords on the weak beats (waltz, oom-pah)
    Strum,     // guitar strums, down and up
    Sustain,   // held chords
    Roots,     // bass: root, then fifth at mid-bar
    Walking,   // bass: a note on every beat, leading into the next chord
    Pumping,   // bass: driving eighths
    Long,      // bass: one root per chord, held
    Waltz,     // bass: root on the downbeat only
};
enum class Groove { None, Soft, Swing, Pop, Bossa, Jig };

struct Part {
    Role role;
    int program;  // General MIDI program, 0-based
    int volume, pan, reverb, chorus;
    Style style;
    int fromPass;  // the pass of the form in which this part comes in (0 = the intro)
    int shift;     // semitones added to every note (for leads: the octave it sounds in)
    const char* name;
};

struct SongDef {
    const char* title;
    int tonic;  // MIDI note of the tonic near middle C
    bool minor;
    int beats;      // beats per bar
    bool compound;  // beats are dotted quarters (6/8)
    double bpm;     // quarter notes per minute
    double swing;   // 0 straight; 1/3 delays off-beat eighths to a triplet feel
    int keySignature;
    const char* progressionA;  // one token per bar: degrees 1..7, "2/5" splits a bar
    const char* progressionB;
    int introBars;
    double density;  // how often the melody moves on off-beats
    int leadLow, leadHigh;
    Groove groove;
    int grooveFromPass;
    double seconds;  // the form grows by B A pairs while the whole stays within this
    std::uint32_t seed;
    Part parts[7];
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// General MIDI programs used below.
enum Program {
    AcousticGrand = 0,
    ElectricPiano = 4,
    Vibraphone = 11,
    Marimba = 12,
    Accordion = 21,
    NylonGuitar = 24,
    SteelGuitar = 25,
    CleanGuitar = 27,
    AcousticBass = 32,
    FingerBass = 33,
    Violin = 40,
    Cello = 42,
    Contrabass = 43,
    Pizzicato = 45,
    Harp = 46,
    Strings = 48,
    SlowStrings = 49,
    ChoirAahs = 52,
    FrenchHorn = 60,
    Oboe = 68,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
    Recorder = 74,
    WarmPad = 89,
    Fiddle = 110,
};

// Columns: title; tonic, minor; beats, compound, tempo, swing, key signature; progressions
// A and B; intro bars, melody density, lead range; groove and the pass it comes in at; the
// longest the song may grow to; seed. Then the band.
// clang-format off
const SongDef kSongs[8] = {
    // 1: a calm opener.
    {"Morning on the Rails", 65, false, 4, false, 80, 0.0, -1,
     "1 5 6 4 1 5 2/4 5/1", "6 4 1 5 6 4 2 5",
     4, 0.3, 65, 84, Groove::Soft, 2, 170, 11,
     {{Role::Lead,   Flute,         92, 64, 50, 10, Style::None,     1, 0, "Flute"},
      {Role::Lead2,  Vibraphone,    88, 70, 55, 20, Style::None,     1, 0, "Vibraphone"},
      {Role::Accomp, ElectricPiano, 84, 50, 45, 30, Style::Arpeggio, 0, 0, "Electric piano"},
      {Role::Pad,    SlowStrings,   62, 80, 70, 10, Style::Sustain,  1, 0, "Strings"},
      {Role::Bass,   FingerBass,    88, 60, 25,  0, Style::Roots,    0, 0, "Bass"},
      {Role::Drums,  0,             70, 64, 40,  0, Style::None,     2, 0, "Drums"}}},
    // 2: jaunty, with a swing.
    {"Marble Hop", 67, false, 4, false, 116, 1.0 / 3.0, 1,
     "1 6 2 5 1 6 2/5 1", "4 4 1 6 2 5 3/6 2/5",
     2, 0.5, 62, 81, Groove::Swing, 1, 150, 22,
     {{Role::Lead,   Clarinet,      92, 64, 40, 10, Style::None,     1, 0, "Clarinet"},
      {Role::Lead2,  Vibraphone,    90, 72, 50, 20, Style::None,     1, 0, "Vibraphone"},
      {Role::Accomp, AcousticGrand, 80, 52, 35,  0, Style::OffBeats, 0, 0, "Piano"},
      {Role::Bass,   AcousticBass,  96, 64, 25,  0, Style::Walking,  0, 0, "Double bass"},
      {Role::Drums,  0,             66, 64, 35,  0, Style::None,     1, 0, "Drums"}}},
    // 3: thoughtful, in a minor key, no drums.
    {"Still Water", 62, true, 4, false, 68, 0.0, -1,
     "1 6 3 7 1 4 5 1", "4 7 3 6 2 5 1 5",
     2, 0.25, 64, 84, Groove::None, 99, 150, 33,
     {{Role::Lead,   AcousticGrand, 90, 60, 55,  0, Style::None,     1, 0, "Piano melody"},
      {Role::Lead2,  Cello,         92, 66, 55,  0, Style::None,     1, -12, "Cello"},
      {Role::Accomp, AcousticGrand, 74, 56, 55,  0, Style::Arpeggio, 0, -12, "Piano"},
      {Role::Pad,    Strings,       56, 76, 70,  0, Style::Sustain,  2, 0, "Strings"},
      {Role::Bass,   Contrabass,    70, 64, 50,  0, Style::Long,     0, 0, "Basses"}}},
    // 4: a waltz.
    {"Gutter Waltz", 70, false, 3, false, 152, 0.0, -2,
     "1 1 5 5 5 5 1 1 4 4 1 6 2 5 1 1", "6 6 3 3 4 4 1 1 2 2 5 5 6 2 5 5",
     4, 0.35, 65, 86, Groove::None, 99, 165, 44,
     {{Role::Lead,   Accordion,     82, 64, 45, 20, Style::None,     1, 0, "Accordion"},
      {Role::Lead2,  Violin,        90, 70, 55, 10, Style::None,     1, 0, "Violin"},
      {Role::Accomp, AcousticGrand, 72, 56, 40,  0, Style::OffBeats, 0, 0, "Piano"},
      {Role::Pad,    Strings,       50, 78, 65,  0, Style::Sustain,  2, 0, "Strings"},
      {Role::Bass,   AcousticBass,  92, 62, 30,  0, Style::Waltz,    0, 0, "Bass"}}},
    // 5: upbeat.
    {"Sunlit Run", 69, false, 4, false, 132, 0.0, 3,
     "1 5 6 4 1 5 4/5 1", "4 5 3 6 4 5 2 5",
     4, 0.45, 64, 83, Groove::Pop, 1, 160, 55,
     {{Role::Lead,   Vibraphone,    94, 64, 45, 20, Style::None,     1, 0, "Vibraphone"},
      {Role::Lead2,  Recorder,      84, 60, 50, 10, Style::None,     1, 0, "Recorder"},
      {Role::Accomp, CleanGuitar,   74, 44, 40, 40, Style::Strum,    0, 0, "Guitar"},
      {Role::Pad,    WarmPad,       50, 84, 70, 40, Style::Sustain,  2, 0, "Pad"},
      {Role::Bass,   FingerBass,    92, 64, 20,  0, Style::Pumping,  1, 0, "Bass"},
      {Role::Drums,  0,             74, 64, 35,  0, Style::None,     1, 0, "Drums"}}},
    // 6: an evening piece in 6/8, minor.
    {"Lanterns", 64, true, 2, true, 96, 0.0, 1,
     "1 4 7 3 6 4 5 1", "6 7 3 1 4 2 5 5",
     4, 0.45, 64, 83, Groove::None, 99, 150, 66,
     {{Role::Lead,   Oboe,          84, 64, 55,  0, Style::None,     1, 0, "Oboe"},
      {Role::Lead2,  Flute,         86, 70, 60,  0, Style::None,     1, 0, "Flute"},
      {Role::Accomp, Harp,          86, 50, 55,  0, Style::HarpRun,  0, 0, "Harp"},
      {Role::Pad,    ChoirAahs,     46, 80, 80,  0, Style::Sustain,  1, 0, "Choir"},
      {Role::Bass,   AcousticBass,  84, 64, 40,  0, Style::Roots,    0, 0, "Bass"}}},
    // 7: sunny, with a light Latin lilt.
    {"Teal Harbour", 63, false, 4, false, 100, 0.0, -3,
     "1 4 2 5 1 6 2/5 1", "4 5 3 6 2 5 1 5",
     2, 0.4, 63, 82, Groove::Bossa, 1, 165, 77,
     {{Role::Lead,   Marimba,       96, 64, 40,  0, Style::None,     1, 0, "Marimba"},
      {Role::Lead2,  Flute,         84, 66, 50,  0, Style::None,     1, 0, "Flute"},
      {Role::Accomp, NylonGuitar,   86, 48, 40, 10, Style::Strum,    0, 0, "Guitar"},
      {Role::Pad,    Strings,       48, 80, 65,  0, Style::Sustain,  2, 0, "Strings"},
      {Role::Bass,   AcousticBass,  92, 64, 25,  0, Style::Roots,    0, 0, "Bass"},
      {Role::Drums,  0,             68, 64, 35,  0, Style::None,     1, 0, "Percussion"}}},
    // 8: a lively jig.
    {"Gold Rush Jig", 62, false, 2, true, 156, 0.0, 2,
     "1 4 1 5 1 4 5 1", "6 4 1 5 6 4 2/5 1",
     2, 0.45, 62, 83, Groove::Jig, 1, 140, 88,
     {{Role::Lead,   Fiddle,        84, 64, 40,  0, Style::None,     1, 0, "Fiddle"},
      {Role::Lead2,  Recorder,      82, 58, 45,  0, Style::None,     1, 12, "Whistle"},
      {Role::Accomp, SteelGuitar,   80, 48, 35, 10, Style::Strum,    0, 0, "Guitar"},
      {Role::Bass,   AcousticBass,  90, 64, 25,  0, Style::Roots,    0, 0, "Bass"},
      {Role::Drums,  0,             64, 64, 30,  0, Style::None,     1, 0, "Percussion"}}},
};
// clang-format on

// ---- harmony ------------------------------------------------------------------------------

struct Chord {
    int root = 0;  // scale degree 0..6
};

struct Bar {
    Chord chords[2];
    bool split = false;
    char section = 'I';  // 'I' intro, 'A', 'B', 'C' coda
    int pass = 0;
    int index = 0;  // bar number within its section
    bool lastOfSection = false;
    bool hold = false;  // the final held chord
    bool sectionStart = false;
    int start = 0;  // tick
};

int ClassOf(int pitch) {
    return ((pitch % 12) + 12) % 12;
}

struct Key {
    int tonic;
    bool minor;
    const int* scale;
    // MIDI pitch of a scale degree (any integer, 0 = the tonic). Over the dominant in a minor
    // key the sixth and seventh are raised, as a melody would sing them there.
    int Pitch(int degree, bool raised = false) const {
        int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        int d = degree - octave * 7;
        int p = tonic + octave * 12 + scale[d];
        if (minor && raised && (d == 5 || d == 6)) ++p;
        return p;
    }
    // Only the dominant takes the leading note; the chord on the seventh stays the natural,
    // major one on the lowered seventh.
    bool Raises(const Chord& c) const { return minor && c.root == 4; }
    // Pitch classes (0..11) of the chord's triad.
    void ChordClasses(const Chord& c, int out[3]) const {
        for (int i = 0; i < 3; ++i) {
            int d = c.root + 2 * i;
            int p = Pitch(d, Raises(c) && (d % 7 == 6));
            out[i] = ((p % 12) + 12) % 12;
        }
    }
    bool InScale(int pitch) const {
        for (int d = 0; d < 7; ++d)
            if (ClassOf(pitch - tonic) == scale[d]) return true;
        return false;
    }
    bool IsChordDegree(const Chord& c, int degree) const {
        int d = ((degree % 7) + 7) % 7;
        return d == c.root || d == (c.root + 2) % 7 || d == (c.root + 4) % 7;
    }
};

// The pitch of the given class nearest to `target`.
int Nearest(int pitchClass, int target) {
    int p = target - ClassOf(target) + pitchClass;
    if (p - target > 6) p -= 12;
    if (target - p > 6) p += 12;
    return p;
}

// ---- the notes ----------------------------------------------------------------------------

struct Note {
    int start, length, pitch, velocity;
};
struct Control {
    int tick, controller, value;
};
struct TrackNotes {
    std::vector<Note> notes;
    std::vector<Control> controls;
};

class Composer {
  public:
    Composer(const SongDef& song)
        : song_(song),
          key_{song.tonic, song.minor, song.minor ? kMinor : kMajor},
          rng_(song.seed),
          barTicks_(song.compound ? song.beats * 3 * Eighth : song.beats * Ticks),
          eighths_(barTicks_ / Eighth) {}

    void Compose();
    std::vector<std::uint8_t> Write() const;

  private:
    struct Tempo {
        int tick;
        double bpm;
    };

    void BuildForm();
    void AddBars(const char* progression, char section, int pass, int count);
    void Melody();
    void SectionMelody(char section, std::vector<Note>& out, int& lastPitch);
    void Coda(int lastPitch);
    void Accompaniment(const Part& part, TrackNotes& track);
    void Bass(const Part& part, TrackNotes& track);
    void Drums(TrackNotes& track);
    double SecondsAt(int tick) const;
    int Swing(int tick) const;
    const Chord& ChordAt(const Bar& bar, int eighth) const {
        return bar.chords[bar.split && eighth >= eighths_ / 2 ? 1 : 0];
    }
    int Humanise(int velocity) { return std::clamp(velocity + rng_.Below(7) - 3, 1, 127); }
    void AddNote(TrackNotes& t, int start, int length, int pitch, int velocity) {
        if (length < 10) return;
        t.notes.push_back({start, length, std::clamp(pitch, 0, 127), velocity});
    }
    std::vector<int> Voicing(const Chord& c, int low, int high, int count,
                             const std::vector<int>& previous) const;

    const SongDef& song_;
    Key key_;
    Rng rng_;
    int barTicks_, eighths_;
    std::vector<Bar> bars_;
    std::vector<Tempo> tempi_;
    int endTick_ = 0;
    TrackNotes tracks_[7];
    // The section melodies: generated once, replayed at every return of the section.
    std::vector<Note> themeA_, themeB_;
};

void Composer::AddBars(const char* progression, char section, int pass, int count) {
    // Parse the tokens; a section shorter than `count` bars cycles its progression.
    std::vector<Bar> tokens;
    const char* p = progression;
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        Bar bar;
        bar.chords[0].root = *p - '1';
        bar.chords[1] = bar.chords[0];
        ++p;
        if (*p == '/') {
            bar.split = true;
            bar.chords[1].root = p[1] - '1';
            p += 2;
        }
        tokens.push_back(bar);
    }
    if (count <= 0) count = static_cast<int>(tokens.size());
    for (int i = 0; i < count; ++i) {
        Bar bar = tokens[i % tokens.size()];
        bar.section = section;
        bar.pass = pass;
        bar.index = i;
        bar.sectionStart = i == 0;
        bar.lastOfSection = i == count - 1;
        bar.start = static_cast<int>(bars_.size()) * barTicks_ + Ticks;  // one beat of lead-in
        bars_.push_back(bar);
    }
}

double Composer::SecondsAt(int tick) const {
    double seconds = 0.0;
    int at = 0;
    double bpm = song_.bpm;
    for (const Tempo& t : tempi_) {
        if (t.tick >= tick) break;
        seconds += (t.tick - at) * 60.0 / (bpm * Ticks);
        at = t.tick;
        bpm = t.bpm;
    }
    return seconds + (tick - at) * 60.0 / (bpm * Ticks);
}

void Composer::BuildForm() {
    tempi_.push_back({0, song_.bpm});
    AddBars(song_.progressionA, 'I', 0, song_.introBars);
    // The intro takes the opening of the A progression and turns on the dominant into A.
    bars_.back().chords[0].root = bars_.back().chords[1].root = 4;
    bars_.back().split = false;
    // Passes: the intro is 0, the opening A A is 1, and every B A after it one more.
    AddBars(song_.progressionA, 'A', 1, 0);
    AddBars(song_.progressionA, 'A', 1, 0);
    int pass = 1;
    double barSeconds = 60.0 * barTicks_ / (song_.bpm * Ticks);
    int codaBars = barSeconds < 2.4 ? 4 : 3;
    double coda = codaBars * barSeconds * 1.2 + 1.6;
    auto sectionBars = [](const char* progression) {
        int n = 0;
        for (const char* p = progression; *p; ++p)
            if (*p != ' ' && *p != '/' && (p == progression || p[-1] != '/')) ++n;
        return n;
    };
    int pair = sectionBars(song_.progressionA) + sectionBars(song_.progressionB);
    while (pass == 1 ||
           SecondsAt(static_cast<int>(bars_.size() + pair) * barTicks_) + coda <= song_.seconds) {
        ++pass;
        AddBars(song_.progressionB, 'B', pass, 0);
        AddBars(song_.progressionA, 'A', pass, 0);
    }
    // Coda: subdominant, dominant, then the tonic held; the tempo eases off over the
    // last bars so the track ends like a piece, not like a loop.
    AddBars("4 5 1 1", 'C', pass, codaBars);
    for (Bar& b : bars_)
        if (b.section == 'C' && b.index >= 2) b.hold = true;
    int codaStart = 0;
    for (const Bar& b : bars_)
        if (b.section == 'C') {
            codaStart = b.start;
            break;
        }
    int beat = song_.compound ? 3 * Eighth : Ticks;
    int steps = 2 * barTicks_ / beat;
    for (int i = 1; i <= steps; ++i)
        tempi_.push_back({codaStart + barTicks_ - beat + i * beat, song_.bpm * (1.0 - 0.035 * i)});
    const Bar& last = bars_.back();
    double finalBpm = tempi_.back().bpm;
    int tail = static_cast<int>(1.6 * finalBpm * Ticks / 60.0);
    endTick_ = last.start + barTicks_ + tail;
}

// Rhythm of one bar of melody: onsets on the eighth grid.
std::vector<int> Onsets(Rng& rng, int eighths, bool compound, double density, int lastAllowed) {
    static const double fourFour[8] = {0.97, -1, 0.75, -1, 0.85, -1, 0.65, -0.8};
    static const double threeFour[6] = {0.97, -0.6, 0.8, -1, 0.75, -0.8};
    static const double sixEight[6] = {0.97, -0.35, 0.8, 0.88, -0.35, 0.75};
    const double* table = compound ? sixEight : eighths == 6 ? threeFour : fourFour;
    std::vector<int> on;
    for (int e = 0; e < eighths && e <= lastAllowed; ++e) {
        double p = table[e] < 0 ? -table[e] * density : table[e];
        if (e == 0 || rng.Chance(p)) on.push_back(e);
    }
    return on;
}

void Composer::SectionMelody(char section, std::vector<Note>& out, int& lastPitch) {
    // Bars of this section, as laid out the first time it appears.
    std::vector<const Bar*> bars;
    for (const Bar& b : bars_) {
        if (b.section == section) bars.push_back(&b);
        if (!bars.empty() && b.lastOfSection && b.section == section) break;
    }
    int count = static_cast<int>(bars.size());
    int strongHalf = song_.compound ? eighths_ / 2 : (eighths_ == 8 ? 4 : 99);
    // Leads move in scale degrees inside their range.
    int lowDegree = -14, highDegree = 21;
    while (key_.Pitch(lowDegree) < song_.leadLow) ++lowDegree;
    while (key_.Pitch(highDegree) > song_.leadHigh) --highDegree;
    double density = song_.density + (section == 'B' ? 0.1 : 0.0);

    // The motif: two bars of rhythm and a contour of steps.
    std::vector<int> r1 = Onsets(rng_, eighths_, song_.compound, density, eighths_);
    std::vector<int> r2 = Onsets(rng_, eighths_, song_.compound, density * 0.7, eighths_ / 2);
    std::vector<int> steps;
    int total = static_cast<int>(r1.size() + r2.size()) + 8;
    int lastStep = 0;
    for (int i = 0; i < total; ++i) {
        int s;
        if (std::abs(lastStep) >= 3) {
            s = lastStep > 0 ? -1 : 1;  // a leap is answered by a step back
        } else {
            int r = rng_.Below(100);
            s = r < 30   ? -1
                : r < 60 ? 1
                : r < 70 ? -2
                : r < 80 ? 2
                : r < 83 ? 0
                : r < 91 ? 3
                : r < 95 ? -3
                : r < 98 ? 4
                         : -4;
        }
        steps.push_back(s);
        lastStep = s;
    }
    // The answer bar: a new rhythm and the contour turned upside down.
    std::vector<int> r3 = Onsets(rng_, eighths_, song_.compound, density, eighths_);

    int degree = section == 'B' ? 4 : 2;  // start on a chord tone, the B section higher
    int previousDegree = degree;
    for (int b = 0; b < count; ++b) {
        const Bar& bar = *bars[b];
        int phraseBar = b % 4;
        bool cadence = phraseBar == 3 || b == count - 1;
        std::vector<int> onsets;
        bool inverted = false;
        if (phraseBar == 0)
            onsets = r1;
        else if (phraseBar == 1)
            onsets = r2;
        else if (phraseBar == 2) {
            onsets = (b / 4) % 2 == 0 ? r3 : r1;
            inverted = true;
        } else {
            onsets = {0};
            if (bar.split || rng_.Chance(0.5))
                onsets.push_back(song_.compound ? 3 : eighths_ == 6 ? 2 : 4);
            else if (rng_.Chance(0.5))
                onsets = {0, 2};
        }
        // The motif comes back a third higher in the second half of the section.
        if (phraseBar == 0 && b >= 4 && (b / 4) % 2 == 1) degree += 2;
        int stepIndex = phraseBar == 1 ? static_cast<int>(r1.size()) : 0;
        for (std::size_t i = 0; i < onsets.size(); ++i) {
            int e = onsets[i];
            const Chord& chord = ChordAt(bar, e);
            bool last = i + 1 == onsets.size();
            if (b > 0 || i > 0) {
                int s = steps[stepIndex++ % steps.size()];
                if (inverted) s = -s;
                int next = degree + s;
                if (next > highDegree || next < lowDegree) next = degree - s;
                degree = std::clamp(next, lowDegree, highDegree);
            }
            // Downbeats sit on chord tones; other beats mostly do; off-beats pass freely.
            // So do notes held for a beat and a half or more, wherever they fall.
            int beat = song_.compound ? 3 : 2;
            int span = (last ? eighths_ : onsets[i + 1]) - e;
            bool strong = e == 0 || e == strongHalf || span * 2 >= beat * 3 ||
                          (e % beat == 0 && rng_.Chance(0.6));
            if (cadence && last) {
                // Phrase ends rest on the tonic when the harmony does, else on a chord tone.
                if (chord.root == 0) {
                    int best = -100;
                    for (int d = lowDegree; d <= highDegree; ++d)
                        if (((d % 7) + 7) % 7 == 0 &&
                            std::abs(d - degree) < std::abs(best - degree))
                            best = d;
                    if (best != -100) degree = best;
                } else {
                    strong = true;
                }
            }
            bool repeated = (b > 0 || i > 0) && degree == previousDegree;
            if (strong && (!key_.IsChordDegree(chord, degree) || repeated)) {
                // Find the nearest chord tone, carrying on in the direction the line moves
                // and not striking the previous note again.
                int direction = degree >= previousDegree ? 1 : -1;
                bool found = false;
                for (int k = 1; k <= 4 && !found; ++k) {
                    for (int candidate : {degree + direction * k, degree - direction * k}) {
                        if (!key_.IsChordDegree(chord, candidate) || candidate < lowDegree ||
                            candidate > highDegree || candidate == previousDegree)
                            continue;
                        degree = candidate;
                        found = true;
                        break;
                    }
                }
            }
            int start = e * Eighth;
            int end = last ? barTicks_ : onsets[i + 1] * Eighth;
            int length = end - start;
            if (last && (phraseBar == 1 || cadence))
                length -= Eighth / 2;  // breathe
            else
                length = length * 92 / 100;
            int velocity = 76 +
                           (e == 0   ? 8
                            : strong ? 4
                            : e % 2  ? -4
                                     : 0) +
                           (section == 'B' ? 3 : 0) + (phraseBar == 2 ? 2 : 0);
            previousDegree = degree;
            out.push_back({bar.start - bars[0]->start + start, length,
                           key_.Pitch(degree, key_.Raises(chord)), velocity});
        }
    }
    lastPitch = key_.Pitch(degree);
}

void Composer::Melody() {
    int last = 0;
    SectionMelody('A', themeA_, last);
    SectionMelody('B', themeB_, last);
    int leadIndex = -1, lead2Index = -1;
    for (int i = 0; i < 7; ++i) {
        if (song_.parts[i].name == nullptr) continue;
        if (song_.parts[i].role == Role::Lead) leadIndex = i;
        if (song_.parts[i].role == Role::Lead2) lead2Index = i;
    }
    // Alternate passes go to the second lead; the last return of A is always the first.
    const Bar* finalA = nullptr;
    for (const Bar& b : bars_)
        if (b.section == 'A' && b.sectionStart) finalA = &b;
    for (const Bar& b : bars_) {
        if (!b.sectionStart || (b.section != 'A' && b.section != 'B')) continue;
        bool second = lead2Index >= 0 && b.pass % 2 == 0 && &b != finalA;
        int track = second ? lead2Index : leadIndex;
        int shift = song_.parts[track].shift;
        for (const Note& n : b.section == 'A' ? themeA_ : themeB_) {
            // Swung off-beats start late; the note keeps its end relative to the grid.
            int start = b.start + n.start;
            int end = start + n.length;
            int gridEnd = (end - Ticks + Eighth - 1) / Eighth * Eighth + Ticks;
            int swungStart = Swing(start);
            int swungEnd = Swing(gridEnd) - (gridEnd - end);
            AddNote(tracks_[track], swungStart, swungEnd - swungStart, n.pitch + shift,
                    Humanise(n.velocity - (second ? 4 : 0)));
        }
    }
    Coda(last);
}

void Composer::Coda(int) {
    int leadIndex = 0;
    for (int i = 0; i < 7; ++i)
        if (song_.parts[i].name && song_.parts[i].role == Role::Lead) leadIndex = i;
    // Sixth, fourth / second, leading note / tonic: a falling close onto the tonic nearest
    // the middle of the lead's range.
    int middle = (song_.leadLow + song_.leadHigh) / 2;
    int tonicDegree = 0;
    while (key_.Pitch(tonicDegree + 7) <= middle + 2) tonicDegree += 7;
    while (key_.Pitch(tonicDegree) > middle + 2) tonicDegree -= 7;
    int half = song_.compound ? eighths_ / 2 : (eighths_ == 6 ? 4 : eighths_ / 2);
    int shift = song_.parts[leadIndex].shift;
    for (const Bar& b : bars_) {
        if (b.section != 'C') continue;
        int first = 0, second = 0;
        if (b.index == 0)
            first = tonicDegree + 5, second = tonicDegree + 3;
        else if (b.index == 1)
            first = tonicDegree + 1, second = tonicDegree - 1;
        if (b.index <= 1) {
            bool raised = b.index == 1 && key_.minor;
            AddNote(tracks_[leadIndex], b.start, half * Eighth - 20,
                    key_.Pitch(first, raised) + shift, Humanise(74));
            AddNote(tracks_[leadIndex], b.start + half * Eighth, (eighths_ - half) * Eighth - 20,
                    key_.Pitch(second, raised) + shift, Humanise(72));
        } else if (b.index == 2) {
            int holdBars = bars_.back().index - 1;  // the coda's bars from its third on
            AddNote(tracks_[leadIndex], b.start, holdBars * barTicks_ - Eighth,
                    key_.Pitch(tonicDegree) + shift, Humanise(76));
        }
    }
}

int Composer::Swing(int tick) const {
    if (song_.swing <= 0.0) return tick;
    int within = (tick - Ticks) % Ticks;
    if (within == Eighth) return tick + static_cast<int>(song_.swing * Eighth);
    return tick;
}

// A voicing of `count` chord notes in [low, high] that moves least from the previous one.
std::vector<int> Composer::Voicing(const Chord& c, int low, int high, int count,
                                   const std::vector<int>& previous) const {
    int classes[3];
    key_.ChordClasses(c, classes);
    std::vector<int> best;
    double bestCost = 1e9;
    int centre = (low + high) / 2;
    for (int inversion = 0; inversion < 3; ++inversion) {
        for (int base = low; base < low + 12; ++base) {
            if (ClassOf(base) != classes[inversion]) continue;
            std::vector<int> v{base};
            for (int k = 1; k < count; ++k) {
                int pc = classes[(inversion + k) % 3];
                int p = v.back() + 1;
                while (ClassOf(p) != pc) ++p;
                v.push_back(p);
            }
            if (v.back() > high) continue;
            double cost = 0.0;
            double mean = 0.0;
            for (int p : v) mean += p;
            mean /= v.size();
            cost += 0.4 * std::fabs(mean - centre);
            if (previous.size() == v.size())
                for (std::size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - previous[k]);
            if (cost < bestCost) bestCost = cost, best = v;
        }
    }
    return best;
}

void Composer::Accompaniment(const Part& part, TrackNotes& track) {
    std::vector<int> previous;
    int beat = song_.compound ? 3 : 2;  // eighths per beat
    bool pedal = part.style == Style::Arpeggio || part.style == Style::HarpRun;
    for (std::size_t bi = 0; bi < bars_.size(); ++bi) {
        const Bar& bar = bars_[bi];
        if (bar.pass < part.fromPass) continue;
        int vel = part.role == Role::Pad ? 46 : 54;
        if (bar.section == 'B') vel += 3;
        if (bar.hold) {
            // The final chord: struck once and left to ring.
            if (bars_[bi - 1].hold) continue;
            int length = (static_cast<int>(bars_.size() - bi)) * barTicks_ - Eighth;
            std::vector<int> v = Voicing(bar.chords[0], 52 + part.shift, 76 + part.shift,
                                         part.style == Style::Sustain ? 3 : 4, previous);
            for (std::size_t k = 0; k < v.size(); ++k)
                AddNote(track, bar.start + static_cast<int>(k) * (pedal ? 40 : 8), length, v[k],
                        Humanise(vel - 4));
            continue;
        }
        switch (part.style) {
            case Style::Sustain: {
                for (int half = 0; half < (bar.split ? 2 : 1); ++half) {
                    const Chord& c = bar.chords[half];
                    std::vector<int> v = Voicing(c, 55 + part.shift, 74 + part.shift, 3, previous);
                    int start = bar.start + half * barTicks_ / 2;
                    int length = bar.split ? barTicks_ / 2 : barTicks_;
                    for (int p : v) AddNote(track, start, length - 15, p, Humanise(vel));
                    previous = v;
                }
                break;
            }
            case Style::Arpeggio:
            case Style::HarpRun: {
                // The pedal is caught again at every change of chord.
                track.controls.push_back({bar.start, 64, 127});
                if (bar.split) {
                    track.controls.push_back({bar.start + barTicks_ / 2 - 20, 64, 0});
                    track.controls.push_back({bar.start + barTicks_ / 2, 64, 127});
                }
                track.controls.push_back({bar.start + barTicks_ - 20, 64, 0});
                for (int e = 0; e < eighths_; ++e) {
                    const Chord& c = ChordAt(bar, e);
                    std::vector<int> v = Voicing(c, 50 + part.shift, 70 + part.shift, 3, previous);
                    if (e == 0 || (bar.split && e == eighths_ / 2)) previous = v;
                    int tones[6] = {v[0], v[1], v[2], v[0] + 12, v[1] + 12, v[2] + 12};
                    static const int arp8[8] = {0, 1, 2, 3, 4, 3, 2, 1};
                    static const int arp6[6] = {0, 1, 2, 3, 2, 1};
                    static const int run6[6] = {0, 1, 2, 3, 4, 5};
                    int index = part.style == Style::HarpRun ? run6[e % 6]
                                : eighths_ == 8              ? arp8[e]
                                                             : arp6[e % 6];
                    int end = bar.split && e < eighths_ / 2 ? eighths_ / 2 : eighths_;
                    AddNote(track, Swing(bar.start + e * Eighth), (end - e) * Eighth - 10,
                            tones[index], Humanise(e % beat == 0 ? vel : vel - 8));
                }
                break;
            }
            case Style::OffBeats: {
                for (int e = beat; e < eighths_; e += beat) {
                    if (eighths_ == 8 && e == 4) continue;  // oom-pah: chords on 2 and 4
                    const Chord& c = ChordAt(bar, e);
                    std::vector<int> v = Voicing(c, 55 + part.shift, 72 + part.shift, 3, previous);
                    previous = v;
                    for (int p : v)
                        AddNote(track, bar.start + e * Eighth, Eighth * 9 / 10, p,
                                Humanise(vel - (e == beat ? 0 : 4)));
                }
                break;
            }
            case Style::Strum: {
                // Down on the beats, up in between: "down, down-up, up-down-up".
                static const int simple[] = {0, 2, 3, 5, 6, 7};
                static const int compound[] = {0, 2, 3, 5};
                const int* pattern = song_.compound ? compound : simple;
                int n = song_.compound ? 4 : 6;
                for (int i = 0; i < n; ++i) {
                    int e = pattern[i];
                    int next = i + 1 < n ? pattern[i + 1] : eighths_;
                    bool down = e % beat == 0;
                    const Chord& c = ChordAt(bar, e);
                    std::vector<int> v = Voicing(c, 52 + part.shift, 72 + part.shift, 4, previous);
                    if (e == 0) previous = v;
                    int strings = down ? 4 : 3;
                    for (int k = 0; k < strings; ++k) {
                        int string = down ? k : 3 - k;
                        AddNote(track, bar.start + e * Eighth + k * 14,
                                (next - e) * Eighth - k * 14 - 20, v[string],
                                Humanise(down ? vel - k * 2 : vel - 12));
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

void Composer::Bass(const Part& part, TrackNotes& track) {
    int previous = key_.tonic - 24;
    auto root = [&](const Chord& c) {
        int classes[3];
        key_.ChordClasses(c, classes);
        int p = Nearest(classes[0], previous);
        while (p < 36) p += 12;
        while (p > 52) p -= 12;
        return p;
    };
    auto fifth = [&](const Chord& c, int r) {
        int classes[3];
        key_.ChordClasses(c, classes);
        int p = Nearest(classes[2], r + 7);
        return p > 55 ? p - 12 : p;
    };
    for (std::size_t bi = 0; bi < bars_.size(); ++bi) {
        const Bar& bar = bars_[bi];
        if (bar.pass < part.fromPass && part.fromPass > 0) {
            // Until it comes in properly, the bass just gives the root once per bar.
            int r = root(bar.chords[0]);
            AddNote(track, bar.start, barTicks_ - 30, r, Humanise(60));
            previous = r;
            continue;
        }
        int vel = 70 + (bar.section == 'B' ? 3 : 0);
        if (bar.hold) {
            if (bars_[bi - 1].hold) continue;
            int length = (static_cast<int>(bars_.size() - bi)) * barTicks_ - Eighth;
            AddNote(track, bar.start, length, root(bar.chords[0]), Humanise(vel));
            continue;
        }
        const Bar* next = bi + 1 < bars_.size() ? &bars_[bi + 1] : nullptr;
        switch (part.style) {
            case Style::Roots: {
                int halfTicks = barTicks_ / 2;
                if (eighths_ == 6 && !song_.compound) {
                    int r = root(bar.chords[0]);
                    AddNote(track, bar.start, barTicks_ - 30, r, Humanise(vel));
                    previous = r;
                    break;
                }
                for (int h = 0; h < 2; ++h) {
                    const Chord& c = bar.chords[h];
                    int r = root(c);
                    int p = (h == 1 && !bar.split) ? fifth(c, r) : r;
                    if (song_.compound && h == 1 && rng_.Chance(0.5)) p = r;
                    AddNote(track, bar.start + h * halfTicks, halfTicks - 30, p,
                            Humanise(vel - h * 4));
                    previous = r;
                }
                break;
            }
            case Style::Walking: {
                for (int q = 0; q < song_.beats; ++q) {
                    const Chord& c = ChordAt(bar, q * 2);
                    int r = root(c);
                    int p = r;
                    bool chordStart = q == 0 || (bar.split && q == song_.beats / 2);
                    bool beforeChange =
                        q == song_.beats - 1 || (bar.split && q == song_.beats / 2 - 1);
                    if (beforeChange && next) {
                        // Lead into the next root: a half step from below, or the scale step
                        // above it.
                        const Chord& nc =
                            bar.split && q == song_.beats / 2 - 1 ? bar.chords[1] : next->chords[0];
                        int target = root(nc);
                        if (rng_.Chance(0.5)) {
                            p = target - 1;
                        } else {
                            p = target + 1;
                            while (!key_.InScale(p)) ++p;
                        }
                    } else if (!chordStart) {
                        int classes[3];
                        key_.ChordClasses(c, classes);
                        p = Nearest(classes[1 + rng_.Below(2)], r + 5);
                    }
                    if (chordStart) previous = r;
                    AddNote(track, bar.start + q * Ticks, Ticks - 40, p,
                            Humanise(vel - (q % 2 ? 6 : 0)));
                }
                break;
            }
            case Style::Pumping: {
                for (int e = 0; e < eighths_; ++e) {
                    const Chord& c = ChordAt(bar, e);
                    int r = root(c);
                    int p = e == 7 ? r + 12 : (e == 6 && !bar.split) ? fifth(c, r) : r;
                    AddNote(track, bar.start + e * Eighth, Eighth - 50, p,
                            Humanise(vel - (e % 2 ? 10 : 0)));
                    if (e == 0) previous = r;
                }
                break;
            }
            case Style::Long: {
                for (int h = 0; h < (bar.split ? 2 : 1); ++h) {
                    int r = root(bar.chords[h]);
                    int length = bar.split ? barTicks_ / 2 : barTicks_;
                    AddNote(track, bar.start + h * barTicks_ / 2, length - 20, r,
                            Humanise(vel - 6));
                    previous = r;
                }
                break;
            }
            case Style::Waltz: {
                const Chord& c = bar.chords[0];
                int r = root(c);
                bool repeat = bi > 0 && bars_[bi - 1].chords[0].root == c.root && bar.index % 2;
                AddNote(track, bar.start, Ticks - 30, repeat ? fifth(c, r) - 12 : r, Humanise(vel));
                previous = r;
                break;
            }
            default:
                break;
        }
    }
}

void Composer::Drums(TrackNotes& track) {
    enum {
        Kick = 36,
        SideStick = 37,
        Snare = 38,
        ClosedHat = 42,
        PedalHat = 44,
        OpenHat = 46,
        Crash = 49,
        Ride = 51,
        Tambourine = 54,
        Cabasa = 69,
        Maracas = 70,
        LowTom = 45,
        MidTom = 47,
        HighTom = 50
    };
    struct Line {
        int note;
        const char* pattern;  // sixteenths; X loud, x normal, o soft, . nothing
    };
    std::vector<Line> lines, fill;
    switch (song_.groove) {
        case Groove::Soft:
            lines = {{Kick, "x.......o.o....."},
                     {SideStick, "....o.......o..."},
                     {ClosedHat, "o.o.o.o.o.o.o.o."}};
            fill = {{Kick, "x.......o......."},
                    {SideStick, "....o...o.o.o.oo"},
                    {ClosedHat, "o.o.o.o........."}};
            break;
        case Groove::Swing:
            lines = {{Ride, "x...x.o.x...x.o."},
                     {PedalHat, "....x.......x..."},
                     {Kick, "o.......o......."}};
            fill = {{Ride, "x...x.o.x......."},
                    {Snare, "..........o.x.xo"},
                    {Kick, "o.......o......."}};
            break;
        case Groove::Pop:
            lines = {{Kick, "X.....x.X.x....."},
                     {Snare, "....X.......X..."},
                     {ClosedHat, "x.o.x.o.x.o.x.o."},
                     {OpenHat, "..............o."}};
            fill = {{Kick, "X.....x.X......."},      {Snare, "....X.......o.xx"},
                    {ClosedHat, "x.o.x.o.x......."}, {HighTom, "........x.x....."},
                    {MidTom, "..........o.x..."},    {LowTom, "............x.x."}};
            break;
        case Groove::Bossa:
            lines = {{Kick, "x..x....x..x...."},
                     {SideStick, "o..o..o...o..o.."},
                     {Maracas, "oxoooxoooxoooxoo"}};
            fill = {{Kick, "x..x....x..x...."},
                    {SideStick, "o..o..o...o.o.o."},
                    {Maracas, "oxoooxoooxoooxoo"}};
            break;
        case Groove::Jig:
            lines = {
                {Kick, "x.....o....."}, {Tambourine, "x.o.o.x.o.o."}, {Cabasa, "..o.....o..."}};
            fill = {{Kick, "x.....o....."}, {Tambourine, "x.o.o.x.o.o."}, {LowTom, "......o.o.x."}};
            break;
        case Groove::None:
            return;
    }
    for (std::size_t bi = 0; bi < bars_.size(); ++bi) {
        const Bar& bar = bars_[bi];
        if (bar.pass < song_.grooveFromPass) continue;
        int stepTicks = Eighth / 2;
        if (bar.hold) {
            if (bars_[bi - 1].hold) continue;
            AddNote(track, bar.start, Ticks, Crash, 56);
            AddNote(track, bar.start, Ticks, Kick, 64);
            continue;
        }
        // A soft crash marks the start of each pass through the form.
        if (bar.sectionStart && bi > 0 && bars_[bi - 1].pass != bar.pass)
            AddNote(track, bar.start, Ticks, Crash, 52);
        bool useFill = bar.lastOfSection && bar.section != 'C';
        const std::vector<Line>& use = useFill ? fill : lines;
        for (const Line& line : use) {
            int n = static_cast<int>(std::strlen(line.pattern));
            for (int s = 0; s < n; ++s) {
                char c = line.pattern[s];
                if (c == '.') continue;
                int v = c == 'X' ? 84 : c == 'x' ? 68 : 48;
                int tick = bar.start + s * stepTicks;
                if (!song_.compound && s % 4 == 2) tick = Swing(tick);
                AddNote(track, tick, stepTicks, line.note, Humanise(v));
            }
        }
    }
}

void Composer::Compose() {
    BuildForm();
    Melody();
    for (int i = 0; i < 7; ++i) {
        const Part& part = song_.parts[i];
        if (!part.name) continue;
        switch (part.role) {
            case Role::Accomp:
            case Role::Pad:
                Accompaniment(part, tracks_[i]);
                break;
            case Role::Bass:
                Bass(part, tracks_[i]);
                break;
            case Role::Drums:
                Drums(tracks_[i]);
                break;
            default:
                break;
        }
    }
    // A note struck again before it has ended would be cut short by its own release: end the
    // earlier one where the new one starts.
    for (TrackNotes& t : tracks_) {
        std::stable_sort(t.notes.begin(), t.notes.end(),
                         [](const Note& a, const Note& b) { return a.start < b.start; });
        for (std::size_t i = 0; i < t.notes.size(); ++i)
            for (std::size_t j = i + 1;
                 j < t.notes.size() && t.notes[j].start < t.notes[i].start + t.notes[i].length; ++j)
                if (t.notes[j].pitch == t.notes[i].pitch)
                    t.notes[i].length = t.notes[j].start - t.notes[i].start;
        std::erase_if(t.notes, [](const Note& n) { return n.length <= 0; });
    }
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

std::vector<std::uint8_t> Composer::Write() const {
    std::vector<std::vector<std::uint8_t>> chunks;
    // The conductor track: name, metre, key and tempo map.
    std::vector<Event> conductor;
    conductor.push_back({0, 0, Meta(0x03, Text(song_.title))});
    std::uint8_t numerator = song_.compound ? song_.beats * 3 : song_.beats;
    std::uint8_t denominator = song_.compound ? 3 : 2;
    std::uint8_t clocks = song_.compound ? 36 : 24;
    conductor.push_back({0, 1, Meta(0x58, {numerator, denominator, clocks, 8})});
    conductor.push_back({0, 2,
                         Meta(0x59, {static_cast<std::uint8_t>(song_.keySignature),
                                     static_cast<std::uint8_t>(song_.minor ? 1 : 0)})});
    for (const Tempo& t : tempi_) {
        std::uint32_t us = static_cast<std::uint32_t>(std::lround(60000000.0 / t.bpm));
        conductor.push_back(
            {t.tick, 3,
             Meta(0x51, {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8),
                         static_cast<std::uint8_t>(us)})});
    }
    chunks.push_back(Chunk(conductor, endTick_));

    int channel = 0;
    for (int i = 0; i < 7; ++i) {
        const Part& part = song_.parts[i];
        if (!part.name) continue;
        int ch = part.role == Role::Drums ? DrumChannel : channel++;
        if (channel == DrumChannel) ++channel;
        auto status = [&](int high) { return static_cast<std::uint8_t>(high | ch); };
        std::vector<Event> events;
        events.push_back({0, 0, Meta(0x03, Text(part.name))});
        events.push_back({0, 1, {status(0xB0), 0, 0}});  // bank 0
        if (part.role != Role::Drums)
            events.push_back({0, 2, {status(0xC0), static_cast<std::uint8_t>(part.program)}});
        events.push_back({0, 3, {status(0xB0), 7, static_cast<std::uint8_t>(part.volume)}});
        events.push_back({0, 3, {status(0xB0), 10, static_cast<std::uint8_t>(part.pan)}});
        events.push_back({0, 3, {status(0xB0), 91, static_cast<std::uint8_t>(part.reverb)}});
        events.push_back({0, 3, {status(0xB0), 93, static_cast<std::uint8_t>(part.chorus)}});
        for (const Control& c : tracks_[i].controls)
            events.push_back({c.tick,
                              5,
                              {status(0xB0), static_cast<std::uint8_t>(c.controller),
                               static_cast<std::uint8_t>(c.value)}});
        for (const Note& n : tracks_[i].notes) {
            auto pitch = static_cast<std::uint8_t>(n.pitch);
            events.push_back(
                {n.start, 6, {status(0x90), pitch, static_cast<std::uint8_t>(n.velocity)}});
            // Releases are note-ons of velocity 0, so a run of notes shares one status byte.
            events.push_back({n.start + n.length, 4, {status(0x90), pitch, 0}});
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 0; i < 8; ++i) {
        Composer composer(kSongs[i]);
        composer.Compose();
        std::vector<std::uint8_t> bytes = composer.Write();
        std::string path = std::string(argv[1]) + "/VantMusic" + std::to_string(i + 1) + ".mid";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (file && std::fclose(file) != 0) ok = false;
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
