// The first chapter's bandits (野盗の用心棒 and two まよいの野盗) against the hero and リゼル
// fighting on their own with plain attacks (a player does better, with herbs): around the level
// the chapter brings them to they win most fights, but not every one; a party fresh from the
// town never does.
#include "tests/battle/battle_fixture.h"

#include <cstdio>

#include "battle/battle_end.h"
#include "content/chapters.h"
#include "frame/input.h"

namespace {

class FirstChapterBalance : public BattleTest {
protected:
    // A member at `level`: the gains of each level gained, without the growth rolls.
    static void Raise(UnitRecord& u, int level) {
        for (int l = u.nLevel; l < level; ++l)
            for (int k = 0; k < kStatCount; ++k) u.nBase[k] += u.nGain[k];
        u.nLevel = level;
        u.nHp = GetMaxHp(&u);
        u.nSp = GetMaxSp(&u);
    }
    // Wins out of `fights` seeded fights at `level`.
    int Wins(int level, int fights, std::initializer_list<int> foes = {kUnitBandit, kUnitBanditGuard, kUnitBandit}) {
        int wins = 0;
        for (int f = 0; f < fights; ++f) {
            ResetBattleState();
            ClearRoster();
            Raise(Member(0, 32), level);
            Raise(Member(1, 35), level);
            Enemies(foes);
            g_nBattleKind = 1;
            g_nAutoBattle = 1;
            std::srand(100 + f);
            SetUpBattle();
            g_nPadButtons = kPadDecide;  // hurry the numbers along
            for (int i = 0; i < 200000 && g_nBattlePhase != kPhaseVictory && g_nBattlePhase != kPhaseWiped; ++i) Frame();
            g_nPadButtons = 0;
            if (g_nBattlePhase == kPhaseVictory) ++wins;
        }
        return wins;
    }
};

TEST_F(FirstChapterBalance, TheBanditsAreWinnableButNotTrivial) {
    const int fights = 20;
    const int fresh = Wins(1, fights), arrived = Wins(5, fights), strong = Wins(7, fights);
    std::printf("the bandits beaten by plain attacks: level 1 %d, level 5 %d, level 7 %d of %d\n", fresh, arrived, strong, fights);
    EXPECT_EQ(fresh, 0) << "fresh from the town";
    EXPECT_GE(arrived, fights / 2) << "at the chapter's end, even without herbs or commands";
    EXPECT_LT(arrived, fights) << "not every fight";
    EXPECT_EQ(strong, fights) << "a party that has grown";
}

}  // namespace
