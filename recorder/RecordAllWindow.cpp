// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder/RecordAllWindow.h"

#include "core/Logging.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "platform/Timer.h"
#include "platform/WholeFile.h"
#include "rules/Wav.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zarandel {

// Three cases: with no texts left the count gets "every text is recorded"; with no pace yet
// (msPerText 0 or less) the count stands alone; otherwise the time left is added.
QString queueCounter(int filesDone, int filesInAll, int textsLeft, qint64 msPerText)
{
    // English digit grouping whatever the system locale, so 1707 reads "1,707".
    const QLocale english(QLocale::English);
    QString text = QCoreApplication::translate("zarandel::RecordAllWindow", "%1 of %2").arg(english.toString(filesDone), english.toString(filesInAll));
    if (textsLeft == 0)
        return text + QCoreApplication::translate("zarandel::RecordAllWindow", ": every text is recorded");
    if (msPerText <= 0)
        return text;
    // To the nearest five minutes past the first quarter hour: a closer
    // figure would only flicker from one text to the next.
    qint64 minutes = (qint64(textsLeft) * msPerText + 30'000) / 60'000;
    // Example: 70 texts at 60 000 ms each give (4 200 000 + 30 000) / 60 000 = 70 minutes, kept at
    // 70 by (70 + 2) / 5 * 5; 17 would become 15 and 18 would become 20, while 15 or less stands
    // as it is.
    if (minutes > 15)
        minutes = (minutes + 2) / 5 * 5;
    // Under a minute, minutes alone under an hour, then hours with minutes unless the minutes are
    // zero: 70 gives "1 h 10 min", 120 gives "2 h".
    const QString left = minutes < 1    ? QCoreApplication::translate("zarandel::RecordAllWindow", "less than a minute")
                         : minutes < 60 ? QCoreApplication::translate("zarandel::RecordAllWindow", "%1 min").arg(minutes)
                         : minutes % 60 ? QCoreApplication::translate("zarandel::RecordAllWindow", "%1 h %2 min").arg(minutes / 60).arg(minutes % 60)
                                        : QCoreApplication::translate("zarandel::RecordAllWindow", "%1 h").arg(minutes / 60);
    return text + QCoreApplication::translate("zarandel::RecordAllWindow", ", about %1 left at this pace").arg(left);
}

namespace {

// The button never takes focus, so every key reaches keyPressEvent, which clicks the matching
// button itself.
QPushButton *key(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    // The window takes every key itself: a focused button would eat Space.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Made on the thread that runs the widgets, so tSound's NewData comes from the event loop straight
// into newData. The skipped list is read, the pace clock started and the queue built before the
// first text is shown.
RecordAllWindow::RecordAllWindow(QWidget *parent, RecordAllParts window, WaveAudio &audio, OwnVoices &voices,
                                 QList<TextToRecord> texts)
    : QWidget(parent, Qt::Dialog), tSound(audio), m(window), m_voices(voices), m_texts(std::move(texts))
{
    setObjectName(QStringLiteral("RecordAllWindow"));
    // Closing deletes the window together with its engine; closeEvent ends any take first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Record all the texts"));
    setFocusPolicy(Qt::StrongFocus);
    resize(760, 600);

    auto *intro = new QLabel(tr("Space: record, and Space again to stop. Return: keep it and go on. "
                                "L: listen. A: again. S: skip (it comes back at the end). Escape: stop "
                                "for now; you go on where you left off."),
                             this);
    intro->setWordWrap(true);
    lblCounter = new QLabel(this);
    lblCounter->setObjectName(QStringLiteral("lblCounter"));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setWordWrap(true);
    QFont large = lblText->font();
    large.setPointSizeF(large.pointSizeF() * 2.6);
    large.setBold(true);
    lblText->setFont(large);
    lblMeaning = new QLabel(this);
    lblMeaning->setObjectName(QStringLiteral("lblMeaning"));
    lblMeaning->setAlignment(Qt::AlignCenter);
    lblPicture = new QLabel(this);
    lblPicture->setObjectName(QStringLiteral("lblPicture"));
    lblPicture->setAlignment(Qt::AlignCenter);
    lblPicture->setMinimumHeight(200);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignCenter);
    cmdRecord = key(this, "cmdRecord", tr("Record (Space)"));
    cmdListen = key(this, "cmdListen", tr("Listen (L)"));
    cmdKeep = key(this, "cmdKeep", tr("Keep (Return)"));
    cmdAgain = key(this, "cmdAgain", tr("Again (A)"));
    cmdSkip = key(this, "cmdSkip", tr("Skip (S)"));
    cmdClose = key(this, "cmdClose", tr("Stop for now (Esc)"));

    auto *keys = new QHBoxLayout;
    for (QPushButton *b : {cmdRecord, cmdListen, cmdKeep, cmdAgain, cmdSkip})
        keys->addWidget(b);
    keys->addStretch();
    keys->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(lblCounter);
    layout->addWidget(lblText, 1);
    layout->addWidget(lblMeaning);
    layout->addWidget(lblPicture, 2);
    layout->addWidget(lblMessage);
    layout->addLayout(keys);

    connect(cmdRecord, &QPushButton::clicked, this, &RecordAllWindow::recordOrStop);
    connect(cmdListen, &QPushButton::clicked, this, &RecordAllWindow::listen);
    connect(cmdKeep, &QPushButton::clicked, this, &RecordAllWindow::keep);
    connect(cmdAgain, &QPushButton::clicked, this, &RecordAllWindow::again);
    connect(cmdSkip, &QPushButton::clicked, this, &RecordAllWindow::skip);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The engine's buffer is only valid while NewData runs, so newData copies the sound out during
    // the call.
    connect(&tSound, &clsPlinketSound2::NewData, this, &RecordAllWindow::newData);

    QFile skipped(skippedListPath());
    // A file of 1 MiB or more is ignored, and a missing one (size 0, open fails) leaves the list
    // empty. Blank lines are dropped, so the lone newline that writeSkipped writes for an empty
    // list reads back as nothing.
    if (skipped.size() < 1024 * 1024 && skipped.open(QIODevice::ReadOnly))
        m_skipped = QString::fromUtf8(skipped.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The pace is measured from here: showCurrent divides the time since by m_keptHere.
    m_startedMs = m.clock.nowMs();
    makeQueue();
    showCurrent();
}

RecordAllWindow::~RecordAllWindow() = default;

// True when every file of the text already has a path among the voices. A text with no files
// counts as recorded, since all_of over an empty list is true, so it is never queued.
bool RecordAllWindow::recorded(const TextToRecord &t) const
{
    return std::all_of(t.files.cbegin(), t.files.cend(), [this](const QString &f) { return !m_voices.pathFor(f).isEmpty(); });
}

// Rebuilds the queue from m_texts in their order and leaves out texts already recorded. Texts on
// the skipped list, matched by their wording, follow all the others in their own order.
void RecordAllWindow::makeQueue()
{
    m_queue.clear();
    QList<TextToRecord> later;
    for (const TextToRecord &t : m_texts)
        if (!recorded(t))
            (m_skipped.contains(t.text) ? later : m_queue).append(t);
    m_queue << later;
}

void RecordAllWindow::showCurrent()
{
    // Files done are all the files less those of the queued texts, so a text with some files
    // recorded still counts all its files as left: with three texts of two files each and one
    // kept, the counter shows 2 of 6.
    qsizetype filesInAll = 0, filesLeft = 0;
    for (const TextToRecord &t : m_texts)
        filesInAll += t.files.size();
    for (const TextToRecord &t : m_queue)
        filesLeft += t.files.size();
    // There is no pace until a text is kept in this sitting, and 0 makes queueCounter leave the
    // estimate out. Example: 600 000 ms since opening with 15 kept gives 40 000 ms a text.
    const qint64 msPerText = m_keptHere ? (m.clock.nowMs() - m_startedMs) / m_keptHere : 0;
    lblCounter->setText(queueCounter(int(filesInAll - filesLeft), int(filesInAll), int(m_queue.size()), msPerText));
    // A take belongs to the text it was made for, so a new text starts with nothing to keep or
    // listen to.
    take.clear();
    m_takeGood = false;
    if (m_queue.isEmpty()) {
        lblText->setText(tr("Every text has your voice. Thank you!"));
        lblMeaning->clear();
        lblPicture->clear();
    } else {
        const TextToRecord &t = m_queue.first();
        lblText->setText(t.text);
        lblMeaning->setText(t.english);
        if (t.picture.isEmpty())
            lblPicture->clear();
        else
            LoadPictureOrJpg(lblPicture, m.state.PicturesFolder + t.picture);
    }
    updateKeys();
}

void RecordAllWindow::updateKeys()
{
    // Record stays on while recording, since the same key stops the take. Listen and Keep need a
    // take that passed takeFault, while Again needs only some take, even a faulty one.
    const bool any = !m_queue.isEmpty();
    cmdRecord->setEnabled(any);
    cmdRecord->setText(m_recording ? tr("Stop (Space)") : tr("Record (Space)"));
    cmdListen->setEnabled(m_takeGood && !m_recording);
    cmdKeep->setEnabled(m_takeGood && !m_recording);
    cmdAgain->setEnabled(any && !m_recording && !take.isEmpty());
    cmdSkip->setEnabled(any && !m_recording);
}

void RecordAllWindow::say(const QString &message)
{
    lblMessage->setText(message);
}

// Keys become clicks on their buttons, and only an enabled button is clicked, so the rules of
// updateKeys hold for the keyboard too; any other key goes to QWidget.
void RecordAllWindow::keyPressEvent(QKeyEvent *event)
{
    // A held key repeats: one press is one step.
    if (event->isAutoRepeat())
        return;
    QPushButton *pressed = nullptr;
    switch (event->key()) {
    case Qt::Key_Space:
        pressed = cmdRecord;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressed = cmdKeep;
        break;
    case Qt::Key_L:
        pressed = cmdListen;
        break;
    case Qt::Key_A:
        pressed = cmdAgain;
        break;
    case Qt::Key_S:
        pressed = cmdSkip;
        break;
    case Qt::Key_Escape:
        pressed = cmdClose;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (pressed->isEnabled())
        pressed->click();
}

void RecordAllWindow::recordOrStop()
{
    if (m_recording) {
        stopTake();
        return;
    }
    startTake();
}

bool RecordAllWindow::startTake()
{
    // The previous take is dropped first, so a microphone that fails to open leaves nothing to
    // listen to or keep.
    take.clear();
    m_takeGood = false;
    if (!startVoiceCapture(tSound)) {
        say(tr("No microphone could be opened. Plug one in, then try again."));
        updateKeys();
        return false;
    }
    m_recording = true;
    say(tr("Recording... say it, then press Space."));
    updateKeys();
    return true;
}

void RecordAllWindow::stopTake()
{
    // Returns at once outside a take, so the queued stop from newData and the one from closeEvent
    // can arrive after the take has already ended.
    if (!m_recording)
        return;
    // m_recording is cleared only after this call, because the buffers finishVoiceCapture hands
    // over arrive through newData, which drops them once m_recording is false. The result is not
    // used: the take keeps what came either way.
    finishVoiceCapture(tSound);
    m_recording = false;
    // Only a take with no fault can be kept or listened to; a faulty one stays in take, so Again
    // is still offered.
    switch (takeFault(take)) {
    case TakeFault::None:
        m_takeGood = true;
        say(tr("Return to keep it, L to listen, A to say it again."));
        break;
    case TakeFault::NothingHeard:
        say(tr("Nothing was heard. Speak close to the microphone, then press Space to try again."));
        break;
    case TakeFault::TooQuiet:
        say(tr("Too quiet. Speak closer to the microphone, or turn its level up, then press Space to try "
               "again."));
        break;
    case TakeFault::Clipped:
        say(tr("Too loud: the microphone cut off the loudest sounds. Speak a little further from it, "
               "then press Space to try again."));
        break;
    }
    updateKeys();
}

void RecordAllWindow::newData(char *sound, qint32 bytes)
{
    // Buffers that come outside a take are dropped.
    if (!m_recording)
        return;
    // Once the take reaches its longest, the stop is queued, so the device is finished after this
    // NewData returns and not from inside it.
    if (addToVoiceTake(take, tSound, sound, bytes))
        QMetaObject::invokeMethod(this, &RecordAllWindow::stopTake, Qt::QueuedConnection);
}

void RecordAllWindow::listen()
{
    // The take is finished to the pack's loudness and written as 16-bit mono WAV over the same
    // scratch file each time; a take that comes out empty plays nothing.
    const VoiceSamples voice = finishVoice(take, 0, m_voices.packLoudnessDb());
    const QString path = m_scratch.filePath(QStringLiteral("take.wav"));
    if (!voice.isEmpty() && writeWholeFile(path, pcm16MonoWav(VoiceRate, voice)))
        m.media.PlayFile(path);
}

void RecordAllWindow::keep()
{
    const TextToRecord t = m_queue.first();
    QString error;
    // On failure the take stays as it is, so Return can be pressed again.
    if (!m_voices.keep(t.files, take, &error)) {
        say(error);
        return;
    }
    ++m_keptHere;
    // A kept text leaves the skipped list, and the file is rewritten only when the text was on it.
    if (m_skipped.removeAll(t.text))
        writeSkipped();
    say(tr("Kept \"%1\".").arg(t.text));
    // The text is recorded now, so it drops out of the rebuilt queue; showCurrent then clears the
    // take and updates the pace.
    makeQueue();
    showCurrent();
}

void RecordAllWindow::again()
{
    startTake();
}

void RecordAllWindow::skip()
{
    // The text goes to the queue's end in this sitting even when the list cannot be saved, because
    // m_skipped keeps it in memory and later rebuilds of the queue keep it last. A text already on
    // the list is not added twice.
    const TextToRecord t = m_queue.takeFirst();
    QString why;
    if (!m_skipped.contains(t.text)) {
        m_skipped << t.text;
        why = writeSkipped();
    }
    m_queue << t;
    if (why.isEmpty())
        say(tr("Skipped \"%1\": it comes again at the end.").arg(t.text));
    else
        say(tr("Skipped \"%1\" for now: it comes again at the end, but the list of skipped texts could not be "
               "saved (%2), so next time it comes in its usual place.").arg(t.text, why));
    showCurrent();
}

// Rewrites the whole list, one text a line with a closing newline. On failure it logs and returns
// the reason, or a general one when writeWholeFile gave none.
QString RecordAllWindow::writeSkipped() const
{
    QString why;
    if (writeWholeFile(skippedListPath(), m_skipped.join(QLatin1Char('\n')).toUtf8() + '\n', &why))
        return {};
    qCWarning(lcSound).noquote() << "the texts skipped could not be kept in" << skippedListPath() << "-" << why;
    return why.isEmpty() ? tr("the file could not be written") : why;
}

void RecordAllWindow::closeEvent(QCloseEvent *event)
{
    // Ends a running take so the device is closed before the window and its engine are deleted;
    // closing is always accepted.
    stopTake();
    event->accept();
    emit closed();
}

} // namespace zarandel
