// The sound libraries (SDL2, SDL2_mixer, FluidSynth and the Vorbis decoder with theirs, some 25
// in all) are opened
// when the platform first calls one of their functions, not when the program starts: a game
// whose sound is off never maps them, and the first window does not wait for the dynamic
// linker to relocate them (about 3.5 MB of memory and 20 ms at start-up).
//
// Every function of theirs that the platform calls is defined here, under its own name and
// with the type its header declares (a mismatch does not compile; a function missing here
// does not link). Each opens the libraries once and calls the library's own. Where they
// cannot be opened, it answers as the library does when it fails: no audio, no synthesizer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fluidsynth.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

// The libraries by the names their packages install them under: the ABI the headers above
// describe.
struct Libraries {
    void* sdl = nullptr;
    void* mixer = nullptr;
    void* synth = nullptr;
    void* vorbis = nullptr;
};

const Libraries& Opened() {
    static const Libraries libraries = [] {
        Libraries l;
        l.sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        l.mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        l.synth = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
        // The decoder of the renderings the game is installed with; SDL2_mixer's package
        // brings it.
        l.vorbis = dlopen("libvorbisfile.so.3", RTLD_NOW | RTLD_LOCAL);
        return l;
    }();
    return libraries;
}

template <typename Function>
Function Find(void* library, const char* name) {
    return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

// `real`: the library's own `name`, or nullptr where it cannot be had.
#define VANTARO_REAL(library, name) \
    static const auto real = Find<decltype(&::name)>(Opened().library, #name)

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

VANTARO_FORWARD(sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)

VANTARO_FORWARD_VOID(sdl, SDL_QuitSubSystem, (Uint32 flags), (flags))

VANTARO_FORWARD(sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size),
                nullptr)

VANTARO_FORWARD(sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value),
                SDL_FALSE)

VANTARO_FORWARD_VOID(sdl, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on),
                     (dev, pause_on))

VANTARO_FORWARD(sdl, SDL_AudioStatus, SDL_GetAudioDeviceStatus, (SDL_AudioDeviceID dev), (dev),
                SDL_AUDIO_STOPPED)

// --- SDL2_mixer

VANTARO_FORWARD(mixer, int, Mix_OpenAudioDevice,
                (int frequency, Uint16 format, int channels, int chunksize, const char* device,
                 int allowed_changes),
                (frequency, format, channels, chunksize, device, allowed_changes), -1)

VANTARO_FORWARD_VOID(mixer, Mix_CloseAudio, (void), ())

VANTARO_FORWARD(mixer, int, Mix_AllocateChannels, (int numchans), (numchans), 0)

VANTARO_FORWARD(mixer, Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc),
                nullptr)

VANTARO_FORWARD_VOID(mixer, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))

VANTARO_FORWARD(mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
                (channel, chunk, loops), -1)

VANTARO_FORWARD(mixer, int, Mix_HaltChannel, (int channel), (channel), 0)

VANTARO_FORWARD(mixer, int, Mix_Playing, (int channel), (channel), 0)

extern "C" void Mix_HookMusic(void (*mix_func)(void* udata, Uint8* stream, int len), void* arg) {
    VANTARO_REAL(mixer, Mix_HookMusic);
    if (real != nullptr) real(mix_func, arg);
}

// --- FluidSynth

VANTARO_FORWARD(synth, fluid_log_function_t, fluid_set_log_function,
                (int level, fluid_log_function_t fun, void* data), (level, fun, data), nullptr)

VANTARO_FORWARD(synth, fluid_settings_t*, new_fluid_settings, (void), (), nullptr)

VANTARO_FORWARD_VOID(synth, delete_fluid_settings, (fluid_settings_t * settings), (settings))

VANTARO_FORWARD(synth, int, fluid_settings_setint,
                (fluid_settings_t * settings, const char* name, int val), (settings, name, val),
                FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_settings_setnum,
                (fluid_settings_t * settings, const char* name, double val), (settings, name, val),
                FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_settings_getnum,
                (fluid_settings_t * settings, const char* name, double* val), (settings, name, val),
                FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_settings_setstr,
                (fluid_settings_t * settings, const char* name, const char* str),
                (settings, name, str), FLUID_FAILED)

VANTARO_FORWARD(synth, fluid_synth_t*, new_fluid_synth, (fluid_settings_t * settings), (settings),
                nullptr)

VANTARO_FORWARD_VOID(synth, delete_fluid_synth, (fluid_synth_t * synth), (synth))

VANTARO_FORWARD(synth, int, fluid_synth_sfload,
                (fluid_synth_t * synth, const char* filename, int reset_presets),
                (synth, filename, reset_presets), FLUID_FAILED)

VANTARO_FORWARD(synth, fluid_sfont_t*, fluid_synth_get_sfont,
                (fluid_synth_t * synth, unsigned int num), (synth, num), nullptr)

VANTARO_FORWARD(synth, int, fluid_sfont_get_id, (fluid_sfont_t * sfont), (sfont), FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_synth_pin_preset,
                (fluid_synth_t * synth, int sfont_id, int bank_num, int preset_num),
                (synth, sfont_id, bank_num, preset_num), FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_synth_unpin_preset,
                (fluid_synth_t * synth, int sfont_id, int bank_num, int preset_num),
                (synth, sfont_id, bank_num, preset_num), FLUID_FAILED)

VANTARO_FORWARD_VOID(synth, fluid_synth_set_gain, (fluid_synth_t * synth, float gain),
                     (synth, gain))

VANTARO_FORWARD(synth, int, fluid_synth_set_interp_method,
                (fluid_synth_t * synth, int chan, int interp_method), (synth, chan, interp_method),
                FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_synth_count_midi_channels, (fluid_synth_t * synth), (synth), 0)

VANTARO_FORWARD(synth, int, fluid_synth_unset_program, (fluid_synth_t * synth, int chan),
                (synth, chan), FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_synth_system_reset, (fluid_synth_t * synth), (synth),
                FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_synth_all_sounds_off, (fluid_synth_t * synth, int chan),
                (synth, chan), FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_synth_get_active_voice_count, (fluid_synth_t * synth), (synth), 0)

VANTARO_FORWARD(synth, int, fluid_synth_write_s16,
                (fluid_synth_t * synth, int len, void* lout, int loff, int lincr, void* rout,
                 int roff, int rincr),
                (synth, len, lout, loff, lincr, rout, roff, rincr), FLUID_FAILED)

VANTARO_FORWARD(synth, fluid_player_t*, new_fluid_player, (fluid_synth_t * synth), (synth), nullptr)

VANTARO_FORWARD_VOID(synth, delete_fluid_player, (fluid_player_t * player), (player))

VANTARO_FORWARD(synth, int, fluid_player_add_mem,
                (fluid_player_t * player, const void* buffer, size_t len), (player, buffer, len),
                FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_player_set_tick_callback,
                (fluid_player_t * player, handle_midi_tick_func_t handler, void* handler_data),
                (player, handler, handler_data), FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_player_play, (fluid_player_t * player), (player), FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_player_stop, (fluid_player_t * player), (player), FLUID_FAILED)

VANTARO_FORWARD(synth, int, fluid_player_get_status, (fluid_player_t * player), (player),
                FLUID_PLAYER_DONE)

VANTARO_FORWARD(synth, int, fluid_player_get_total_ticks, (fluid_player_t * player), (player),
                FLUID_FAILED)

// --- the Vorbis decoder

VANTARO_FORWARD(vorbis, int, ov_open_callbacks,
                (void* datasource, OggVorbis_File* vf, const char* initial, long ibytes,
                 ov_callbacks callbacks),
                (datasource, vf, initial, ibytes, callbacks), OV_EFAULT)

VANTARO_FORWARD(vorbis, int, ov_clear, (OggVorbis_File * vf), (vf), 0)

VANTARO_FORWARD(vorbis, long, ov_read,
                (OggVorbis_File * vf, char* buffer, int length, int bigendianp, int word,
                 int sgned, int* bitstream),
                (vf, buffer, length, bigendianp, word, sgned, bitstream), OV_EFAULT)

VANTARO_FORWARD(vorbis, vorbis_info*, ov_info, (OggVorbis_File * vf, int link), (vf, link),
                nullptr)

VANTARO_FORWARD(vorbis, vorbis_comment*, ov_comment, (OggVorbis_File * vf, int link), (vf, link),
                nullptr)
