// The seven ailments: what each costs per turn, how much it slows, how long it lasts when
// inflicted, and where its icon sits on the window sheet.
#include "battle/battle_records.h"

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

const char g_szStatusNames[kStatusCount][kStatusNameSize] = {
    "猛毒", "麻痺", "石化", "凍傷", "封魔", "魅了", "死亡",
};
