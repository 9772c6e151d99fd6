#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Debian package of a voice recorded in Zarandel, for every computer
# of a school:
#
#   voice-package.sh VOICES.zip NAME
#
# VOICES.zip is what "Save all recordings..." wrote on the computer where
# the voice was recorded (it carries the voice's credit, voice.txt). The
# package zarandel-voice-NAME (architecture all, depending on the program)
# installs the recordings in /usr/share/zarandel/voices/NAME/, where the
# program finds them for every user, with the speaker's credit and licence
# in its copyright file. It is written to the current folder, checked with
# lintian, and its path printed last.
#
# The zip comes from outside: only voice files named as the program names
# them (and the credit) are taken, each checked to be a voice the program
# plays, and anything else refuses the whole archive.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/progress.sh
source "$here/scripts/progress.sh"

usage() { echo "usage: voice-package.sh VOICES.zip NAME" >&2; exit 2; }
[ $# -eq 2 ] || usage
zip=$1
name=$2
# As the program takes a voice's name: it can never change where a path points.
if ! [[ $name =~ ^[a-z0-9]([a-z0-9-]{0,30}[a-z0-9])?$ ]]; then
  echo "voice-package.sh: '$name' is no voice name: 1 to 32 small letters, digits or inner hyphens" >&2
  exit 2
fi
[ -f "$zip" ] || { echo "voice-package.sh: no such file: $zip" >&2; exit 2; }

"$here/scripts/setup-debian.sh" voice

package="zarandel-voice-$name"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
voices="$root/usr/share/zarandel/voices/$name"
doc="$root/usr/share/doc/$package"
mkdir -p "$voices" "$doc" "$root/DEBIAN"

# Takes the voices out of the zip (see the top of this file) and writes the
# credit's speaker and licence, one a line, to credit.
python3 - "$zip" "$voices" "$work/credit" <<'PY'
import os, re, struct, sys, zipfile

archive, target, credit_out = sys.argv[1:4]
VOICE = re.compile(r'(?:[A-Za-z][A-Za-z0-9]*/)?[A-Za-z][A-Za-z0-9]*\.wav')
LARGEST = 6 * 44100 + 44 + 4096  # the program's largest voice file

def fail(why):
    sys.exit(f"voice-package.sh: nothing taken from {archive}: {why}")

def playable(data):
    if len(data) < 44 or data[:4] != b'RIFF' or data[8:12] != b'WAVE':
        return False
    at = 12
    while at + 8 <= len(data):
        kind, size = data[at:at + 4], struct.unpack('<I', data[at + 4:at + 8])[0]
        if kind == b'fmt ' and size >= 16:
            tag, channels, rate, _, _, bits = struct.unpack('<HHIIHH', data[at + 8:at + 24])
            return tag == 1 and channels == 1 and rate == 22050 and bits == 16
        at += 8 + size + (size & 1)
    return False

credit = None
taken = 0
with zipfile.ZipFile(archive) as z:
    entries = [i for i in z.infolist() if not i.is_dir()
               and not i.filename.startswith('__MACOSX/') and not i.filename.endswith('.DS_Store')]
    names = [i.filename for i in entries]
    # One top folder around everything ("Voices/") is stepped into.
    top = ''
    first = names[0].split('/', 1) if names else []
    if len(first) == 2 and all(n.startswith(first[0] + '/') for n in names):
        top = first[0] + '/'
    if len(entries) > 5000:
        fail("it holds far more files than the program has voices")
    seen = set()
    for info in entries:
        name = info.filename[len(top):]
        if name in seen:
            fail(f'"{info.filename}" is in it twice, and which one to take cannot be told')
        seen.add(name)
        if info.flag_bits & 0x1:
            fail(f'"{info.filename}" is protected by a password')
        if (info.external_attr >> 16) & 0o170000 not in (0, 0o100000):
            fail(f'"{info.filename}" is not a plain file')
        if info.file_size > LARGEST:
            fail(f'"{info.filename}" is larger than any voice of the program')
        with z.open(info) as f:
            data = f.read(LARGEST + 1)
        if len(data) > LARGEST:
            fail(f'"{info.filename}" is larger than any voice of the program')
        if name == 'voice.txt':
            credit = {}
            for line in data.decode('utf-8', 'replace').splitlines():
                key, eq, value = line.partition('=')
                if eq:
                    credit[key.strip()] = ''.join(c for c in value.strip() if c.isprintable())
            continue
        if not VOICE.fullmatch(name):
            fail(f'"{info.filename}" is not a voice of the program')
        if not playable(data):
            fail(f'"{info.filename}" is not a voice the program can play (22,050 Hz, 16-bit, mono WAV)')
        folder = name.rpartition('/')[0]
        if folder:
            os.makedirs(f"{target}/{folder}", exist_ok=True)
        with open(f"{target}/{name}", 'wb') as out:
            out.write(data)
        taken += 1
if taken == 0:
    fail("it holds no recordings")
if not credit or not credit.get('speaker') or not credit.get('licence'):
    fail("it has no speaker's credit (voice.txt): name the voice in \"Record all, guided...\", "
         "then save all recordings again")
with open(credit_out, 'w', encoding='utf-8') as out:
    out.write(credit['speaker'] + '\n' + credit['licence'] + '\n')
PY

speaker=$(sed -n 1p "$work/credit")
licence=$(sed -n 2p "$work/credit")
printf 'name=%s\nspeaker=%s\nlicence=%s\n' "$name" "$speaker" "$licence" > "$voices/voice.txt"
files=$(find "$voices" -name '*.wav' | wc -l)

# The version is the zip's date: a voice saved again later is an upgrade.
version="1.$(date -u -r "$zip" +%Y%m%d.%H%M)"
maintainer="Zarandel maintainers <maintainers@zarandel.example.org>"
when=$(date -u -R -r "$zip")

cat > "$doc/copyright" <<EOF
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: $package
Comment: Recordings of the texts of Zarandel, a program that teaches
 children their first Spanish words, spoken by $speaker.

Files: *
Copyright: $(date -u -r "$zip" +%Y) $speaker
License: $licence
 The speaker chose this licence for these recordings; its text is
 published under the name "$licence" (see https://spdx.org/licenses/).
EOF
printf '%s (%s) unstable; urgency=low\n\n  * The voice "%s" spoken by %s: %s recordings.\n\n -- %s  %s\n' \
  "$package" "$version" "$name" "$speaker" "$files" "$maintainer" "$when" | gzip -9n > "$doc/changelog.gz"

chmod -R u=rwX,go=rX "$root"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
cat > "$root/DEBIAN/control" <<EOF
Package: $package
Version: $version
Architecture: all
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: zarandel
Section: education
Priority: optional
Description: Spanish voice "$name" for Zarandel, spoken by $speaker
 Recordings of the words, prompts and sentences of Zarandel, a program that
 teaches young children their first Spanish words, in the voice of
 $speaker ($files recordings). Choose it in Zarandel under Options, Voice;
 the texts it lacks are said in the program's own voice.
EOF

deb="$PWD/${package}_${version}_all.deb"
watched "packing $package" dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
watched "checking $package with lintian" lintian --fail-on error,warning "$deb"
echo "$deb"
