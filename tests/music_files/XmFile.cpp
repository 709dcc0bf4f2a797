/*
 * Reads an XM module file whole into memory and walks it front to back: the header, then each
 * pattern, then each instrument with its sample headers and its sample data. A Reader wraps the
 * bytes and throws std::runtime_error on any read past the end, so a truncated file fails instead
 * of reading garbage. One running offset carries the position, and each block moves it on by its
 * own stated size, so the steps must run in file order.
 */
#include "XmFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace xmfile {
namespace {

class Reader {
public:
    explicit Reader(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    unsigned U8(std::size_t at) const {
        if (at >= bytes_.size()) throw std::runtime_error("XM file ends early");
        return bytes_[at];
    }
    // Little-endian: the bytes 0x34, 0x12 give 0x1234.
    unsigned U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16; }
    std::string Text(std::size_t at, std::size_t size) const {
        std::string s;
        // Stops at the first zero byte or after size bytes, so a name filling all 22 bytes has no
        // terminator.
        for (std::size_t i = 0; i < size && U8(at + i); ++i) s += static_cast<char>(U8(at + i));
        return s;
    }

private:
    std::vector<unsigned char> bytes_;
};

std::vector<std::vector<Cell>> UnpackPattern(const Reader& in, std::size_t at, std::size_t size, int rows,
                                             int channels) {
    std::vector<std::vector<Cell>> out(rows, std::vector<Cell>(channels));
    // A stated size of zero means the pattern is stored empty, and every cell keeps its default of
    // zero.
    if (size == 0) return out;
    std::size_t i = at;
    for (auto& row : out) {
        for (auto& cell : row) {
            const unsigned first = in.U8(i);
            int fields[5] = {};
            // With the high bit set, the low five bits say which of note, instrument, volume,
            // effect and param follow: 0x83 reads only a note and an instrument. Otherwise that
            // byte is the note itself, and all five bytes are read in turn.
            if (first & 0x80) {
                ++i;
                for (int bit = 0; bit < 5; ++bit)
                    if (first & (1u << bit)) fields[bit] = static_cast<int>(in.U8(i++));
            } else {
                for (int& f : fields) f = static_cast<int>(in.U8(i++));
            }
            cell = {fields[0], fields[1], fields[2], fields[3], fields[4]};
        }
    }
    return out;
}

}  // namespace

Module Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    const Reader in(std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {}));
    if (in.Text(0, 17) != "Extended Module: ") throw std::runtime_error("not an XM module");

    Module m;
    // The header's size is counted from offset 60, so the first pattern starts at 60 plus that
    // size.
    const std::uint32_t header_size = in.U32(60);
    const unsigned length = in.U16(64);
    m.restart = static_cast<int>(in.U16(66));
    m.channels = static_cast<int>(in.U16(68));
    const unsigned patterns = in.U16(70), instruments = in.U16(72);
    m.bpm = static_cast<int>(in.U16(78));
    for (unsigned i = 0; i < length; ++i) m.order.push_back(static_cast<int>(in.U8(80 + i)));

    std::size_t at = 60 + header_size;
    for (unsigned p = 0; p < patterns; ++p) {
        const std::uint32_t head = in.U32(at);
        const unsigned rows = in.U16(at + 5), size = in.U16(at + 7);
        m.patterns.push_back(UnpackPattern(in, at + head, size, static_cast<int>(rows), m.channels));
        // head is the length of this pattern's header, and the packed data follows it.
        at += head + size;
    }

    for (unsigned n = 0; n < instruments; ++n) {
        Instrument ins;
        const std::uint32_t size = in.U32(at);
        ins.name = in.Text(at + 4, 22);
        const unsigned samples = in.U16(at + 27);
        // An instrument without samples has no sample headers or data, so its stated size alone
        // skips it.
        if (samples == 0) {
            m.instruments.push_back(ins);
            at += size;
            continue;
        }
        const std::uint32_t sample_head = in.U32(at + 29);
        const unsigned points = in.U8(at + 225), sustain = in.U8(at + 227), type = in.U8(at + 233);
        if (type & 1)
            for (unsigned k = 0; k < points && k < 12; ++k)
                ins.envelope.emplace_back(static_cast<int>(in.U16(at + 129 + 4 * k)),
                                          static_cast<int>(in.U16(at + 131 + 4 * k)));
        // Holding requires the envelope to be on, its sustain bit to be set and the sustain point
        // to lie within the points.
        ins.sustained = (type & 1) && (type & 2) && sustain < points;
        at += size;

        struct Head {
            std::uint32_t length, loop_start, loop_length;
            unsigned kind;
        };
        std::vector<Head> heads;
        // All sample headers come first, and their data follows in the same order.
        for (unsigned s = 0; s < samples; ++s, at += sample_head)
            heads.push_back({in.U32(at), in.U32(at + 4), in.U32(at + 8), in.U8(at + 14)});
        for (const Head& h : heads) {
            const bool wide = h.kind & 0x10;
            const std::size_t step = wide ? 2 : 1;
            Sample sample;
            int acc = 0;
            // The data is delta-coded: each value is added to the running total, which wraps at 8
            // or 16 bits. The 8-bit bytes 10, 5, 0xFB give 10, 15, 10, stored as 10/128 and so on.
            for (std::size_t i = 0; i + step <= h.length; i += step) {
                if (wide) {
                    acc = static_cast<std::int16_t>(acc + static_cast<std::int16_t>(in.U16(at + i)));
                    sample.data.push_back(static_cast<float>(acc) / 32768.0f);
                } else {
                    acc = static_cast<std::int8_t>(acc + static_cast<std::int8_t>(in.U8(at + i)));
                    sample.data.push_back(static_cast<float>(acc) / 128.0f);
                }
            }
            // Loop positions are given in bytes, so dividing by step turns them into sample
            // counts.
            if (h.kind & 3) {
                sample.loop_start = h.loop_start / step;
                sample.loop_length = h.loop_length / step;
            }
            ins.samples.push_back(std::move(sample));
            at += h.length;
        }
        m.instruments.push_back(std::move(ins));
    }
    return m;
}

}  // namespace xmfile
