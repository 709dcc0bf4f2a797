// The page's music renderer: libopenmpt in a WebAssembly instance of its own, run by the page's
// sound worker (packaging/web/sound-worker.js), away from the thread that runs the disk. Modules
// are known to the worker by their pointers; one of them plays at a time.
#include <emscripten.h>
#include <libopenmpt/libopenmpt.h>
#include <string.h>

#define BLOCK_FRAMES 4096

static openmpt_module* current;
static float left[BLOCK_FRAMES];
static float right[BLOCK_FRAMES];
static char error[512];

// The module in `bytes`, or null with engineError telling why libopenmpt cannot read it.
EMSCRIPTEN_KEEPALIVE openmpt_module* engineLoad(const void* bytes, size_t size) {
    // Amiga modules sound as the Amiga's sound chip played them, as on the desktop.
    const openmpt_module_initial_ctl settings[] = {{"render.resampler.emulate_amiga", "1"}, {NULL, NULL}};
    const char* message = NULL;
    openmpt_module* module = openmpt_module_create_from_memory2(
        bytes, size, openmpt_log_func_silent, NULL, openmpt_error_func_ignore, NULL, NULL, &message, settings);
    strncpy(error, message ? message : "", sizeof error - 1);
    openmpt_free_string(message);
    return module;
}

EMSCRIPTEN_KEEPALIVE const char* engineError(void) { return error; }

EMSCRIPTEN_KEEPALIVE void engineFree(openmpt_module* module) {
    if (module == current) current = NULL;
    openmpt_module_destroy(module);
}

// Plays `module` from its beginning; loop 1 repeats it without end. Null plays nothing.
EMSCRIPTEN_KEEPALIVE void enginePlay(openmpt_module* module, int loop) {
    current = module;
    if (!module) return;
    openmpt_module_set_repeat_count(module, loop == 1 ? -1 : 0);
    openmpt_module_select_subsong(module, 0);  // also rewinds to the subsong's beginning
}

// Renders up to `frames` (at most BLOCK_FRAMES) frames of the playing module into engineLeft and
// engineRight; how many, 0 once a module played once has ended or when nothing plays.
EMSCRIPTEN_KEEPALIVE size_t engineRender(int rate, size_t frames) {
    if (!current) return 0;
    if (frames > BLOCK_FRAMES) frames = BLOCK_FRAMES;
    return openmpt_module_read_float_stereo(current, rate, frames, left, right);
}

EMSCRIPTEN_KEEPALIVE float* engineLeft(void) { return left; }
EMSCRIPTEN_KEEPALIVE float* engineRight(void) { return right; }
