// The sound libraries are opened when the platform first calls one of their functions, not
// when the program starts, and each on its own: a game whose sound is off maps none of them,
// the first window does not wait for the dynamic linker to relocate them, and a game that
// hears its renderings maps SDL2 and the Vorbis decoder only. The synthesizer and the two
// dozen libraries it brings with it (some 2 MB resident) come in only when a track must be
// synthesized.
//
// Every function of theirs that the platform calls is defined here, under its own name and
// with the type its header declares (a mismatch does not compile; a function missing here
// does not link). Each opens its library once and calls the library's own. Where it cannot
// be opened, it answers as the library does when it fails: no audio, no synthesizer.
#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace {

// The libraries by the names their packages install them under: the ABI the headers above
// describe. `function()` opens its library once, the first time it is asked.
#define VANTARO_LIBRARY(function, soname)                                    \
    void* function() {                                                        \
        static void* const library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);   \
        return library;                                                       \
    }

VANTARO_LIBRARY(Sdl, "libSDL2-2.0.so.0")
VANTARO_LIBRARY(Synth, "libfluidsynth.so.3")
// The decoder of the renderings the game is installed with.
VANTARO_LIBRARY(Vorbis, "libvorbisfile.so.3")
// The encoder a track synthesized through a player's own font is kept with: the codec, its
// encoder's set-up and the Ogg stream the pages are made in.
VANTARO_LIBRARY(VorbisCodec, "libvorbis.so.0")
VANTARO_LIBRARY(VorbisEncoder, "libvorbisenc.so.2")
VANTARO_LIBRARY(Ogg, "libogg.so.0")

template <typename Function>
Function Find(void* library, const char* name) {
    return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

// `real`: the library's own `name`, or nullptr where it cannot be had.
#define VANTARO_REAL(library, name) \
    static const auto real = Find<decltype(&::name)>(library(), #name)

// `name`, defined with the parameters its header declares, calls the library's own with the
// arguments, or answers `failed` where the library cannot be had.
#define VANTARO_FORWARD(library, result, name, parameters, arguments, failed) \
    extern "C" result name parameters {                                       \
        VANTARO_REAL(library, name);                                          \
        return real != nullptr ? real arguments : failed;                     \
    }
#define VANTARO_FORWARD_VOID(library, name, parameters, arguments) \
    extern "C" void name parameters {                              \
        VANTARO_REAL(library, name);                               \
        if (real != nullptr) real arguments;                       \
    }

// --- SDL2

VANTARO_FORWARD(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)

VANTARO_FORWARD_VOID(Sdl, SDL_QuitSubSystem, (Uint32 flags), (flags))

VANTARO_FORWARD(Sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size),
                nullptr)

VANTARO_FORWARD(Sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value),
                SDL_FALSE)

VANTARO_FORWARD_VOID(Sdl, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on),
                     (dev, pause_on))

VANTARO_FORWARD(Sdl, SDL_AudioStatus, SDL_GetAudioDeviceStatus, (SDL_AudioDeviceID dev), (dev),
                SDL_AUDIO_STOPPED)

VANTARO_FORWARD(Sdl, SDL_AudioDeviceID, SDL_OpenAudioDevice,
                (const char* device, int iscapture, const SDL_AudioSpec* desired,
                 SDL_AudioSpec* obtained, int allowed_changes),
                (device, iscapture, desired, obtained, allowed_changes), 0)

VANTARO_FORWARD_VOID(Sdl, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))

VANTARO_FORWARD_VOID(Sdl, SDL_LockAudioDevice, (SDL_AudioDeviceID dev), (dev))

VANTARO_FORWARD_VOID(Sdl, SDL_UnlockAudioDevice, (SDL_AudioDeviceID dev), (dev))

VANTARO_FORWARD(Sdl, SDL_AudioSpec*, SDL_LoadWAV_RW,
                (SDL_RWops * src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf,
                 Uint32* audio_len),
                (src, freesrc, spec, audio_buf, audio_len), nullptr)

VANTARO_FORWARD_VOID(Sdl, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))

VANTARO_FORWARD(Sdl, int, SDL_BuildAudioCVT,
                (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
                 SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
                (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate), -1)

VANTARO_FORWARD(Sdl, int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt), -1)

VANTARO_FORWARD_VOID(Sdl, SDL_MixAudioFormat,
                     (Uint8 * dst, const Uint8* src, SDL_AudioFormat format, Uint32 len,
                      int volume),
                     (dst, src, format, len, volume))

// --- FluidSynth

VANTARO_FORWARD(Synth, fluid_log_function_t, fluid_set_log_function,
                (int level, fluid_log_function_t fun, void* data), (level, fun, data), nullptr)

VANTARO_FORWARD(Synth, fluid_settings_t*, new_fluid_settings, (void), (), nullptr)

VANTARO_FORWARD_VOID(Synth, delete_fluid_settings, (fluid_settings_t * settings), (settings))

VANTARO_FORWARD(Synth, int, fluid_settings_setint,
                (fluid_settings_t * settings, const char* name, int val), (settings, name, val),
                FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_settings_setnum,
                (fluid_settings_t * settings, const char* name, double val), (settings, name, val),
                FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_settings_getnum,
                (fluid_settings_t * settings, const char* name, double* val), (settings, name, val),
                FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_settings_setstr,
                (fluid_settings_t * settings, const char* name, const char* str),
                (settings, name, str), FLUID_FAILED)

VANTARO_FORWARD(Synth, fluid_synth_t*, new_fluid_synth, (fluid_settings_t * settings), (settings),
                nullptr)

VANTARO_FORWARD_VOID(Synth, delete_fluid_synth, (fluid_synth_t * synth), (synth))

VANTARO_FORWARD(Synth, int, fluid_synth_sfload,
                (fluid_synth_t * synth, const char* filename, int reset_presets),
                (synth, filename, reset_presets), FLUID_FAILED)

VANTARO_FORWARD(Synth, fluid_sfont_t*, fluid_synth_get_sfont,
                (fluid_synth_t * synth, unsigned int num), (synth, num), nullptr)

VANTARO_FORWARD(Synth, int, fluid_sfont_get_id, (fluid_sfont_t * sfont), (sfont), FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_synth_pin_preset,
                (fluid_synth_t * synth, int sfont_id, int bank_num, int preset_num),
                (synth, sfont_id, bank_num, preset_num), FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_synth_unpin_preset,
                (fluid_synth_t * synth, int sfont_id, int bank_num, int preset_num),
                (synth, sfont_id, bank_num, preset_num), FLUID_FAILED)

VANTARO_FORWARD_VOID(Synth, fluid_synth_set_gain, (fluid_synth_t * synth, float gain),
                     (synth, gain))

VANTARO_FORWARD(Synth, int, fluid_synth_set_interp_method,
                (fluid_synth_t * synth, int chan, int interp_method), (synth, chan, interp_method),
                FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_synth_count_midi_channels, (fluid_synth_t * synth), (synth), 0)

VANTARO_FORWARD(Synth, int, fluid_synth_unset_program, (fluid_synth_t * synth, int chan),
                (synth, chan), FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_synth_system_reset, (fluid_synth_t * synth), (synth),
                FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_synth_all_sounds_off, (fluid_synth_t * synth, int chan),
                (synth, chan), FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_synth_get_active_voice_count, (fluid_synth_t * synth), (synth), 0)

VANTARO_FORWARD(Synth, int, fluid_synth_write_s16,
                (fluid_synth_t * synth, int len, void* lout, int loff, int lincr, void* rout,
                 int roff, int rincr),
                (synth, len, lout, loff, lincr, rout, roff, rincr), FLUID_FAILED)

VANTARO_FORWARD(Synth, fluid_player_t*, new_fluid_player, (fluid_synth_t * synth), (synth), nullptr)

VANTARO_FORWARD_VOID(Synth, delete_fluid_player, (fluid_player_t * player), (player))

VANTARO_FORWARD(Synth, int, fluid_player_add_mem,
                (fluid_player_t * player, const void* buffer, size_t len), (player, buffer, len),
                FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_player_set_tick_callback,
                (fluid_player_t * player, handle_midi_tick_func_t handler, void* handler_data),
                (player, handler, handler_data), FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_player_play, (fluid_player_t * player), (player), FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_player_stop, (fluid_player_t * player), (player), FLUID_FAILED)

VANTARO_FORWARD(Synth, int, fluid_player_get_status, (fluid_player_t * player), (player),
                FLUID_PLAYER_DONE)

VANTARO_FORWARD(Synth, int, fluid_player_get_total_ticks, (fluid_player_t * player), (player),
                FLUID_FAILED)

// --- the Vorbis decoder

VANTARO_FORWARD(Vorbis, int, ov_open_callbacks,
                (void* datasource, OggVorbis_File* vf, const char* initial, long ibytes,
                 ov_callbacks callbacks),
                (datasource, vf, initial, ibytes, callbacks), OV_EFAULT)

VANTARO_FORWARD(Vorbis, int, ov_clear, (OggVorbis_File * vf), (vf), 0)

VANTARO_FORWARD(Vorbis, long, ov_read,
                (OggVorbis_File * vf, char* buffer, int length, int bigendianp, int word,
                 int sgned, int* bitstream),
                (vf, buffer, length, bigendianp, word, sgned, bitstream), OV_EFAULT)

VANTARO_FORWARD(Vorbis, vorbis_info*, ov_info, (OggVorbis_File * vf, int link), (vf, link),
                nullptr)

VANTARO_FORWARD(Vorbis, vorbis_comment*, ov_comment, (OggVorbis_File * vf, int link), (vf, link),
                nullptr)

// --- the Vorbis encoder

VANTARO_FORWARD_VOID(VorbisCodec, vorbis_info_init, (vorbis_info * vi), (vi))

VANTARO_FORWARD_VOID(VorbisCodec, vorbis_info_clear, (vorbis_info * vi), (vi))

VANTARO_FORWARD_VOID(VorbisCodec, vorbis_comment_init, (vorbis_comment * vc), (vc))

VANTARO_FORWARD_VOID(VorbisCodec, vorbis_comment_add_tag,
                     (vorbis_comment * vc, const char* tag, const char* contents),
                     (vc, tag, contents))

VANTARO_FORWARD_VOID(VorbisCodec, vorbis_comment_clear, (vorbis_comment * vc), (vc))

VANTARO_FORWARD(VorbisEncoder, int, vorbis_encode_init_vbr,
                (vorbis_info * vi, long channels, long rate, float base_quality),
                (vi, channels, rate, base_quality), OV_EFAULT)

VANTARO_FORWARD(VorbisCodec, int, vorbis_analysis_init, (vorbis_dsp_state * v, vorbis_info* vi),
                (v, vi), OV_EFAULT)

VANTARO_FORWARD(VorbisCodec, int, vorbis_block_init, (vorbis_dsp_state * v, vorbis_block* vb),
                (v, vb), OV_EFAULT)

VANTARO_FORWARD(VorbisCodec, int, vorbis_block_clear, (vorbis_block * vb), (vb), OV_EFAULT)

VANTARO_FORWARD_VOID(VorbisCodec, vorbis_dsp_clear, (vorbis_dsp_state * v), (v))

VANTARO_FORWARD(VorbisCodec, int, vorbis_analysis_headerout,
                (vorbis_dsp_state * v, vorbis_comment* vc, ogg_packet* op, ogg_packet* op_comm,
                 ogg_packet* op_code),
                (v, vc, op, op_comm, op_code), OV_EFAULT)

VANTARO_FORWARD(VorbisCodec, float**, vorbis_analysis_buffer, (vorbis_dsp_state * v, int vals),
                (v, vals), nullptr)

VANTARO_FORWARD(VorbisCodec, int, vorbis_analysis_wrote, (vorbis_dsp_state * v, int vals),
                (v, vals), OV_EFAULT)

VANTARO_FORWARD(VorbisCodec, int, vorbis_analysis_blockout,
                (vorbis_dsp_state * v, vorbis_block* vb), (v, vb), 0)

VANTARO_FORWARD(VorbisCodec, int, vorbis_analysis, (vorbis_block * vb, ogg_packet* op), (vb, op),
                OV_EFAULT)

VANTARO_FORWARD(VorbisCodec, int, vorbis_bitrate_addblock, (vorbis_block * vb), (vb), OV_EFAULT)

VANTARO_FORWARD(VorbisCodec, int, vorbis_bitrate_flushpacket,
                (vorbis_dsp_state * vd, ogg_packet* op), (vd, op), 0)

VANTARO_FORWARD(Ogg, int, ogg_stream_init, (ogg_stream_state * os, int serialno), (os, serialno),
                -1)

VANTARO_FORWARD(Ogg, int, ogg_stream_clear, (ogg_stream_state * os), (os), 0)

VANTARO_FORWARD(Ogg, int, ogg_stream_packetin, (ogg_stream_state * os, ogg_packet* op), (os, op),
                -1)

VANTARO_FORWARD(Ogg, int, ogg_stream_pageout, (ogg_stream_state * os, ogg_page* og), (os, og), 0)

VANTARO_FORWARD(Ogg, int, ogg_stream_flush, (ogg_stream_state * os, ogg_page* og), (os, og), 0)
