// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small media and window services every activity uses: play a sound,
// time a voice, load a topic picture, keep a window on top.
#include <QSet>
#include <QString>

class QLabel;
class QPixmap;
class QWidget;

namespace zarandel {

struct SharedState;
class OwnVoices;
class SoundOutput;

class Media
{
public:
    Media(const SharedState &state, SoundOutput &output) : m_state(state), m_output(output) {}

    // Recordings of a person's voice, played instead of the pack's voice
    // of the same name and timed by their own length; a text they lack is
    // said by the pack's voice. The name is the voice's, for the log
    // (empty: the teacher's own, not named yet).
    void setOwnVoices(const OwnVoices *voices, QString name = {})
    {
        m_ownVoices = voices;
        m_voiceName = std::move(name);
    }
    const OwnVoices *ownVoices() const { return m_ownVoices; }

    // Plays SoundsFolder + name in the background; silent when missing.
    void PlaySound(const QString &name);
    // Plays a file given by its whole path (a recording being made).
    void PlayFile(const QString &path);

    // Milliseconds until the voice in SoundsFolder + name has about finished:
    // its length in bytes over divisor, rounded half to even. A missing file
    // counts as one second of voice (44,100 bytes), so the step it times
    // still comes, at the pace of a short word.
    int VoiceDelay(const QString &name, int divisor) const;

    static constexpr qint64 MissingVoiceBytes = 44100;
    static int roundedDelay(qint64 bytes, int divisor);

private:
    // The user's recording of name if there is one, else the pack's file.
    QString soundPath(const QString &name, bool *own = nullptr) const;

    const SharedState &m_state;
    SoundOutput &m_output;
    const OwnVoices *m_ownVoices = nullptr;
    QString m_voiceName;
    QSet<QString> m_warnedMissing; // sounds already said in the log to be missing
};

// Loads a topic picture given by its .bmp name, falling back to the same
// name ending in .jpg. When neither loads, the element is shown as an empty
// frame (a stale picture from another topic would show the wrong word, and
// a blank place would hide the word it stands for), the log says which file
// and why, and false is returned.
bool LoadPictureOrJpg(QLabel *target, const QString &bmpPath);

// A picture's place with nothing to show: framed and empty, its size and
// clicks kept, until a picture is loaded into it again.
void ShowEmptyPictureFrame(QLabel *target);
// The picture in its place, and the place's own frame back if it was
// shown empty before.
void ShowPicture(QLabel *target, const QPixmap &pixmap);

// Loads a fixed program picture by its one name; clears the element, says
// why in the log and returns false when it cannot be loaded.
bool LoadPicture(QLabel *target, const QString &path);

// Pictures drawn twice the size: where a picture is shown larger than
// drawn (a screen's scale factor, or pages enlarged by this factor) and the
// pack has `name@2x.ext` beside `name.ext`, the larger one is loaded and
// shown at the smaller one's size, as Qt picks such files.
void SetPictureScale(double scale);
// Loads again, at the size the scale now wants, every picture under root
// (root included) still showing what one of the loaders put there.
void ReloadPictures(QWidget *root);
// The picture of `source` in `target` too, reloaded with it.
void ShowPictureOf(QLabel *target, const QLabel *source);

// Keeps a window above ordinary windows without moving or resizing it.
void SetTopmost(QWidget *window);

} // namespace zarandel
