// The seven ailments: what each costs per turn, how much it slows, how long it lasts when
// inflicted, and where its icon sits on the window sheet.
#include "battle/battle_records.h"
#include "content/content_text.h"

const StatusRecord g_statusTable[kStatusCount + 1] = {
    //  id  HP loss  speed %  turns  icon x, y
    {0, 2, 0, 7, 160, 3088},    // 猛毒: 2 percent of maximum HP per turn
    {1, 0, 10, 4, 176, 3088},   // 麻痺
    {2, 0, 25, 3, 192, 3088},   // 石化
    {3, 10, 3, 5, 208, 3088},   // 凍傷: 10 points per turn
    {4, 0, 0, 3, 224, 3104},    // 封魔
    {5, 0, 0, 20, 240, 3088},   // 魅了
    {6, 0, 0, -1, 256, 3088},   // 死亡
    {-1, -1, -1, -1, -1, -1},
};

char g_szStatusNames[kStatusCount][kStatusNameSize];

namespace {

void BuildNames() {
    SetText(g_szStatusNames[0], "猛毒");
    SetText(g_szStatusNames[1], "麻痺");
    SetText(g_szStatusNames[2], "石化");
    SetText(g_szStatusNames[3], "凍傷");
    SetText(g_szStatusNames[4], "封魔");
    SetText(g_szStatusNames[5], "魅了");
    SetText(g_szStatusNames[6], "死亡");
}

[[maybe_unused]] const bool s_bBuilt = (BuildNames(), true);

}  // namespace
