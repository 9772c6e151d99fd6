// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "core/Logging.h"
#include "core/OwnVoices.h"
#include "core/Settings.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "mainwindow/MainForm.h"
#include "platform/Fonts.h"
#include "platform/OneCopy.h"
#include "platform/Random.h"
#include "platform/QtWaveAudio.h"
#include "platform/SinkSoundOutput.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <memory>

namespace zarandel {

namespace {

// Opening the sound server takes a noticeable moment; the splash comes
// first, and the sound channel opens while it shows (or at the first sound,
// should one come earlier).
class LateSoundOutput : public SoundOutput
{
public:
    void open()
    {
        if (!m_sink)
            m_sink = std::make_unique<SinkSoundOutput>();
    }
    void play(const QString &filePath) override
    {
        open();
        m_sink->play(filePath);
    }
    void close() { m_sink.reset(); }
    bool found()
    {
        open();
        return !m_sink->device().isNull();
    }

private:
    std::unique_ptr<SinkSoundOutput> m_sink;
};

} // namespace

void nameApplication()
{
    // The name places the settings file. No display name: the window
    // system would add it to every title the window manager shows.
    QCoreApplication::setApplicationName(QStringLiteral("zarandel"));
    // Desktops match the program's windows with its menu entry (and its
    // icon) by the entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZARANDEL_APP_ID));
}

int runProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    nameApplication();
    // The teacher's menus, dialogs and Help in the desktop's language
    // (LANGUAGE, else LANG), when the program has it.
    installTranslations(QLocale::system().uiLanguages());
    // The command line is not read: there is nothing to configure there.

    // A second start hands over to the copy already open and ends before
    // it reads or writes any of the user's files.
    OneCopy oneCopy(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                    QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    switch (oneCopy.start()) {
    case OneCopy::Start::HandedOver:
        qCInfo(lcStartup) << "already open: that copy comes to the front, this one ends";
        return 0;
    case OneCopy::Start::NoAnswer: {
        qCWarning(lcStartup) << "already open, and that copy does not answer; this one ends";
        QMessageBox box(QMessageBox::Information, QStringLiteral("Zarandel"),
                        QCoreApplication::translate("zarandel::Program",
                                                    "Zarandel is already open on this computer, but its window did not come "
                                                    "forward. Look for it on the task bar. If it cannot be found, log out and "
                                                    "back in, then start Zarandel again."),
                        QMessageBox::Ok);
        box.exec();
        return 0;
    }
    case OneCopy::Start::First:
        break;
    }

    const QString appFolder = QCoreApplication::applicationDirPath();
    registerDesignFonts(QDir(appFolder).filePath(QStringLiteral("Fonts")));

    QtClock clock;
    LateSoundOutput sound;
    SystemRandom random;
    QtWaveAudio waveAudio;
    OwnVoices ownVoices(OwnVoices::defaultFolder());
    int code = 0;
    {
        Startup startup(clock, sound, random, appFolder, settingsFilePath());
        startup.setWaveAudio(&waveAudio);
        startup.setOwnVoices(&ownVoices);
        startup.soundOutputFound = [&sound] { return sound.found(); };
        startup.showMissing = [](const QString &text) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Zarandel"), text, QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        };
        startup.start();
        QObject::connect(&oneCopy, &OneCopy::comeForward, &app, [&startup] {
            qCInfo(lcStartup) << "started again: coming to the front";
            OneCopy::bringToFront(startup.splash() ? static_cast<QWidget *>(startup.splash()) : startup.mainForm());
        });
        QObject::connect(startup.splash(), &StartWindow::painted, &app, [&sound] { sound.open(); },
                         Qt::QueuedConnection);
        code = QApplication::exec();
    }
    sound.close();  // before the application goes
    return code;
}

} // namespace zarandel
