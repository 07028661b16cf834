/*
 * Builds the objective sets and their titles on the first call to either accessor. Objective fills
 * the fields common to the records; Token and Items start from it and add the floor state or the
 * item to look at. The Tables constructor zeroes everything, numbers the rows, then writes the
 * exam set over them.
 */
#include "content/objectives.h"

#include <cstring>

#include "content/content_text.h"
#include "data/inventory.h"

namespace {

enum Item : int { kHerb = 1, kGoodHerb = 2, kManaDrop = 4, kAntidote = 6, kGuardRing = 160 };

template <size_t N>
ObjectiveRecord Objective(int id, const char (&text)[N], int kind, int points) {
    ObjectiveRecord o;
    std::memset(&o, 0, sizeof o);
    o.nId = id;
    SetText(o.szText, text);
    o.nKind = kind;
    o.nPoints = points;
    // Token overwrites the first two and Items the third, so a record keeps -1 in the references
    // its kind does not use.
    o.nStateMap = o.nStateIndex = o.nItem = -1;
    return o;
}

template <size_t N>
ObjectiveRecord Token(int id, const char (&text)[N], int points, const ExamToken& token) {
    ObjectiveRecord o = Objective(id, text, kObjectiveStateAbsent, points);
    o.nStateMap = token.nMap;
    o.nStateIndex = token.nState;
    return o;
}

template <size_t N>
ObjectiveRecord Items(int id, const char (&text)[N], int points, int item) {
    ObjectiveRecord o = Objective(id, text, kObjectiveItems, points);
    o.nItem = item;
    return o;
}

struct Tables {
    char titles[kObjectiveSets][kObjectiveTitleBytes];
    ObjectiveRecord objectives[kObjectiveSets][kObjectivesPerSet];
    Tables() {
        std::memset(titles, 0, sizeof titles);
        std::memset(objectives, 0, sizeof objectives);
        // Rows that get no objective below keep their index as id and zeros elsewhere, not the -1
        // that Objective sets.
        for (int s = 0; s < kObjectiveSets; ++s)
            for (int i = 0; i < kObjectivesPerSet; ++i) objectives[s][i].nId = i;
        // Index 0 must stay equal to kExamObjectiveSet, or the title and its records end up in
        // different sets.
        SetText(titles[0], "魔王討伐支援制度　王都試験");
        ObjectiveRecord* exam = objectives[kExamObjectiveSet];
        exam[0] = Token(0, "地下１階の試験札を回収", 100, kExamTokens[0]);
        exam[1] = Token(1, "地下２階の試験札を回収", 150, kExamTokens[1]);
        exam[2] = Token(2, "地下３階の試験札を回収", 200, kExamTokens[2]);
        exam[3] = Items(3, "薬草の備え", 3, kHerb);
        exam[4] = Items(4, "上薬草の備え", 6, kGoodHerb);
        exam[5] = Items(5, "魔力の雫の備え", 5, kManaDrop);
        exam[6] = Items(6, "毒消し草の備え", 2, kAntidote);
        exam[7] = Items(7, "守りの指輪を手に入れている", 80, kGuardRing);
    }
};

const Tables& Get() {
    static const Tables tables;
    return tables;
}

}  // namespace

const char (&ObjectiveSetTitles())[kObjectiveSets][kObjectiveTitleBytes] { return Get().titles; }

const ObjectiveRecord (&ObjectiveTable())[kObjectiveSets][kObjectivesPerSet] { return Get().objectives; }
