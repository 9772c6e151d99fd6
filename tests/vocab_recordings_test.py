#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A person's recording serves every voice file of a topic that says its text.

Runs the voice tool on a two-word topic with one recording (a 440 Hz tone
named for the word of item 0) and checks what the build would ship:
- the word file and the Quiz name file of that text both carry the recording;
- two files of a synthesised text carry the same utterance;
- the vocabulary page lists both files in one row, marked as recorded;
- taking the recording away brings the synthesised voice back.

usage: vocab_recordings_test.py ZARANDEL_VOCAB SOURCE_DIR --espeak=... --sox=... (the build's settings)
"""
import array
import os
import subprocess
import sys
import tempfile
import wave

TOPIC = """title: Mascotas
item: el perro | un perro | emoji:x
item: el gato | un gato | emoji:x
sentence: El perro come. | ¿Quién come? | emoji:x
"""


def samples(path):
    with wave.open(path) as w:
        assert (w.getframerate(), w.getsampwidth(), w.getnchannels()) == (22050, 2, 1), path
        return array.array("h", w.readframes(w.getnframes()))


def same_sound(a, b):
    """Two files of one text differ only in the silence after their speech."""
    n = min(len(a), len(b))
    return a[:n] == b[:n] and not any(a[n:]) and not any(b[n:])


def pitch(pcm):
    """Zero crossings of the loud part, as a frequency in Hz."""
    loud = [s for s in pcm if abs(s) > 500]
    crossings = sum(1 for x, y in zip(loud, loud[1:]) if (x < 0) != (y < 0))
    return crossings / 2 / (len(loud) / 22050) if loud else 0


def main():
    vocab, source, settings = sys.argv[1], sys.argv[2], sys.argv[3:]
    sox = next(s.split("=", 1)[1] for s in settings if s.startswith("--sox="))
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        topic = os.path.join(tmp, "Pets.topic")
        with open(topic, "w", encoding="utf-8") as f:
            f.write(TOPIC)
        recordings, runtime = os.path.join(tmp, "recordings"), os.path.join(tmp, "runtime")
        os.makedirs(os.path.join(recordings, "Pets"))
        recording = os.path.join(recordings, "Pets", "Pets0.wav")
        # Any rate and channels are accepted: the tool converts them.
        subprocess.run([sox, "-n", "-r", "44100", "-c", "2", "-b", "16", recording,
                        "synth", "0.8", "sine", "440", "fade", "0.05", "0.8", "0.05"], check=True)

        def build():
            subprocess.run([vocab, "topic", topic, runtime, recordings, os.path.join(tmp, "stamp")] + settings,
                           check=True, cwd=source)
            return lambda name: samples(os.path.join(runtime, "Sounds", "Pets", name))

        voice = build()
        word, quiz_name = voice("Pets0.wav"), voice("Pets100.wav")
        for name, pcm in (("Pets0.wav", word), ("Pets100.wav", quiz_name)):
            if not 400 < pitch(pcm) < 480:
                failures.append(f"{name} does not carry the recording (pitch {pitch(pcm):.0f} Hz)")
        if not same_sound(word, quiz_name):
            failures.append("Pets0.wav and Pets100.wav say one text but differ")
        if not same_sound(voice("Pets1.wav"), voice("Pets101.wav")):
            failures.append("Pets1.wav and Pets101.wav say one text but were spoken differently")
        if 400 < pitch(voice("Pets300.wav")) < 480:
            failures.append("the prompt Pets300.wav took the recording of another text")
        with open(os.path.join(runtime, "Vocabulary", "Pets.html"), encoding="utf-8") as f:
            page = f.read()
        row = '<td lang="es">un perro</td><td class="file">Pets/Pets0.wav Pets/Pets100.wav</td><td>yes</td>'
        if row not in page:
            failures.append("the vocabulary page lacks the row of 'un perro' with both files, recorded")

        os.remove(recording)
        voice = build()
        if 400 < pitch(voice("Pets100.wav")) < 480:
            failures.append("Pets100.wav kept the recording after it was taken away")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
