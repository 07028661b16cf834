// The ten battle commands with their help lines. Cell (x, y) of the 3x3 menu shows command
// x + 7 - 3y, like a numeric keypad; command 0 is the plain attack and has no cell.
#include "battle/battle_records.h"
#include "content/content_text.h"

CommandRecord g_commandTable[kCommandCount];

namespace {

template <size_t N, size_t M>
void Command(int id, const char (&szName)[N], const char (&szHelp)[M]) {
    CommandRecord& c = g_commandTable[id];
    SetText(c.szName, szName);
    SetText(c.szHelp, szHelp);
    c.spare[0] = c.spare[1] = 0;
    c.nEnabled = 1;
}

void BuildCommands() {
    Command(kCommandAttackPlain, "攻撃", "通常攻撃を行います");
    Command(kCommandGather, "蓄積", "特異技能に使用する属性を蓄積します");
    Command(kCommandGuard, "防御", "防御を固めます");
    Command(kCommandRetreat, "退却", "成功すると戦闘から離脱します");
    Command(kCommandSacrifice, "捨身", "捨身で攻撃します");
    Command(kCommandAttack, "攻撃", "通常攻撃を行います");
    Command(kCommandEvade, "回避", "回避の態勢をとります");
    Command(kCommandSpecial, "特異", "特異技能を発動します");
    Command(kCommandItem, "道具", "道具を使用します");
    Command(kCommandHeal, "回復", "回復スキルを使用します");
}

[[maybe_unused]] const bool s_bBuilt = (BuildCommands(), true);

}  // namespace
