// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/TopicTable.h"

#include "core/SharedState.h"

namespace zarandel {

// The array is built once, on first use. Each row's position in it equals its Row field, which
// topicRow relies on when it indexes by topic index.
const std::array<TopicRow, TopicCount> &TopicTable()
{
    // Row, title, tool tip, code, Shuffle off, Snap pictures at most,
    // Snap interval, title left, title top. The chooser shows the titles in
    // three columns at lefts 360, 2760 and 5880, 480 twips apart.
    static const std::array<TopicRow, TopicCount> table{{
        {0, QStringLiteral("Mascotas"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Pets "), QStringLiteral("Pets"), false, 0, 0, 360, 600},
        {1, QStringLiteral("Colores"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Colours "), QStringLiteral("Colour"), false, 0, 0, 360, 120},
        {2, QStringLiteral("Los números del 1 a 10"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Numbers 1 - 10 "), QStringLiteral("Numbers1"), true, 0, 0, 5880, 1080},
        {3, QStringLiteral("Frutas"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Fruit "), QStringLiteral("Fruit"), false, 0, 0, 360, 2520},
        {4, QStringLiteral("La hora (1)"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Time (on the hour) "), QStringLiteral("Time1"), true, 0, 0, 5880, 3480},
        {5, QStringLiteral("Los números del 11 a 20"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Numbers 11 - 20 "), QStringLiteral("Numbers2"), true, 0, 0, 5880, 1560},
        {6, QStringLiteral("Gente"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " People "), QStringLiteral("People"), false, 8, 0, 360, 3480},
        {7, QStringLiteral("Los números del 21 a 30"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Numbers 21 - 30 "), QStringLiteral("Numbers3"), true, 0, 0, 5880, 2040},
        {8, QStringLiteral("La hora (2)"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Time (past the hour) "), QStringLiteral("Time2"), true, 0, 0, 5880, 3960},
        {9, QStringLiteral("Los meses"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " The months "), QStringLiteral("Months"), true, 0, 0, 2760, 3000},
        {10, QStringLiteral("El aula"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " The classroom "), QStringLiteral("Classroom"), false, 0, 0, 360, 1560},
        {11, QStringLiteral("Bebidas"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Drinks "), QStringLiteral("Drinks"), false, 0, 0, 360, 3000},
        {12, QStringLiteral("La escuela"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " School "), QStringLiteral("School"), false, 0, 0, 360, 1080},
        {13, QStringLiteral("La familia"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Family "), QStringLiteral("Family"), false, 0, 0, 360, 3960},
        {14, QStringLiteral("Ropa"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Clothes "), QStringLiteral("Clothes"), false, 0, 0, 360, 4440},
        {15, QStringLiteral("La hora (3)"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Time (to the hour) "), QStringLiteral("Time3"), true, 0, 2500, 5880, 4440},
        {16, QStringLiteral("Los números del 31 a 50"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Numbers 31 - 50 "), QStringLiteral("Numbers4"), true, 0, 0, 5880, 2520},
        {17, QStringLiteral("Los números del 51 a 100"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Numbers 51 - 100 "), QStringLiteral("Numbers5"), true, 0, 0, 5880, 3000},
        {18, QStringLiteral("Los días"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Days "), QStringLiteral("Days"), true, 7, 0, 2760, 2520},
        {19, QStringLiteral("La hora (4)"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Time (24-hour) "), QStringLiteral("Time4"), true, 0, 2500, 5880, 4920},
        {20, QStringLiteral("Comida"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Food "), QStringLiteral("Food"), false, 0, 0, 360, 2040},
        {21, QStringLiteral("El cuerpo"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " The body "), QStringLiteral("Body"), false, 0, 0, 2760, 4920},
        {22, QStringLiteral("La cabeza"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " The head "), QStringLiteral("Head"), false, 0, 0, 2760, 4440},
        {23, QStringLiteral("La granja"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " The farm "), QStringLiteral("Farm"), false, 0, 0, 2760, 3480},
        {24, QStringLiteral("El zoológico"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " The zoo "), QStringLiteral("Zoo"), false, 0, 0, 2760, 3960},
        {25, QStringLiteral("Deportes"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Sports "), QStringLiteral("Sport"), false, 0, 0, 360, 4920},
        {26, QStringLiteral("El clima"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " The weather "), QStringLiteral("Weather"), false, 0, 0, 2760, 5400},
        {27, QStringLiteral("Transporte"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Transport "), QStringLiteral("Transport"), false, 0, 0, 2760, 2040},
        {28, QStringLiteral("Pasatiempos"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Hobbies "), QStringLiteral("Leisure"), false, 0, 0, 360, 5400},
        {29, QStringLiteral("Ocupaciones (1)"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Jobs "), QStringLiteral("Jobs1"), false, 0, 0, 5880, 120},
        {30, QStringLiteral("Ocupaciones (2)"), QT_TRANSLATE_NOOP("zarandel::TopicTable", " Jobs "), QStringLiteral("Jobs2"), false, 0, 0, 5880, 600},
    }};
    return table;
}

// Gives null for any index outside 0 to TopicCount − 1, including the −1 that means no topic.
const TopicRow *topicRow(int topicIndex)
{
    if (topicIndex < 0 || topicIndex >= TopicCount)
        return nullptr;
    return &TopicTable()[std::size_t(topicIndex)];
}

// Every selection starts from the saved settings, so limits set by one topic never carry over to
// the next. The chosen row can then only tighten them.
bool SelectTopic(SharedState &state)
{
    state.ShuffleOn = state.SavedShuffle;
    // The result is the saved preference, taken before a row can switch shuffling off. Rows 2 and
    // 4, for example, return true with ShuffleOn false when the saved value is on.
    const bool putShuffleMark = state.ShuffleOn;
    state.SnapPictures = state.SavedSnapPictures;
    state.SnapInterval = state.SavedSnapInterval;

    if (const TopicRow *row = topicRow(state.TopicIndex)) {
        state.TopicCode = row->Code;
        if (row->ShuffleOff)
            state.ShuffleOn = false;
        // The limit only ever lowers the value. With a saved 10, row 6 gives 8 and row 18 gives 7,
        // while a saved 5 stays 5 under either row.
        if (row->SnapPicturesAtMost > 0 && state.SnapPictures > row->SnapPicturesAtMost)
            state.SnapPictures = row->SnapPicturesAtMost;
        // Only rows 15 and 19 give an interval (2500); every other row keeps the saved interval.
        if (row->SnapInterval > 0)
            state.SnapInterval = row->SnapInterval;
    } else {
        // No topic is chosen, so no code either. A code left from a title
        // clicked before the chooser was cancelled would otherwise pair with
        // the texts of a topic that failed to load and let an activity start
        // on them.
        state.TopicCode.clear();
    }
    return putShuffleMark;
}

} // namespace zarandel
