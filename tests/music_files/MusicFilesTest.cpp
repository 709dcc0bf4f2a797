// The disk's modules as the player hears them (format, playing time, tempo,
// levels, stereo, DC, gaps and the seam where endless play loops, from one
// render of each piece) and as they are built (samples, held voices).
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.hpp>

#include "XmFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSource = ZAV_SOURCE_DIR;
constexpr std::int32_t kRate = 48000;
constexpr double kSilence = 0.001;  // -60 dBFS

std::vector<std::vector<std::string>> ReadTable(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

int Seconds(const std::string& time) {
    const auto colon = time.find(':');
    return std::stoi(time.substr(0, colon)) * 60 + std::stoi(time.substr(colon + 1));
}

struct Render {
    double peak_db = 0;
    double rms_db = 0;
    double side_to_mid_db = 0;
    double dc = 0;
    double longest_silence = 0;
    double seam_jump = 0;     // largest step between samples within 10 ms of the loop seam
    double largest_jump = 0;  // largest step between samples anywhere in the first pass
    double after_seam_rms_db = 0;
};

double Db(double power) { return 10 * std::log10(std::max(power, 1e-18)); }

// Renders one pass and the first second of the second, which starts where
// endless play loops back to.
Render RenderWithSeam(openmpt::module& module) {
    module.set_repeat_count(1);
    const auto seam = static_cast<std::size_t>(std::llround(module.get_duration_seconds() * kRate));
    std::vector<float> buffer(2 * 4096);
    double peak = 0, energy = 0, mid = 0, side = 0, sum_l = 0, sum_r = 0, after = 0;
    float last_l = 0, last_r = 0;
    std::size_t frame = 0, run = 0, longest = 0;
    Render out;
    while (frame < seam + kRate) {
        const std::size_t n = module.read_interleaved_stereo(kRate, 4096, buffer.data());
        if (n == 0) break;
        for (std::size_t i = 0; i < n; ++i, ++frame) {
            const float l = buffer[2 * i], r = buffer[2 * i + 1];
            const double jump = std::max(std::abs(l - last_l), std::abs(r - last_r));
            last_l = l, last_r = r;
            if (frame + kRate / 100 >= seam && frame <= seam + kRate / 100)
                out.seam_jump = std::max(out.seam_jump, jump);
            run = (std::abs(l) < kSilence && std::abs(r) < kSilence) ? run + 1 : 0;
            longest = std::max(longest, run);
            if (frame >= seam) {
                after += l * l + r * r;
                continue;
            }
            out.largest_jump = std::max(out.largest_jump, jump);
            peak = std::max({peak, static_cast<double>(std::abs(l)), static_cast<double>(std::abs(r))});
            energy += l * l + r * r;
            mid += (l + r) * (l + r) / 4;
            side += (l - r) * (l - r) / 4;
            sum_l += l, sum_r += r;
        }
    }
    const double frames = static_cast<double>(std::max<std::size_t>(seam, 1));
    out.peak_db = 20 * std::log10(std::max(peak, 1e-9));
    out.rms_db = Db(energy / (2 * frames));
    out.side_to_mid_db = Db(side) - Db(mid);
    out.dc = std::max(std::abs(sum_l), std::abs(sum_r)) / frames;
    out.longest_silence = static_cast<double>(longest) / kRate;
    out.after_seam_rms_db = Db(after / (2.0 * kRate));
    return out;
}

std::vector<std::string> Files() {
    std::vector<std::string> files;
    for (const auto& song : ReadTable(kSource / "assets/songs.tsv")) files.push_back(song[1]);
    return files;
}

TEST(MusicFiles, EveryPiecePlaysForItsTimeAtEvenLevelsWithItsOwnTempoAndKey) {
    const auto songs = ReadTable(kSource / "assets/songs.tsv");
    std::map<std::string, std::pair<int, std::string>> tempo_key;
    for (const auto& row : ReadTable(kSource / "assets/music/pieces.tsv")) {
        ASSERT_EQ(row.size(), 4u);
        tempo_key[row[0]] = {std::stoi(row[2]), row[3]};
    }
    ASSERT_EQ(songs.size(), 13u);

    std::set<std::pair<int, std::string>> seen;
    double loudest = -1e9, quietest = 1e9;
    std::uintmax_t total_size = 0;
    for (const auto& song : songs) {
        const std::string file = song[1];
        SCOPED_TRACE(file);
        const auto path = kSource / "assets/music" / file;
        ASSERT_TRUE(std::filesystem::exists(path));
        // Sampled instruments: at most 2 MiB a piece and 16 MiB for the thirteen.
        EXPECT_LE(std::filesystem::file_size(path), 2u * 1024 * 1024);
        total_size += std::filesystem::file_size(path);
        ASSERT_TRUE(tempo_key.count(file));
        const auto [tempo, key] = tempo_key[file];
        EXPECT_TRUE(seen.insert({tempo, key}).second) << "tempo and key shared with another piece";

        std::ifstream in(path, std::ios::binary);
        openmpt::module module(in);
        EXPECT_EQ(module.get_metadata("type"), "xm");
        // Four rows a beat: slow pieces take more ticks a row at a higher tracker tempo.
        EXPECT_EQ(module.get_current_tempo() * 6 / module.get_current_speed(), tempo);
        const double duration = module.get_duration_seconds();
        EXPECT_EQ(static_cast<int>(std::lround(duration)), Seconds(song[4])) << duration << " s";
        EXPECT_GE(duration, file == "theme.zav" ? 80 : 90);
        EXPECT_LE(duration, 240);

        const Render render = RenderWithSeam(module);
        EXPECT_LE(render.peak_db, -1.0);
        EXPECT_LE(render.longest_silence, 2.0);
        EXPECT_GE(render.side_to_mid_db, -20.0) << "too close to mono";
        EXPECT_LT(render.dc, 0.003);
        EXPECT_LE(render.seam_jump, 1.25 * render.largest_jump) << "a click where the piece loops";
        EXPECT_GE(render.after_seam_rms_db, render.rms_db - 12) << "a gap where the piece loops";
        loudest = std::max(loudest, render.rms_db);
        quietest = std::min(quietest, render.rms_db);
        std::printf("%-13s %3d bpm %-12s %7.2f s  peak %6.2f dBFS  rms %6.2f dBFS  side %6.1f dB  silence %.2f s\n",
                    file.c_str(), tempo, key.c_str(), duration, render.peak_db, render.rms_db, render.side_to_mid_db,
                    render.longest_silence);
    }
    EXPECT_LE(total_size, 16u * 1024 * 1024);
    EXPECT_LE(loudest - quietest, 3.0) << "loudest " << loudest << " dBFS, quietest " << quietest << " dBFS";
}

// Samples: a sample that does not start at zero clicks on every note, and
// DC in a loop shifts the whole mix.
TEST(MusicFiles, EverySampleStartsAtZeroAndItsLoopHasNoDc) {
    for (const std::string& file : Files()) {
        const xmfile::Module module = xmfile::Read(kSource / "assets/music" / file);
        for (const auto& ins : module.instruments) {
            for (const auto& sample : ins.samples) {
                SCOPED_TRACE(file + ": " + ins.name);
                ASSERT_FALSE(sample.data.empty());
                EXPECT_LE(std::abs(sample.data.front()), 0.01f);
                const std::size_t from = sample.loop_length ? sample.loop_start : 0;
                const std::size_t count = sample.loop_length ? sample.loop_length : sample.data.size();
                ASSERT_LE(from + count, sample.data.size());
                double sum = 0;
                for (std::size_t i = from; i < from + count; ++i) sum += sample.data[i];
                EXPECT_LT(std::abs(sum / static_cast<double>(count)), 0.004)
                    << (sample.loop_length ? "loop" : "one-shot");
            }
        }
    }
}

// An instrument that swells in (a tenth of a second or more to its peak) and
// holds while the key is down: a pad, strings, a choir, a drone.
bool Swells(const xmfile::Instrument& ins, int bpm) {
    if (!ins.sustained || ins.envelope.empty() || ins.envelope.front().second >= 40) return false;
    const auto peak = std::max_element(ins.envelope.begin(), ins.envelope.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return peak->first * 2.5 / bpm >= 0.1;
}

// A held voice whose note stays (the chord holds, or the voice keeps its
// note into the next chord) rings on; striking it again makes it fade out
// and swell back.
TEST(MusicFiles, HeldVoicesRingOnWhileTheirNoteStays) {
    constexpr int kKeyOff = 97, kTonePorta = 0x3, kExtended = 0xE, kNoteCut = 0xC;
    for (const std::string& file : Files()) {
        SCOPED_TRACE(file);
        const xmfile::Module module = xmfile::Read(kSource / "assets/music" / file);
        std::vector<std::pair<int, int>> sounding(module.channels, {0, 0});  // note, instrument
        std::vector<int> current(module.channels, 0);
        int position = 0;
        for (const int pattern : module.order) {
            ASSERT_LT(pattern, static_cast<int>(module.patterns.size()));
            for (const auto& row : module.patterns[pattern]) {
                for (int ch = 0; ch < module.channels; ++ch) {
                    const xmfile::Cell& cell = row[ch];
                    if (cell.instrument) current[ch] = cell.instrument;
                    if (cell.note >= 1 && cell.note <= 96 && cell.effect != kTonePorta) {
                        const std::pair<int, int> struck{cell.note, current[ch]};
                        const int ins = current[ch] - 1;
                        if (ins >= 0 && ins < static_cast<int>(module.instruments.size()) &&
                            Swells(module.instruments[ins], module.bpm)) {
                            EXPECT_NE(sounding[ch], struck)
                                << module.instruments[ins].name << " struck again on channel " << ch << ", row "
                                << position;
                        }
                        sounding[ch] = struck;
                    } else if (cell.note >= 1 && cell.note <= 96 && sounding[ch].first) {
                        sounding[ch].first = cell.note;  // slid to a new pitch
                    } else if (cell.note == kKeyOff || (cell.effect == kExtended && cell.param >> 4 == kNoteCut)) {
                        sounding[ch] = {0, 0};
                    }
                }
                ++position;
            }
        }
    }
}

}  // namespace
