// The sound libraries (SDL2, SDL2_mixer and FluidSynth with theirs, some 25 in all) are opened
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

namespace {

// The libraries by the names their packages install them under: the ABI the headers above
// describe.
struct Libraries {
    void* sdl = nullptr;
    void* mixer = nullptr;
    void* synth = nullptr;
};

const Libraries& Opened() {
    static const Libraries libraries = [] {
        Libraries l;
        l.sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        l.mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        l.synth = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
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

// --- SDL2

extern "C" int SDL_InitSubSystem(Uint32 flags) {
    VANTARO_REAL(sdl, SDL_InitSubSystem);
    return real != nullptr ? real(flags) : -1;
}

extern "C" void SDL_QuitSubSystem(Uint32 flags) {
    VANTARO_REAL(sdl, SDL_QuitSubSystem);
    if (real != nullptr) real(flags);
}

extern "C" SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
    VANTARO_REAL(sdl, SDL_RWFromConstMem);
    return real != nullptr ? real(mem, size) : nullptr;
}

extern "C" SDL_bool SDL_SetHint(const char* name, const char* value) {
    VANTARO_REAL(sdl, SDL_SetHint);
    return real != nullptr ? real(name, value) : SDL_FALSE;
}

extern "C" void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {
    VANTARO_REAL(sdl, SDL_PauseAudioDevice);
    if (real != nullptr) real(dev, pause_on);
}

extern "C" SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID dev) {
    VANTARO_REAL(sdl, SDL_GetAudioDeviceStatus);
    return real != nullptr ? real(dev) : SDL_AUDIO_STOPPED;
}

// --- SDL2_mixer

extern "C" int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize,
                                   const char* device, int allowed_changes) {
    VANTARO_REAL(mixer, Mix_OpenAudioDevice);
    return real != nullptr ? real(frequency, format, channels, chunksize, device, allowed_changes)
                           : -1;
}

extern "C" void Mix_CloseAudio(void) {
    VANTARO_REAL(mixer, Mix_CloseAudio);
    if (real != nullptr) real();
}

extern "C" int Mix_AllocateChannels(int numchans) {
    VANTARO_REAL(mixer, Mix_AllocateChannels);
    return real != nullptr ? real(numchans) : 0;
}

extern "C" Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
    VANTARO_REAL(mixer, Mix_LoadWAV_RW);
    return real != nullptr ? real(src, freesrc) : nullptr;
}

extern "C" void Mix_FreeChunk(Mix_Chunk* chunk) {
    VANTARO_REAL(mixer, Mix_FreeChunk);
    if (real != nullptr) real(chunk);
}

extern "C" int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    VANTARO_REAL(mixer, Mix_PlayChannel);
    return real != nullptr ? real(channel, chunk, loops) : -1;
}

extern "C" int Mix_HaltChannel(int channel) {
    VANTARO_REAL(mixer, Mix_HaltChannel);
    return real != nullptr ? real(channel) : 0;
}

extern "C" int Mix_Playing(int channel) {
    VANTARO_REAL(mixer, Mix_Playing);
    return real != nullptr ? real(channel) : 0;
}

extern "C" void Mix_HookMusic(void (*mix_func)(void* udata, Uint8* stream, int len), void* arg) {
    VANTARO_REAL(mixer, Mix_HookMusic);
    if (real != nullptr) real(mix_func, arg);
}

// --- FluidSynth

extern "C" fluid_log_function_t fluid_set_log_function(int level, fluid_log_function_t fun,
                                                       void* data) {
    VANTARO_REAL(synth, fluid_set_log_function);
    return real != nullptr ? real(level, fun, data) : nullptr;
}

extern "C" fluid_settings_t* new_fluid_settings(void) {
    VANTARO_REAL(synth, new_fluid_settings);
    return real != nullptr ? real() : nullptr;
}

extern "C" void delete_fluid_settings(fluid_settings_t* settings) {
    VANTARO_REAL(synth, delete_fluid_settings);
    if (real != nullptr) real(settings);
}

extern "C" int fluid_settings_setint(fluid_settings_t* settings, const char* name, int val) {
    VANTARO_REAL(synth, fluid_settings_setint);
    return real != nullptr ? real(settings, name, val) : FLUID_FAILED;
}

extern "C" int fluid_settings_setnum(fluid_settings_t* settings, const char* name, double val) {
    VANTARO_REAL(synth, fluid_settings_setnum);
    return real != nullptr ? real(settings, name, val) : FLUID_FAILED;
}

extern "C" int fluid_settings_getnum(fluid_settings_t* settings, const char* name, double* val) {
    VANTARO_REAL(synth, fluid_settings_getnum);
    return real != nullptr ? real(settings, name, val) : FLUID_FAILED;
}

extern "C" int fluid_settings_setstr(fluid_settings_t* settings, const char* name,
                                     const char* str) {
    VANTARO_REAL(synth, fluid_settings_setstr);
    return real != nullptr ? real(settings, name, str) : FLUID_FAILED;
}

extern "C" fluid_synth_t* new_fluid_synth(fluid_settings_t* settings) {
    VANTARO_REAL(synth, new_fluid_synth);
    return real != nullptr ? real(settings) : nullptr;
}

extern "C" void delete_fluid_synth(fluid_synth_t* synth) {
    VANTARO_REAL(synth, delete_fluid_synth);
    if (real != nullptr) real(synth);
}

extern "C" int fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int reset_presets) {
    VANTARO_REAL(synth, fluid_synth_sfload);
    return real != nullptr ? real(synth, filename, reset_presets) : FLUID_FAILED;
}

extern "C" fluid_sfont_t* fluid_synth_get_sfont(fluid_synth_t* synth, unsigned int num) {
    VANTARO_REAL(synth, fluid_synth_get_sfont);
    return real != nullptr ? real(synth, num) : nullptr;
}

extern "C" int fluid_sfont_get_id(fluid_sfont_t* sfont) {
    VANTARO_REAL(synth, fluid_sfont_get_id);
    return real != nullptr ? real(sfont) : FLUID_FAILED;
}

extern "C" int fluid_synth_pin_preset(fluid_synth_t* synth, int sfont_id, int bank_num,
                                      int preset_num) {
    VANTARO_REAL(synth, fluid_synth_pin_preset);
    return real != nullptr ? real(synth, sfont_id, bank_num, preset_num) : FLUID_FAILED;
}

extern "C" int fluid_synth_unpin_preset(fluid_synth_t* synth, int sfont_id, int bank_num,
                                        int preset_num) {
    VANTARO_REAL(synth, fluid_synth_unpin_preset);
    return real != nullptr ? real(synth, sfont_id, bank_num, preset_num) : FLUID_FAILED;
}

extern "C" void fluid_synth_set_gain(fluid_synth_t* synth, float gain) {
    VANTARO_REAL(synth, fluid_synth_set_gain);
    if (real != nullptr) real(synth, gain);
}

extern "C" int fluid_synth_set_interp_method(fluid_synth_t* synth, int chan, int interp_method) {
    VANTARO_REAL(synth, fluid_synth_set_interp_method);
    return real != nullptr ? real(synth, chan, interp_method) : FLUID_FAILED;
}

extern "C" int fluid_synth_count_midi_channels(fluid_synth_t* synth) {
    VANTARO_REAL(synth, fluid_synth_count_midi_channels);
    return real != nullptr ? real(synth) : 0;
}

extern "C" int fluid_synth_unset_program(fluid_synth_t* synth, int chan) {
    VANTARO_REAL(synth, fluid_synth_unset_program);
    return real != nullptr ? real(synth, chan) : FLUID_FAILED;
}

extern "C" int fluid_synth_system_reset(fluid_synth_t* synth) {
    VANTARO_REAL(synth, fluid_synth_system_reset);
    return real != nullptr ? real(synth) : FLUID_FAILED;
}

extern "C" int fluid_synth_all_sounds_off(fluid_synth_t* synth, int chan) {
    VANTARO_REAL(synth, fluid_synth_all_sounds_off);
    return real != nullptr ? real(synth, chan) : FLUID_FAILED;
}

extern "C" int fluid_synth_get_active_voice_count(fluid_synth_t* synth) {
    VANTARO_REAL(synth, fluid_synth_get_active_voice_count);
    return real != nullptr ? real(synth) : 0;
}

extern "C" int fluid_synth_write_s16(fluid_synth_t* synth, int len, void* lout, int loff,
                                     int lincr, void* rout, int roff, int rincr) {
    VANTARO_REAL(synth, fluid_synth_write_s16);
    return real != nullptr ? real(synth, len, lout, loff, lincr, rout, roff, rincr) : FLUID_FAILED;
}

extern "C" fluid_player_t* new_fluid_player(fluid_synth_t* synth) {
    VANTARO_REAL(synth, new_fluid_player);
    return real != nullptr ? real(synth) : nullptr;
}

extern "C" void delete_fluid_player(fluid_player_t* player) {
    VANTARO_REAL(synth, delete_fluid_player);
    if (real != nullptr) real(player);
}

extern "C" int fluid_player_add_mem(fluid_player_t* player, const void* buffer, size_t len) {
    VANTARO_REAL(synth, fluid_player_add_mem);
    return real != nullptr ? real(player, buffer, len) : FLUID_FAILED;
}

extern "C" int fluid_player_set_tick_callback(fluid_player_t* player,
                                              handle_midi_tick_func_t handler,
                                              void* handler_data) {
    VANTARO_REAL(synth, fluid_player_set_tick_callback);
    return real != nullptr ? real(player, handler, handler_data) : FLUID_FAILED;
}

extern "C" int fluid_player_play(fluid_player_t* player) {
    VANTARO_REAL(synth, fluid_player_play);
    return real != nullptr ? real(player) : FLUID_FAILED;
}

extern "C" int fluid_player_stop(fluid_player_t* player) {
    VANTARO_REAL(synth, fluid_player_stop);
    return real != nullptr ? real(player) : FLUID_FAILED;
}

extern "C" int fluid_player_get_status(fluid_player_t* player) {
    VANTARO_REAL(synth, fluid_player_get_status);
    return real != nullptr ? real(player) : FLUID_PLAYER_DONE;
}

extern "C" int fluid_player_get_total_ticks(fluid_player_t* player) {
    VANTARO_REAL(synth, fluid_player_get_total_ticks);
    return real != nullptr ? real(player) : FLUID_FAILED;
}
