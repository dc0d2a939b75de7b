"""Sound effects (44.1 kHz 16-bit mono WAV) and the looping music (OGG Vorbis through sox).

Everything is synthesised here from sines, a few partials and filtered noise; the random source is
seeded, so a run always writes the same samples.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import tempfile
import wave

from atlas import ASSETS

RATE = 44100
TAU = 2 * math.pi
OUT = os.path.join(ASSETS, "Audio")


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


def buf(seconds):
    return [0.0] * int(seconds * RATE)


def add(dst, src, at=0.0, gain=1.0):
    o = int(at * RATE)
    need = o + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[o + i] += v * gain


# ---- voices ---------------------------------------------------------------------------------

def partials(freq, dur, parts, attack=0.004, release=0.02, f_end=None):
    """Sum of (ratio, gain, decay_tau) partials with an exponential pitch glide to f_end."""
    n = int(dur * RATE)
    out = [0.0] * n
    ph = [0.0] * len(parts)
    na, nr = max(1, int(attack * RATE)), max(1, int(release * RATE))
    for i in range(n):
        t = i / RATE
        f = freq if f_end is None else freq * (f_end / freq) ** (i / n)
        env = min(1.0, i / na) * min(1.0, (n - i) / nr)
        s = 0.0
        for k, (ratio, gain, tau) in enumerate(parts):
            ph[k] += TAU * f * ratio / RATE
            s += gain * math.exp(-t / tau) * math.sin(ph[k])
        out[i] = s * env
    return out


def bell(freq, dur=0.6, bright=1.0):
    return partials(freq, dur, [(1, 1.0, dur * 0.45), (2.0, 0.35 * bright, dur * 0.22), (3.01, 0.18 * bright, dur * 0.12),
                                (4.2, 0.10 * bright, dur * 0.07)], attack=0.002)


def marimba(freq, dur=0.5):
    return partials(freq, dur, [(1, 1.0, dur * 0.35), (3.93, 0.22, dur * 0.06), (9.9, 0.05, dur * 0.02)],
                    attack=0.003)


def soft_sine(freq, dur, tau=None, attack=0.01, f_end=None):
    return partials(freq, dur, [(1, 1.0, tau or dur * 10), (2, 0.15, (tau or dur * 10) * 0.5)], attack=attack,
                    release=min(0.05, dur / 3), f_end=f_end)


def pad(freqs, dur, attack=0.5, release=0.7):
    n = int(dur * RATE)
    out = [0.0] * n
    voices = []
    for f in freqs:
        for det in (-0.12, 0.12):
            voices.append([0.0, f * 2 ** (det / 12.0)])
    na, nr = int(attack * RATE), int(release * RATE)
    for i in range(n):
        env = min(1.0, i / na) * min(1.0, (n - i) / nr)
        s = 0.0
        for v in voices:
            v[0] += TAU * v[1] / RATE
            s += math.sin(v[0]) + 0.12 * math.sin(2 * v[0])
        out[i] = s * env / len(voices)
    return out


def noise(dur, rng, lp_from=2000.0, lp_to=None, hp=300.0, shape=None):
    """White noise through a (sweeping) two-pole low-pass and a one-pole high-pass."""
    n = int(dur * RATE)
    out = [0.0] * n
    lo = lo1 = hi_state = 0.0
    prev = 0.0
    hp_a = math.exp(-TAU * hp / RATE)
    for i in range(n):
        f = lp_from if lp_to is None else lp_from * (lp_to / lp_from) ** (i / n)
        a = math.exp(-TAU * f / RATE)
        x = rng.uniform(-1, 1)
        lo1 = (1 - a) * x + a * lo1
        lo = (1 - a) * lo1 + a * lo
        hi_state = hp_a * (hi_state + lo - prev)
        prev = lo
        env = shape(i / n) if shape else 1.0
        out[i] = hi_state * env
    return out


def reverb(x, wet=0.2, size=1.0, tail=0.6):
    """Small Schroeder reverb: four combs and two all-passes."""
    n = len(x) + int(tail * RATE)
    src = x + [0.0] * (n - len(x))
    combs = [int(d * size) for d in (1557, 1617, 1491, 1422)]
    acc = [0.0] * n
    for d in combs:
        line = [0.0] * d
        j = 0
        lp = 0.0
        for i in range(n):
            y = line[j]
            lp = 0.6 * y + 0.4 * lp
            line[j] = src[i] + lp * 0.78
            acc[i] += y
            j = (j + 1) % d
    for d, g in ((556, 0.5), (225, 0.5)):
        line = [0.0] * d
        j = 0
        for i in range(n):
            b = line[j]
            y = -g * acc[i] + b
            line[j] = acc[i] + g * y
            acc[i] = y
            j = (j + 1) % d
    return [src[i] + wet * acc[i] * 0.25 for i in range(n)]


def finish(x, peak=0.85, fade=0.03, floor=0.0015):
    """Normalises to `peak` with a gentle soft clip, cuts the inaudible tail and fades the end."""
    m = max(1e-9, max(abs(v) for v in x))
    k = peak / m
    out = [math.tanh(v * k * 1.1) / math.tanh(1.1) for v in x]
    end = len(out)
    while end > 1 and abs(out[end - 1]) < floor:
        end -= 1
    out = out[:end]
    nf = min(int(fade * RATE), len(out) // 4)
    for i in range(nf):
        out[len(out) - 1 - i] *= i / nf
    return out


def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in x))


def save(name, x, peak=0.85):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    write_wav(path, finish(x, peak))
    print("Audio/%s.wav: %.2f s, %d KB" % (name, len(x) / RATE, os.path.getsize(path) // 1024))


# ---- effects --------------------------------------------------------------------------------

def click(rng):
    x = soft_sine(1100, 0.06, tau=0.014, attack=0.001, f_end=650)
    add(x, noise(0.004, rng, 6000, hp=1500), 0, 0.25)
    return x


def dialog(rng):
    x = soft_sine(320, 0.16, tau=0.07, attack=0.005, f_end=880)
    add(x, bell(midi(79), 0.3, 0.5), 0.06, 0.35)
    return reverb(x, 0.25, 0.8, 0.3)


def eliminate(rng):
    x = buf(0.1)
    for k, n in enumerate((84, 88, 91)):
        add(x, bell(midi(n), 0.45), k * 0.05, 0.5)
    add(x, bell(midi(96), 0.4, 1.5), 0.15, 0.25)
    add(x, noise(0.25, rng, 9000, hp=5000, shape=lambda t: (1 - t) ** 2), 0.08, 0.06)
    return reverb(x, 0.3, 0.9, 0.4)


def clear(rng):
    x = buf(0.1)
    add(x, bell(midi(88), 0.35), 0, 0.5)
    add(x, bell(midi(93), 0.4), 0.07, 0.5)
    return reverb(x, 0.25, 0.8, 0.3)


def prop(rng):
    x = buf(0.1)
    for k, n in enumerate((72, 76, 79, 84, 88, 91, 96)):
        add(x, marimba(midi(n), 0.35), k * 0.045, 0.4)
    add(x, noise(0.45, rng, 3000, 12000, hp=3000, shape=lambda t: math.sin(math.pi * t) ** 2), 0.02, 0.12)
    return reverb(x, 0.35, 1.0, 0.5)


def win(rng):
    x = buf(0.1)
    for k, n in enumerate((72, 76, 79)):
        add(x, marimba(midi(n), 0.4), k * 0.12, 0.5)
    add(x, marimba(midi(84), 1.2), 0.36, 0.55)
    for n in (72, 76, 79, 84):
        add(x, bell(midi(n), 1.4, 0.6), 0.36, 0.16)
    add(x, pad([midi(60), midi(64), midi(67)], 1.4, 0.05, 0.8), 0.36, 0.25)
    for k in range(6):
        add(x, bell(midi(96 + (k % 3) * 3), 0.3, 1.2), 0.5 + k * 0.09, 0.08)
    return reverb(x, 0.3, 1.0, 0.6)


def lose(rng):
    x = buf(0.1)
    notes = (67, 66, 65)
    for k, n in enumerate(notes):
        add(x, partials(midi(n), 0.32, [(1, 1, 0.3), (2, 0.1, 0.1), (3, 0.06, 0.05)], 0.01, 0.05), k * 0.28, 0.5)
    vib = []
    ph = 0.0
    f0 = midi(64)
    nv = int(1.1 * RATE)
    for i in range(nv):
        t = i / RATE
        f = f0 * (1 + 0.012 * math.sin(TAU * 5.5 * t)) * (1 - 0.03 * t)
        ph += TAU * f / RATE
        env = min(1, t / 0.02) * math.exp(-t / 0.5) * min(1.0, (nv - i) / (0.2 * RATE))
        vib.append(env * (math.sin(ph) + 0.08 * math.sin(2 * ph)))
    add(x, vib, 0.84, 0.5)
    return reverb(x, 0.2, 0.9, 0.4)


def revive(rng):
    x = soft_sine(260, 0.5, tau=0.5, attack=0.05, f_end=1040)
    for i in range(len(x)):
        x[i] *= 0.4
    for k, n in enumerate((72, 76, 79, 84)):
        add(x, bell(midi(n), 0.9, 0.8), 0.38 + k * 0.04, 0.3)
    add(x, noise(0.6, rng, 4000, 14000, hp=4000, shape=lambda t: math.sin(math.pi * t)), 0.1, 0.08)
    return reverb(x, 0.3, 1.0, 0.5)


def coin(freq1=988, freq2=1319, gap=0.075, dur=0.38):
    x = buf(0.05)
    tone = lambda f, d: partials(f, d, [(1, 1, d * 0.5), (3, 0.18, d * 0.25), (5, 0.05, d * 0.12)], 0.002, 0.02)
    add(x, tone(freq1, gap + 0.01), 0, 0.5)
    add(x, tone(freq2, dur), gap, 0.5)
    return x


def getmoney(rng):
    return reverb(coin(), 0.2, 0.8, 0.3)


def nomoney(rng):
    x = buf(0.05)
    tone = lambda f, d: partials(f, d, [(1, 1, 0.08), (2, 0.3, 0.04), (3, 0.15, 0.03)], 0.004, 0.03)
    add(x, tone(233, 0.14), 0, 0.6)
    add(x, tone(196, 0.22), 0.13, 0.6)
    return x


def getpigmoney(rng):
    x = buf(0.05)
    for k in range(4):
        f = rng.uniform(2300, 3000)
        clink = partials(f, 0.18, [(1, 1, 0.05), (2.76, 0.4, 0.03), (5.4, 0.2, 0.015)], 0.001, 0.01)
        add(x, clink, k * 0.085 + rng.uniform(0, 0.015), 0.35)
    add(x, coin(1175, 1568, 0.07, 0.42), 0.34, 0.9)
    return reverb(x, 0.22, 0.8, 0.3)


# ---- music ----------------------------------------------------------------------------------

BPM = 84
BEAT = 60.0 / BPM
CHORDS = [(48, [60, 64, 67]), (45, [57, 60, 64]), (41, [57, 60, 65]), (43, [55, 59, 62]),
          (48, [60, 64, 67]), (40, [55, 59, 64]), (41, [57, 60, 65]), (43, [55, 59, 62])]
# (beat, length in beats, note)
MELODY = [(0, 1, 76), (1, 1, 79), (2, 0.5, 76), (2.5, 0.5, 74), (3, 1, 72),
          (4, 1.5, 69), (5.5, 0.5, 72), (6, 1, 76), (7, 1, 74),
          (8, 1, 72), (9, 0.5, 69), (9.5, 0.5, 72), (10, 1.5, 77), (11.5, 0.5, 76),
          (12, 2, 74), (14, 1, 71), (15, 1, 67),
          (16, 1, 76), (17, 1, 79), (18, 0.5, 81), (18.5, 0.5, 79), (19, 1, 76),
          (20, 1.5, 71), (21.5, 0.5, 74), (22, 1, 76), (23, 1, 79),
          (24, 1, 81), (25, 0.5, 79), (25.5, 0.5, 77), (26, 1, 76), (27, 1, 72),
          (28, 2, 74), (30, 0.5, 71), (30.5, 0.5, 72), (31, 1, 74)]


def bgm(rng):
    bars = len(CHORDS)
    length = bars * 4 * BEAT
    x = buf(length + 3.0)
    for b, (root, tri) in enumerate(CHORDS):
        t0 = b * 4 * BEAT
        add(x, pad([midi(n) for n in tri], 4 * BEAT + 0.6, 0.6, 0.9), t0, 0.16)
        for beat in (0, 2):
            add(x, partials(midi(root), 1.6 * BEAT, [(1, 1, 0.5), (2, 0.25, 0.2)], 0.008, 0.1), t0 + beat * BEAT,
                0.30)
        arp = [tri[0], tri[1], tri[2], tri[0] + 12, tri[2], tri[1], tri[2], tri[0] + 12]
        for k, n in enumerate(arp):
            add(x, marimba(midi(n + 12), 0.5), t0 + k * BEAT / 2, 0.06 if k % 2 else 0.08)
        for k in range(8):
            if k % 2:
                add(x, noise(0.06, rng, 9000, hp=6000, shape=lambda t: (1 - t) ** 3), t0 + k * BEAT / 2, 0.05)
        add(x, soft_sine(90, 0.25, tau=0.08, attack=0.002, f_end=45), t0, 0.22)
        add(x, soft_sine(90, 0.25, tau=0.08, attack=0.002, f_end=45), t0 + 2 * BEAT, 0.14)
    for (beat, ln, n) in MELODY:
        d = max(0.5, ln * BEAT + 0.25)
        add(x, marimba(midi(n), d), beat * BEAT, 0.22)
        add(x, bell(midi(n), d, 0.4), beat * BEAT, 0.07)
    x = reverb(x, 0.35, 1.1, 1.5)
    # Fold everything past the loop point back onto the start so the loop is seamless.
    n = int(length * RATE)
    for i in range(n, len(x)):
        x[i - n] += x[i]
    return x[:n]


def write_music(name, x):
    os.makedirs(OUT, exist_ok=True)
    m = max(abs(v) for v in x)
    x = [v * 0.7 / m for v in x]
    tmp = tempfile.mkdtemp()
    try:
        wav = os.path.join(tmp, name + ".wav")
        write_wav(wav, x)
        ogg = os.path.join(OUT, name + ".ogg")
        if shutil.which("sox"):
            subprocess.run(["sox", wav, "-C", "3", ogg], check=True)
            print("Audio/%s.ogg: %.2f s, %d KB" % (name, len(x) / RATE, os.path.getsize(ogg) // 1024))
        else:
            shutil.copy(wav, os.path.join(OUT, name + ".wav"))
            print("sox missing: wrote Audio/%s.wav" % name)
    finally:
        shutil.rmtree(tmp)


# name, generator, peak level (quiet interface ticks, louder rewards)
EFFECTS = [("click", click, 0.5), ("dialog", dialog, 0.6), ("eliminate", eliminate, 0.75), ("clear", clear, 0.7),
           ("prop", prop, 0.75), ("win", win, 0.85), ("lose", lose, 0.7), ("revive", revive, 0.8),
           ("getmoney", getmoney, 0.65), ("nomoney", nomoney, 0.55), ("GetPigMoney", getpigmoney, 0.7)]


def main():
    for i, (name, fn, peak) in enumerate(EFFECTS):
        save(name, fn(random.Random(77 + i)), peak)
    write_music("bgm", bgm(random.Random(7)))


if __name__ == "__main__":
    main()
