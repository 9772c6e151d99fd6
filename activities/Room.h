// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An activity's page of the stage and the clickable pictures on it: the
// activity builds them when it is made and keeps them. Activities that play
// on the same page (a one- and a two-player game) share one room.
#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLabel;

namespace zarandel {

class ClickableLabel;
class Stage;

class Room : public QObject
{
    Q_OBJECT
public:
    // A new page on `stage`, hidden. A click on one of its pictures is taken
    // only while the learner may answer when `clicksWaitForInput`; otherwise
    // the activity judges every click itself.
    Room(Stage &stage, const QString &pageName, const QColor &background, bool clicksWaitForInput);

    const QString &name() const { return m_name; }
    int page() const { return m_page; }
    // The page's label, where the room's widgets go; null on a stage with no
    // window behind it.
    QLabel *background() const { return m_background; }
    bool clicksWaitForInput() const { return m_clicksWaitForInput; }

    // A picture named `name`_n (n its number in `pictures`) of the given
    // size in twips, reached by the keyboard; a click on it comes as
    // clicked(n). Null on a stage with no window, its place in `pictures`
    // kept so that the numbers hold.
    ClickableLabel *addPicture(const QString &name, int widthTwips, int heightTwips);
    // The button that opens the children's voice recorder, on this page.
    void addRecorderButton();
    // A topic loaded: pictures from `shown` on are hidden, the others made
    // `widthTwips` wide (unless 0, which keeps their width) and each handed
    // to `fill` with its number.
    void fitPictures(int shown, int widthTwips, const std::function<void(int, QLabel &)> &fill);
    // The room's pictures by number.
    std::vector<QLabel *> pictures;

signals:
    void clicked(int index);

private:
    Stage &m_stage;
    QString m_name;
    int m_page;
    QLabel *m_background;
    bool m_clicksWaitForInput;
};

} // namespace zarandel
