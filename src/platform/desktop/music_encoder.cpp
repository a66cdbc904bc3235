/*
 * Turns 16-bit samples into an Ogg Vorbis stream and hands it to the sink page by page. The
 * constructor sends the headers first; Add then runs samples through Vorbis analysis into packets,
 * which PageOut gathers into pages. Finish marks the end and flushes what remains. The first
 * failure clears ok_, after which nothing more is encoded or sent.
 */
#include "platform/desktop/music_encoder.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <utility>

#include "platform/desktop/music_synth.h"

namespace platform {

struct MusicEncoder::State {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool started = false;  // dsp, block and stream are set up
    bool finished = false;
};

MusicEncoder::MusicEncoder(std::uint64_t tag, float quality, Sink sink)
    : state_(std::make_unique<State>()), sink_(std::move(sink)) {
    State& s = *state_;
    vorbis_info_init(&s.info);
    vorbis_comment_init(&s.comment);
    // A rejected setup leaves ok_ and started false, so Add and Finish return false and the
    // destructor clears only comment and info.
    if (vorbis_encode_init_vbr(&s.info, MusicChannels, MusicRate, quality / 10.0f) != 0) return;
    char text[64];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(tag));
    vorbis_comment_add_tag(&s.comment, RenderingTagComment, text);
    vorbis_analysis_init(&s.dsp, &s.info);
    vorbis_block_init(&s.dsp, &s.block);
    ogg_stream_init(&s.stream, static_cast<int>(tag & 0x7fffffff));
    s.started = true;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&s.dsp, &s.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&s.stream, &header);
    ogg_stream_packetin(&s.stream, &commentPacket);
    ogg_stream_packetin(&s.stream, &codebooks);
    // PageOut's loop tests ok_, so it must be true before the headers can go out.
    ok_ = true;
    ok_ = PageOut(true);  // the headers stand on pages of their own
}

MusicEncoder::~MusicEncoder() {
    State& s = *state_;
    if (s.started) {
        ogg_stream_clear(&s.stream);
        vorbis_block_clear(&s.block);
        vorbis_dsp_clear(&s.dsp);
    }
    // dsp points to info, so info is cleared last.
    vorbis_comment_clear(&s.comment);
    vorbis_info_clear(&s.info);
}

bool MusicEncoder::PageOut(bool flush) {
    ogg_page page;
    while (ok_ && (flush ? ogg_stream_flush(&state_->stream, &page)
                         : ogg_stream_pageout(&state_->stream, &page)) != 0) {
        ok_ = sink_(page.header, std::size_t(page.header_len)) &&
              sink_(page.body, std::size_t(page.body_len));
    }
    return ok_;
}

bool MusicEncoder::Add(const std::int16_t* frames, long count) {
    State& s = *state_;
    if (!ok_ || s.finished) return false;
    if (count > 0) {
        float** buffer = vorbis_analysis_buffer(&s.dsp, int(count));
        if (buffer == nullptr) return ok_ = false;
        for (long i = 0; i < count; ++i) {
            // With two channels, frame 3's second sample is frames[7]; -32768 becomes -1.0 and
            // 32767 just under 1.0.
            for (int c = 0; c < MusicChannels; ++c)
                buffer[c][i] = frames[i * MusicChannels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&s.dsp, int(count));
    } else {
        vorbis_analysis_wrote(&s.dsp, 0);  // the end of the stream
        s.finished = true;
    }
    // Vorbis holds samples back until a block is complete, so one call may yield no packets or
    // several.
    while (ok_ && vorbis_analysis_blockout(&s.dsp, &s.block) == 1) {
        vorbis_analysis(&s.block, nullptr);
        vorbis_bitrate_addblock(&s.block);
        ogg_packet packet;
        while (ok_ && vorbis_bitrate_flushpacket(&s.dsp, &packet) != 0) {
            ogg_stream_packetin(&s.stream, &packet);
            PageOut(false);
        }
    }
    return ok_;
}

bool MusicEncoder::Finish() {
    if (!ok_) return false;
    // Add's result can be dropped because PageOut returns the same ok_.
    if (!state_->finished) Add(nullptr, 0);
    return PageOut(true);
}

}  // namespace platform
