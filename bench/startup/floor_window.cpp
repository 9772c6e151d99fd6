// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: a bare Qt Widgets window of the
// main window's size with six menus and one picture, and nothing else.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <cstdio>

class Window : public QMainWindow
{
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint) {
            if (!painted) {
                painted = true;
                std::fprintf(stderr, "painted\n");
            }
        }
        return QMainWindow::event(e);
    }
    bool painted = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window w;
    for (const char *m : {"Topic", "Activity", "Players", "Options", "Help", "End"})
        w.menuBar()->addMenu(QString::fromLatin1(m))->addAction(QStringLiteral("x"));
    QImage img(250, 177, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(img));
    w.setCentralWidget(label);
    w.resize(928, 642);
    w.show();
    std::fprintf(stderr, "main window shown\n");
    return app.exec();
}
