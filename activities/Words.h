#pragma once
// Words: click a picture, hear its word, see its caption just above it.
#include <QObject>

namespace zarandel {

class MainForm;

class Words : public QObject
{
    Q_OBJECT
public:
    explicit Words(MainForm &form);

    void StartWords();
    // A click on Picture1(i) accepted while Words is on screen.
    void WordStep(int i);
    void PlaceRecorderWindow();

    // The caption text of item i: for colours only the colour word (the
    // last word), for everything else the whole caption.
    static QString captionText(const QString &topicCode, const QString &wordCaption);

    static constexpr int CaptionLeftMin = 30;
    static constexpr int RightEdgeTwips = 13905;

private:
    void delayTick();
    MainForm &m;
};

} // namespace zarandel
