// The status screen's questions: raising a weapon's proficiency with a 秘伝の書, developing a
// weapon into one of its improved forms, learning a special with a tome, and raising a skill with
// Skill Points.
#include "content/content_set.h"
#include "menu/status_skills.h"
#include "menu/status_specials.h"
#include "menu/status_weapon.h"

void BuildStatusContent(ContentSet& set) {
    Message(set, kWeaponDevelopQuestion, -1, -1, 0,
            "この武器を開発しますか？",
            "熟練度は０から鍛え直しになります。");
    Message(set, kSpecialLearnQuestion, -1, -1, 0,
            "特異書を読んで、この特異を会得しますか？",
            "特異書はひとつ失われます。");
    Message(set, kSkillQuestion, -1, -1, 0,
            "Skill Pointで技術のＬＶを上げますか？");
    Message(set, kWeaponStudyQuestion, -1, -1, 0,
            "秘伝の書を読んで、武器の熟練度を上げますか？");
}
