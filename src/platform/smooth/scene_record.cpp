#include "platform/smooth/scene_record.h"

#include <QRegion>
#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/screen.h"

namespace platform::smooth {

namespace {

// Records of images that are gone cannot be told from records of images kept for later (an
// undo's picture): when the records hold more operations than this, the least recently used go.
// Most of what is gone is an animation's scratch surface, drawn once and dropped, so those go
// first; pictures of the whole window (the window itself, a picture kept to put back) go last.
// A whole window's record is some hundreds of operations, so the budget keeps dozens of them
// while what it costs stays within a few megabytes over any length of play.
constexpr std::size_t OpBudget = 20000;
constexpr std::size_t OpsAfterTrim = 15000;

struct Entry {
    Record record;
    uint64_t lastUse = 0;
    bool wholeWindow = false;
};

bool gRecording = false;
std::unordered_map<int64_t, Entry> gRecords;
uint64_t gClock = 0;
uint64_t gNextId = 0;
// What the records hold, in operations: a picture kept as pixels weighs what its pixels take.
std::size_t gOps = 0;

std::size_t Weight(const Op& op) {
    return 1 + (op.pixels.isNull()
                    ? 0
                    : static_cast<std::size_t>(op.pixels.sizeInBytes()) / sizeof(Op));
}

std::size_t Weight(const Record& record) {
    std::size_t weight = 0;
    for (const Op& op : record.ops) weight += Weight(op);
    return weight;
}

void Trim() {
    if (gOps <= OpBudget) return;
    // Scratch surfaces before whole-window pictures, each the least recently used first.
    std::vector<std::tuple<bool, uint64_t, int64_t>> byAge;
    byAge.reserve(gRecords.size());
    for (const auto& [key, entry] : gRecords)
        byAge.emplace_back(entry.wholeWindow, entry.lastUse, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [whole, use, key] : byAge) {
        if (gOps <= OpsAfterTrim) break;
        auto it = gRecords.find(key);
        gOps -= Weight(it->second.record);
        gRecords.erase(it);
    }
}

// The record of the target after drawing: its own, the one it had before it detached, or a
// new one.
Record& TargetRecord(int64_t before, const QImage& target) {
    const int64_t key = KeyOf(target);
    auto it = gRecords.find(key);
    if (it == gRecords.end()) {
        Entry entry;
        if (before != key) {
            const auto old = gRecords.find(before);
            if (old != gRecords.end()) {
                entry.record = old->second.record;
                gOps += Weight(entry.record);
            }
        }
        entry.wholeWindow = target.width() == WindowWidth && target.height() == WindowHeight;
        it = gRecords.emplace(key, std::move(entry)).first;
    }
    it->second.lastUse = ++gClock;
    return it->second.record;
}

// The part of `clip` outside `cover` when that is one rectangle; `clip` itself otherwise.
QRect Uncovered(const QRect& clip, const QRect& cover) {
    const bool spansX = cover.left() <= clip.left() && cover.right() >= clip.right();
    const bool spansY = cover.top() <= clip.top() && cover.bottom() >= clip.bottom();
    QRect rest = clip;
    if (spansX) {
        if (cover.top() <= clip.top())
            rest.setTop(cover.bottom() + 1);
        else if (cover.bottom() >= clip.bottom())
            rest.setBottom(cover.top() - 1);
    } else if (spansY) {
        if (cover.left() <= clip.left())
            rest.setLeft(cover.right() + 1);
        else if (cover.right() >= clip.right())
            rest.setRight(cover.left() - 1);
    }
    return rest;
}

// Whatever an opaque operation over `area` hides is forgotten, or (`trim`) cut back where
// what stays visible of it is one rectangle.
void Cover(Record& record, const QRect& area, bool trim = true) {
    if (area.isEmpty()) return;
    auto& ops = record.ops;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        Op& op = ops[i];
        if (op.clip.intersects(area)) {
            if (area.contains(op.clip)) {
                gOps -= Weight(op);
                continue;
            }
            if (trim) op.clip = Uncovered(op.clip, area);
        }
        if (kept != i) ops[kept] = std::move(op);
        ++kept;
    }
    ops.resize(kept);
}

// Forgets every operation that later opaque ones hide wholly, and cuts those they hide in
// part down to what still shows where that is one rectangle.
void Compact(Record& record) {
    auto& ops = record.ops;
    std::vector<bool> keep(ops.size(), true);
    QRegion hidden;
    for (std::size_t i = ops.size(); i-- > 0;) {
        Op& op = ops[i];
        const QRegion shown = QRegion(op.clip) - hidden;
        if (shown.isEmpty()) {
            keep[i] = false;
            continue;
        }
        if (shown.rectCount() == 1) op.clip = shown.boundingRect();
        if (op.opaque) hidden += op.clip;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (!keep[i]) {
            gOps -= Weight(ops[i]);
            continue;
        }
        if (kept != i) ops[kept] = std::move(ops[i]);
        ++kept;
    }
    ops.resize(kept);
    record.compactAt = std::max<std::size_t>(1024, 2 * kept);
}

void Push(Record& record, Op op) {
    gOps += Weight(op);
    record.ops.push_back(std::move(op));
    if (record.ops.size() >= record.compactAt) Compact(record);
}

void Add(Record& record, Op op) {
    if (op.clip.isEmpty()) return;
    if (op.id == 0) op.id = ++gNextId;
    if (op.opaque) Cover(record, op.clip);
    Push(record, std::move(op));
}

// How many of `moved`, from the first, the record shows over `area` already, in their order
// and with nothing else there: 0 when it shows anything else.
std::size_t Shown(const Record& record, const std::vector<Op>& moved, const QRect& area) {
    std::size_t next = 0;
    for (const Op& op : record.ops) {
        if (!op.clip.intersects(area)) continue;
        if (next == moved.size()) return 0;
        const Op& other = moved[next];
        if (op.id != other.id || op.rect != other.rect || (op.clip & area) != other.clip) return 0;
        ++next;
    }
    return next;
}

}  // namespace

bool Recording() {
    return gRecording;
}

void SetRecording(bool on) {
    gRecording = on;
    if (!on) ForgetAll();
}

int64_t KeyOf(const QImage& image) {
    // The serial number of the image's data, never reused within the run.
    return image.isNull() ? 0 : image.cacheKey() >> 32;
}

const Record* Find(const QImage& image) {
    const auto it = gRecords.find(KeyOf(image));
    return it == gRecords.end() ? nullptr : &it->second.record;
}

void Fresh(const QImage& surface) {
    if (!gRecording || surface.isNull()) return;
    Record& record = TargetRecord(KeyOf(surface), surface);
    gOps -= Weight(record);
    record.ops.clear();
    Op op;
    op.kind = Op::Kind::Fill;
    op.rect = op.clip = surface.rect();
    op.fill = Tone::Ground;
    op.fillRgb = surface.pixel(0, 0);
    Add(record, std::move(op));
    Trim();
}

void Fill(int64_t before, const QImage& target, const QRect& rect, Tone tone, QRgb rgb) {
    if (!gRecording) return;
    Op op;
    op.kind = Op::Kind::Fill;
    op.rect = rect;
    op.clip = rect & target.rect();
    op.fill = tone;
    op.fillRgb = rgb;
    Add(TargetRecord(before, target), std::move(op));
    Trim();
}

void Box(int64_t before, const QImage& target, const QRect& rect, Tone edge, QRgb edgeRgb,
         Tone fill, QRgb fillRgb) {
    if (!gRecording) return;
    Op op;
    op.kind = Op::Kind::Box;
    op.rect = rect;
    op.clip = rect & target.rect();
    op.fill = fill;
    op.fillRgb = fillRgb;
    op.edge = edge;
    op.edgeRgb = edgeRgb;
    Add(TargetRecord(before, target), std::move(op));
    Trim();
}

void Piece(int64_t before, const QImage& target, Art art, int side, int frame, const QRect& place,
           const QRect& clip, bool opaque) {
    if (!gRecording) return;
    Op op;
    op.kind = Op::Kind::Piece;
    op.rect = place;
    op.clip = clip & target.rect();
    op.art = art;
    op.side = static_cast<uint8_t>(side);
    op.frame = static_cast<uint8_t>(frame);
    op.opaque = opaque;
    Add(TargetRecord(before, target), std::move(op));
    Trim();
}

void Text(int64_t before, const QImage& target, const std::string& text, TextFont font,
          TextAlign align, Tone tone, QRgb rgb, const QRect& box, const QRect& clip) {
    if (!gRecording) return;
    Op op;
    op.kind = Op::Kind::Text;
    op.rect = box;
    op.clip = clip & target.rect();
    op.fill = tone;
    op.fillRgb = rgb;
    op.font = font;
    op.align = align;
    op.opaque = false;
    op.text = std::make_shared<const std::string>(text);
    Add(TargetRecord(before, target), std::move(op));
    Trim();
}

void Copy(int64_t before, const QImage& target, QPoint to, const QImage& source,
          const QRect& from) {
    if (!gRecording || from.isEmpty()) return;
    const QPoint shift = to - from.topLeft();
    const QRect area = from.translated(shift);
    // A surface copied onto itself reads its record as it was before this copy.
    const int64_t sourceKey = &source == &target ? before : KeyOf(source);
    const auto found = gRecords.find(sourceKey);
    if (found == gRecords.end()) {
        Op op;
        op.kind = Op::Kind::Pixels;
        op.rect = op.clip = area;
        op.pixels = source.copy(from);
        Add(TargetRecord(before, target), std::move(op));
        Trim();
        return;
    }
    found->second.lastUse = ++gClock;
    std::vector<Op> moved;
    for (const Op& op : found->second.record.ops) {
        // A new surface's own colour is what lies below the drawing, not part of it.
        if (op.kind == Op::Kind::Fill && op.fill == Tone::Ground && op.clip.contains(from))
            continue;
        const QRect clip = op.clip & from;
        if (clip.isEmpty()) continue;
        Op copy = op;
        copy.clip = clip.translated(shift);
        copy.rect = op.rect.translated(shift);
        moved.push_back(std::move(copy));
    }
    Record& record = TargetRecord(before, target);
    const bool whole = std::any_of(moved.begin(), moved.end(), [&](const Op& op) {
        return op.opaque && op.clip.contains(area);
    });
    if (!whole) {
        // Where the copied drawing leaves its ground alone, what lay there stays.
        for (Op& op : moved) Add(record, std::move(op));
        Trim();
        return;
    }
    // The copy hides everything below it; when what stays over the area is what it brings (a
    // passing frame's picture put back), the record already says so. What reaches out of the
    // area keeps its whole clip, so that the picture put back is recognised.
    Cover(record, area, false);
    for (std::size_t i = Shown(record, moved, area); i < moved.size(); ++i)
        Push(record, std::move(moved[i]));
    Trim();
}

int RecordCount() {
    return static_cast<int>(gRecords.size());
}

void ForgetAll() {
    gRecords.clear();
    gOps = 0;
}

}  // namespace platform::smooth
