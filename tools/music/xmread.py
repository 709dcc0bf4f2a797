"""Read back what the XM writer stores: order, pattern cells, instruments with
their volume envelopes and samples. Only for measuring finished modules."""
import struct


class Module:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        header_size, length, restart, channels, npat, nins = struct.unpack_from("<IHHHHH", data, 60)
        self.speed, self.bpm = struct.unpack_from("<HH", data, 76)
        self.channels, self.restart = channels, restart
        self.order = list(data[80:80 + length])
        pos = 60 + header_size
        self.patterns = []
        for _ in range(npat):
            head_len, _, rows, size = struct.unpack_from("<IBHH", data, pos)
            self.patterns.append(_unpack(data[pos + head_len:pos + head_len + size], rows, channels))
            pos += head_len + size
        self.instruments = []
        for _ in range(nins):
            ins, pos = _instrument(data, pos)
            self.instruments.append(ins)

    def rows(self):
        """Every row in playing order: a list of (note, ins, vol, effect, param) per channel."""
        for p in self.order:
            yield from self.patterns[p]


def _unpack(data, rows, channels):
    out, i = [], 0
    for _ in range(rows):
        row = []
        for _ in range(channels):
            if not data:
                row.append((0, 0, 0, 0, 0))
                continue
            b = data[i]
            if b & 0x80:
                i += 1
                f = []
                for bit in range(5):
                    if b & (1 << bit):
                        f.append(data[i])
                        i += 1
                    else:
                        f.append(0)
                row.append(tuple(f))
            else:
                row.append(tuple(data[i:i + 5]))
                i += 5
        out.append(row)
    return out


class Instrument:
    pass


def _instrument(data, pos):
    size, = struct.unpack_from("<I", data, pos)
    ins = Instrument()
    ins.name = data[pos + 4:pos + 26].rstrip(b"\0").decode("ascii", "replace")
    nsamples, = struct.unpack_from("<H", data, pos + 27)
    ins.envelope, ins.sustain, ins.samples = [], None, []
    if not nsamples:
        return ins, pos + size
    sample_head, = struct.unpack_from("<I", data, pos + 29)
    ins.keymap = list(data[pos + 33:pos + 129])
    ins.fadeout, = struct.unpack_from("<H", data, pos + 239)
    points = struct.unpack_from("<24H", data, pos + 129)
    count, _, sustain = data[pos + 225], data[pos + 226], data[pos + 227]
    env_type = data[pos + 233]
    if env_type & 1:
        ins.envelope = [(points[2 * k], points[2 * k + 1]) for k in range(count)]
        ins.sustain = sustain if env_type & 2 else None
    ins.vibrato = tuple(data[pos + 235:pos + 239])
    pos += size
    heads = []
    for _ in range(nsamples):
        length, loop_start, loop_len, vol, fine, kind, pan, rel = struct.unpack_from("<IIIBbBBb", data, pos)
        heads.append((length, loop_start, loop_len, kind, vol, pan, rel, fine))
        pos += sample_head
    for length, loop_start, loop_len, kind, vol, pan, rel, fine in heads:
        wide = bool(kind & 0x10)
        raw = data[pos:pos + length]
        pos += length
        values, acc = [], 0
        if wide:
            for (d,) in struct.iter_unpack("<h", raw):
                acc = (acc + d + 32768) % 65536 - 32768
                values.append(acc / 32768)
        else:
            for d in raw:
                acc = (acc + d + 128) % 256 - 128
                values.append(acc / 128)
        step = 2 if wide else 1
        ins.samples.append({"data": values, "loop": (loop_start // step, loop_len // step) if kind & 3 else None,
                            "bits": 16 if wide else 8, "volume": vol, "panning": pan,
                            "relative_note": rel, "finetune": fine})
    return ins, pos
