#include "app/Program.h"

#include "app/Settings.h"
#include "app/Startup.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/SinkSoundOutput.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QDir>

namespace zarandel {

int runProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zarandel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zarandel"));
    // The command line is not read: there is nothing to configure there.

    const QString appFolder = QCoreApplication::applicationDirPath();
    registerDesignFonts(QDir(appFolder).filePath(QStringLiteral("Fonts")));

    QtClock clock;
    SinkSoundOutput sound;
    SystemRandom random;
    Startup startup(clock, sound, random, appFolder, settingsFilePath());
    startup.start();
    return QApplication::exec();
}

} // namespace zarandel
