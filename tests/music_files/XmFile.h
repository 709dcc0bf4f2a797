// The parts of an XM module the construction rules look at: the order, every
// pattern cell, and each instrument's volume envelope and sample data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace xmfile {

struct Cell {
    int note = 0;  // 1..96, 97 key-off, 0 none
    int instrument = 0;
    int volume = 0;
    int effect = 0;
    int param = 0;
};

struct Sample {
    std::vector<float> data;  // -1..1
    std::size_t loop_start = 0;
    std::size_t loop_length = 0;  // 0: not looped
};

struct Instrument {
    std::string name;
    std::vector<std::pair<int, int>> envelope;  // (tick, level 0..64), empty if off
    bool sustained = false;                     // the envelope holds at a point while the key is down
    std::vector<Sample> samples;
};

struct Module {
    int channels = 0;
    int bpm = 0;
    int restart = 0;
    std::vector<int> order;
    std::vector<std::vector<std::vector<Cell>>> patterns;  // pattern, row, channel
    std::vector<Instrument> instruments;
};

// Throws std::runtime_error on a file that is not a well-formed XM module.
Module Read(const std::filesystem::path& path);

}  // namespace xmfile
