#!/usr/bin/env python3
"""Lets fretzel-replay hear guitars that a sound font plays, and prints how well it recognises them.

For each General MIDI guitar it writes MIDI files, renders them with fluidsynth, and replays the takes
against lesson notations and the tuner:

  singles    every string at frets 0 to 12, twice, each note alone: how many are hit, and how late
  chords     common open and barre shapes, strummed down and up with 10 to 30 ms from string to string
  semitone   the singles again against notations a fret above or below what is played: how many pass
  tuner      each open string a little out of tune: what the tuner reads
  repeats    runs of four equal notes or chords, 250 to 1,500 ms apart, played twice: once with only the
             first of each run plucked and left to ring, once with every element plucked. How many repeats
             that were never played are credited, how many played ones are hit, and how late
  neighbours a note, its repeat 400 ms later, and a note of another pitch class on another string 150 to
             250 ms after the repeat, played twice: once with the repeat plucked on time or up to 60 ms
             late, once with the repeat left out and the next note plucked on time or up to 80 ms early.
             How many played repeats are hit, how many left out are credited with the next note's pluck,
             and how many of the next notes are hit
  lessons    every lesson of the built content, played whole as a guitarist plays it: each element as
             written, each string ringing until it is played again or for 1.5 s. How many elements are hit,
             how many of them before their pluck, and how many plucks the attack detector hears within
             60 ms. Then the lazy take: only the first of each run of elements with no note besides those
             of the element before it is played, and rings through the run. How many of the left-out
             elements are credited, and how many attacks the detector hears in the rings, away from any
             pluck. `--compare` replays the same takes with other builds, for their hits beside these

The notated time of a note is the moment its sound starts in the rendered take, measured in the take.
"""

import argparse
import array
import concurrent.futures
import json
import math
import random
import statistics
import subprocess
import wave
from pathlib import Path

PROGRAMS = {24: "nylon", 25: "steel", 27: "clean electric"}

GAME_RATE = 44100
TUNER_RATE = 8000

# MIDI notes of the open strings; string 1 is the high e.
OPEN_STRINGS = {1: 64, 2: 59, 3: 55, 4: 50, 5: 45, 6: 40}
STRING_NOTES = {1: "E", 2: "B", 3: "G", 4: "D", 5: "A", 6: "E"}

X = None
# Shapes of the chord dictionary, frets from the low E string up; X is a string not played.
CHORDS = [
    ("C", (X, 3, 2, 0, 1, 0)),
    ("D", (X, X, 0, 2, 3, 2)),
    ("Dm", (X, X, 0, 2, 3, 1)),
    ("E", (0, 2, 2, 1, 0, 0)),
    ("Em", (0, 2, 2, 0, 0, 0)),
    ("G", (3, 2, 0, 0, 0, 3)),
    ("A", (X, 0, 2, 2, 2, 0)),
    ("Am", (X, 0, 2, 2, 1, 0)),
    ("Asus2", (X, 0, 2, 2, 0, 0)),
    ("Asus4", (X, 0, 2, 2, 3, 0)),
    ("Dsus2", (X, X, 0, 2, 3, 0)),
    ("Dsus4", (X, X, 0, 2, 3, 3)),
    ("E7", (0, 2, 0, 1, 0, 0)),
    ("A7", (X, 0, 2, 0, 2, 0)),
    ("D7", (X, X, 0, 2, 1, 2)),
    ("G7", (3, 2, 0, 0, 0, 1)),
    ("C7", (X, 3, 2, 3, 1, 0)),
    ("B7", (X, 2, 1, 2, 0, 2)),
    ("Am7", (X, 0, 2, 0, 1, 0)),
    ("Em7", (0, 2, 0, 0, 0, 0)),
    ("Dm7", (X, X, 0, 2, 1, 1)),
    ("Cmaj7", (X, 3, 2, 0, 0, 0)),
    ("Fmaj7", (X, X, 3, 2, 1, 0)),
    ("F", (1, 3, 3, 2, 1, 1)),
    ("G barre", (3, 5, 5, 4, 3, 3)),
    ("A barre", (5, 7, 7, 6, 5, 5)),
    ("Bb", (X, 1, 3, 3, 3, 1)),
    ("B", (X, 2, 4, 4, 4, 2)),
    ("C barre", (X, 3, 5, 5, 5, 3)),
    ("D barre", (X, 5, 7, 7, 7, 5)),
    ("Fm", (1, 3, 3, 1, 1, 1)),
    ("F#m", (2, 4, 4, 2, 2, 2)),
    ("Gm", (3, 5, 5, 3, 3, 3)),
    ("Bbm", (X, 1, 3, 3, 2, 1)),
    ("Bm", (X, 2, 4, 4, 3, 2)),
    ("Cm", (X, 3, 5, 5, 4, 3)),
    ("C#m", (X, 4, 6, 6, 5, 4)),
    ("F7", (1, 3, 1, 2, 1, 1)),
    ("A7 barre", (5, 7, 5, 6, 5, 5)),
]

SINGLE_FRETS = range(0, 13)
SINGLE_REPEATS = 2
# A note is damped after it has rung, and the next comes when it has died away, but for the steel guitar:
# its sound font lets it fade for seconds.
SINGLE_RING_MS = 1000
SINGLE_SPACING_MS = 3000
STRUMS_PER_CHORD = 4
CHORD_RING_MS = 1500
CHORD_SPACING_MS = 3000
TUNER_CENTS = (-30, -10, 10, 30)
TUNER_SPACING_MS = 5000
TUNER_RING_MS = 4000
# The tuner's buffer holds two seconds; a reading is judged once it holds the note alone.
TUNER_SETTLE_MS = 2100
FIRST_MS = 1000
MEASURES = ("chords", "tuner", "repeats", "neighbours", "lessons")
REPEAT_SPACINGS_MS = (250, 400, 650, 1000, 1500)
RUN_LENGTH = 4
# Of notes, and as many of chords, for each spacing.
RUNS_PER_SPACING = 6
# A run left to ring sounds this long after its last element's time; then the next run waits for quiet.
RUN_TAIL_MS = 1000
RUN_GAP_MS = 2000
# A repeat and the note of another pitch that follows it closely: the gaps between them, how late the repeat
# is plucked when it is played, and how early the next note comes when the repeat is left out.
NEIGHBOUR_GAPS_MS = (150, 200, 250)
NEIGHBOUR_LATE_MS = (0, 30, 60)
NEIGHBOUR_EARLY_MS = (0, 40, 80)
NEIGHBOUR_REPEAT_MS = 400
NEIGHBOURS_PER_CASE = 4
# In a whole lesson a string rings until it is played again, or this long, or its sustain if that is longer.
LESSON_RING_MS = 1500
# An attack is placed at the start of the frame that shows it, which may begin up to a frame before the pluck;
# and a note's sound may start up to 20 ms before its notated time, which is where a single note's starts on
# the median.
ATTACK_FRAME_MS = 1024 * 1000 / GAME_RATE
ATTACK_EARLY_MS = 20
ATTACK_WITHIN_MS = 60


def frets_by_string(frets_low_first):
    """Takes a dictionary shape to {string: fret}, string 1 being the high e."""
    return {6 - i: fret for i, fret in enumerate(frets_low_first) if fret is not None}


def pitch_classes(positions):
    return len({(OPEN_STRINGS[s] + f) % 12 for s, f in positions.items()})


# ---- MIDI

def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Midi:
    """One track at one tick a millisecond. Each string has a channel of its own, so that it can be bent."""

    def __init__(self, program):
        self.events = []
        for string in OPEN_STRINGS:
            channel = string - 1
            # The pitch bend reaches two semitones either way.
            for control, value in ((101, 0), (100, 0), (6, 2), (38, 0)):
                self.add(0, bytes([0xB0 | channel, control, value]))
            self.add(0, bytes([0xC0 | channel, program]))

    def add(self, ms, message):
        self.events.append((round(ms), len(self.events), message))

    def pluck(self, ms, string, fret, ring_ms, velocity, cents=0):
        channel = string - 1
        note = OPEN_STRINGS[string] + fret
        bend = 8192 + round(cents / 200 * 8192)
        self.add(ms - 1, bytes([0xE0 | channel, bend & 0x7F, bend >> 7]))
        self.add(ms, bytes([0x90 | channel, note, velocity]))
        self.add(ms + ring_ms, bytes([0x80 | channel, note, 0]))

    def write(self, path):
        track = bytearray(variable_length(0) + b"\xff\x51\x03\x07\xa1\x20")  # 500,000 µs a quarter note
        now = 0
        for ms, _, message in sorted(self.events):
            track += variable_length(ms - now) + message
            now = ms
        track += variable_length(1000) + b"\xff\x2f\x00"
        # 500 ticks a quarter note make a tick a millisecond.
        header = b"MThd" + (6).to_bytes(4, "big") + (0).to_bytes(2, "big") + (1).to_bytes(2, "big")
        header += (500).to_bytes(2, "big")
        path.write_bytes(header + b"MTrk" + len(track).to_bytes(4, "big") + bytes(track))


def render(midi, stem, rate, sound_font):
    """Writes the MIDI file and renders it to a take, 16-bit mono at `rate`. Returns the take's path."""
    midi.write(stem.with_suffix(".mid"))
    stereo, take = stem.with_suffix(".stereo.wav"), stem.with_suffix(".wav")
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-F", str(stereo), "-r", str(GAME_RATE), "-T", "wav",
                    "-O", "s16", sound_font, str(stem.with_suffix(".mid"))],
                   check=True, stdout=subprocess.DEVNULL)
    # Repeatable dither, so that a second run hears the same takes.
    subprocess.run(["sox", "-q", "-R", str(stereo), "-r", str(rate), "-c", "1", "-b", "16", str(take)],
                   check=True)
    stereo.unlink()
    return take


def read_wav(path):
    with wave.open(str(path)) as take:
        samples = array.array("h", take.readframes(take.getnframes()))
        return samples, take.getframerate()


def onset_delay_ms(samples, rate, ms):
    """How long after `ms` the sound of a pluck there passes a tenth of its peak, and three times the sound
    that was still ringing before it."""
    def at(time_ms):
        return max(0, int(time_ms * rate / 1000))
    before = max((abs(s) for s in samples[at(ms - 40):at(ms - 5)]), default=0)
    segment = [abs(s) for s in samples[at(ms - 5):at(ms + 300)]]
    threshold = max(max(segment, default=0) / 10, 3 * before)
    first = next((i for i, s in enumerate(segment) if s > threshold), None)
    return None if first is None else (at(ms - 5) + first) * 1000 / rate - ms


# ---- takes

def singles_take(program, rng):
    notes = [(s, f) for s in OPEN_STRINGS for f in SINGLE_FRETS] * SINGLE_REPEATS
    rng.shuffle(notes)
    midi = Midi(program)
    plucks = []
    for i, (string, fret) in enumerate(notes):
        ms = FIRST_MS + i * SINGLE_SPACING_MS
        midi.pluck(ms, string, fret, SINGLE_RING_MS, rng.randint(60, 110))
        plucks.append((ms, string, fret))
    return midi, plucks


def chords_take(program, rng, strum_ms):
    strums = [chord for chord in CHORDS for _ in range(STRUMS_PER_CHORD)]
    rng.shuffle(strums)
    midi = Midi(program)
    played = []
    for i, (name, shape) in enumerate(strums):
        ms = FIRST_MS + i * CHORD_SPACING_MS
        positions = frets_by_string(shape)
        step = rng.uniform(*strum_ms)
        down = i % 2 == 0
        order = sorted(positions, reverse=down)  # a down stroke starts on the low E, string 6
        velocity = rng.randint(70, 110)
        for k, string in enumerate(order):
            midi.pluck(ms + k * step, string, positions[string], CHORD_RING_MS - k * step,
                       max(1, min(127, velocity + rng.randint(-8, 8))))
        played.append((ms, name, positions, step, down))
    return midi, played


def tuner_take(program, rng):
    midi = Midi(program)
    played = []
    i = 0
    for string in sorted(OPEN_STRINGS, reverse=True):
        for cents in TUNER_CENTS:
            ms = FIRST_MS + i * TUNER_SPACING_MS
            midi.pluck(ms, string, 0, TUNER_RING_MS, rng.randint(80, 110), cents)
            played.append((ms, string, cents))
            i += 1
    return midi, played


def repeat_runs(rng, strum_ms):
    """The runs of equal elements, in a random order: (spacing, kind, positions, strokes), where strokes are
    (step, down, velocity) for each element of the run."""
    runs = []
    for spacing in REPEAT_SPACINGS_MS:
        for kind in ("note", "chord"):
            for _ in range(RUNS_PER_SPACING):
                if kind == "note":
                    positions = {rng.choice(list(OPEN_STRINGS)): rng.choice(SINGLE_FRETS)}
                else:
                    positions = frets_by_string(rng.choice(CHORDS)[1])
                # A run is played at about one strength.
                velocity = rng.randint(70, 110)
                strokes = [(rng.uniform(*strum_ms), k % 2 == 0, velocity + rng.randint(-8, 8))
                           for k in range(RUN_LENGTH)]
                runs.append((spacing, kind, positions, strokes))
    rng.shuffle(runs)
    return runs


def repeats_take(program, runs, every):
    """Plucks every element of each run, or only the first and lets it ring through the run. Returns the MIDI
    and each element's planned time."""
    midi = Midi(program)
    times = []
    start = FIRST_MS
    for spacing, _, positions, strokes in runs:
        run_end = start + (RUN_LENGTH - 1) * spacing + RUN_TAIL_MS
        times.append([start + k * spacing for k in range(RUN_LENGTH)])
        for k, (step, down, velocity) in enumerate(strokes if every else strokes[:1]):
            ms = start + k * spacing
            # A string that is plucked again stops ringing.
            until = ms + spacing - 5 if every and k + 1 < RUN_LENGTH else run_end
            for j, string in enumerate(sorted(positions, reverse=down)):
                midi.pluck(ms + j * step, string, positions[string], until - (ms + j * step), velocity)
        start = run_end + RUN_GAP_MS
    return midi, times


def neighbour_groups(rng):
    """The groups in a random order: (gap, case, note, other note, velocity), where a note is (string, fret),
    the other note is on another string and of another pitch class, and the case indexes how late the repeat
    or how early the other note comes."""
    groups = []
    for gap in NEIGHBOUR_GAPS_MS:
        for case in range(len(NEIGHBOUR_LATE_MS)):
            for _ in range(NEIGHBOURS_PER_CASE):
                string, fret = rng.choice(list(OPEN_STRINGS)), rng.choice(SINGLE_FRETS)
                other = rng.choice([s for s in OPEN_STRINGS if s != string])
                name = (OPEN_STRINGS[string] + fret) % 12
                other_fret = rng.choice([f for f in SINGLE_FRETS if (OPEN_STRINGS[other] + f) % 12 != name])
                groups.append((gap, case, (string, fret), (other, other_fret), rng.randint(70, 110)))
    rng.shuffle(groups)
    return groups


def neighbours_take(program, groups, played):
    """Plucks each note, its repeat a little late and the other note on time; or the note alone, left to ring,
    and the other note a little early. Returns the MIDI and each group's three planned times."""
    midi = Midi(program)
    times = []
    start = FIRST_MS
    for gap, case, (string, fret), (other, other_fret), velocity in groups:
        repeat = start + NEIGHBOUR_REPEAT_MS
        after = repeat + gap
        end = after + RUN_TAIL_MS
        if played:
            late = repeat + NEIGHBOUR_LATE_MS[case]
            # A string that is plucked again stops ringing.
            midi.pluck(start, string, fret, late - 5 - start, velocity)
            midi.pluck(late, string, fret, end - late, velocity)
            midi.pluck(after, other, other_fret, end - after, velocity)
        else:
            early = after - NEIGHBOUR_EARLY_MS[case]
            midi.pluck(start, string, fret, end - start, velocity)
            midi.pluck(early, other, other_fret, end - early, velocity)
        times.append((start, repeat, after))
        start = end + RUN_GAP_MS
    return midi, times


def lesson_names(strings):
    return {(OPEN_STRINGS[int(s)] + f) % 12 for s, f in strings.items()}


def lazy_runs(elements):
    """Whether each element is played in the lazy take: not when every note name of it is among those of the
    element before it."""
    return [i == 0 or not lesson_names(e["strings"]) <= lesson_names(elements[i - 1]["strings"])
            for i, e in enumerate(elements)]


def lesson_take(program, elements, rng, strum_ms, delay, played):
    """Plays the elements that `played` marks, each where the notation puts its sound. A string rings until
    it is played again, or for LESSON_RING_MS or the element's sustain, whichever is longer; in a lazy take an
    element rings through the elements left out after it. Returns the MIDI and, for each element played, when
    its first and last strings sound."""
    midi = Midi(program)
    strokes = []
    for i, element in enumerate(elements):
        if not played[i]:
            continue
        positions = {int(s): f for s, f in element["strings"].items()}
        step = rng.uniform(*strum_ms) if len(positions) > 1 else 0
        down = element["stroke"] != "up"
        velocity = rng.randint(70, 110)
        start = element["time"]
        # The last element that this one rings through, its own time included.
        following = next((k for k in range(i + 1, len(elements)) if played[k]), len(elements))
        through = elements[following - 1]["time"]
        for j, string in enumerate(sorted(positions, reverse=down)):
            ms = start + j * step
            again = next((elements[k]["time"] for k in range(i + 1, len(elements))
                          if played[k] and str(string) in elements[k]["strings"]), None)
            ring = max(LESSON_RING_MS, element["sustain"], through - start)
            until = min(ms + ring, again - 5) if again is not None else ms + ring
            midi.pluck(ms - delay, string, positions[string], until - ms,
                       max(1, min(127, velocity + rng.randint(-8, 8))))
        strokes.append((start, start + (len(positions) - 1) * step))
    return midi, strokes


def heard_within(attacks, start, end):
    return any(start - ATTACK_FRAME_MS - ATTACK_EARLY_MS <= a <= end + ATTACK_WITHIN_MS for a in attacks)


# ---- replay

def notation(elements):
    """Elements are (ms, {string: fret})."""
    return ":".join(f"{round(ms)} " + " ".join(f"{s}{{{f}}}" for s, f in sorted(positions.items()))
                    for ms, positions in elements) + "\n"


def replay(replayer, *arguments):
    result = subprocess.run([replayer, *map(str, arguments)], check=True, capture_output=True, text=True)
    return json.loads(result.stdout)


def lesson(replayer, path, elements, take):
    path.write_text(notation(elements))
    reported = replay(replayer, "lesson", path, take)["elements"]
    assert len(reported) == len(elements), f"{path.name}: {len(reported)} elements for {len(elements)}"
    return reported


def lateness(element):
    """How long after its notated time an element was hit, or None for a miss."""
    return None if element["hit_time"] is None else element["hit_time"] - element["time"]


def share(count, total):
    return f"{count}/{total} = {100 * count / total:5.1f} %" if total else "none"


def cents_between(heard, expected):
    return 1200 * math.log2(heard / expected)


def measure_singles(program, rng, folder, options, figures):
    midi, plucks = singles_take(program, rng)
    take = render(midi, folder / "singles", GAME_RATE, options.sound_font)
    samples, rate = read_wav(take)
    delays = [onset_delay_ms(samples, rate, ms) for ms, _, _ in plucks]
    found = [d for d in delays if d is not None]
    delay = statistics.median(found)
    figures["onset"] = (delay, min(found), max(found), len(delays) - len(found))
    onsets = [ms + (delay if d is None else d) for (ms, _, _), d in zip(plucks, delays)]

    reported = lesson(options.replayer, folder / "singles.txt",
                      [(t, {s: f}) for t, (_, s, f) in zip(onsets, plucks)], take)
    figures["singles"] = [(s, f, lateness(e)) for (_, s, f), e in zip(plucks, reported)]

    # The same take against notations that expect a fret higher or lower than each note played.
    figures["semitone"] = {}
    for shift in (+1, -1):
        expected = [(t, {s: f + shift}) for t, (_, s, f) in zip(onsets, plucks) if f + shift >= 0]
        reported = lesson(options.replayer, folder / f"semitone{shift:+d}.txt", expected, take)
        figures["semitone"][shift] = [lateness(e) for e in reported]
    return delay


def measure_chords(program, rng, folder, options, figures, delay):
    midi, strums = chords_take(program, rng, options.strum_ms)
    take = render(midi, folder / "chords", GAME_RATE, options.sound_font)
    samples, rate = read_wav(take)
    delays = [onset_delay_ms(samples, rate, ms) for ms, *_ in strums]
    onsets = [ms + (delay if d is None else d) for (ms, *_), d in zip(strums, delays)]
    reported = lesson(options.replayer, folder / "chords.txt",
                      [(t, strum[2]) for t, strum in zip(onsets, strums)], take)
    figures["chords"] = [(name, positions, step, down, lateness(e) is not None)
                         for (_, name, positions, step, down), e in zip(strums, reported)]


def measure_tuner(program, rng, folder, options, figures, delay):
    midi, plucks = tuner_take(program, rng)
    take = render(midi, folder / "tuner", TUNER_RATE, options.sound_font)
    readings = replay(options.replayer, "tuner", take)["readings"]
    figures["tuner"] = []
    for ms, string, cents in plucks:
        settled = [r for r in readings if ms + delay + TUNER_SETTLE_MS <= r["time"] <= ms + TUNER_RING_MS]
        expected = 440 * 2 ** ((OPEN_STRINGS[string] - 69 + cents / 100) / 12)
        hz = statistics.median(r["hz"] for r in settled) if settled else None
        note = statistics.mode(r["note"] for r in settled) if settled else None
        figures["tuner"].append((string, cents, expected, hz, note, len(settled)))


def measure_repeats(program, rng, folder, options, figures, delay):
    runs = repeat_runs(rng, options.strum_ms)
    reported = {}
    for every in (True, False):
        midi, times = repeats_take(program, runs, every)
        name = "repeats-every" if every else "repeats-first"
        take = render(midi, folder / name, GAME_RATE, options.sound_font)
        # Over a ring a new sound cannot be told by its loudness, so each element is notated where the
        # renderer starts a single note's sound after its MIDI note; both takes share the notation.
        elements = [(ms + delay, positions) for run, (_, _, positions, _) in zip(times, runs) for ms in run]
        reported[every] = lesson(options.replayer, folder / f"{name}.txt", elements, take)
    figures["repeats"] = []
    for i, (spacing, kind, _, _) in enumerate(runs):
        for k in range(RUN_LENGTH):
            figures["repeats"].append((spacing, kind, k, lateness(reported[True][i * RUN_LENGTH + k]),
                                       lateness(reported[False][i * RUN_LENGTH + k])))


def measure_neighbours(program, rng, folder, options, figures, delay):
    groups = neighbour_groups(rng)
    reported = {}
    for played in (True, False):
        midi, times = neighbours_take(program, groups, played)
        name = "neighbours-played" if played else "neighbours-skipped"
        take = render(midi, folder / name, GAME_RATE, options.sound_font)
        elements = [(ms + delay, {s: f}) for (_, _, note, other, _), planned in zip(groups, times)
                    for ms, (s, f) in zip(planned, (note, note, other))]
        reported[played] = lesson(options.replayer, folder / f"{name}.txt", elements, take)
    figures["neighbours"] = [(gap, case, *(lateness(reported[played][3 * i + k])
                                           for played in (True, False) for k in (1, 2)))
                             for i, (gap, case, *_) in enumerate(groups)]


def measure_lesson(program, lesson, folder, options, delay):
    """Both takes of one lesson: the whole one and the lazy one."""
    elements = lesson["elements"]
    notation_path = folder / f"{lesson['id']}.txt"
    notation_path.write_text(lesson["notation"])
    result = {"id": lesson["id"], "title": lesson["title"], "count": len(elements)}
    for lazy in (False, True):
        played = lazy_runs(elements) if lazy else [True] * len(elements)
        rng = random.Random(f"lesson {options.seed} {program} {lesson['id']} {lazy}")
        midi, strokes = lesson_take(program, elements, rng, options.strum_ms, delay, played)
        stem = folder / f"{lesson['id']}-{'lazy' if lazy else 'whole'}"
        take = render(midi, stem, GAME_RATE, options.sound_font)
        stem.with_suffix(".strokes.json").write_text(json.dumps(strokes))
        attacks = replay(options.replayer, "attacks", take)["attacks"]
        hit_by = []
        for replayer in [options.replayer, *options.compare]:
            reported = replay(replayer, "lesson", notation_path, take)["elements"]
            assert len(reported) == len(elements), f"{lesson['id']}: {len(reported)} for {len(elements)}"
            hit_by.append([lateness(e) for e in reported])
        if lazy:
            left_out = [i for i, p in enumerate(played) if not p]
            result["left out"] = len(left_out)
            result["credited"] = [sum(late[i] is not None for i in left_out) for late in hit_by]
            result["ring attacks"] = sum(not any(heard_within([a], *stroke) for stroke in strokes)
                                         for a in attacks)
        else:
            heard = [heard_within(attacks, *stroke) for stroke in strokes]
            result["hit"] = [hits(late) for late in hit_by]
            result["early"] = [early(late) for late in hit_by]
            result["attacked"] = sum(heard)
            result["unheard"] = [f"{e['time']}:{'+'.join(f'{s}/{f}' for s, f in e['strings'].items())}"
                                 for e, was_heard in zip(elements, heard) if not was_heard]
    return result


def measure_lessons(program, folder, options, figures, delay):
    folder.mkdir(parents=True, exist_ok=True)
    lessons = replay(options.replayer, "lessons", options.content)["lessons"]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        figures["lessons"] = list(pool.map(lambda lesson: measure_lesson(program, lesson, folder, options,
                                                                         delay), lessons))


def trial(program, folder, options):
    rng = random.Random(options.seed + program)
    folder.mkdir(parents=True, exist_ok=True)
    figures = {}
    delay = measure_singles(program, rng, folder, options, figures)
    if "chords" in options.measures:
        measure_chords(program, rng, folder, options, figures, delay)
    if "tuner" in options.measures:
        measure_tuner(program, rng, folder, options, figures, delay)
    if "repeats" in options.measures:
        # A generator of its own, so that the other measures play the same with or without it.
        measure_repeats(program, random.Random(f"repeats {options.seed} {program}"), folder, options, figures,
                        delay)
    if "neighbours" in options.measures:
        measure_neighbours(program, random.Random(f"neighbours {options.seed} {program}"), folder, options,
                           figures, delay)
    if "lessons" in options.measures:
        measure_lessons(program, folder / "lessons", options, figures, delay)
    return figures


def hits(latenesses):
    return sum(late is not None for late in latenesses)


def early(latenesses):
    return sum(late is not None and late < 0 for late in latenesses)


def median_ms(latenesses):
    heard = [late for late in latenesses if late is not None]
    return f"{statistics.median(heard):+5.0f} ms" if heard else "    -   "


def print_repeats(repeats):
    """repeats: (spacing, kind, place in the run, lateness when every element is plucked, lateness when only
    the first is)."""
    print("repeats        spacing  kind    unplayed credited       played hit              first hit"
          "               median after pluck (repeats, firsts); early repeats")
    groups = [(spacing, kind) for spacing in REPEAT_SPACINGS_MS for kind in ("note", "chord")]
    for spacing, kind in groups + [(None, None)]:
        some = [r for r in repeats if spacing in (None, r[0]) and kind in (None, r[1])]
        again = [r for r in some if r[2] > 0]
        firsts = [r[3] for r in some if r[2] == 0]
        played = [r[3] for r in again]
        label = f"{spacing:4} ms  {kind:6}" if spacing else "all      both  "
        print(f"               {label}  {share(hits(r[4] for r in again), len(again)):22}  "
              f"{share(hits(played), len(played)):22}  {share(hits(firsts), len(firsts)):22}  "
              f"{median_ms(played)}, {median_ms(firsts)}; {early(played)}")


def print_neighbours(neighbours):
    """neighbours: (gap, case, lateness of the repeat and of the next note when the repeat is played, and the
    same when it is left out)."""
    print("neighbours     gap      repeat played   hit               next hit          repeat left out"
          "    credited          next hit")
    for gap in NEIGHBOUR_GAPS_MS + (None,):
        for case in range(len(NEIGHBOUR_LATE_MS)):
            some = [n for n in neighbours if gap in (None, n[0]) and n[1] == case]
            label = f"{gap:4} ms" if gap else "all    "
            counts = [share(hits(n[k] for n in some), len(some)) for k in range(2, 6)]
            print(f"               {label}  {NEIGHBOUR_LATE_MS[case]:2} ms late      {counts[0]:16}"
                  f"  {counts[1]:16}  next {NEIGHBOUR_EARLY_MS[case]:2} ms early  {counts[2]:16}  {counts[3]}")


def print_lessons(lessons, compared):
    """Hits are given for this build and then for each compared one, with those before their pluck after the
    slash."""
    builds = 1 + compared
    print(f"lessons        {'whole take: hit/early':>{12 * builds}}   heard attacks     "
          f"{'lazy take: credited':>{8 * builds}}   ring attacks")
    for lesson in lessons + [None]:
        some = [lesson] if lesson else lessons
        label = f"{lesson['id']} {lesson['title'][:20]}" if lesson else "all"
        count = sum(x["count"] for x in some)
        hit = "".join(f"{sum(x['hit'][b] for x in some):5}/{sum(x['early'][b] for x in some):<3} of {count:<3}"
                      if b == 0 else f" {sum(x['hit'][b] for x in some):5}/{sum(x['early'][b] for x in some):<3}"
                      for b in range(builds))
        attacked = share(sum(x["attacked"] for x in some), count)
        credited = " ".join(f"{sum(x['credited'][b] for x in some):3}" for b in range(builds))
        print(f"  {label:26} {hit}  {attacked:18}  {credited} of {sum(x['left out'] for x in some):<4}"
              f"  {sum(x['ring attacks'] for x in some)}")
    unheard = [f"{x['id']} {u}" for x in lessons for u in x["unheard"]]
    if unheard:
        print("  plucks not heard as attacks:", ", ".join(unheard[:40]), "..." if len(unheard) > 40 else "")


def print_program(program, figures):
    print(f"\n== program {program}, {PROGRAMS[program]}")
    delay, least, most, unseen = figures["onset"]
    print(f"a single note's sound starts {delay:.1f} ms after its MIDI note (from {least:.1f} to {most:.1f}"
          f"{f'; not found for {unseen}' if unseen else ''}); notes are notated where their sound starts")

    singles = [late for _, _, late in figures["singles"]]
    heard = [late for late in singles if late is not None]
    print(f"singles        hit {share(hits(singles), len(singles))}; after the pluck: median"
          f" {statistics.median(heard):.0f} ms, from {min(heard)} to {max(heard)};"
          f" {early(singles)} before it")
    missed = sorted((s, f) for s, f, late in figures["singles"] if late is None)
    if missed:
        print("  missed (string/fret):", " ".join(f"{s}/{f}" for s, f in missed))

    off = figures["semitone"]
    both = off[1] + off[-1]
    print(f"semitone off   accepted {share(hits(both), len(both))}, {early(both)} of them before the pluck"
          f" (played a fret below the notation {share(hits(off[1]), len(off[1]))},"
          f" above {share(hits(off[-1]), len(off[-1]))})")

    if "chords" in figures:
        print_chords(figures["chords"])
    if "tuner" in figures:
        print_tuner(figures["tuner"])
    if "repeats" in figures:
        print_repeats(figures["repeats"])
    if "neighbours" in figures:
        print_neighbours(figures["neighbours"])
    if "lessons" in figures:
        print_lessons(figures["lessons"], figures["compared"])


def print_chords(chords):
    print(f"chords         hit {share(sum(c[-1] for c in chords), len(chords))}")
    for count in sorted({pitch_classes(c[1]) for c in chords}):
        some = [c for c in chords if pitch_classes(c[1]) == count]
        print(f"  of {count} note names        {share(sum(c[-1] for c in some), len(some))}")
    for down, label in ((True, "down"), (False, "up")):
        some = [c for c in chords if c[3] == down]
        print(f"  {label:4} strokes           {share(sum(c[-1] for c in some), len(some))}")
    least, most = min(c[2] for c in chords), max(c[2] for c in chords)
    for third in range(3):
        low, high = least + (most - least) * third / 3, least + (most - least) * (third + 1) / 3
        some = [c for c in chords if low <= c[2] < high or (third == 2 and c[2] == high)]
        print(f"  {low:4.1f}-{high:4.1f} ms a string  {share(sum(c[-1] for c in some), len(some))}")
    missed = {}
    for name, _, _, _, hit in chords:
        missed[name] = missed.get(name, 0) + (not hit)
    print("  missed strums:", " ".join(f"{name} {n}" for name, n in missed.items() if n) or "none")


def print_tuner(tuned):
    print("tuner          string cents   expected Hz   read Hz   off (cents)  note  readings")
    for string, cents, expected, hz, note, count in tuned:
        error = f"{cents_between(hz, expected):+7.1f}" if hz else "      -"
        print(f"               {string:6} {cents:+5}   {expected:11.2f}   {hz if hz else '-':>7}   {error}"
              f"      {note or '-':4}  {count}")


def print_overall(all_figures):
    print("\n== all programs")
    singles = [late for f in all_figures for _, _, late in f["singles"]]
    heard = [late for late in singles if late is not None]
    print(f"singles        hit {share(hits(singles), len(singles))}; median {statistics.median(heard):.0f} ms"
          " after the pluck")
    off = [late for f in all_figures for shifted in f["semitone"].values() for late in shifted]
    print(f"semitone off   accepted {share(hits(off), len(off))}, {early(off)} of them before the pluck")
    if "chords" in all_figures[0]:
        chords = [c for f in all_figures for c in f["chords"]]
        print(f"chords         hit {share(sum(c[-1] for c in chords), len(chords))}")
    if "tuner" in all_figures[0]:
        print_tuner_overall([t for f in all_figures for t in f["tuner"]])
    if "repeats" in all_figures[0]:
        print_repeats([r for f in all_figures for r in f["repeats"]])
    if "neighbours" in all_figures[0]:
        print_neighbours([n for f in all_figures for n in f["neighbours"]])
    if "lessons" in all_figures[0]:
        print_lessons_overall(all_figures)


def print_lessons_overall(all_figures):
    lessons = [x for f in all_figures for x in f["lessons"]]
    builds = 1 + all_figures[0]["compared"]
    count = sum(x["count"] for x in lessons)
    for b in range(builds):
        print(f"lessons        build {b}: hit {share(sum(x['hit'][b] for x in lessons), count)},"
              f" {sum(x['early'][b] for x in lessons)} before the pluck; lazy takes credit"
              f" {sum(x['credited'][b] for x in lessons)} of {sum(x['left out'] for x in lessons)} left out")
    print(f"               plucks heard as attacks {share(sum(x['attacked'] for x in lessons), count)};"
          f" attacks in rings away from any pluck {sum(x['ring attacks'] for x in lessons)}")


def print_tuner_overall(tuned):
    errors = [abs(cents_between(hz, expected)) for _, _, expected, hz, _, _ in tuned if hz]
    right = sum(hz is not None and note == STRING_NOTES[string] and abs(cents_between(hz, expected)) < 50
                for string, _, expected, hz, note, _ in tuned)
    print(f"tuner          right note {share(right, len(tuned))};"
          f" off by median {statistics.median(errors):.1f} cents, at most {max(errors):.1f}"
          if errors else "tuner          no readings")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("replayer", help="the fretzel-replay program")
    parser.add_argument("folder", type=Path, help="where the MIDI files, takes and notations go")
    parser.add_argument("--sound-font", default="/usr/share/sounds/sf2/FluidR3_GM.sf2")
    parser.add_argument("--programs", type=int, nargs="+", default=list(PROGRAMS), choices=list(PROGRAMS))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--measures", nargs="+", default=list(MEASURES), choices=list(MEASURES),
                        help="what to measure besides the single notes, which every measure needs")
    parser.add_argument("--strum-ms", type=float, nargs=2, default=(10, 30), metavar=("LEAST", "MOST"),
                        help="the time from one string to the next in a strum")
    parser.add_argument("--content", type=Path, help="the built content folder whose lessons are played;"
                        " by default the one in the replayer's build folder")
    parser.add_argument("--compare", nargs="+", default=[], metavar="REPLAYER",
                        help="other fretzel-replay programs that replay the lessons' takes too")
    parser.add_argument("--jobs", type=int, default=4, help="lessons replayed at once")
    options = parser.parse_args()
    if options.content is None:
        options.content = Path(options.replayer).resolve().parent.parent / "share" / "fretzel-server"

    all_figures = []
    for program in options.programs:
        figures = trial(program, options.folder / str(program), options)
        figures["compared"] = len(options.compare)
        print_program(program, figures)
        all_figures.append(figures)
    if len(all_figures) > 1:
        print_overall(all_figures)


if __name__ == "__main__":
    main()
