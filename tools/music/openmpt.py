"""Render a module as the disk's player hears it: libopenmpt, 48 kHz stereo float."""
import ctypes
import math

RATE = 48000
SILENCE = 10 ** (-60 / 20)

_lib = ctypes.CDLL("libopenmpt.so.0")
_lib.openmpt_module_create_from_memory2.restype = ctypes.c_void_p
_lib.openmpt_module_create_from_memory2.argtypes = [ctypes.c_char_p, ctypes.c_size_t] + [ctypes.c_void_p] * 7
_lib.openmpt_module_read_interleaved_float_stereo.restype = ctypes.c_size_t
_lib.openmpt_module_read_interleaved_float_stereo.argtypes = [ctypes.c_void_p, ctypes.c_int32, ctypes.c_size_t,
                                                              ctypes.c_void_p]
_lib.openmpt_module_destroy.argtypes = [ctypes.c_void_p]
_lib.openmpt_module_set_repeat_count.argtypes = [ctypes.c_void_p, ctypes.c_int32]


def render(path, repeat=0):
    """The whole piece (played 1 + repeat times) as interleaved 48 kHz stereo float32 bytes."""
    with open(path, "rb") as f:
        data = f.read()
    mod = _lib.openmpt_module_create_from_memory2(data, len(data), None, None, None, None, None, None, None)
    if not mod:
        raise RuntimeError(f"libopenmpt cannot load {path}")
    _lib.openmpt_module_set_repeat_count(mod, repeat)
    chunk = 48000
    buf = (ctypes.c_float * (2 * chunk))()
    out = bytearray()
    while True:
        n = _lib.openmpt_module_read_interleaved_float_stereo(mod, RATE, chunk, buf)
        if n == 0:
            break
        out += bytes(buf)[: 8 * n]
    _lib.openmpt_module_destroy(mod)
    return bytes(out)


def measure(path):
    """Duration (s), peak and RMS (dBFS) and the longest silence (s) of one play-through."""
    import numpy as np
    x = np.frombuffer(render(path), dtype=np.float32).reshape(-1, 2).astype(np.float64)
    quiet = np.all(np.abs(x) < SILENCE, axis=1).astype(np.int8)
    edges = np.diff(np.concatenate(([0], quiet, [0])))
    runs = np.flatnonzero(edges == -1) - np.flatnonzero(edges == 1)
    return {
        "duration": len(x) / RATE,
        "peak_db": 20 * math.log10(max(np.abs(x).max(), 1e-9)),
        "rms_db": 20 * math.log10(max(math.sqrt(np.mean(x * x)), 1e-9)),
        "silence": (runs.max() if len(runs) else 0) / RATE,
    }
