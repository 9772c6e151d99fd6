// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder/OwnVoicesWindow.h"
#include "recorder/VoiceRecorder.h"

#include "core/Logging.h"
#include "core/Media.h"
#include "core/NamedVoices.h"
#include "recorder/RecordAllWindow.h"
#include "core/SharedState.h"
#include "core/VoiceArchive.h"
#include "mainwindow/WindowCommands.h"
#include "platform/Language.h"
#include "rules/TopicNames.h"
#include "rules/Wav.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QDesktopServices>
#include <QDir>
#include <QSaveFile>
#include <QUrl>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zarandel {

namespace {

// Each button gets an object name so it can be found with findChild, and autoDefault is off so
// none of them becomes a default button.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The Qt::Dialog flag makes this a separate window over the main window's widget, which is also
// its parent. The constructor ends by hiding the children's recorder and filling the list, so the
// window opens on the first text.
OwnVoicesWindow::OwnVoicesWindow(OwnVoicesParts window, WaveAudio &audio, OwnVoices &voices)
    : QWidget(&window.widget, Qt::Dialog), tSound(audio), m(window), m_voices(voices), m_media(window.media),
      m_audio(audio)
{
    setObjectName(QStringLiteral("OwnVoicesWindow"));
    // Closing the window deletes it, but only after closeEvent has ended any take, shown the
    // children's recorder again and resumed the steps.
    setAttribute(Qt::WA_DeleteOnClose);
    // The children's game waits behind it: nothing else may play or be clicked.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Record the voices - ") + m.state.TopicTitle);
    resize(820, 560);
    // Over the main window, where the teacher was looking.
    move(m.widget.geometry().center() - QPoint(width() / 2, height() / 2));

    auto *intro = new QLabel(tr("Choose a text and press Record, say it, then press Stop. "
                                "Listen to it, then keep it or discard it. A kept recording is "
                                "heard wherever the program says that text."),
                             this);
    intro->setWordWrap(true);
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setColumnCount(3);
    list->setHeaderLabels({tr("Text"), tr("Voice"), tr("Files")});
    list->setRootIsDecorated(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    cmdPlay = button(this, "cmdPlay", tr("Play"));
    cmdRecord = button(this, "cmdRecord", tr("Record"));
    cmdStop = button(this, "cmdStop", tr("Stop"));
    cmdListen = button(this, "cmdListen", tr("Listen"));
    cmdKeep = button(this, "cmdKeep", tr("Keep"));
    cmdDiscard = button(this, "cmdDiscard", tr("Discard"));
    cmdPackVoice = button(this, "cmdPackVoice", tr("Use the program's voice again"));
    cmdExport = button(this, "cmdExport", tr("Save all recordings..."));
    cmdImport = button(this, "cmdImport", tr("Add recordings from a file..."));
    cmdPrint = button(this, "cmdPrint", tr("Print the list..."));
    cmdClose = button(this, "cmdClose", tr("Close"));
    cmdRecordAll = button(this, "cmdRecordAll", tr("Record all, guided..."));
    // It stays off until setPackScript supplies a non-empty script, because updateKeys enables it
    // only while m_packScript is set.
    cmdRecordAll->setEnabled(false);
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblUnusable = new QLabel(this);
    lblUnusable->setObjectName(QStringLiteral("lblUnusable"));
    lblUnusable->setWordWrap(true);

    auto *keys = new QHBoxLayout;
    for (QPushButton *b : {cmdPlay, cmdRecord, cmdStop, cmdListen, cmdKeep, cmdDiscard})
        keys->addWidget(b);
    keys->addStretch();
    keys->addWidget(cmdPackVoice);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list, 1);
    layout->addLayout(keys);
    layout->addWidget(lblMessage);
    layout->addWidget(lblCount);
    layout->addWidget(lblUnusable);
    auto *sharing = new QHBoxLayout;
    sharing->addWidget(cmdRecordAll);
    sharing->addWidget(cmdExport);
    sharing->addWidget(cmdImport);
    sharing->addStretch();
    sharing->addWidget(cmdPrint);
    sharing->addWidget(cmdClose);
    layout->addLayout(sharing);

    // keep saves the take for whichever row is current. Dropping the take whenever the selection
    // moves stops a recording of one text from being kept for another.
    connect(list, &QTreeWidget::currentItemChanged, this, [this] {
        discard();
        say({});
    });
    // Play is enabled only while a row is chosen, so currentRow() is not -1 here. It plays the
    // first file of that text's group.
    connect(cmdPlay, &QPushButton::clicked, this, [this] { m_media.PlaySound(m_texts.at(currentRow()).files.first()); });
    connect(cmdRecord, &QPushButton::clicked, this, &OwnVoicesWindow::startTake);
    connect(cmdStop, &QPushButton::clicked, this, &OwnVoicesWindow::stopTake);
    connect(cmdListen, &QPushButton::clicked, this, &OwnVoicesWindow::listen);
    connect(cmdKeep, &QPushButton::clicked, this, &OwnVoicesWindow::keep);
    connect(cmdDiscard, &QPushButton::clicked, this, [this] {
        discard();
        say(tr("Discarded."));
    });
    connect(cmdPackVoice, &QPushButton::clicked, this, &OwnVoicesWindow::usePackVoice);
    connect(cmdExport, &QPushButton::clicked, this, &OwnVoicesWindow::exportAll);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdImport, &QPushButton::clicked, this, &OwnVoicesWindow::importAll);
    connect(cmdRecordAll, &QPushButton::clicked, this, &OwnVoicesWindow::recordAll);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        const QString page = writeListPage();
        if (page.isEmpty())
            say(tr("The list could not be written."));
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    });
    // Captured buffers arrive through NewData. newData ignores them unless a take is being
    // recorded.
    connect(&tSound, &clsPlinketSound2::NewData, this, &OwnVoicesWindow::newData);
    // The children's recorder, while it exists, is a tool window of the main one.
    m_childRecorder = m.widget.findChild<VoiceRecorder *>(QString(), Qt::FindDirectChildrenOnly);
    m_childRecorderWasShown = m_childRecorder && m_childRecorder->isVisible();
    if (m_childRecorder)
        m_childRecorder->hide();
    fillList();
}

OwnVoicesWindow::~OwnVoicesWindow() = default;

// m_texts and the tree rows are built in the same order, so a row index is also an index into
// m_texts. currentRow, readVoices and every button handler rely on this.
void OwnVoicesWindow::fillList()
{
    const SharedState &s = m.state;
    // Only the first ItemCount find phrases and captions, and the first SentenceCount statements
    // and questions, are passed to topicVoiceTexts.
    TopicTexts topic{s.TopicCode, {}, {}, {}, {}};
    for (int i = 0; i < s.ItemCount; ++i) {
        topic.findPhrases << s.FindPhrase[std::size_t(i)];
        topic.wordCaptions << s.WordCaption[std::size_t(i)];
    }
    for (int k = 0; k < s.SentenceCount; ++k) {
        topic.statements << s.Statement[std::size_t(k)];
        topic.questions << s.Question[std::size_t(k)];
    }
    m_texts.clear();
    // A negative TopicIndex means there is no spoken title, so no title row is added and the first
    // row is the first grouped text.
    if (s.TopicIndex >= 0)
        m_texts.append({s.TopicTitle, {spokenTitleName(s.TopicIndex)}});
    for (const TextFiles &group : groupByText(topicVoiceTexts(topic)))
        m_texts.append({group.text, group.files});
    list->clear();
    for (const Text &t : m_texts) {
        // Column 1 is left empty here and filled by readVoices. The file list is repeated as a
        // tooltip because the column only sizes to its contents.
        auto *row = new QTreeWidgetItem(list, {t.text, QString(), t.files.join(QStringLiteral(", "))});
        row->setToolTip(2, row->text(2));
    }
    // Setting the current item emits currentItemChanged. That discards any take and clears the
    // message.
    if (!m_texts.isEmpty())
        list->setCurrentItem(list->topLevelItem(0));
    readVoices();
}

int OwnVoicesWindow::ownCount() const
{
    return int(std::count_if(m_texts.cbegin(), m_texts.cend(), [](const Text &t) { return t.own; }));
}

int OwnVoicesWindow::currentRow() const
{
    // Returns -1 when no row is current, for example when the topic gave no texts.
    return list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
}

void OwnVoicesWindow::readVoices()
{
    for (int i = 0; i < m_texts.size(); ++i) {
        Text &t = m_texts[i];
        t.own = std::any_of(t.files.cbegin(), t.files.cend(), [this](const QString &f) { return !m_voices.pathFor(f).isEmpty(); });
        list->topLevelItem(i)->setText(1, t.own ? tr("yours") : tr("the program's"));
    }
    lblCount->setText(tr("%1 of %2 texts of this topic have your voice.").arg(ownCount()).arg(m_texts.size()));
    // The label is hidden when every file in the voices folder can be used. It is still filled, so
    // it is ready when it next shows.
    const QStringList unusable = m_voices.unusable();
    lblUnusable->setVisible(!unusable.isEmpty());
    lblUnusable->setText(tr("Not used (damaged, or not a voice of the program) in %1: %2")
                             .arg(m_voices.folder(), unusable.join(QStringLiteral(", "))));
    // The own flags just read decide whether "Use the program's voice again" can be pressed, so
    // the keys are updated last.
    updateKeys();
}

void OwnVoicesWindow::updateKeys()
{
    const bool chosen = currentRow() >= 0;
    // A take only counts once Stop has been pressed, so Listen, Keep and Discard stay off while
    // recording.
    const bool haveTake = !take.isEmpty() && !m_recording;
    cmdPlay->setEnabled(chosen && !m_recording);
    cmdRecord->setEnabled(chosen && !m_recording);
    cmdStop->setEnabled(m_recording);
    cmdListen->setEnabled(haveTake);
    cmdKeep->setEnabled(haveTake);
    cmdDiscard->setEnabled(haveTake);
    // The && stops evaluation before m_texts.at when no row is chosen, so at() is never called
    // with -1.
    cmdPackVoice->setEnabled(chosen && !m_recording && m_texts.at(currentRow()).own);
    cmdExport->setEnabled(!m_recording);
    cmdImport->setEnabled(!m_recording);
    cmdPrint->setEnabled(!m_recording);
    cmdRecordAll->setEnabled(!m_recording && m_packScript);
    // The list is locked during a take, so the current row cannot change while a recording is
    // under way.
    list->setEnabled(!m_recording);
}

void OwnVoicesWindow::say(const QString &message)
{
    lblMessage->setText(message);
}

void OwnVoicesWindow::startTake()
{
    // The previous take is dropped before capture starts, so a new recording never adds onto an
    // old one.
    take.clear();
    // On failure m_recording stays false. The keys are refreshed so Record can be tried again.
    if (!startVoiceCapture(tSound)) {
        say(tr("No microphone could be opened. Plug one in, then open this window again."));
        updateKeys();
        return;
    }
    m_recording = true;
    say(tr("Recording... say \"%1\", then press Stop.").arg(m_texts.at(currentRow()).text));
    qCInfo(lcSound) << "own voice: recording";
    updateKeys();
}

// Returns at once when no take is running. This makes the call from closeEvent, and a second
// queued call from newData, do nothing.
void OwnVoicesWindow::stopTake()
{
    if (!m_recording)
        return;
    // finishVoiceCapture delivers the buffers still waiting while m_recording is true. newData
    // therefore adds them to the take before the flag is cleared.
    finishVoiceCapture(tSound);
    m_recording = false;
    qCInfo(lcSound) << "own voice: recorded" << take.size() << "samples";
    say(tr("Listen to it, then keep it or discard it."));
    updateKeys();
}

void OwnVoicesWindow::newData(char *sound, qint32 bytes)
{
    if (!m_recording)
        return;
    // addToVoiceTake returns true once the take reaches its longest length. stopTake is queued, so
    // the capture closes after the current buffer's delivery has returned rather than inside it.
    if (addToVoiceTake(take, tSound, sound, bytes))
        QMetaObject::invokeMethod(this, &OwnVoicesWindow::stopTake, Qt::QueuedConnection);
}

void OwnVoicesWindow::listen()
{
    // The take is passed through finishVoice with the pack's loudness only for listening. An empty
    // result means nothing usable was captured.
    const VoiceSamples voice = finishVoice(take, 0, m_voices.packLoudnessDb());
    if (voice.isEmpty()) {
        say(tr("Nothing was heard. Speak close to the microphone and try again."));
        return;
    }
    // Each take is written to the same scratch file, replacing the last one. If the file cannot be
    // written, nothing plays and no message is shown.
    const QString path = m_scratch.filePath(QStringLiteral("take.wav"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pcm16MonoWav(VoiceRate, voice)) > 0) {
        f.close();
        m_media.PlayFile(path);
    }
}

void OwnVoicesWindow::keep()
{
    // Keep is enabled only after a take exists and a row is chosen.
    const Text &t = m_texts.at(currentRow());
    QString error;
    // The recorded take is given to m_voices.keep for every file of the text at once. On failure
    // the take is kept so the user can try again.
    if (m_voices.keep(t.files, take, &error)) {
        say(tr("Kept: \"%1\" is now said in your voice.").arg(t.text));
        take.clear();
    } else {
        say(error);
    }
    // Refreshing updates the "yours" mark, the count and the keys whether or not the keep
    // succeeded.
    readVoices();
}

void OwnVoicesWindow::discard()
{
    take.clear();
    updateKeys();
}

void OwnVoicesWindow::usePackVoice()
{
    const Text &t = m_texts.at(currentRow());
    // This removes the user's recordings for every file of the text. Afterwards readVoices shows
    // "the program's" for it.
    if (m_voices.remove(t.files))
        say(tr("\"%1\" is said in the program's voice again.").arg(t.text));
    else
        say(tr("Your recording of \"%1\" could not be removed from %2. Check that the folder can be "
               "written to, then try again.")
                .arg(t.text, m_voices.folder()));
    readVoices();
}

QString OwnVoicesWindow::writeListPage() const
{
    // Each file gets its own entry, so a text played from three files gives three entries with the
    // same text.
    QList<VoiceText> voices;
    for (const Text &t : m_texts)
        for (const QString &file : t.files)
            voices.append({file, t.text});
    const QString title = m.state.TopicTitle.toHtmlEscaped();
    const QString intro = tr("Every text of the topic once, with the files it is played from. \"yes\": children hear it in "
                             "your voice (%1 of %2).")
                              .arg(ownCount())
                              .arg(m_texts.size());
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n<title>%2 - Zarandel</title>\n"
                       "<style>body{font-family:sans-serif;margin:1.5em}table{border-collapse:collapse;width:100%}"
                       "td,th{border:1px solid #bbb;padding:4px 8px;text-align:left}th{background:#eef}"
                       "td.file{font-family:monospace;color:#555;font-size:90%}tr{page-break-inside:avoid}</style>\n"
                       "</head>\n<body>\n<h1>%2</h1>\n<p>%3</p>\n%4</body>\n</html>\n")
            .arg(interfaceLanguage(), title, intro,
                 voicesTableHtml(voices, [this](const VoiceText &v) {
                     // The mark matches by text. Every file of a text that has any recording of
                     // the user's is marked "yes", the same rule readVoices uses.
                     return std::any_of(m_texts.cbegin(), m_texts.cend(), [&](const Text &t) { return t.own && t.text == v.text; });
                 }));
    // The page goes next to the voices folder, in Vocabulary/<TopicCode>.html, and a later print
    // of the same topic overwrites it.
    const QString path = QFileInfo(m_voices.folder()).absolutePath() + QStringLiteral("/Vocabulary/") + m.state.TopicCode
                         + QStringLiteral(".html");
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the page only on commit. A failed write
    // returns an empty path and leaves any earlier page as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0 || !out.commit())
        return {};
    return path;
}

void OwnVoicesWindow::exportAll()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save all recordings"),
                                                      folder + QStringLiteral("/zarandel-voices.zip"),
                                                      tr("Zip archives (*.zip)"));
    // A cancelled dialog gives an empty path, and then nothing is exported or said.
    if (!path.isEmpty())
        say(exportVoices(m_voices, path).message);
}

void OwnVoicesWindow::importAll()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Add recordings from a file"),
                                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                      tr("Zip archives (*.zip)"));
    if (path.isEmpty())
        return;
    // A whole school's voices take a few seconds: the teacher sees them
    // come, and may stop; a stopped import keeps nothing of the archive.
    QProgressDialog progress(tr("Adding the recordings from %1...").arg(QFileInfo(path).fileName()),
                             tr("Stop"), 0, 100, this);
    progress.setWindowTitle(tr("Add recordings from a file"));
    progress.setWindowModality(Qt::WindowModal);
    // Imports that end within 300 ms never show the progress dialog.
    progress.setMinimumDuration(300);
    // The callback reports progress and returns false once Stop is pressed. That return value is
    // how importVoices learns to stop.
    const ArchiveResult result = importVoices(m_voices, path, [&progress](int percent) {
        progress.setValue(percent);
        return !progress.wasCanceled();
    });
    progress.reset();
    say(result.message);
    // The list is re-read because the import may have added recordings for this topic's files.
    readVoices();
}

void OwnVoicesWindow::setPackScript(std::function<QList<VoiceText>()> script)
{
    // An empty std::function disables "Record all" again, since updateKeys tests it as a bool.
    m_packScript = std::move(script);
    updateKeys();
}

bool OwnVoicesWindow::askVoiceCredit()
{
    // Once a credit with a name is stored in the voices folder, the dialog is not shown again.
    if (!readVoiceCredit(m_voices.folder()).name.isEmpty())
        return true;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("VoiceCreditDialog"));
    dialog.setWindowTitle(tr("Your voice"));
    auto *name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("name"));
    // The name must be 1 to 32 characters of small letters, digits and hyphens, and may not start
    // or end with a hyphen: "maria-2" is accepted, "-maria" is refused.
    name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-z0-9](?:[a-z0-9-]{0,30}[a-z0-9])?")), name));
    name->setPlaceholderText(QStringLiteral("maria"));
    auto *speaker = new QLineEdit(&dialog);
    speaker->setObjectName(QStringLiteral("speaker"));
    speaker->setPlaceholderText(QStringLiteral("Mar\u00eda L\u00f3pez"));
    auto *licence = new QComboBox(&dialog);
    licence->setObjectName(QStringLiteral("licence"));
    licence->addItems({QStringLiteral("CC-BY-4.0"), QStringLiteral("CC0-1.0"), QStringLiteral("CC-BY-SA-4.0")});
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto *form = new QFormLayout(&dialog);
    auto *intro = new QLabel(tr("Your recordings form a voice other computers can have too. Give it, "
                                "once, a short name (small letters, digits, hyphens), the speaker's "
                                "name as others should credit it, and the licence the speaker chooses."),
                             &dialog);
    intro->setWordWrap(true);
    form->addRow(intro);
    form->addRow(tr("Voice's name:"), name);
    form->addRow(tr("Spoken by:"), speaker);
    form->addRow(tr("Licence:"), licence);
    form->addRow(buttons);
    // OK closes the dialog only when the name is acceptable and the speaker is not blank.
    // Otherwise the dialog stays open with no message.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (name->hasAcceptableInput() && !speaker->text().trimmed().isEmpty())
            dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString why;
    if (writeVoiceCredit(m_voices.folder(), {name->text(), speaker->text().trimmed(), licence->currentText(), {}}, &why))
        return true;
    say(tr("The voice's name could not be kept: %1.").arg(why));
    return false;
}

void OwnVoicesWindow::recordAll()
{
    // Both a pack script and a stored credit are needed. A cancelled credit dialog ends here
    // without recording.
    if (!m_packScript || !askVoiceCredit())
        return;
    // The script's texts are put in recording order before the guided window, a child of this one,
    // receives them.
    auto *window = new RecordAllWindow(this, {m.state, m.media, m.clock}, m_audio, m_voices, recordingOrder(m_packScript()));
    // Recordings made in the guided window change which texts are the user's, so the list is
    // re-read when it closes.
    connect(window, &RecordAllWindow::closed, this, &OwnVoicesWindow::readVoices);
    window->show();
}

void OwnVoicesWindow::closeEvent(QCloseEvent *event)
{
    // Ends a take still running, so the microphone is released before the window goes away.
    stopTake();
    event->accept();
    // The recorder is shown again only if it was visible when this window opened and still exists.
    if (m_childRecorderWasShown && m_childRecorder)
        m_childRecorder->show();
    m.commands.resumeSteps();
}

} // namespace zarandel
